#pragma once
// The host's floor-load transfer: the surface loads of every room of a standard floor handed to the
// beams and walls that bound it, as the load-transfer library gives them when the project brings no
// results of its own (docs/building-model.md, "The floor-load transfer").
#include "building/BuildingModel.h"
#include "building/FloorIndex.h"
#include "building/MemberRecordLists.h"
#include "building/TributaryAreas.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kvqhost {

// The load case of the air-defence loads, which the library gives under their own code.
constexpr std::int32_t kAirDefenceTransferCode = 10;

struct FloorLoadTransferSettings {
  bool slabSelfWeight = true;  // the slabs' own weight joins the dead load
  double unitWeight = 0;       // concrete, kN/m3
  bool unitWeightGiven = false;
  bool stairsModelled = false;  // rooms holding a stair hand their loads to the stair's slabs
  bool operator==(const FloorLoadTransferSettings&) const = default;
};

// What a case of a floor carries: the rooms' surface loads and what the records hand to members, kN.
struct TransferCaseTotal {
  double roomLoads = 0;
  double handed = 0;
  // The rooms' slab point and line loads (not in roomLoads).
  double slabPointAndLineLoads = 0;
};

struct FloorLoadTransfer {
  // Member entity id → (load case, record) in room order, then case order.
  MemberRecordLists memberRecords;
  // Member entity id → air-defence records.
  std::map<std::int32_t, std::vector<TransferredRecord>> airDefenceRecords;
  // Load case (kAirDefenceTransferCode for air defence under the code) → totals.
  std::map<std::int32_t, TransferCaseTotal> totals;
  // Entity ids of rooms with a load that no beam or wall on any side carries.
  std::vector<std::int32_t> unsupportedRooms;
  // A room with a thickness went without its self-weight: the unit weight was not given.
  bool selfWeightLeftOut = false;
};

// The side profiles of the room outlines worked out so far, by outline and transfer mode: a room's
// profiles depend on nothing else, so the rooms of other floors on the same outlines (a tower's
// floors, one above the other) take them from here instead of working them out again.
class SideProfileMemo {
 public:
  using Profiles = std::optional<std::vector<WidthProfile>>;
  // The profiles remembered for the outline (corners counter-clockwise, one a side) and mode;
  // null when none are.
  const Profiles* Find(const std::vector<PlanPoint>& corners, const Room& room) const;
  const Profiles& Remember(const std::vector<PlanPoint>& corners, const Room& room, Profiles profiles);
  bool Empty() const { return profiles_.empty(); }

 private:
  // The outline's coordinates, the mode and the span direction as bits: equal keys give equal
  // profiles.
  using Key = std::vector<std::uint64_t>;
  static Key KeyOf(const std::vector<PlanPoint>& corners, const Room& room);
  std::map<Key, Profiles> profiles_;
};

// With a memo, the side profiles of an outline it holds are taken from it, and those worked out are
// added to it.
FloorLoadTransfer TransferFloorLoads(const StandardFloor& floor, const FloorIndex& index,
                                     const FloorLoadTransferSettings& settings, SideProfileMemo* memo = nullptr);

// The load area of a room, mm2: the plan area its edges enclose, or its outline's where they do not
// close a loop.
double RoomLoadArea(const StandardFloor& floor, const Room& room);

// The resultant of a record on a member of the given length (mm), kN.
double TransferredRecordResultant(const TransferredRecord& record, double memberLength);

}  // namespace kvqhost
