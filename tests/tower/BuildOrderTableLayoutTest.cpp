// The floor step table's layout: button places, grid size and column widths by hand.
#include "tower/BuildOrderTableLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(BuildOrderTableLayout, ButtonsFlankTheCentreAtTheBottomAndTheGridFillsTheRest) {
  struct Case {
    const char* what;
    CRect client;
    CPoint okSize, cancelSize;
    CRect ok, cancel, grid;
    int columnWidth;
  } cases[] = {
      // Centre 200: OK ends at 197, Cancel starts at 207; buttons end at 300 - 10; grid to 300 - 43.
      {"even width", CRect(0, 0, 400, 300), CPoint(75, 23), CPoint(75, 23), CRect(122, 267, 197, 290),
       CRect(207, 267, 282, 290), CRect(0, 0, 400, 257), 199},
      // Width 301 from x = 10: centre 160; the grid leaves OK's height 25 + 20 free; 301 / 2 - 1.
      {"odd width, offset, buttons of two sizes", CRect(10, 20, 311, 220), CPoint(80, 25), CPoint(70, 21),
       CRect(77, 185, 157, 210), CRect(167, 189, 237, 210), CRect(10, 20, 311, 175), 149},
      // No room: the grid gets no height and the columns no width, never negative ones.
      {"empty client area", CRect(0, 0, 0, 0), CPoint(75, 23), CPoint(75, 23), CRect(-78, -33, -3, -10),
       CRect(7, -33, 82, -10), CRect(0, 0, 0, 0), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const kvq::tower::BuildOrderTableLayout layout = kvq::tower::LayOutBuildOrderTable(c.client, c.okSize, c.cancelSize);
    EXPECT_EQ(layout.ok, c.ok);
    EXPECT_EQ(layout.cancel, c.cancel);
    EXPECT_EQ(layout.grid, c.grid);
    EXPECT_EQ(layout.columnWidth, c.columnWidth);
  }
}

}  // namespace
