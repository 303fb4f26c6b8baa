#include "building/KvqFloors.h"

#include "building/HostState.h"

#include "win/CodePage.h"
#include "win/Format.h"

#include <algorithm>
#include <cstring>

using namespace kvqhost;

namespace {

template <class T>
void Table(const std::vector<T>& records, int* count, const T** out) {
  if (count) *count = static_cast<int>(records.size());
  if (out) *out = records.data();
}

// The records of one kind on a floor, as bytes.
struct KindTable {
  const void* data = nullptr;
  std::size_t count = 0;
  std::size_t size = 0;
};

template <class T>
KindTable Bytes(const std::vector<T>& records) {
  return {records.data(), records.size(), sizeof(T)};
}

KindTable TableOfKind(const StandardFloor& floor, int kind) {
  switch (kind) {
    case -1: return Bytes(floor.joints);
    case -3: return Bytes(floor.kindN3);
    case -2: return Bytes(floor.grids);
    case 1: return Bytes(floor.walls);
    case 11: return Bytes(floor.columns);
    case 12: return Bytes(floor.beams);
    case 13: return Bytes(floor.braces);
    default: return {};
  }
}

}  // namespace

int kvqRedlyr(int n) {
  HostState& state = State();
  if (n == 0) return 1;
  if (!FloorAt(n)) return 0;
  state.currentFloor = n;
  CountCall(CountedCall::kRedlyr);
  return 1;
}

void kvqGetLayer(LayerTables* tables) {
  if (!tables) return;
  const FloorTables& t = State().tables;
  tables->standardCount = &t.standardCount;
  tables->currentFloor = &State().currentFloor;
  tables->naturalCount = &t.naturalCount;
  tables->naturalToStandard = t.naturalToStandard.data();
  tables->heights = t.heights.data();
  tables->floorIds = t.floorIds.data();
  tables->floorKeys = t.floorKeys.data();
  tables->bases = t.bases.data();
  tables->tableNos = t.tableNos.data();
}

int kvqGetBzcId(int n, int* id) {
  CountCall(CountedCall::kGetBzcId);
  const StandardFloor* floor = FloorAt(n);
  if (id) *id = floor ? floor->hostId : 0;
  return floor ? 1 : 0;
}

int kvqGetBZCHeight(int n, int* height) {
  const StandardFloor* floor = FloorAt(n);
  if (height) *height = floor ? floor->height : 0;
  return floor ? 1 : 0;
}

void kvqGetKjb(int* count) {
  if (count) *count = static_cast<int>(State().model.standardFloors.size());
}

int kvqBzcByZrc(int n, int* standardFloor) {
  const auto& naturals = State().model.naturalFloors;
  bool known = n >= 1 && static_cast<std::size_t>(n) <= naturals.size();
  if (standardFloor) *standardFloor = known ? naturals[n - 1].standardFloor : 0;
  return known ? 1 : 0;
}

int kvqGetNst() { return static_cast<int>(State().model.naturalFloors.size()); }

double kvqGetDE() { return State().model.distanceTolerance; }

void kvqGetLayerPara(const std::int32_t** values, int* count) { Table(CurrentFloor().layerPara, count, values); }

int getProjEx(const BuildingModel** project) {
  bool open = State().open;
  if (project) *project = open ? &State().model : nullptr;
  return open ? 1 : 0;
}

void kvqGetLbzz(int* on) {
  if (on) *on = State().model.slabSelfWeight;
}

int kvqGetRfhz(int n, double values[2]) {
  const StandardFloor* floor = FloorAt(n);
  if (values) {
    values[0] = 0;
    values[1] = floor ? floor->airDefenceLoad : 0;
  }
  return floor ? 1 : 0;
}

double kvqGetRfdj(int n) {
  const StandardFloor* floor = FloorAt(n);
  return floor ? floor->airDefenceLoad : 0;
}

void kvqGetCol(int* count, const HostSection** sections) { Table(State().model.columnSections, count, sections); }
void kvqGetBem(int* count, const HostSection** sections) { Table(State().model.beamSections, count, sections); }
void kvqGetC3d(int* count, const HostSection** sections) { Table(State().model.braceSections, count, sections); }
void kvqGetWal(int* count, const HostWallSect** sections) { Table(State().model.wallSections, count, sections); }
void kvqGetWdr(int* count, const HostOpeningSect** sections) { Table(State().model.openingSections, count, sections); }
int kvqGetNCol() { return static_cast<int>(State().model.columnSections.size()); }
int kvqGetNBem() { return static_cast<int>(State().model.beamSections.size()); }
int kvqGetNC3d() { return static_cast<int>(State().model.braceSections.size()); }

void kvqGetJd(int* count, const HostJoint** joints) { Table(CurrentFloor().joints, count, joints); }
void kvqGetWg(int* count, const HostGrid** grids) { Table(CurrentFloor().grids, count, grids); }
void kvqGetZx(int* count, const HostAxis** axes) { Table(CurrentFloor().axes, count, axes); }
void kvqGetNColm(int* count) { Table<HostColumn>(CurrentFloor().columns, count, nullptr); }
void kvqGetColm(const HostColumn** columns) { Table(CurrentFloor().columns, nullptr, columns); }
void kvqGetNBeam(int* count) { Table<HostBeam>(CurrentFloor().beams, count, nullptr); }
void kvqGetBeam(const HostBeam** beams) { Table(CurrentFloor().beams, nullptr, beams); }
void kvqGetNWall(int* count) { Table<HostWall>(CurrentFloor().walls, count, nullptr); }
void kvqGetWall(const HostWall** walls) { Table(CurrentFloor().walls, nullptr, walls); }
void kvqGetNCl3d(int* count) { Table<HostBrace>(CurrentFloor().braces, count, nullptr); }
void kvqGetCl3d(const HostBrace** braces) { Table(CurrentFloor().braces, nullptr, braces); }
void kvqGetNWndr(int* count) { Table<HostOpening>(CurrentFloor().openings, count, nullptr); }
void kvqGetWndr(const HostOpening** openings) { Table(CurrentFloor().openings, nullptr, openings); }
void kvqGetNCilg(int* count) { Table<SecondaryBeam>(CurrentFloor().secondaryBeams, count, nullptr); }
void kvqGetCilg(const SecondaryBeam** beams) { Table(CurrentFloor().secondaryBeams, nullptr, beams); }
void kvqGetFillWalls(int* count, const HostInfillWall** walls) { Table(CurrentFloor().infillWalls, count, walls); }

void kvqOpenProjectToMem() {
  CountCall(CountedCall::kOpenProjectToMem);
  State().inMemory = true;
}
void kvqCloseProjectInMem() { State().inMemory = false; }

void kvqGetGJMax(int kind, int* count) {
  std::size_t most = 0;
  for (const StandardFloor& floor : State().model.standardFloors) most = std::max(most, TableOfKind(floor, kind).count);
  if (count) *count = static_cast<int>(most);
}

void kvqGetLayerGj(int kind, int n, int* count, void* buffer) {
  if (!count) return;
  const StandardFloor* floor = FloorAt(n);
  KindTable table = floor ? TableOfKind(*floor, kind) : KindTable();
  std::size_t copied = std::min(table.count, static_cast<std::size_t>(std::max(*count, 0)));
  if (buffer && copied > 0) std::memcpy(buffer, table.data, copied * table.size);
  *count = static_cast<int>(buffer ? copied : 0);
}

void kvqSetModuleDataState(int state) {
  State().recordedCalls.push_back(kvq::FormatWide(L"kvqSetModuleDataState(%d)", state));
}
void kvqJzbzc(int a, int b) { State().recordedCalls.push_back(kvq::FormatWide(L"kvqJzbzc(%d,%d)", a, b)); }
