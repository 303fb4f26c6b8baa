#include "host/VornProgress.h"

#include <gtest/gtest.h>

namespace {

// A caller that steps more often than its range has places, or sets a position outside it, is
// shown at the nearest end: the display never reads "(23/5)".
TEST(VornProgress, ThePositionStaysWithinTheRange) {
  CVornProgress progress;
  progress.SetRange(1, 5);
  progress.Start();
  for (int i = 0; i < 10; ++i) progress.Step();
  EXPECT_EQ(progress.Position(), 5);
  progress.SetPos(131);
  EXPECT_EQ(progress.Position(), 5);
  progress.SetPos(0);
  EXPECT_EQ(progress.Position(), 1);
  progress.SetPos(25);
  progress.SetRange(1, 3);  // a narrower range takes the position in
  EXPECT_EQ(progress.Position(), 3);
  progress.SetRange(1, 0);  // an empty range shows its upper end
  EXPECT_EQ(progress.Position(), 0);
}

}  // namespace
