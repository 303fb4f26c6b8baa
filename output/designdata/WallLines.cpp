#include "output/designdata/WallLines.h"

#include "model/Bar.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "model/WallEdgeLines.h"

#include <vector>

namespace kvq::output {

WallLineTest::WallLineTest(const CPDataSS& store) {
  std::vector<int32_t> lines;
  for (const auto& [id, wall] : store.walls) {
    if (wall.HasNoHostNumber()) continue;
    lines.clear();
    AnyEdgeGridLines(wall, lines);
    // Walls side by side share their side lines: each line's pair is looked up once.
    for (const int32_t line : lines)
      if (edgeLines_.Insert(line))
        if (const CPWG* grid = store.FindGridLine(line); grid != nullptr && grid->pairedLine != 0)
          pairedLines_.Insert(grid->pairedLine);
  }
}

bool WallLineTest::OnWallLine(const CPBar& bar) {
  if (bar.gridLine != lastLine_) {
    lastLine_ = bar.gridLine;
    lastOnWallLine_ = lastLine_ != nullptr &&
                      (Listed(lastLine_->id) || (lastLine_->pairedLine != 0 && Listed(lastLine_->pairedLine)));
  }
  return lastOnWallLine_;
}

}  // namespace kvq::output
