#include "building/FloorIndex.h"

#include <algorithm>
#include <set>

namespace kvqhost {
namespace {

auto Number(std::size_t index) { return static_cast<std::int32_t>(index + 1); }

// The members of a table at the joints where their grid lines end (once when both ends are one
// joint); a member whose grid line does not exist is at no joint.
template <class Member>
GroupedNumbers AtGridEnds(const StandardFloor& floor, const std::vector<Member>& members) {
  return GroupedNumbers::Build(floor.joints.size(), [&](auto emit) {
    for (std::size_t m = 0; m < members.size(); ++m) {
      const std::int32_t grid = members[m].grid;
      if (grid < 1 || static_cast<std::size_t>(grid) > floor.grids.size()) continue;
      const HostGrid& g = floor.grids[static_cast<std::size_t>(grid) - 1];
      emit(g.jointI, Number(m));
      if (g.jointJ != g.jointI) emit(g.jointJ, Number(m));
    }
  });
}

// The entries of a table grouped by one of their fields.
template <class Record, class KeyOf>
GroupedNumbers ByKey(std::size_t keyCount, const std::vector<Record>& records, KeyOf keyOf) {
  return GroupedNumbers::Build(keyCount, [&](auto emit) {
    for (std::size_t k = 0; k < records.size(); ++k) emit(keyOf(records[k]), Number(k));
  });
}

// floorLoads: the floor's member loads (numbers in the model's list), in their order.
FloorIndex IndexFloor(const BuildingModel& model, std::size_t floorIndex, std::span<const std::int32_t> floorLoads) {
  const StandardFloor& floor = model.standardFloors[floorIndex];
  FloorIndex index;
  index.jointPlaces = JointPlaces(floor.joints, model.distanceTolerance);
  index.wallsAtJoint = AtGridEnds(floor, floor.walls);
  index.beamsAtJoint = AtGridEnds(floor, floor.beams);
  index.gridsAtJoint = GroupedNumbers::Build(floor.joints.size(), [&](auto emit) {
    for (std::size_t g = 0; g < floor.grids.size(); ++g) {
      emit(floor.grids[g].jointI, Number(g));
      if (floor.grids[g].jointJ != floor.grids[g].jointI) emit(floor.grids[g].jointJ, Number(g));
    }
  });
  index.columnsAtJoint = ByKey(floor.joints.size(), floor.columns, [](const HostColumn& c) { return c.joint; });
  const std::size_t grids = floor.grids.size();
  index.beamsOnGrid = ByKey(grids, floor.beams, [](const HostBeam& b) { return b.grid; });
  index.wallsOnGrid = ByKey(grids, floor.walls, [](const HostWall& w) { return w.grid; });
  index.secondaryBeamsOnGrid = GroupedNumbers::Build(grids, [&](auto emit) {
    for (std::size_t b = 0; b < floor.secondaryBeams.size(); ++b) {
      const SecondaryBeam& beam = floor.secondaryBeams[b];
      emit(beam.gridI, Number(b));
      if (beam.gridJ != beam.gridI) emit(beam.gridJ, Number(b));
    }
  });
  index.openingsOfWall = ByKey(floor.walls.size(), floor.openings, [](const HostOpening& o) { return o.wall; });
  index.windLoadsOfWall = ByKey(floor.walls.size(), floor.wallWindLoads, [](const WallWindLoad& l) { return l.wall; });
  auto roomOf = [](const SlabLoad& load) { return load.room; };
  index.pointLoadsOfRoom = ByKey(floor.rooms.size(), floor.slabPointLoads, roomOf);
  index.lineLoadsOfRoom = ByKey(floor.rooms.size(), floor.slabLineLoads, roomOf);

  auto loadAt = [&model](std::int32_t number) -> const MemberLoad& {
    return model.memberLoads[static_cast<std::size_t>(number) - 1];
  };
  std::set<std::int32_t> kinds;
  for (std::int32_t number : floorLoads) kinds.insert(loadAt(number).kind);
  for (std::int32_t kind : kinds) {
    index.memberLoads[kind] = GroupedNumbers::Build(MembersOfKind(floor, kind), [&](auto emit) {
      for (std::int32_t number : floorLoads)
        if (loadAt(number).kind == kind) emit(loadAt(number).number, number);
    });
  }
  return index;
}

}  // namespace

std::span<const std::int32_t> GroupedNumbers::Of(std::int32_t key) const {
  if (key >= 0 && static_cast<std::size_t>(key) + 1 < starts_.size()) {
    const auto first = static_cast<std::size_t>(starts_[static_cast<std::size_t>(key)]);
    const auto end = static_cast<std::size_t>(starts_[static_cast<std::size_t>(key) + 1]);
    return std::span<const std::int32_t>(numbers_).subspan(first, end - first);
  }
  const auto [first, end] = std::equal_range(otherKeys_.begin(), otherKeys_.end(), key);
  return std::span<const std::int32_t>(otherNumbers_)
      .subspan(static_cast<std::size_t>(first - otherKeys_.begin()), static_cast<std::size_t>(end - first));
}

void GroupedNumbers::SetOthers(std::vector<std::pair<std::int32_t, std::int32_t>> others) {
  std::ranges::stable_sort(others, {}, &std::pair<std::int32_t, std::int32_t>::first);
  for (const auto& [key, number] : others) {
    otherKeys_.push_back(key);
    otherNumbers_.push_back(number);
  }
}

std::size_t MembersOfKind(const StandardFloor& floor, std::int32_t kind) {
  switch (kind) {
    case 1: return floor.walls.size();
    case 11: return floor.columns.size();
    case 12: return floor.beams.size();
    case 65: return floor.rooms.size() + floor.midSlabs.size();
    default: return floor.joints.size();
  }
}

std::vector<FloorIndex> BuildFloorIndexes(const BuildingModel& model) {
  const GroupedNumbers loadsOfFloor =
      ByKey(model.standardFloors.size(), model.memberLoads, [](const MemberLoad& load) { return load.standardFloor; });
  std::vector<FloorIndex> indexes;
  indexes.reserve(model.standardFloors.size());
  for (std::size_t f = 0; f < model.standardFloors.size(); ++f)
    indexes.push_back(IndexFloor(model, f, loadsOfFloor.Of(Number(f))));
  return indexes;
}

}  // namespace kvqhost
