#pragma once
// The host model functions for loads: the load-definition table, loads on members and joints of
// the current floor, project load cases, slab point and line loads, cranes, moving loads and skins.
#include "building/BuildingModel.h"
#include "building/HostRecords.h"

class CString;

constexpr int kFootprintCapacity = 200;

// The number of load definitions, and the table (1-based definition indexes).
int kvqGetNLod(int* count);
void kvqGetLod(int* count, const kvqhost::HostLoadDef** definitions);
// Loads on member `number` of a kind (1 wall, 11 column, 12 beam, 65 slab, -1 joint) of the current
// floor, in the order the model gives them: case codes and definition indexes, at most capacity.
int kvqGetLoad(int kind, int number, int* count, int* cases, int* definitions, int capacity);
// The entity ids of the same loads, found by the member's entity id.
int kvqGetLoadIDById1(int memberId, int* count, int* loadIds, int capacity);
// Wind loads on wall `wall` of the current floor: case codes and definition indexes.
int kvqGetWallWndLoadEx(int wall, int* count, int* cases, int* definitions, int capacity);
// A project load case (codes above 10000): its name, coefficient and kind. 1 when known.
int kvqGetLoadGkByType(int code, CString* name, double* coefficient, int* kind);
// The same case as the exporters ask for it: its name, its case number (the case's code), the
// host's value for it (its place in the project's case list, from 1) and its kind. 1 when known;
// unknown codes answer an empty name and zeros. Any output may be null.
int kvqGetLoadGkByType(int code, CString* name, int* caseNo, int* hostValue, int* kind);
int kvqGetLoadGkCnt(int* count);
// Project load case k (from 1, in the model's order): its name, code, kind and live-load reduction
// factors f1 and f2; the three unnamed outputs answer 0. 1 when k is a case of the project. Any
// output may be null.
int kvqGetLoadGkEx2(int k, CString* name, int* unused1, int* code, int* unused2, int* kind, int* unused3, double* f1,
                    double* f2);

// Point and line loads on room `room` of the current floor in load case `loadCase`.
int kvqGetSlabPointLoadCnt(int room, int loadCase, int* count);
int kvqGetSlabPointLoad(int room, int loadCase, int n, int* count, double* x, double* y, double* value,
                        int capacity = kFootprintCapacity);
int kvqGetSlabLineLoadCnt(int room, int loadCase, int* count);
int kvqGetSlabLineLoad(int room, int loadCase, int n, int* count, double* x, double* y, double* value,
                       int capacity = kFootprintCapacity);

// Cranes of standard floor n.
int kvqReadCraneLoad(int n, int* count, const kvqhost::HostCrane** cranes);
int kvqGetMovingLoadCnt(int* count);
int kvqGetMovingLoad(int n, int* definition, int* count, double* x, double* y, int capacity = kFootprintCapacity);

// Skins (cladding) of the current floor and the project's skin-load definitions.
int kvqGetNSkinLod(int* count);
int kvqGetSkinLod(int n, kvqhost::SkinLoadDef* definition);
int kvqGetSkinCnt(int* count);
const kvqhost::Skin* kvqGetSkin(int n);
int kvqGetSkinInsidePt(int n, int* count, kvqhost::Point3* points, int capacity = 2000);
