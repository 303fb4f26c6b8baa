// Whether a bar lies on a wall line, asked bar after bar as the bar records do.
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "output/designdata/WallLines.h"

#include <gtest/gtest.h>

namespace {

TEST(WallLineTest, ABarWithoutAGridLineAfterOneWithALineIsOnNoWallLine) {
  // The answer kept for the last line asked about must not be read through a missing line.
  const CPDataSS store;
  kvq::output::WallLineTest test(store);
  CPWG line;
  line.id = 1000001;
  CPBE onLine, withoutLine, onLineAgain;
  onLine.gridLine = onLineAgain.gridLine = &line;
  EXPECT_FALSE(test.OnWallLine(onLine));
  EXPECT_FALSE(test.OnWallLine(withoutLine));
  EXPECT_FALSE(test.OnWallLine(onLineAgain));
}

}  // namespace
