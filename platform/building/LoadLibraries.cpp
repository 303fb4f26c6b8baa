#include "building/LoadLibraries.h"

#include "building/HostState.h"
#include "building/ModelRelationExport.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace kvqhost;

namespace {

template <class Record>
int None(std::vector<Record>& records) {
  records.clear();
  return 0;
}

const LoadLibraryData& Data() { return State().model.libraries; }
const LoadLibraryIndex& Index() { return State().libraryIndex; }

// The standard floor of natural floor n, or null.
const StandardFloor* StandardFloorOf(int n) {
  const auto& naturals = State().model.naturalFloors;
  if (n < 1 || static_cast<std::size_t>(n) > naturals.size()) return nullptr;
  return FloorAt(naturals[static_cast<std::size_t>(n - 1)].standardFloor);
}

double GridLength(const StandardFloor& floor, int grid) {
  if (grid < 1 || static_cast<std::size_t>(grid) > floor.grids.size()) return 0;
  const HostGrid& g = floor.grids[grid - 1];
  const HostJoint& a = floor.joints[g.jointI - 1];
  const HostJoint& b = floor.joints[g.jointJ - 1];
  return std::hypot(b.x - a.x, b.y - a.y);
}

std::int32_t MemberId(const StandardFloor& floor, int kind, int number) {
  if (number < 1) return 0;
  if (kind == 12 && static_cast<std::size_t>(number) <= floor.beams.size()) return floor.beams[number - 1].id;
  if (kind == 1 && static_cast<std::size_t>(number) <= floor.walls.size()) return floor.walls[number - 1].id;
  return 0;
}

// Fills one array per joint (or wall) of the natural floor from the records the index names.
template <class Records, class Entity>
int FillPerEntity(int floor, const Records& records, const std::map<LoadLibraryIndex::FloorEntity, std::size_t>& index,
                  const Entity& entities,
                  std::initializer_list<std::pair<std::vector<float>*, float Records::value_type::*>> outs) {
  for (auto& [out, field] : outs) out->assign(entities.size(), 0.0f);
  int found = 0;
  for (std::size_t k = 0; k < entities.size(); ++k) {
    const auto at = index.find({floor, entities[k].id});
    if (at == index.end()) continue;
    ++found;
    for (auto& [out, field] : outs) (*out)[k] = records[at->second].*field;
  }
  return found;
}

const std::vector<HostJoint>& JointsOf(int floor) {
  static const std::vector<HostJoint> none;
  const StandardFloor* standard = StandardFloorOf(floor);
  return standard ? standard->joints : none;
}

const std::vector<HostWall>& WallsOf(int floor) {
  static const std::vector<HostWall> none;
  const StandardFloor* standard = StandardFloorOf(floor);
  return standard ? standard->walls : none;
}

// Structural-library records of the members (or joints) of the floor, in their order.
template <class Members, class Record>
int PerMember(const Members& members, const std::vector<std::vector<Record>>& byMember, std::vector<std::int32_t>& ids,
              std::vector<std::int32_t>& counts, std::vector<std::int32_t>& offsets, std::vector<Record>& records) {
  ids.clear();
  counts.clear();
  offsets.clear();
  records.clear();
  for (std::size_t k = 0; k < members.size(); ++k) {
    ids.push_back(members[k].id);
    offsets.push_back(static_cast<std::int32_t>(records.size()));
    counts.push_back(static_cast<std::int32_t>(byMember[k].size()));
    records.insert(records.end(), byMember[k].begin(), byMember[k].end());
  }
  return static_cast<int>(members.size());
}

template <class Members>
int MemberLoads(int floor, int loadCase, const Members& members, std::vector<std::int32_t>& ids,
                std::vector<std::int32_t>& counts, std::vector<std::int32_t>& offsets,
                std::vector<std::array<float, 5>>& records) {
  std::vector<std::vector<std::array<float, 5>>> byMember(members.size());
  for (std::size_t k = 0; k < members.size(); ++k) {
    const auto at = Index().structuralMembers.find({floor, members[k].id, loadCase});
    if (at != Index().structuralMembers.end()) byMember[k] = Data().structuralMemberLoads[at->second].records;
  }
  return PerMember(members, byMember, ids, counts, offsets, records);
}

}  // namespace

void StructModelTransLoad::ClearPlaneResultMem() {}

namespace {

// True when the project gives the load-transfer library's results: they are then its only answers.
bool ProjectBringsTransferResults() {
  const LoadLibraryData& data = Data();
  return !data.transferredLoads.empty() || !data.codedTransferredLoads.empty() ||
         !data.transferredJointLoads.empty() || !data.transferredWallLoads.empty();
}

FloorLoadTransferSettings CurrentTransferSettings() {
  constexpr std::int32_t kUnitWeightParameter = 801;
  constexpr std::int32_t kStairParameter = 641;
  const BuildingModel& model = State().model;
  FloorLoadTransferSettings settings;
  settings.slabSelfWeight = model.slabSelfWeight != 0;
  if (const auto at = model.parameters.find(kUnitWeightParameter); at != model.parameters.end()) {
    settings.unitWeightGiven = at->second.kind == ParameterKind::kFloat || at->second.kind == ParameterKind::kInt;
    settings.unitWeight = at->second.kind == ParameterKind::kInt ? at->second.intValue : at->second.floatValue;
  }
  if (const auto at = model.parameters.find(kStairParameter); at != model.parameters.end())
    settings.stairsModelled = at->second.kind == ParameterKind::kInt && at->second.intValue != 0;
  return settings;
}

// Whether every standard floor with an index has its transfer computed.
bool EveryStandardFloorTransferred(const HostState& state) {
  const std::size_t floors = std::min(state.model.standardFloors.size(), state.floorIndexes.size());
  for (std::size_t n = 1; n <= floors; ++n)
    if (!state.floorTransferOutcomes.contains(static_cast<std::int32_t>(n))) return false;
  return true;
}

// Forgets the transfers worked out under other settings than the current ones.
void KeepTransfersOfCurrentSettings(HostState& state) {
  const FloorLoadTransferSettings settings = CurrentTransferSettings();
  if (settings == state.floorTransferSettings) return;
  state.floorTransfers.clear();
  state.floorTransferOutcomes.clear();
  state.floorTransferSettings = settings;
}

// Works out the transfer of standard floor n under the current settings, keeps it and its outcome.
const FloorLoadTransfer& WorkOutTransferOfStandard(HostState& state, int n) {
  FloorLoadTransfer& transfer = state.floorTransfers[n] =
      TransferFloorLoads(*FloorAt(n), *FloorIndexAt(n), state.floorTransferSettings, &state.sideProfiles);
  state.floorTransferOutcomes.insert_or_assign(
      n, FloorTransferOutcome{transfer.totals, transfer.unsupportedRooms, transfer.selfWeightLeftOut});
  // The side profiles serve only floors still to be worked out: once none is left, they go, and
  // their memory serves the rest of the run. Only a new transfer can complete the set, so the
  // check runs once per floor worked out, not once per member asking.
  if (EveryStandardFloorTransferred(state)) state.sideProfiles = SideProfileMemo();
  return transfer;
}

// The transfer computed for a standard floor under the current settings.
const FloorLoadTransfer& ComputedTransferOfStandard(int n) {
  HostState& state = State();
  KeepTransfersOfCurrentSettings(state);
  const auto at = state.floorTransfers.find(n);
  return at != state.floorTransfers.end() ? at->second : WorkOutTransferOfStandard(state, n);
}

// What the transfer of a standard floor adds to the summary, under the current settings.
const FloorTransferOutcome& ComputedOutcomeOfStandard(int n) {
  HostState& state = State();
  KeepTransfersOfCurrentSettings(state);
  if (const auto at = state.floorTransferOutcomes.find(n); at != state.floorTransferOutcomes.end()) return at->second;
  WorkOutTransferOfStandard(state, n);
  return state.floorTransferOutcomes.at(n);
}

// The members' loads ask natural floor after natural floor, upwards: once they turn to natural floor
// n, the transfers of the standard floors that only floors below n use are done with.
void DropTransfersBelow(HostState& state, int n) {
  std::map<std::int32_t, std::size_t> lastNatural;  // standard floor → its last natural floor
  const auto& naturals = state.model.naturalFloors;
  for (std::size_t k = 0; k < naturals.size(); ++k) lastNatural[naturals[k].standardFloor] = k + 1;
  std::erase_if(state.floorTransfers, [&lastNatural, n](const auto& entry) {
    const auto last = lastNatural.find(entry.first);
    return last == lastNatural.end() || last->second < static_cast<std::size_t>(n);
  });
}

// The standard floor of natural floor n when its transfer is computed; 0 when the project brings
// the library's results or there is no such floor.
std::int32_t ComputedStandardOf(int n) {
  if (ProjectBringsTransferResults()) return 0;
  const auto& naturals = State().model.naturalFloors;
  if (n < 1 || static_cast<std::size_t>(n) > naturals.size()) return 0;
  const std::int32_t standard = naturals[static_cast<std::size_t>(n - 1)].standardFloor;
  return FloorAt(standard) && FloorIndexAt(standard) ? standard : 0;
}

// The transfer computed for natural floor n as its members' loads read it; null when the project
// brings the library's results or there is no such floor.
const FloorLoadTransfer* ComputedTransferOf(int n) {
  const std::int32_t standard = ComputedStandardOf(n);
  if (standard == 0) return nullptr;
  HostState& state = State();
  if (n != state.transferNaturalFloor) {
    state.transferNaturalFloor = n;
    DropTransfersBelow(state, n);
  }
  return &ComputedTransferOfStandard(standard);
}

}  // namespace

FloorLoadTransferSummary kvqGetFloorLoadTransferSummary() {
  FloorLoadTransferSummary summary;
  summary.settings = CurrentTransferSettings();
  if (ProjectBringsTransferResults()) return summary;
  summary.computed = true;
  const auto& naturals = State().model.naturalFloors;
  for (std::size_t k = 0; k < naturals.size(); ++k) {
    const std::int32_t standard = ComputedStandardOf(static_cast<int>(k + 1));
    if (standard == 0) continue;
    for (const auto& [loadCase, total] : ComputedOutcomeOfStandard(standard).totals) {
      summary.totals[loadCase].roomLoads += total.roomLoads;
      summary.totals[loadCase].handed += total.handed;
      summary.totals[loadCase].slabPointAndLineLoads += total.slabPointAndLineLoads;
    }
  }
  for (std::size_t n = 1; n <= State().model.standardFloors.size(); ++n) {
    if (!FloorIndexAt(static_cast<std::int32_t>(n))) continue;
    const FloorTransferOutcome& outcome = ComputedOutcomeOfStandard(static_cast<int>(n));
    for (std::int32_t room : outcome.unsupportedRooms)
      summary.unsupportedRooms.emplace_back(static_cast<std::int32_t>(n), room);
    summary.selfWeightLeftOut = summary.selfWeightLeftOut || outcome.selfWeightLeftOut;
  }
  return summary;
}

namespace {

// The first floor above natural floor n, 0 when none.
int FloorAbove(int n) {
  std::vector<std::int32_t> above;
  return StructModelRelationExport::RelUpFlr(n, above) > 0 ? above[0] : 0;
}

// The up-floor counts of the joints of natural floor n: a joint that has a joint at its position on
// the first floor above counts one more than that joint. Each floor is counted once, from the top
// of its stack down (floors above have higher numbers, so the stack ends).
const std::vector<std::int32_t>& NaturalUpFloorCounts(int n) {
  auto& cache = State().upFloorCounts;
  std::vector<int> stack{n};
  while (!cache.contains(stack.back()) && FloorAbove(stack.back()) != 0) stack.push_back(FloorAbove(stack.back()));
  for (auto floor = stack.rbegin(); floor != stack.rend(); ++floor) {
    if (cache.contains(*floor)) continue;
    const int above = FloorAbove(*floor);
    std::vector<std::int32_t> counts(JointsOf(*floor).size(), 0);
    for (std::size_t j = 0; above != 0 && j < counts.size(); ++j) {
      const std::int32_t next = StructModelRelationExport::JDMap(*floor, static_cast<int>(j + 1), above);
      if (next != 0) counts[j] = 1 + cache.at(above)[static_cast<std::size_t>(next - 1)];
    }
    cache[*floor] = std::move(counts);
  }
  return cache.at(n);
}

}  // namespace

int StructModelTransLoad::kvqJDUpFlrNums(int n, std::vector<std::int32_t>& upFloors) {
  upFloors.clear();
  if (StandardFloorOf(n) == nullptr) return 0;
  upFloors = NaturalUpFloorCounts(n);
  return static_cast<int>(upFloors.size());
}

int StructModelTransLoad::GetGJKJLen(int n, int kind, int number, double* lengthI, double* lengthJ) {
  const StandardFloor* floor = FloorAt(n);
  const std::int32_t id = floor ? MemberId(*floor, kind, number) : 0;
  const auto at = id != 0 ? Index().jointLengths.find(id) : Index().jointLengths.end();
  const bool found = at != Index().jointLengths.end();
  if (lengthI) *lengthI = found ? Data().jointLengths[at->second].endI : 0;
  if (lengthJ) *lengthJ = found ? Data().jointLengths[at->second].endJ : 0;
  return found ? 1 : 0;
}

double StructModelTransLoad::GetFBLoadArea(int n, int room) {
  const StandardFloor* floor = FloorAt(n);
  if (!floor || room < 1 || static_cast<std::size_t>(room) > floor->rooms.size()) return 0;
  return RoomLoadArea(*floor, floor->rooms[static_cast<std::size_t>(room - 1)]);
}

double StructModelTransLoad::GetTLLen(int n, int kind, int number) {
  const StandardFloor* floor = FloorAt(n);
  if (!floor || number < 1) return 0;
  if (kind == 12 && static_cast<std::size_t>(number) <= floor->beams.size())
    return GridLength(*floor, floor->beams[number - 1].grid);
  if (kind == 1 && static_cast<std::size_t>(number) <= floor->walls.size())
    return GridLength(*floor, floor->walls[number - 1].grid);
  return 0;
}

int StructModelTransLoad::JDEccCoord(int n, int kind, int number, double* xi, double* yi, double* xj, double* yj) {
  const StandardFloor* floor = FloorAt(n);
  if (!floor || number < 1) return 0;
  int grid = 0;
  double offset = 0;
  if (kind == 12 && static_cast<std::size_t>(number) <= floor->beams.size()) {
    grid = floor->beams[number - 1].grid;
    offset = floor->beams[number - 1].offset;
  } else if (kind == 1 && static_cast<std::size_t>(number) <= floor->walls.size()) {
    grid = floor->walls[number - 1].grid;
    offset = floor->walls[number - 1].eccentricity;
  }
  if (grid < 1 || static_cast<std::size_t>(grid) > floor->grids.size()) return 0;
  const HostGrid& g = floor->grids[grid - 1];
  const HostJoint& a = floor->joints[g.jointI - 1];
  const HostJoint& b = floor->joints[g.jointJ - 1];
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // The left normal of the line times the offset; none along a line of no length.
  const double nx = length > 0 ? -(b.y - a.y) / length * offset : 0, ny = length > 0 ? (b.x - a.x) / length * offset : 0;
  if (xi) *xi = a.x + nx;
  if (yi) *yi = a.y + ny;
  if (xj) *xj = b.x + nx;
  if (yj) *yj = b.y + ny;
  return 1;
}

int StructModelTransLoad::GetPlaneTransLoad(int floor, int id, std::vector<std::int32_t>& cases,
                                            std::vector<std::array<float, 6>>& records) {
  cases.clear();
  records.clear();
  if (const FloorLoadTransfer* computed = ComputedTransferOf(floor)) {
    const auto at = computed->memberRecords.find(id);
    if (at == computed->memberRecords.end()) return 0;
    cases.reserve(at->second.size());
    records.reserve(at->second.size());
    for (const auto& [loadCase, record] : at->second) {
      cases.push_back(loadCase);
      records.push_back(record);
    }
    return static_cast<int>(records.size());
  }
  const auto at = Index().transferred.find({floor, id});
  if (at == Index().transferred.end()) return 0;
  cases.reserve(at->second.size());
  records.reserve(at->second.size());
  for (std::size_t k : at->second) {
    cases.push_back(Data().transferredLoads[k].loadCase);
    records.push_back(Data().transferredLoads[k].record);
  }
  return static_cast<int>(records.size());
}

int StructModelTransLoad::GetPlaneTransLoad(int code, int floor, int id, std::vector<std::array<float, 6>>& records) {
  records.clear();
  if (const FloorLoadTransfer* computed = ComputedTransferOf(floor)) {
    const auto at = computed->airDefenceRecords.find(id);
    if (code == kAirDefenceTransferCode && at != computed->airDefenceRecords.end()) records = at->second;
    return static_cast<int>(records.size());
  }
  const auto at = Index().coded.find({code, floor, id});
  if (at == Index().coded.end()) return 0;
  for (std::size_t k : at->second) records.push_back(Data().codedTransferredLoads[k].record);
  return static_cast<int>(records.size());
}

int StructModelTransLoad::GetLoadPoint(int floor, std::vector<float>& jointA, std::vector<float>& jointB) {
  return FillPerEntity(floor, Data().transferredJointLoads, Index().transferredJoints, JointsOf(floor),
                       {{&jointA, &TransferredJointLoad::a}, {&jointB, &TransferredJointLoad::b}});
}

int StructModelTransLoad::GetLoadWall(int floor, std::vector<float>& startA, std::vector<float>& startB,
                                      std::vector<float>& endA, std::vector<float>& endB) {
  return FillPerEntity(floor, Data().transferredWallLoads, Index().transferredWalls, WallsOf(floor),
                       {{&startA, &TransferredWallLoad::startA},
                        {&startB, &TransferredWallLoad::startB},
                        {&endA, &TransferredWallLoad::endA},
                        {&endB, &TransferredWallLoad::endB}});
}

int StructModelTransLoad::GetLoadToBase(int floor, std::vector<float>& jointA, std::vector<float>& jointB,
                                        std::vector<float>& wallStartA, std::vector<float>& wallEndA,
                                        std::vector<float>& wallStartB, std::vector<float>& wallEndB) {
  const int joints = FillPerEntity(floor, Data().transferredJointLoads, Index().transferredJoints, JointsOf(floor),
                                   {{&jointA, &TransferredJointLoad::baseA}, {&jointB, &TransferredJointLoad::baseB}});
  const int walls = FillPerEntity(floor, Data().transferredWallLoads, Index().transferredWalls, WallsOf(floor),
                                  {{&wallStartA, &TransferredWallLoad::baseStartA},
                                   {&wallEndA, &TransferredWallLoad::baseEndA},
                                   {&wallStartB, &TransferredWallLoad::baseStartB},
                                   {&wallEndB, &TransferredWallLoad::baseEndB}});
  return joints + walls;
}

int kvqGetLoadPoint(int floor, std::vector<float>& jointA, std::vector<float>& jointB) {
  return StructModelTransLoad::GetLoadPoint(floor, jointA, jointB);
}

int kvqGetLoadWall(int floor, std::vector<float>& startA, std::vector<float>& startB, std::vector<float>& endA,
                   std::vector<float>& endB) {
  return StructModelTransLoad::GetLoadWall(floor, startA, startB, endA, endB);
}

int MxldStructLoad::ReadDKLoad(const std::wstring&, const std::wstring&) { return Data().hasStructuralLoads ? 1 : 0; }
void MxldStructLoad::ReleaseDKLoad() {}

int MxldStructLoad::GetWallLoad(int floor, int loadCase, std::vector<std::int32_t>& ids,
                                std::vector<std::int32_t>& counts, std::vector<std::int32_t>& offsets,
                                std::vector<std::array<float, 5>>& records) {
  return MemberLoads(floor, loadCase, WallsOf(floor), ids, counts, offsets, records);
}

int MxldStructLoad::GetBeamLoad(int floor, int loadCase, std::vector<std::int32_t>& ids,
                                std::vector<std::int32_t>& counts, std::vector<std::int32_t>& offsets,
                                std::vector<std::array<float, 5>>& records) {
  static const std::vector<HostBeam> none;
  const StandardFloor* standard = StandardFloorOf(floor);
  return MemberLoads(floor, loadCase, standard ? standard->beams : none, ids, counts, offsets, records);
}

int MxldStructLoad::GetNodeLoad(int floor, int kind, std::vector<std::int32_t>& ids, std::vector<std::int32_t>& counts,
                                std::vector<std::int32_t>& offsets, std::vector<std::array<float, 6>>& records) {
  const auto& joints = JointsOf(floor);
  std::vector<std::vector<std::array<float, 6>>> byJoint(joints.size());
  for (std::size_t k = 0; k < joints.size(); ++k) {
    const auto at = Index().structuralJoints.find({floor, joints[k].id, kind});
    if (at != Index().structuralJoints.end()) byJoint[k] = Data().structuralJointLoads[at->second].records;
  }
  return PerMember(joints, byJoint, ids, counts, offsets, records);
}

int MxldStructLoad::GetFloorV(int* floor, const std::vector<std::int32_t>& towers,
                              std::vector<std::array<float, 4>>& wind, std::vector<std::array<float, 4>>& seismic) {
  wind.assign(towers.size(), {});
  seismic.assign(towers.size(), {});
  const auto at = floor ? Index().storeyShears.find(*floor) : Index().storeyShears.end();
  if (at == Index().storeyShears.end()) {
    if (floor) *floor = 0;
    return 0;
  }
  const StoreyShear& shear = Data().storeyShears[at->second];
  *floor = shear.shearFloor;
  for (std::size_t k = 0; k < towers.size(); ++k) {
    const auto tower = shear.towers.find(towers[k]);
    if (tower == shear.towers.end()) continue;
    wind[k] = tower->second.first;
    seismic[k] = tower->second.second;
  }
  return static_cast<int>(towers.size());
}

int RslDb::LoadRslEqualLoadRst(const std::wstring&) { return Data().hasEquivalentLoads ? 1 : 0; }

int RslDb::GetRslEqualLoadBeamSegIds(int floorTableNo, std::vector<std::int32_t>& ids) {
  ids.clear();
  const auto at = Index().equivalentByFloor.find(floorTableNo);
  if (at == Index().equivalentByFloor.end()) return 0;
  for (std::size_t k : at->second) ids.push_back(Data().equivalentBeamLoads[k].segment);
  return static_cast<int>(ids.size());
}

int RslDb::GetRslEqualLoadByBeamSeg(int floorTableNo, int id, std::vector<std::array<double, 6>>& records) {
  const auto at = Index().equivalent.find({floorTableNo, id});
  if (at == Index().equivalent.end()) return None(records);
  records = Data().equivalentBeamLoads[at->second].records;
  return static_cast<int>(records.size());
}

void RslDb::UnLoadRslEqualLoadRst() {}
