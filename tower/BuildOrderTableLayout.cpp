#include "tower/BuildOrderTableLayout.h"

#include <algorithm>

namespace kvq::tower {

BuildOrderTableLayout LayOutBuildOrderTable(const CRect& client, CPoint okSize, CPoint cancelSize) {
  BuildOrderTableLayout layout;
  const int centre = client.left + client.Width() / 2;
  const int buttonsBottom = client.bottom - 10;
  const int okRight = centre - 3;
  layout.ok = CRect(okRight - okSize.x, buttonsBottom - okSize.y, okRight, buttonsBottom);
  const int cancelLeft = okRight + 10;
  layout.cancel = CRect(cancelLeft, buttonsBottom - cancelSize.y, cancelLeft + cancelSize.x, buttonsBottom);
  const int gridBottom = std::max(client.top, client.bottom - (okSize.y + 20));
  layout.grid = CRect(client.left, client.top, client.right, gridBottom);
  layout.columnWidth = std::max(0, layout.grid.Width() / 2 - 1);
  return layout;
}

}  // namespace kvq::tower
