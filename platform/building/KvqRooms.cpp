#include "building/KvqRooms.h"

#include "building/HostState.h"

#include <algorithm>
#include <span>

using namespace kvqhost;

namespace {

const Room* RoomAt(int room) { return RecordAt(CurrentFloor().rooms, room); }

template <class T, class V>
int Answer(const Room* room, T* out, V value) {
  if (out) *out = room ? static_cast<T>(value(*room)) : T();
  return room ? 1 : 0;
}

// A list of the room, read in place; none without a room.
template <class T>
std::span<const T> ListOf(const Room* room, std::vector<T> Room::*list) {
  return room ? std::span<const T>(room->*list) : std::span<const T>();
}

int CopyInts(std::span<const std::int32_t> values, int* count, int* out, int capacity) {
  int n = 0;
  for (; out && n < capacity && static_cast<std::size_t>(n) < values.size(); ++n) out[n] = values[n];
  if (count) *count = n;
  return n;
}

int CopyPoints(std::span<const Point3> points, int* count, double* x, double* y, double* z, int capacity) {
  int n = 0;
  for (; x && y && n < capacity && static_cast<std::size_t>(n) < points.size(); ++n) {
    x[n] = points[n].x;
    y[n] = points[n].y;
    if (z) z[n] = points[n].z;
  }
  if (count) *count = n;
  return n;
}

// The storey height the module subtracts from a mid slab's heights: that of the first natural floor
// of the current standard floor, else the standard floor's own height.
double MidSlabLift() {
  const HostState& state = State();
  for (const NaturalFloor& floor : state.model.naturalFloors)
    if (floor.standardFloor == state.currentFloor) return floor.height;
  return CurrentFloor().height;
}

void FillMidSlab(const MidSlab& slab, MidSlabRec& record) {
  record = MidSlabRec();
  record.id = slab.id;
  record.memberIds = slab.memberIds;
  double lift = MidSlabLift();
  for (const Point3& p : slab.outline) {
    record.x.push_back(p.x);
    record.y.push_back(p.y);
    record.z.push_back(p.z + lift);
  }
  record.thickness = slab.thickness;
  record.dead = slab.dead;
  record.live = slab.live;
}

}  // namespace

int kvqGetRoomCnt(int* count) {
  int n = static_cast<int>(CurrentFloor().rooms.size());
  if (count) *count = n;
  return n;
}

int kvqGetRoomId(int room, int* id) {
  return Answer(RoomAt(room), id, [](const Room& r) { return r.id; });
}
int kvqGetRoomThick(int room, int* thickness) {
  return Answer(RoomAt(room), thickness, [](const Room& r) { return r.thickness; });
}
int kvqRoomIsHole(int room, int* hole) {
  return Answer(RoomAt(room), hole, [](const Room& r) { return r.hole ? 1 : 0; });
}
int kvqGetRoomYzbInfo(int room, int* precast) {
  return Answer(RoomAt(room), precast, [](const Room& r) { return r.precast ? 1 : 0; });
}
int kvqGetRoomDeadLoad(int room, double* load) {
  return Answer(RoomAt(room), load, [](const Room& r) { return r.dead; });
}
int kvqGetRoomLiveLoad(int room, double* load) {
  return Answer(RoomAt(room), load, [](const Room& r) { return r.live; });
}
int kvqGetRoomRf(int room, double* load) {
  return Answer(RoomAt(room), load, [](const Room& r) { return r.airDefence; });
}

int kvqGetRoomEdge(int room, int* count, int* grids, int capacity) {
  const Room* r = RoomAt(room);
  CopyInts(ListOf(r, &Room::edges), count, grids, capacity);
  return r ? 1 : 0;
}

int kvqGetRoomCorner(int room, int* count, int* jointIds, int capacity) {
  const Room* r = RoomAt(room);
  CopyInts(ListOf(r, &Room::corners), count, jointIds, capacity);
  return r ? 1 : 0;
}

int kvqGetRoomPolyEx(int room, int* count, double* x, double* y, int capacity) {
  const Room* r = RoomAt(room);
  CopyPoints(ListOf(r, &Room::outline), count, x, y, nullptr, capacity);
  return r ? 1 : 0;
}

int kvqGetRoomPoly(int room, int* count, double* x, double* y, int capacity) {
  return kvqGetRoomPolyEx(room, count, x, y, capacity);
}

int kvqGetRoomPolyEx3(int room, int* count, double* x, double* y, int capacity) {
  return kvqGetRoomPolyEx(room, count, x, y, capacity);
}

int kvqGetRoomPolyEx2(int room, int* count, double* x, double* y, double* z, int capacity) {
  const Room* r = RoomAt(room);
  CopyPoints(ListOf(r, &Room::outline), count, x, y, z, capacity);
  return r ? 1 : 0;
}

int kvqGetRoomPolyEx4(int room, int* count, double* x, double* y, double* z, int capacity) {
  return kvqGetRoomPolyEx2(room, count, x, y, z, capacity);
}

int kvqGetRoomCenter(int room, double* x, double* y) {
  const Room* r = RoomAt(room);
  double cx = 0, cy = 0;
  if (r && !r->outline.empty()) {
    for (const Point3& p : r->outline) cx += p.x, cy += p.y;
    cx /= static_cast<double>(r->outline.size());
    cy /= static_cast<double>(r->outline.size());
  }
  if (x) *x = cx;
  if (y) *y = cy;
  return r ? 1 : 0;
}

int kvqGetRoomBox(int room, int* count, Point3* corners, int capacity) {
  const Room* r = RoomAt(room);
  int boxes = 0;
  for (; r && corners && boxes < capacity && static_cast<std::size_t>(boxes) * 4 < r->boxes.size(); ++boxes)
    std::copy_n(r->boxes.begin() + boxes * 4, 4, corners + boxes * 4);
  AnswerCount(static_cast<std::size_t>(boxes), count);
  return r ? 1 : 0;
}

int kvqGetRoomJY(int room, int* count, Haunch* haunches, int capacity) {
  const Room* r = RoomAt(room);
  int n = 0;
  for (; r && haunches && n < capacity && static_cast<std::size_t>(n) < r->haunches.size(); ++n)
    haunches[n] = r->haunches[n];
  if (count) *count = n;
  return r ? 1 : 0;
}

int kvqGetSlabCustomLoad(int room, int* count, int* cases, double* values, int capacity) {
  const Room* r = RoomAt(room);
  int n = 0;
  for (; r && cases && values && n < capacity && static_cast<std::size_t>(n) < r->customLoads.size(); ++n) {
    cases[n] = r->customLoads[n].loadCase;
    values[n] = r->customLoads[n].value;
  }
  if (count) *count = n;
  return r ? 1 : 0;
}

int kvqGetMidSlab(MidSlabRec* records, int* count, int, int capacity) {
  const auto& slabs = CurrentFloor().midSlabs;
  if (!records) {
    // Without a buffer the call asks for the number of mid slabs.
    if (count) *count = static_cast<int>(slabs.size());
    return static_cast<int>(slabs.size());
  }
  int n = 0;
  for (; records && n < capacity && static_cast<std::size_t>(n) < slabs.size(); ++n) FillMidSlab(slabs[n], records[n]);
  if (count) *count = n;
  return n;
}

int kvqGetMidSlabByNo(int number, MidSlabRec* record, int) {
  const MidSlab* slab = RecordAt(CurrentFloor().midSlabs, number);
  if (!slab || !record) return 0;
  FillMidSlab(*slab, *record);
  return 1;
}

int kvqGetHollowSlabDefCount(int* count) {
  int n = static_cast<int>(State().model.hollowSlabDefs.size());
  if (count) *count = n;
  return n;
}

int kvqGetHollowSlabFormIndex(int def, int* form, std::int32_t values[5]) {
  const HollowSlabDef* d = RecordAt(State().model.hollowSlabDefs, def);
  if (form) *form = d ? d->form : 0;
  for (int i = 0; values && i < 5; ++i) values[i] = d ? d->values[i] : 0;
  return d ? 1 : 0;
}

int kvqGetHollowSlabIndex(int room, int* def) {
  return Answer(RoomAt(room), def, [](const Room& r) { return r.hollowSlab; });
}

int kvqGetHollowSlabFromRoom(int room, std::int32_t record[20]) {
  const Room* r = RoomAt(room);
  const HollowSlabDef* d = r ? RecordAt(State().model.hollowSlabDefs, r->hollowSlab) : nullptr;
  for (int i = 0; record && i < 20; ++i) record[i] = d ? d->record[i] : 0;
  return d ? 1 : 0;
}

int kvqStairNum(int* count) {
  int n = static_cast<int>(CurrentFloor().stairs.size());
  if (count) *count = n;
  return n;
}

int kvqStair(int n, Stair* stair) {
  const Stair* s = RecordAt(CurrentFloor().stairs, n);
  if (stair) *stair = s ? *s : Stair();
  return s ? 1 : 0;
}

const StairDef* kvqStairDef(int def) { return RecordAt(State().model.stairDefs, def); }
