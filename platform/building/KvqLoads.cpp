#include "building/KvqLoads.h"

#include "building/HostState.h"

#include "mfc/CString.h"

#include <algorithm>

using namespace kvqhost;

namespace {

// The loads on one member of a floor, in the model's order.
template <class Visit>
int ForMemberLoads(int floor, int kind, int number, Visit visit) {
  const FloorIndex* index = FloorIndexAt(floor);
  if (!index) return 0;
  const auto byKind = index->memberLoads.find(kind);
  if (byKind == index->memberLoads.end()) return 0;
  int n = 0;
  for (std::int32_t load : byKind->second.Of(number))
    visit(State().model.memberLoads[static_cast<std::size_t>(load) - 1], n++);
  return n;
}

// The point or line loads of a room, in the floor's order.
template <class Visit>
void ForSlabLoads(bool point, int room, Visit visit) {
  const FloorIndex& index = CurrentFloorIndex();
  const std::vector<SlabLoad>& loads = point ? CurrentFloor().slabPointLoads : CurrentFloor().slabLineLoads;
  for (std::int32_t load : (point ? index.pointLoadsOfRoom : index.lineLoadsOfRoom).Of(room))
    if (!visit(loads[static_cast<std::size_t>(load) - 1])) return;
}

// The n-th load (1-based) of a room and case.
const SlabLoad* SlabLoadAt(bool point, int room, int loadCase, int n) {
  const SlabLoad* found = nullptr;
  int seen = 0;
  ForSlabLoads(point, room, [&](const SlabLoad& load) {
    if (load.loadCase == loadCase && ++seen == n) found = &load;
    return found == nullptr;
  });
  return found;
}

int SlabLoadCount(bool point, int room, int loadCase, int* count) {
  int n = 0;
  ForSlabLoads(point, room, [&](const SlabLoad& load) {
    n += load.loadCase == loadCase ? 1 : 0;
    return true;
  });
  if (count) *count = n;
  return n;
}

int CopySlabLoad(bool point, int room, int loadCase, int n, int* count, double* x, double* y, double* value,
                 int capacity) {
  const kvqhost::SlabLoad* load = SlabLoadAt(point, room, loadCase, n);
  int k = 0;
  for (; load && x && y && k < capacity && static_cast<std::size_t>(k) < load->footprint.size(); ++k)
    x[k] = load->footprint[k].x, y[k] = load->footprint[k].y;
  if (count) *count = k;
  if (value) *value = load ? load->value : 0;
  return load ? 1 : 0;
}

}  // namespace

int kvqGetNLod(int* count) { return AnswerCount(State().model.loadDefs.size(), count); }

void kvqGetLod(int* count, const HostLoadDef** definitions) {
  AnswerCount(State().model.loadDefs.size(), count);
  if (definitions) *definitions = State().model.loadDefs.data();
}

int kvqGetLoad(int kind, int number, int* count, int* cases, int* definitions, int capacity) {
  int written = 0;
  ForMemberLoads(State().currentFloor, kind, number, [&](const MemberLoad& load, int) {
    if (written >= capacity) return;
    if (cases) cases[written] = load.loadCase;
    if (definitions) definitions[written] = load.def;
    ++written;
  });
  if (count) *count = written;
  return written;
}

int kvqGetLoadIDById1(int memberId, int* count, int* loadIds, int capacity) {
  const EntityRef* e = FindEntity(memberId);
  int written = 0;
  if (e)
    ForMemberLoads(e->floor, e->kind, e->number, [&](const MemberLoad& load, int) {
      if (loadIds && written < capacity) loadIds[written++] = load.id;
    });
  if (count) *count = written;
  return written;
}

int kvqGetWallWndLoadEx(int wall, int* count, int* cases, int* definitions, int capacity) {
  int written = 0;
  const std::vector<WallWindLoad>& loads = CurrentFloor().wallWindLoads;
  for (std::int32_t number : CurrentFloorIndex().windLoadsOfWall.Of(wall)) {
    if (written >= capacity) break;
    const WallWindLoad& load = loads[static_cast<std::size_t>(number) - 1];
    if (cases) cases[written] = load.loadCase;
    if (definitions) definitions[written] = load.def;
    ++written;
  }
  return AnswerCount(static_cast<std::size_t>(written), count);
}

int kvqGetLoadGkByType(int code, CString* name, double* coefficient, int* kind) {
  const auto& cases = State().model.loadCases;
  auto it = std::find_if(cases.begin(), cases.end(), [&](const LoadCaseDef& c) { return c.code == code; });
  bool found = it != cases.end();
  if (name) *name = found ? CString(it->name) : CString();
  if (coefficient) *coefficient = found ? it->coefficient : 0;
  if (kind) *kind = found ? it->kind : 0;
  return found ? 1 : 0;
}

int kvqGetLoadGkByType(int code, CString* name, int* caseNo, int* hostValue, int* kind) {
  const auto& cases = State().model.loadCases;
  auto it = std::find_if(cases.begin(), cases.end(), [&](const LoadCaseDef& c) { return c.code == code; });
  const bool found = it != cases.end();
  if (name) *name = found ? CString(it->name) : CString();
  if (caseNo) *caseNo = found ? it->code : 0;
  if (hostValue) *hostValue = found ? static_cast<int>(it - cases.begin()) + 1 : 0;
  if (kind) *kind = found ? it->kind : 0;
  return found ? 1 : 0;
}

int kvqGetLoadGkCnt(int* count) { return AnswerCount(State().model.loadCases.size(), count); }

int kvqGetLoadGkEx2(int k, CString* name, int* unused1, int* code, int* unused2, int* kind, int* unused3, double* f1,
                    double* f2) {
  const auto& cases = State().model.loadCases;
  const bool found = k >= 1 && static_cast<std::size_t>(k) <= cases.size();
  const LoadCaseDef none;
  const LoadCaseDef& c = found ? cases[static_cast<std::size_t>(k - 1)] : none;
  if (name) *name = CString(c.name);
  for (int* unused : {unused1, unused2, unused3})
    if (unused) *unused = 0;
  if (code) *code = c.code;
  if (kind) *kind = c.kind;
  if (f1) *f1 = c.reduction[0];
  if (f2) *f2 = c.reduction[1];
  return found ? 1 : 0;
}

int kvqGetSlabPointLoadCnt(int room, int loadCase, int* count) { return SlabLoadCount(true, room, loadCase, count); }
int kvqGetSlabLineLoadCnt(int room, int loadCase, int* count) { return SlabLoadCount(false, room, loadCase, count); }

int kvqGetSlabPointLoad(int room, int loadCase, int n, int* count, double* x, double* y, double* value, int capacity) {
  return CopySlabLoad(true, room, loadCase, n, count, x, y, value, capacity);
}

int kvqGetSlabLineLoad(int room, int loadCase, int n, int* count, double* x, double* y, double* value, int capacity) {
  return CopySlabLoad(false, room, loadCase, n, count, x, y, value, capacity);
}

int kvqReadCraneLoad(int n, int* count, const HostCrane** cranes) {
  const StandardFloor* floor = FloorAt(n);
  AnswerCount(floor ? floor->cranes.size() : 0, count);
  if (cranes) *cranes = floor ? floor->cranes.data() : nullptr;
  return floor ? 1 : 0;
}

int kvqGetMovingLoadCnt(int* count) { return AnswerCount(CurrentFloor().movingLoads.size(), count); }

int kvqGetMovingLoad(int n, int* definition, int* count, double* x, double* y, int capacity) {
  const MovingLoad* load = RecordAt(CurrentFloor().movingLoads, n);
  int k = 0;
  for (; load && x && y && k < capacity && static_cast<std::size_t>(k) < load->points.size(); ++k)
    x[k] = load->points[k].x, y[k] = load->points[k].y;
  if (definition) *definition = load ? load->def : 0;
  if (count) *count = k;
  return load ? 1 : 0;
}

int kvqGetNSkinLod(int* count) { return AnswerCount(State().model.skinLoadDefs.size(), count); }

int kvqGetSkinLod(int n, SkinLoadDef* definition) {
  const SkinLoadDef* d = RecordAt(State().model.skinLoadDefs, n);
  if (definition) *definition = d ? *d : SkinLoadDef();
  return d ? 1 : 0;
}

int kvqGetSkinCnt(int* count) { return AnswerCount(CurrentFloor().skins.size(), count); }
const Skin* kvqGetSkin(int n) { return RecordAt(CurrentFloor().skins, n); }

int kvqGetSkinInsidePt(int n, int* count, Point3* points, int capacity) {
  const Skin* skin = RecordAt(CurrentFloor().skins, n);
  int k = 0;
  for (; skin && points && k < capacity && static_cast<std::size_t>(k) < skin->triangles.size(); ++k)
    points[k] = skin->triangles[k];
  if (count) *count = k;
  return skin ? 1 : 0;
}
