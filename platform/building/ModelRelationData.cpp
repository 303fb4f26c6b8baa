#include "building/ModelRelationData.h"

#include "building/HostState.h"
#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/Properties.h"

#include <algorithm>
#include <array>

using namespace kvqhost;

namespace {

// Copies a table of the current floor that the host hands out with its count.
template <class T>
void CopyTable(std::vector<T>& out, void (*get)(int*, const T**)) {
  int count = 0;
  const T* records = nullptr;
  get(&count, &records);
  out.assign(records, records + (records ? count : 0));
}

// The same for a table whose count comes from a call of its own.
template <class T>
void CopyTable(std::vector<T>& out, void (*getCount)(int*), void (*get)(const T**)) {
  int count = 0;
  const T* records = nullptr;
  getCount(&count);
  get(&records);
  out.assign(records, records + (records ? count : 0));
}

}  // namespace

ModelRelationData* Get() {
  static ModelRelationData data;
  return &data;
}

namespace kvqhost {
// A project opened or closed: the object's pointers would name the old project's tables.
void ResetRelationData() { *Get() = ModelRelationData(); }
}  // namespace kvqhost

void ModelRelationData::ReadModel() {
  kvqRedlyr(0);
  getProjEx(&project);
  LayerTables t;
  kvqGetLayer(&t);
  standardCount = t.standardCount;
  currentFloor = t.currentFloor;
  naturalCount = t.naturalCount;
  naturalToStandard = t.naturalToStandard;
  naturalHeights = t.heights;
  floorIds = t.floorIds;
  floorKeys = t.floorKeys;
  baseElevations = t.bases;
  floorTableNos = t.tableNos;
  ReloadSectsAndFlr();
}

void ModelRelationData::ReloadSectsAndFlr() {
  kvqGetCol(&columnSectionCount, &columnSections);
  kvqGetBem(&beamSectionCount, &beamSections);
  kvqGetC3d(&braceSectionCount, &braceSections);
  kvqGetWal(&wallSectionCount, &wallSections);
  kvqGetWdr(&openingSectionCount, &openingSections);
  kvqRedlyr(State().currentFloor);
  ReadFloorTables();
}

void ModelRelationData::ReadFlr(int n) {
  if (tablesFloor_ == n && State().currentFloor == n) return;
  if (State().currentFloor != n && !kvqRedlyr(n)) return;
  ReadFloorTables();
}

void ModelRelationData::ReadFloorTables() {
  CopyTable(joints, kvqGetJd);
  CopyTable(grids, kvqGetWg);
  CopyTable(axes, kvqGetZx);
  CopyTable(columns, kvqGetNColm, kvqGetColm);
  CopyTable(beams, kvqGetNBeam, kvqGetBeam);
  CopyTable(walls, kvqGetNWall, kvqGetWall);
  CopyTable(braces, kvqGetNCl3d, kvqGetCl3d);
  CopyTable(openings, kvqGetNWndr, kvqGetWndr);
  CopyTable(secondaryBeams, kvqGetNCilg, kvqGetCilg);
  kvqGetRoomCnt(&roomCount);
  // The number of mid slabs, asked without a record buffer.
  int midSlabs = 0;
  kvqGetMidSlab(nullptr, &midSlabs, 1);
  slabCount = roomCount + midSlabs;
  tolerance = kvqGetDE();
  kvqGetLayerPara(&layerPara, &layerParaCount);
  tablesFloor_ = State().currentFloor;
}

namespace {

// A joint's list from the host, never cut: first into room for a few on the stack, and when that
// room was filled, again with room for every one of the floor. Sizing every call for the whole
// floor made a floor's joint queries quadratic in its plan; the room on the stack leaves a joint
// without such members (most of them) without an allocation.
std::vector<std::int32_t> JointList(int (*ask)(int, int*, int*, int), int joint, std::size_t floorTotal) {
  constexpr std::size_t kFew = 8;
  std::array<std::int32_t, kFew> few{};
  const std::size_t room = std::min(kFew, floorTotal);
  int count = 0;
  ask(joint, &count, few.data(), static_cast<int>(room));
  if (static_cast<std::size_t>(count) < room || room == floorTotal)
    return std::vector<std::int32_t>(few.begin(), few.begin() + count);
  std::vector<std::int32_t> found(floorTotal);
  ask(joint, &count, found.data(), static_cast<int>(found.size()));
  found.resize(static_cast<std::size_t>(count));
  return found;
}

}  // namespace

std::vector<std::int32_t> ModelRelationData::JointWalls(int joint) const {
  return JointList(kvqJWal, joint, walls.size());
}

std::vector<std::int32_t> ModelRelationData::JointBeams(int joint) const {
  return JointList(kvqJBem, joint, beams.size());
}

std::vector<std::int32_t> ModelRelationData::JointColumn(int joint) const {
  int column = 0;
  kvqJCol(joint, &column);
  return column > 0 ? std::vector<std::int32_t>{column} : std::vector<std::int32_t>();
}

const HostGrid* ModelRelationData::GridOfWall(int wall) const {
  const HostWall* w = RecordAt(walls, wall);
  return w ? RecordAt(grids, w->grid) : nullptr;
}

const HostGrid* ModelRelationData::GridOfBeam(int beam) const {
  const HostBeam* b = RecordAt(beams, beam);
  return b ? RecordAt(grids, b->grid) : nullptr;
}

std::int32_t ModelRelationData::WallJointI(int wall) const {
  const HostGrid* g = GridOfWall(wall);
  return g ? g->jointI : 0;
}

std::int32_t ModelRelationData::WallJointJ(int wall) const {
  const HostGrid* g = GridOfWall(wall);
  return g ? g->jointJ : 0;
}

std::int32_t ModelRelationData::BeamJointI(int beam) const {
  const HostGrid* g = GridOfBeam(beam);
  return g ? g->jointI : 0;
}

std::int32_t ModelRelationData::BeamJointJ(int beam) const {
  const HostGrid* g = GridOfBeam(beam);
  return g ? g->jointJ : 0;
}

std::int32_t ModelRelationData::BeamArcNo(int beam) const {
  const HostGrid* g = GridOfBeam(beam);
  const HostAxis* a = g ? RecordAt(axes, g->axis) : nullptr;
  return a && a->first < 0 ? -a->first : 0;
}

std::int32_t ModelRelationData::GridAxisKey(const HostBeam& beam) const {
  const HostGrid* g = RecordAt(grids, beam.grid);
  return g ? g->axis : 0;
}

int ModelRelationData::StandardFloorOf(int n) const {
  int naturals = naturalCount ? *naturalCount : 0;
  int standards = standardCount ? *standardCount : 0;
  if (n > naturals || (n < 0 && -n > standards)) return 0;
  return n > 0 ? naturalToStandard[n - 1] : -n;
}

bool ModelRelationData::IsSpatialFloor(int n) const {
  int s = StandardFloorOf(n);
  if (s == 0) return false;
  int id = 0;
  kvqGetBzcId(s, &id);
  return id < 0;
}

std::int32_t ModelRelationData::FloorPetroDevice(int n) const {
  int naturals = naturalCount ? *naturalCount : 0;
  int standards = standardCount ? *standardCount : 0;
  if (n > naturals || (n < 0 && -n > standards)) return 0;
  int s = StandardFloorOf(n);
  if (s != 0) kvqGetBzcId(s, &s);
  int type = 0, value = 0, count = 0;
  double number = 0;
  kvqGetLayerProperty(s, L"PetroDevice", &type, &value, &number, &count);
  return type == kPropertyInt && value != 0 ? value : 0;
}

namespace {

// The length of a list of room `room` of the current floor (its edges, its outline), so that the
// lists asked for are never cut.
template <class Item>
std::size_t RoomSize(int room, std::vector<Item> Room::*list) {
  const Room* record = RecordAt(CurrentFloor().rooms, room);
  return record ? (record->*list).size() : 0;
}

// A mid slab's record, fetched as the host gives it.
MidSlabRec MidSlabOf(int m) {
  MidSlabRec record;
  kvqGetMidSlabByNo(m, &record, 1);
  return record;
}

}  // namespace

void ModelRelationData::RoomDeadLoad(int slab, double& load) const {
  if (slab <= roomCount) {
    kvqGetRoomDeadLoad(slab, &load);
    return;
  }
  load = MidSlabOf(slab - roomCount).dead;
}

void ModelRelationData::RoomLiveLoad(int slab, double& load) const {
  if (slab <= roomCount) {
    kvqGetRoomLiveLoad(slab, &load);
    return;
  }
  load = MidSlabOf(slab - roomCount).live;
}

void ModelRelationData::RoomAirDefenceLoad(int slab, double& load) const {
  if (slab <= roomCount) {
    kvqGetRoomRf(slab, &load);
    return;
  }
  load = 0;
}

void ModelRelationData::SlabHostId(int slab, std::int32_t& id) const {
  if (slab <= roomCount) {
    kvqGetRoomId(slab, &id);
    return;
  }
  id = MidSlabOf(slab - roomCount).id;
}

void ModelRelationData::RoomEdges(int slab, int& count, std::vector<std::int32_t>& members) const {
  if (slab <= roomCount) {
    members.assign(RoomSize(slab, &Room::edges), 0);
    kvqGetRoomEdge(slab, &count, members.data(), static_cast<int>(members.size()));
    members.resize(count);
    return;
  }
  MidSlabRec record = MidSlabOf(slab - roomCount);
  members.clear();
  for (std::int32_t id : record.memberIds) {
    int floor = 0, kind = 0, number = 0;
    kvqGetGJById(id, &floor, &kind, &number);
    members.push_back(number);
  }
  count = static_cast<int>(members.size());
}

void ModelRelationData::RoomCentre(int slab, double& x, double& y) const {
  if (slab <= roomCount) {
    kvqGetRoomCenter(slab, &x, &y);
    return;
  }
  MidSlabRec record = MidSlabOf(slab - roomCount);
  if (record.x.empty()) return;
  double sx = 0, sy = 0;
  for (std::size_t i = 0; i < record.x.size(); ++i) sx += record.x[i], sy += record.y[i];
  x = sx / static_cast<double>(record.x.size());
  y = sy / static_cast<double>(record.y.size());
}

void ModelRelationData::RoomPolygon2D(int slab, int& count, double* x, double* y, int capacity) const {
  count = 0;
  if (slab <= roomCount) {
    kvqGetRoomPoly(slab, &count, x, y, capacity);
    return;
  }
  MidSlabRec record = MidSlabOf(slab - roomCount);
  const int n = std::min(static_cast<int>(record.x.size()), capacity);
  for (int i = 0; i < n; ++i)
    x[i] = record.x[static_cast<std::size_t>(i)], y[i] = record.y[static_cast<std::size_t>(i)];
  count = n;
}

void ModelRelationData::RoomPolygon(int slab, int& count, std::vector<double>& x, std::vector<double>& y,
                                    std::vector<double>& z) const {
  if (slab <= roomCount) {
    const std::size_t points = RoomSize(slab, &Room::outline);
    x.assign(points, 0);
    y.assign(points, 0);
    z.assign(points, 0);
    kvqGetRoomPolyEx4(slab, &count, x.data(), y.data(), z.data(), static_cast<int>(points));
    x.resize(count);
    y.resize(count);
    z.resize(count);
    return;
  }
  // Mid-slab heights are above the floor bottom; the slab's are taken from the storey top: h is the
  // storey height of the first natural floor of the current floor, else the floor's own height.
  MidSlabRec record = MidSlabOf(slab - roomCount);
  int current = State().currentFloor;
  double h = 0;
  bool found = false;
  for (int n = 0; naturalCount && n < *naturalCount && !found; ++n)
    if (naturalToStandard[n] == current) h = naturalHeights[n], found = true;
  if (!found) {
    int height = 0;
    kvqGetBZCHeight(current, &height);
    h = height;
  }
  count = static_cast<int>(record.x.size());
  x = record.x;
  y = record.y;
  z.resize(record.z.size());
  for (std::size_t i = 0; i < z.size(); ++i) z[i] = record.z[i] - h;
}

const HostWallSect* ModelRelationData::WallSectObject(int i) const {
  if (!project) return nullptr;
  return i >= 1 && static_cast<std::size_t>(i) <= project->wallSections.size() ? &project->wallSections[i - 1]
                                                                               : nullptr;
}
