// The index of added nodes by 20 mm cells. Two nodes within 10 mm of each other lie in the same or
// neighbouring cells with a margin of half a cell, so rounding of the division never hides one.
#include "export/etabs/EtabsNodeGrid.h"

#include <algorithm>
#include <cmath>

namespace kvq::etabs {

namespace {

constexpr double kCellSize = 20.0;
constexpr float kNear = 10.0f;
// Cells beyond this are one cell: such coordinates lie far apart unless equal, and the exact test
// on every candidate still decides.
constexpr double kLastCell = 4.0e15;

bool IsFinite(const NodeRec& rec) { return std::isfinite(rec.x) && std::isfinite(rec.y) && std::isfinite(rec.z); }

std::int64_t CellOf(float coordinate) {
  const double cell = std::floor(static_cast<double>(coordinate) / kCellSize);
  return static_cast<std::int64_t>(std::clamp(cell, -kLastCell, kLastCell));
}

}  // namespace

bool WithinTenMillimetres(const NodeRec& a, const NodeRec& b) {
  return std::fabs(a.x - b.x) < kNear && std::fabs(a.y - b.y) < kNear && std::fabs(a.z - b.z) < kNear;
}

void NodeGrid::Add(const NodeRec& rec, std::size_t position) {
  if (!IsFinite(rec)) return;
  cells_[{CellOf(rec.x), CellOf(rec.y), CellOf(rec.z)}].push_back(position);
}

std::size_t NodeGrid::FirstWithin(const std::vector<NodeRec>& nodes, const NodeRec& rec) const {
  std::size_t first = nodes.size();
  if (!IsFinite(rec)) return first;
  const Cell centre{CellOf(rec.x), CellOf(rec.y), CellOf(rec.z)};
  for (std::int64_t dx = -1; dx <= 1; ++dx)
    for (std::int64_t dy = -1; dy <= 1; ++dy)
      for (std::int64_t dz = -1; dz <= 1; ++dz) {
        const auto cell = cells_.find({centre[0] + dx, centre[1] + dy, centre[2] + dz});
        if (cell == cells_.end()) continue;
        // A cell's positions ascend: its first node near rec is its earliest.
        for (const std::size_t position : cell->second) {
          if (position >= first) break;
          if (WithinTenMillimetres(nodes[position], rec)) {
            first = position;
            break;
          }
        }
      }
  return first;
}

}  // namespace kvq::etabs
