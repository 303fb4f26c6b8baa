#pragma once
// The host model functions for joints and members of the current standard floor. Numbers are
// 1-based; an unknown number answers 0 (or nothing) and writes no more than the caller's capacity.
#include <cstdint>

// Capacities of the host's answers that callers rely on.
constexpr int kJointWallCapacity = 20;
constexpr int kJointBeamCapacity = 100;
constexpr int kWallOpeningCapacity = 10;
constexpr int kColumnOutlineCapacity = 2000;
constexpr int kCapitalCutCapacity = 300;

// The walls / beams meeting at a joint, in member order, at most capacity of them.
int kvqJWal(int joint, int* count, int* walls, int capacity = kJointWallCapacity);
int kvqJBem(int joint, int* count, int* beams, int capacity = kJointBeamCapacity);
// The column standing on a joint (the last one when several do), 0 when none.
int kvqJCol(int joint, int* column);
int kvqJDIsSupport(int joint, int* support);
// The grid lines meeting at a joint, at most capacity of them.
int kvqJGrd(int joint, int* count, int* grids, int capacity);
// 1 when the joint with this entity id (on any floor) is a support.
int kvqJDIsSupportById1(int jointId);

// Where an entity id lives: standard floor, member kind (-1 joint, -2 grid, 1 wall, 11 column,
// 12 beam, 13 brace, 14 secondary beam, 15 opening, 65 room) and number; grid receives the grid
// line of a wall, beam, secondary beam or opening. 1 when found.
int kvqGetGJById(int id, int* floor, int* kind, int* number, int* grid = nullptr);
// End elevations (mm from the storey top) of a member of the current floor: a beam's ends and a
// wall's top at its grid line's two joints (the joint's elevation offset plus the member's end
// offset there), a secondary beam's end offsets, a column's bottom offset (twice), a brace's
// height codes. Read from the floor's in-memory records, so that corrections made there count.
int kvqGetGJHHAll(int kind, int number, int* heightI, int* heightJ);
// End heights (mm above the current floor's bottom) of a beam (12), wall top (1) or brace (13):
// the storey height plus kvqGetGJHHAll's offsets for beams and walls; a brace end's height code,
// where 1 stands for its joint's top (the storey height plus the joint's elevation offset).
int kvqGetGjHh(int kind, int number, int* heightI, int* heightJ);
// The first member of a kind (12 beam, 1 wall, 14 secondary beam) on a grid line, 0 none.
int kvqGetJJWGJ(int kind, int grid);
// All members of a kind on grid n; kind 11: the columns standing on joint n; kind -2: the grid
// lines meeting at joint n.
int kvqGetJJWGJEx(int kind, int n, int* count, int* numbers, int capacity);

// Plan geometry.
int kvqNetcoo(int grid, double* xi, double* yi, double* xj, double* yj);
// The length of a grid line along its axis (an arc for an arc axis), mm.
int kvqGetd12(int grid, double* length);
int kvqGetColumnOffset(int column, double* dx, double* dy);
int kvqGetColmPoly(int column, int* count, double* x, double* y, int capacity = kColumnOutlineCapacity);

// The openings of a wall, at most capacity of them.
struct WallOpeningInfo {
  std::int32_t position = 0;  // distance from the wall's start, mm
  std::int32_t sill = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t number = 0;  // the opening's number in the floor's opening table
};
int kvqGetWallWndr(int wall, int* count, WallOpeningInfo* openings, int capacity = kWallOpeningCapacity);

// Column capitals and feet of the current floor; the two counts are of the whole project.
int kvqGeColCapDefCount(int* count);
int kvqGetOneColCapInx(int column, std::int32_t values[7]);
int kvqGetColCapCutPt(int column, int* count1, double* x1, double* y1, int* count2, double* x2, double* y2,
                      int capacity = kCapitalCutCapacity);
int kvqGetColFootDef(int* count);
int kvqGetColFootDefFromColInx(int columnIndex, std::int32_t values[6]);
