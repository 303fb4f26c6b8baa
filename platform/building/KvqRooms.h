#pragma once
// The host model functions for rooms, mid slabs, hollow slabs and stairs of the current standard
// floor. Rooms are numbered 1..room count; mid slabs 1..their count. Outline heights (z) are mm
// relative to the floor top, except in a mid-slab record, which gives them above the floor bottom.
#include "building/BuildingModel.h"

#include <cstdint>
#include <vector>

constexpr int kRoomEdgeCapacity = 3000;
constexpr int kMidSlabCapacity = 1000;
constexpr int kHaunchCapacity = 100;

// The host's record of a mid slab (a slab that is not one of the floor's rooms).
struct MidSlabRec {
  std::int32_t id = 0;
  std::vector<std::int32_t> memberIds;
  std::vector<double> x;
  std::vector<double> y;
  std::vector<double> z;  // mm above the floor bottom
  double thickness = 0;   // mm
  double dead = 0;        // kN/m2
  double live = 0;
};
static_assert(sizeof(MidSlabRec) == 128);

int kvqGetRoomCnt(int* count);
int kvqGetRoomId(int room, int* id);
int kvqGetRoomThick(int room, int* thickness);
int kvqRoomIsHole(int room, int* hole);
int kvqGetRoomYzbInfo(int room, int* precast);
int kvqGetRoomDeadLoad(int room, double* load);
int kvqGetRoomLiveLoad(int room, double* load);
int kvqGetRoomRf(int room, double* load);
int kvqGetRoomEdge(int room, int* count, int* grids, int capacity = kRoomEdgeCapacity);
int kvqGetRoomCorner(int room, int* count, int* jointIds, int capacity = kRoomEdgeCapacity);
// The outline of a room in plan, at most capacity points (the three forms answer alike here).
int kvqGetRoomPoly(int room, int* count, double* x, double* y, int capacity = kRoomEdgeCapacity);
int kvqGetRoomPolyEx(int room, int* count, double* x, double* y, int capacity = kRoomEdgeCapacity);
int kvqGetRoomPolyEx3(int room, int* count, double* x, double* y, int capacity = kRoomEdgeCapacity);
int kvqGetRoomPolyEx2(int room, int* count, double* x, double* y, double* z, int capacity = kRoomEdgeCapacity);
int kvqGetRoomPolyEx4(int room, int* count, double* x, double* y, double* z, int capacity = kRoomEdgeCapacity);
int kvqGetRoomCenter(int room, double* x, double* y);
// The void boxes of a room: four corner points a box, at most capacity boxes.
int kvqGetRoomBox(int room, int* count, kvqhost::Point3* corners, int capacity);
int kvqGetRoomJY(int room, int* count, kvqhost::Haunch* haunches, int capacity = kHaunchCapacity);
int kvqGetSlabCustomLoad(int room, int* count, int* cases, double* values, int capacity = 200);

// Fills at most capacity records with the floor's mid slabs; count receives how many. Without
// records, count receives the number of mid slabs.
int kvqGetMidSlab(MidSlabRec* records, int* count, int flag, int capacity = kMidSlabCapacity);
int kvqGetMidSlabByNo(int number, MidSlabRec* record, int flag);

int kvqGetHollowSlabDefCount(int* count);
int kvqGetHollowSlabFormIndex(int def, int* form, std::int32_t values[5]);
int kvqGetHollowSlabIndex(int room, int* def);
// The 80-byte hollow-slab record of a room (20 ints): 0 kind, 1 D, 3 b, 6 and 7 flanges.
int kvqGetHollowSlabFromRoom(int room, std::int32_t record[20]);

int kvqStairNum(int* count);
int kvqStair(int n, kvqhost::Stair* stair);
const kvqhost::StairDef* kvqStairDef(int def);
