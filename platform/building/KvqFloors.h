#pragma once
// The host model functions for the project, its floors, sections and the tables of the current
// standard floor. Numbers are 1-based; lengths in mm, floor elevations in m. The table getters
// hand out pointers into the host's tables, valid until the next floor is loaded or the project
// is closed. Out-of-range arguments answer 0 (or an empty table) and touch nothing.
#include "building/BuildingModel.h"
#include "building/HostRecords.h"

#include <cstdint>

class CString;

// The floor tables of the project header (what kvqGetLayer fills).
struct LayerTables {
  const std::int32_t* standardCount = nullptr;
  const std::int32_t* currentFloor = nullptr;
  const std::int32_t* naturalCount = nullptr;
  const std::int32_t* naturalToStandard = nullptr;  // entry n-1: standard floor of natural floor n
  const std::int32_t* heights = nullptr;            // storey heights, mm
  const std::int32_t* floorIds = nullptr;
  const std::int32_t* floorKeys = nullptr;
  const double* bases = nullptr;  // base elevations, m
  const std::int32_t* tableNos = nullptr;
};

// Loads standard floor n as the current floor (0: the header only). 1 when done.
int kvqRedlyr(int n);
void kvqGetLayer(LayerTables* tables);
// The host id of standard floor n (negative for a spatial floor). 1 when the floor exists.
int kvqGetBzcId(int n, int* id);
int kvqGetBZCHeight(int n, int* height);
// The number of standard floors.
void kvqGetKjb(int* count);
// The standard floor of natural floor n.
int kvqBzcByZrc(int n, int* standardFloor);
// The number of natural floors of the open project (0 when none is open).
int kvqGetNst();
// The host's distance tolerance, mm.
double kvqGetDE();
// The current floor's parameters (covers, grades; values above 999 are unset).
void kvqGetLayerPara(const std::int32_t** values, int* count);
// The host's project data: the open building model (null when none is open). 1 when open.
int getProjEx(const kvqhost::BuildingModel** project);
// Whether the host adds the slabs' self-weight (1) or not (0).
void kvqGetLbzz(int* on);
// The air-defence values of standard floor n: values[1] is the load on walls, kN/m2.
int kvqGetRfhz(int n, double values[2]);
double kvqGetRfdj(int n);

// Section tables of the project.
void kvqGetCol(int* count, const kvqhost::HostSection** sections);
void kvqGetBem(int* count, const kvqhost::HostSection** sections);
void kvqGetC3d(int* count, const kvqhost::HostSection** sections);
void kvqGetWal(int* count, const kvqhost::HostWallSect** sections);
void kvqGetWdr(int* count, const kvqhost::HostOpeningSect** sections);
int kvqGetNCol();
int kvqGetNBem();
int kvqGetNC3d();

// Tables of the current floor.
void kvqGetJd(int* count, const kvqhost::HostJoint** joints);
void kvqGetWg(int* count, const kvqhost::HostGrid** grids);
void kvqGetZx(int* count, const kvqhost::HostAxis** axes);
void kvqGetNColm(int* count);
void kvqGetColm(const kvqhost::HostColumn** columns);
void kvqGetNBeam(int* count);
void kvqGetBeam(const kvqhost::HostBeam** beams);
void kvqGetNWall(int* count);
void kvqGetWall(const kvqhost::HostWall** walls);
void kvqGetNCl3d(int* count);
void kvqGetCl3d(const kvqhost::HostBrace** braces);
void kvqGetNWndr(int* count);
void kvqGetWndr(const kvqhost::HostOpening** openings);
void kvqGetNCilg(int* count);
void kvqGetCilg(const kvqhost::SecondaryBeam** beams);
void kvqGetFillWalls(int* count, const kvqhost::HostInfillWall** walls);

// Whole floors by member kind (-1 joints, -3, -2 grids, 1 walls, 11 columns, 12 beams, 13
// braces), read without changing the current floor, between these two calls.
void kvqOpenProjectToMem();
void kvqCloseProjectInMem();
// The largest number of records of the kind on any standard floor.
void kvqGetGJMax(int kind, int* count);
// Copies at most *count records of the kind on standard floor n into buffer (records of the kind's
// layout); *count receives the number copied.
void kvqGetLayerGj(int kind, int n, int* count, void* buffer);

// Recorded only: the host's module state and a refresh it makes after a run.
void kvqSetModuleDataState(int state);
void kvqJzbzc(int a, int b);
