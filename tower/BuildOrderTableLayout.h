#pragma once
// Where the floor step table's controls go in its client area: OK and Cancel side by side at the
// bottom, around the centre, and the grid above them.
#include "mfc/Window.h"

namespace kvq::tower {

struct BuildOrderTableLayout {
  CRect ok, cancel, grid;
  int columnWidth = 0;  // of each of the grid's two columns
};

// The buttons keep their sizes (okSize, cancelSize as width and height) and stand 10 units above
// the bottom edge, OK ending 3 units left of the centre and Cancel starting 10 units after OK. The
// grid spans the client area from its top down to (OK's height + 20) units above the bottom edge;
// each column takes half its width less 1. A client area too small for that gives the grid no
// height (never a negative one) and the columns no width.
BuildOrderTableLayout LayOutBuildOrderTable(const CRect& client, CPoint okSize, CPoint cancelSize);

}  // namespace kvq::tower
