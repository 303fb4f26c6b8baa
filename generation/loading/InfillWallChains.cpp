// Infill-wall chains: from each infill wall not yet placed, the chain grows through the joints at
// its two ends along infill walls on the same axis or parallel to it, until a wall in line with it
// or a column bounds it, or nothing continues it.
#include "generation/loading/InfillWallChains.h"

#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/HostGrids.h"
#include "model/DataStore.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <vector>

namespace kvq::gen {

namespace {

using kvq::model::MemberEnd;

// The infill walls of the floor with the grid lines of their carriers (none: 0).
struct InfillWalls {
  std::vector<const kvqhost::HostInfillWall*> records;
  std::vector<int32_t> grids;                       // by infill number - 1
  std::map<int32_t, std::vector<int32_t>> atJoint;  // host joint → infill numbers ending there

  const kvqhost::HostGrid& GridOf(int32_t infill) const {
    return *GridRecord(grids[static_cast<std::size_t>(infill - 1)]);
  }
};

InfillWalls ReadInfillWalls() {
  InfillWalls infills;
  int count = 0;
  const kvqhost::HostInfillWall* records = nullptr;
  kvqGetFillWalls(&count, &records);
  for (int k = 0; records != nullptr && k < count; ++k) {
    infills.records.push_back(&records[k]);
    int floor = 0, kind = 0, number = 0, grid = 0;
    if (records[k].carrierId == 0 || !kvqGetGJById(records[k].carrierId, &floor, &kind, &number, &grid) ||
        GridRecord(grid) == nullptr)
      grid = 0;
    infills.grids.push_back(grid);
    if (grid == 0) continue;
    infills.atJoint[GridRecord(grid)->jointI].push_back(k + 1);
    infills.atJoint[GridRecord(grid)->jointJ].push_back(k + 1);
  }
  return infills;
}

class ChainSearch {
 public:
  ChainSearch(const InfillWalls& infills, std::set<int32_t>& placed, int32_t start)
      : infills_(infills), placed_(placed), d_(GridDirection(infills.GridOf(start))) {
    chain_.push_back(start);
  }

  // Walks from joint `joint` of infill `current`, adding to the front (end 1) or the back (end 2).
  MemberEnd Walk(int32_t current, int32_t joint, bool front) {
    const ModelRelationData& host = *Get();
    for (;;) {
      const kvqhost::HostGrid& along = infills_.GridOf(current);
      for (int32_t wall : host.JointWalls(joint)) {
        const kvqhost::HostGrid* grid = GridRecord(host.walls[static_cast<std::size_t>(wall - 1)].grid);
        if (grid == nullptr || OnArcAxis(*grid) || !InLineWith(*grid, along, d_)) continue;
        return {wall, grid->jointI == joint ? 1 : 2};
      }
      const std::vector<int32_t> columns = host.JointColumn(joint);
      if (!columns.empty()) return {columns.front(), 0};
      if (OnArcAxis(along)) return {};
      const int32_t next = NextInfill(current, joint, along);
      if (next == 0) return {};
      if (front)
        chain_.push_front(next);
      else
        chain_.push_back(next);
      placed_.insert(next);
      const kvqhost::HostGrid& grid = infills_.GridOf(next);
      joint = grid.jointI == joint ? grid.jointJ : grid.jointI;
      current = next;
    }
  }

  std::vector<int32_t> Chain() const { return {chain_.begin(), chain_.end()}; }
  const std::array<double, 2>& Direction() const { return d_; }

 private:
  // The first infill wall at the joint, other than the current one and not yet in the chain (two
  // infill walls on one grid line would otherwise hand the walk back and forth), in line with it.
  int32_t NextInfill(int32_t current, int32_t joint, const kvqhost::HostGrid& along) const {
    const auto listed = infills_.atJoint.find(joint);
    if (listed == infills_.atJoint.end()) return 0;
    for (int32_t other : listed->second)
      if (other != current && std::find(chain_.begin(), chain_.end(), other) == chain_.end() &&
          InLineWith(infills_.GridOf(other), along, d_))
        return other;
    return 0;
  }

  const InfillWalls& infills_;
  std::set<int32_t>& placed_;
  std::array<double, 2> d_;
  std::deque<int32_t> chain_;
};

}  // namespace

void BuildInfillWallChains(CPProcSS& pipeline, int floor) {
  const InfillWalls infills = ReadInfillWalls();
  std::set<int32_t> placed;
  const int32_t count = static_cast<int32_t>(infills.records.size());
  for (int32_t b = 1; b <= count; ++b) {
    if (!placed.insert(b).second) continue;
    if (infills.records[static_cast<std::size_t>(b - 1)]->include == 0 ||
        infills.grids[static_cast<std::size_t>(b - 1)] == 0)
      continue;
    const kvqhost::HostGrid& grid = infills.GridOf(b);
    ChainSearch search(infills, placed, b);
    kvq::model::InfillSpring chain;
    chain.floor = floor;
    chain.endA = search.Walk(b, grid.jointI, true);
    chain.endB = search.Walk(b, grid.jointJ, false);
    chain.infillWalls = search.Chain();
    const auto& d = search.Direction();
    const double length = std::hypot(d[0], d[1]);
    if (length > 0.0) chain.direction = {static_cast<float>(d[0] / length), static_cast<float>(d[1] / length), 0.0f};
    pipeline.data->infillSprings.push_back(std::move(chain));
  }
}

}  // namespace kvq::gen
