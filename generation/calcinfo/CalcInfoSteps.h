#pragma once
// Routines of the calculation-information steps of walls, vertical members and transfer beams that
// the steps share, and the plan tests they use.
#include "services/GeometryHelpers.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

class CPBE;
class CPJD;
class CPProcSS;

// The wall-beam and wall-column records of the pipeline's store: bands of wall over and under
// openings that stand on one another, and piers along the wall chains of the model loading.
void CollectWallBeamsAndColumns(CPProcSS& pipeline);

// Splits the listed straight grid lines of the store at the given nodes that lie on them (within
// 50 mm, by the grid-line tests) and hands the pieces to every member kind; the split lines leave
// the grid-line table.
void SplitGridLinesAtNodes(CPProcSS& pipeline, const std::set<int32_t>& lines, const std::vector<CPJD>& nodes);

// True when the two plan segments lie on one line and share a stretch (1 mm, 1e-6).
bool PlanSegmentsOverlap(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2);

namespace kvq::gen {

// The running numbers of one kind of object per floor, as the steps that add nodes and grid lines
// keep them: the largest number in use on each floor of the store, raised by every addition.
class FloorRunningNumbers {
 public:
  // From the ids of table (nodes or grid lines of a store of floorCount floors).
  template <class Table>
  FloorRunningNumbers(const Table& table, int floorCount)
      : numbers_(static_cast<std::size_t>(std::max(floorCount, 0)) + 1, 0) {
    ::MaxNodeIndexPerFloor(table, std::max(floorCount, 0), numbers_.data());
  }
  // The counter of floor; null for a floor outside 0 … floorCount.
  int* At(int floor) {
    return floor >= 0 && static_cast<std::size_t>(floor) < numbers_.size() ? &numbers_[static_cast<std::size_t>(floor)]
                                                                           : nullptr;
  }

 private:
  std::vector<int32_t> numbers_;
};

}  // namespace kvq::gen
