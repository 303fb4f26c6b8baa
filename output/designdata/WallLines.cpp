#include "output/designdata/WallLines.h"

#include "model/AnalysisIds.h"
#include "model/Bar.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "model/WallEdgeLines.h"

#include <cstddef>

namespace kvq::output {

bool IdBits::Insert(int32_t id) {
  const int32_t floor = id / kIdsPerFloor;
  if (id < 0 || floor >= kFloorCounterSlots) return others_.insert(id).second;
  if (static_cast<std::size_t>(floor) >= floors_.size()) floors_.resize(static_cast<std::size_t>(floor) + 1);
  std::vector<bool>& numbers = floors_[static_cast<std::size_t>(floor)];
  const auto number = static_cast<std::size_t>(id % kIdsPerFloor);
  if (number >= numbers.size()) numbers.resize(number + 1);
  if (numbers[number]) return false;
  numbers[number] = true;
  return true;
}

bool IdBits::Contains(int32_t id) const {
  const int32_t floor = id / kIdsPerFloor;
  if (id < 0 || floor >= kFloorCounterSlots) return others_.count(id) != 0;
  if (static_cast<std::size_t>(floor) >= floors_.size()) return false;
  const std::vector<bool>& numbers = floors_[static_cast<std::size_t>(floor)];
  const auto number = static_cast<std::size_t>(id % kIdsPerFloor);
  return number < numbers.size() && numbers[number];
}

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
    lastOnWallLine_ = Listed(lastLine_->id) || (lastLine_->pairedLine != 0 && Listed(lastLine_->pairedLine));
  }
  return lastOnWallLine_;
}

}  // namespace kvq::output
