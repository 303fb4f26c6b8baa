#include "building/KvqMembers.h"

#include "building/HostState.h"
#include "building/ModelRelationData.h"

#include <algorithm>
#include <cmath>
#include <span>

using namespace kvqhost;

namespace {

// Copies numbers into a caller's list while there is room; answers how many it copied (none
// without a list).
int CopyNumbers(std::span<const std::int32_t> numbers, int* count, int* items, int capacity) {
  int copied = 0;
  for (std::int32_t n : numbers) {
    if (!items || copied >= capacity) break;
    items[copied++] = n;
  }
  if (count) *count = copied;
  return copied;
}

// The number of columns of the project (every standard floor) that have a capital (or a foot).
int ColumnsWith(std::vector<std::int32_t> ColumnExtra::*part, int* count) {
  std::size_t n = 0;
  for (const StandardFloor& floor : State().model.standardFloors)
    n += static_cast<std::size_t>(std::count_if(floor.columnExtras.Given().begin(), floor.columnExtras.Given().end(),
                                                [part](const ColumnExtra& e) { return !(e.*part).empty(); }));
  return AnswerCount(n, count);
}

}  // namespace

int kvqJWal(int joint, int* count, int* walls, int capacity) {
  return CopyNumbers(CurrentFloorIndex().wallsAtJoint.Of(joint), count, walls, capacity);
}

int kvqJBem(int joint, int* count, int* beams, int capacity) {
  return CopyNumbers(CurrentFloorIndex().beamsAtJoint.Of(joint), count, beams, capacity);
}

int kvqJCol(int joint, int* column) {
  // The last one when several stand there.
  const std::span<const std::int32_t> columns = CurrentFloorIndex().columnsAtJoint.Of(joint);
  const int found = columns.empty() ? 0 : columns.back();
  if (column) *column = found;
  return found;
}

int kvqJDIsSupport(int joint, int* support) {
  const JointInfo* info = RecordAt(CurrentFloor().jointInfo, joint);
  if (support) *support = info && info->support ? 1 : 0;
  return info ? 1 : 0;
}

int kvqJGrd(int joint, int* count, int* grids, int capacity) {
  return kvqGetJJWGJEx(-2, joint, count, grids, capacity);
}

int kvqJDIsSupportById1(int jointId) {
  const EntityRef* e = FindEntity(jointId);
  const StandardFloor* floor = e && e->kind == -1 ? FloorAt(e->floor) : nullptr;
  const JointInfo* info = floor ? RecordAt(floor->jointInfo, e->number) : nullptr;
  return info && info->support ? 1 : 0;
}

int kvqGetGJById(int id, int* floor, int* kind, int* number, int* grid) {
  const EntityRef* e = FindEntity(id);
  if (floor) *floor = e ? e->floor : 0;
  if (kind) *kind = e ? e->kind : 0;
  if (number) *number = e ? e->number : 0;
  if (grid) *grid = e ? e->grid : 0;
  return e ? 1 : 0;
}

int kvqGetGjHh(int kind, int number, int* heightI, int* heightJ) {
  int hi = 0, hj = 0;
  if (kind != 1 && kind != 12 && kind != 13) return 0;
  if (!kvqGetGJHHAll(kind, number, &hi, &hj)) return 0;
  const int storey = CurrentFloor().height;
  if (kind == 13) {
    const ModelRelationData* relations = Get();
    const bool corrected = relations->HoldsFloor(State().currentFloor);
    const HostBrace& brace = *RecordAt(corrected ? relations->braces : CurrentFloor().braces, number);
    const auto& joints = corrected ? relations->joints : CurrentFloor().joints;
    auto top = [&](int joint) {
      const HostJoint* j = RecordAt(joints, joint);
      return storey + (j ? j->dz : 0);
    };
    if (hi == 1) hi = top(brace.jointI);
    if (hj == 1) hj = top(brace.jointJ);
  } else {
    hi += storey;
    hj += storey;
  }
  if (heightI) *heightI = hi;
  if (heightJ) *heightJ = hj;
  return 1;
}

int kvqGetGJHHAll(int kind, int number, int* heightI, int* heightJ) {
  const StandardFloor& host = CurrentFloor();
  const ModelRelationData* relations = Get();
  const bool corrected = relations->HoldsFloor(State().currentFloor);
  const auto& joints = corrected ? relations->joints : host.joints;
  const auto& grids = corrected ? relations->grids : host.grids;
  // The elevation offsets of a grid line's two joints.
  auto jointOffsets = [&](int grid, int& dzI, int& dzJ) {
    const HostGrid* g = RecordAt(grids, grid);
    const HostJoint* i = g ? RecordAt(joints, g->jointI) : nullptr;
    const HostJoint* j = g ? RecordAt(joints, g->jointJ) : nullptr;
    dzI = i ? i->dz : 0;
    dzJ = j ? j->dz : 0;
  };
  int hi = 0, hj = 0, dzI = 0, dzJ = 0;
  bool found = false;
  if (kind == 12) {
    if (auto* b = RecordAt(corrected ? relations->beams : host.beams, number)) {
      jointOffsets(b->grid, dzI, dzJ);
      hi = dzI + b->dzI, hj = dzJ + b->dzJ, found = true;
    }
  } else if (kind == 1) {
    if (auto* w = RecordAt(corrected ? relations->walls : host.walls, number)) {
      jointOffsets(w->grid, dzI, dzJ);
      hi = dzI + w->topI, hj = dzJ + w->topJ, found = true;
    }
  } else if (kind == 14) {
    if (auto* s = RecordAt(corrected ? relations->secondaryBeams : host.secondaryBeams, number))
      hi = s->dzI, hj = s->dzJ, found = true;
  } else if (kind == 11) {
    if (auto* c = RecordAt(corrected ? relations->columns : host.columns, number))
      hi = c->bottom, hj = c->bottom, found = true;
  } else if (kind == 13) {
    if (auto* r = RecordAt(corrected ? relations->braces : host.braces, number))
      hi = r->heightI, hj = r->heightJ, found = true;
  }
  if (heightI) *heightI = hi;
  if (heightJ) *heightJ = hj;
  return found ? 1 : 0;
}

int kvqGetJJWGJEx(int kind, int n, int* count, int* numbers, int capacity) {
  const FloorIndex& index = CurrentFloorIndex();
  const GroupedNumbers* members = kind == 12   ? &index.beamsOnGrid
                                  : kind == 1  ? &index.wallsOnGrid
                                  : kind == 14 ? &index.secondaryBeamsOnGrid
                                  : kind == 11 ? &index.columnsAtJoint
                                  : kind == -2 ? &index.gridsAtJoint
                                               : nullptr;
  return CopyNumbers(members ? members->Of(n) : std::span<const std::int32_t>(), count, numbers, capacity);
}

int kvqGetJJWGJ(int kind, int grid) {
  int first = 0, count = 0;
  kvqGetJJWGJEx(kind, grid, &count, &first, 1);
  return count > 0 ? first : 0;
}

int kvqNetcoo(int grid, double* xi, double* yi, double* xj, double* yj) {
  const StandardFloor& floor = CurrentFloor();
  const HostGrid* g = RecordAt(floor.grids, grid);
  const HostJoint* a = g ? RecordAt(floor.joints, g->jointI) : nullptr;
  const HostJoint* b = g ? RecordAt(floor.joints, g->jointJ) : nullptr;
  if (xi) *xi = a ? a->x : 0;
  if (yi) *yi = a ? a->y : 0;
  if (xj) *xj = b ? b->x : 0;
  if (yj) *yj = b ? b->y : 0;
  return a && b ? 1 : 0;
}

int kvqGetd12(int grid, double* length) {
  double xi, yi, xj, yj;
  int ok = kvqNetcoo(grid, &xi, &yi, &xj, &yj);
  double chord = std::hypot(xj - xi, yj - yi);
  double result = chord;
  const StandardFloor& floor = CurrentFloor();
  const HostGrid* g = ok ? RecordAt(floor.grids, grid) : nullptr;
  const HostAxis* axis = g ? RecordAt(floor.axes, g->axis) : nullptr;
  const HostJoint* centre = axis && axis->IsArc() ? RecordAt(floor.joints, -axis->first) : nullptr;
  if (centre) {
    double radius = std::hypot(xi - centre->x, yi - centre->y);
    if (radius > 0) result = 2 * radius * std::asin(std::min(1.0, chord / (2 * radius)));
  }
  if (length) *length = ok ? result : 0;
  return ok;
}

int kvqGetColumnOffset(int column, double* dx, double* dy) {
  const HostColumn* c = RecordAt(CurrentFloor().columns, column);
  if (dx) *dx = c ? c->offsetX : 0;
  if (dy) *dy = c ? c->offsetY : 0;
  return c ? 1 : 0;
}

int kvqGetColmPoly(int column, int* count, double* x, double* y, int capacity) {
  const ColumnExtra* extra = CurrentFloor().columnExtras.At(column);
  int n = 0;
  if (extra && x && y)
    for (; n < capacity && static_cast<std::size_t>(n) < extra->outline.size(); ++n)
      x[n] = extra->outline[n].x, y[n] = extra->outline[n].y;
  if (count) *count = n;
  return extra ? 1 : 0;
}

int kvqGetWallWndr(int wall, int* count, WallOpeningInfo* openings, int capacity) {
  const StandardFloor& floor = CurrentFloor();
  const auto& sections = State().model.openingSections;
  int n = 0;
  for (std::int32_t number : CurrentFloorIndex().openingsOfWall.Of(wall)) {
    if (n >= capacity) break;
    const HostOpening& o = floor.openings[static_cast<std::size_t>(number) - 1];
    const HostOpeningSect* s = RecordAt(sections, o.sect);
    if (openings) openings[n] = {o.position, o.sill, s ? s->width : 0, s ? s->height : 0, number};
    ++n;
  }
  if (count) *count = n;
  return n;
}

int kvqGeColCapDefCount(int* count) { return ColumnsWith(&ColumnExtra::capital, count); }

int kvqGetOneColCapInx(int column, std::int32_t values[7]) {
  const ColumnExtra* extra = CurrentFloor().columnExtras.At(column);
  bool has = extra && extra->capital.size() == 7;
  for (int i = 0; i < 7 && values; ++i) values[i] = has ? extra->capital[i] : 0;
  return has ? 1 : 0;
}

int kvqGetColCapCutPt(int column, int* count1, double* x1, double* y1, int* count2, double* x2, double* y2,
                      int capacity) {
  const ColumnExtra* extra = CurrentFloor().columnExtras.At(column);
  bool has = extra && extra->capitalCut.size() == 2;
  auto copy = [&](const std::vector<Point3>& points, int* count, double* x, double* y) {
    int n = 0;
    for (; x && y && n < capacity && static_cast<std::size_t>(n) < points.size(); ++n)
      x[n] = points[n].x, y[n] = points[n].y;
    if (count) *count = n;
  };
  copy(has ? extra->capitalCut[0] : std::vector<Point3>(), count1, x1, y1);
  copy(has ? extra->capitalCut[1] : std::vector<Point3>(), count2, x2, y2);
  return has ? 1 : 0;
}

int kvqGetColFootDef(int* count) { return ColumnsWith(&ColumnExtra::foot, count); }

int kvqGetColFootDefFromColInx(int columnIndex, std::int32_t values[6]) {
  const ColumnExtra* extra = CurrentFloor().columnExtras.At(columnIndex + 1);
  bool has = extra && extra->foot.size() == 6;
  for (int i = 0; i < 6 && values; ++i) values[i] = has ? extra->foot[i] : 0;
  return has ? 1 : 0;
}
