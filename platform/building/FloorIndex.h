#pragma once
// What the host knows of each standard floor beyond its tables: which members meet at a joint or
// lie on a grid line, and which loads a member, wall or room carries. Built once when a model is
// installed, so that a question about one joint, member or room costs what it answers.
#include "building/BuildingModel.h"
#include "building/JointPlaces.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace kvqhost {

// Numbers listed per key, each list in the order the numbers were given: keys 0..keyCount in a
// table of their own, any others (references a model should not hold) aside, sorted.
class GroupedNumbers {
 public:
  GroupedNumbers() = default;

  // visit(emit) calls emit(key, number) for every pair, in the order to keep; it is called twice.
  template <class Visit>
  static GroupedNumbers Build(std::size_t keyCount, Visit visit) {
    GroupedNumbers grouped;
    std::vector<std::int32_t>& starts = grouped.starts_;
    starts.assign(keyCount + 2, 0);
    auto inTable = [keyCount](std::int32_t key) { return key >= 0 && static_cast<std::size_t>(key) <= keyCount; };
    std::vector<std::pair<std::int32_t, std::int32_t>> others;
    visit([&](std::int32_t key, std::int32_t number) {
      if (inTable(key))
        ++starts[static_cast<std::size_t>(key) + 1];
      else
        others.emplace_back(key, number);
    });
    for (std::size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
    grouped.numbers_.resize(static_cast<std::size_t>(starts.back()));
    std::vector<std::int32_t> next(starts.begin(), starts.end() - 1);
    visit([&](std::int32_t key, std::int32_t number) {
      if (inTable(key)) grouped.numbers_[static_cast<std::size_t>(next[static_cast<std::size_t>(key)]++)] = number;
    });
    grouped.SetOthers(std::move(others));
    return grouped;
  }

  std::span<const std::int32_t> Of(std::int32_t key) const;

 private:
  void SetOthers(std::vector<std::pair<std::int32_t, std::int32_t>> others);

  std::vector<std::int32_t> starts_;  // where the numbers of each key begin; one more at the end
  std::vector<std::int32_t> numbers_;
  std::vector<std::int32_t> otherKeys_;  // ascending
  std::vector<std::int32_t> otherNumbers_;
};

// Numbers are 1-based, as the host counts: members in their floor's tables, loads in the model's
// member loads or the floor's slab and wind loads. Lists keep the tables' order.
struct FloorIndex {
  GroupedNumbers wallsAtJoint;  // walls whose grid line ends at the joint
  GroupedNumbers beamsAtJoint;
  GroupedNumbers gridsAtJoint;
  GroupedNumbers columnsAtJoint;  // the columns standing on the joint
  GroupedNumbers beamsOnGrid;
  GroupedNumbers wallsOnGrid;
  GroupedNumbers secondaryBeamsOnGrid;  // by either end's grid line (key 0: an end without one)
  GroupedNumbers openingsOfWall;
  GroupedNumbers windLoadsOfWall;
  GroupedNumbers pointLoadsOfRoom;
  GroupedNumbers lineLoadsOfRoom;
  std::map<std::int32_t, GroupedNumbers> memberLoads;  // by member kind, then member number
  JointPlaces jointPlaces;  // the joints by plan position, within the model's distance tolerance
};

// The number of members of a kind on a floor: walls (1), columns (11), beams (12), slabs (65: the
// rooms, then the mid slabs); joints for any other kind.
std::size_t MembersOfKind(const StandardFloor& floor, std::int32_t kind);

// One index per standard floor, in their order.
std::vector<FloorIndex> BuildFloorIndexes(const BuildingModel& model);

}  // namespace kvqhost
