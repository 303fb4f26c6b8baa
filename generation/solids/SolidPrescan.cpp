// Which solid members meet where, and whether a member's own split can mesh it: a straight beam or
// wall meeting its neighbours at right angles can be swept; any other goes to the outside mesher.
#include "building/WepModel.h"
#include "generation/driver/CPProcSS.h"
#include "generation/solids/SolidStepTables.h"
#include "geometry/GeSect.h"
#include "model/Beam.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "model/GridLine.h"
#include "model/Node.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

namespace kvq::gen {

void SolidStepTables::Register(int32_t node, CPGJ* member) {
  if (node == 0) return;
  std::vector<CPGJ*>& members = nodeMembers[node];
  if (std::find(members.begin(), members.end(), member) == members.end()) members.push_back(member);
}

namespace {

int32_t LinkNode(const CPDataSS& store, int32_t node) {
  const CPJD* record = store.FindNode(node);
  return record ? record->replacementNode : 0;
}

// True when the host's continuous beam covers the beam's segment by more than its end point.
bool BeamHasHostSegment(const CPBE& beam) {
  const wepModelFloor* floor = wepProjectInfo::Instance().FloorAt(beam.floor - 1);
  const wepBeamSeg* segment = floor ? floor->BeamSegAt(beam.numberOnFloor - 1) : nullptr;
  if (!segment) return false;
  const wepBeamSpan* span = segment->Span();
  const wepCntBeam* line = segment->HostBeam();
  if (!span || !line) return true;
  const int k = line->PositionOf(segment);
  const bool against = line->RunsAgainst(k);
  int first = 0, last = 0;
  double t0 = 0, t1 = 0;
  if (!span->DispatchParamToGrid(0.0, 1, first, t0) || !span->DispatchParamToGrid(1.0, 1, last, t1)) return true;
  const int firstPosition = line->PositionOf(floor->BeamSegAt(first));
  const int lastPosition = line->PositionOf(floor->BeamSegAt(last));
  if (firstPosition == k && std::fabs(t0 - (against ? 0.0 : 1.0)) <= 0.001) return false;
  if (lastPosition == k && std::fabs(t1 - (against ? 1.0 : 0.0)) <= 0.001) return false;
  return k >= firstPosition && k <= lastPosition;
}

void PrescanBeams(CPDataSS& store, SolidStepTables& tables) {
  for (auto& [id, beam] : store.beams) {
    if (beam.SolidElementFlag() == 0) continue;
    if (!BeamHasHostSegment(beam)) {
      tables.beamsAside.insert(id);
      continue;
    }
    for (int32_t node : {beam.NodeI(), beam.NodeJ()}) {
      tables.Register(node, &beam);
      tables.Register(LinkNode(store, node), &beam);
    }
    tables.groups[{beam.floor, kBeamTypeCode}].push_back(&beam);
  }
}

void PrescanColumns(CPDataSS& store, SolidStepTables& tables) {
  for (auto& [id, column] : store.columns) {
    if (column.SolidElementFlag() == 0) continue;
    tables.Register(column.NodeI(), &column);
    tables.Register(LinkNode(store, column.NodeI()), &column);
    tables.Register(column.NodeJ(), &column);
    if (column.gridLine) {
      tables.gridColumns.emplace(column.gridLine->id, &column);
      if (column.gridLine->pairedLine != 0) tables.gridColumns.emplace(column.gridLine->pairedLine, &column);
    }
    tables.groups[{column.floor, kColumnTypeCode}].push_back(&column);
    tables.columnPieces.emplace(std::pair{column.floor, column.hostEntityId}, id);
  }
  // The pieces of one host column on a floor meet at each other's node i.
  const std::pair<int32_t, int32_t>* previousKey = nullptr;
  int32_t previous = 0;
  for (const auto& [key, id] : tables.columnPieces) {
    if (previousKey && *previousKey == key)
      tables.Register(store.columns.Find(previous)->NodeI(), store.columns.Find(id));
    previousKey = &key;
    previous = id;
  }
}

// A solid wall that belongs to a solid column becomes part of it: the column reaches the wall's far
// top corner and the grid lines of the wall's far side.
void JoinWallToColumn(CPDataSS& store, SolidStepTables& tables, CPWA& wall, CPCL& column) {
  const auto pieces = tables.columnPieces.equal_range({column.floor, column.hostEntityId});
  auto join = [&](int32_t corner, int32_t edge) {
    tables.Register(corner, &column);
    tables.columnTieNodes[column.id] = corner;
    tables.wallsAside.insert(wall.id);
    std::vector<int32_t> lines;
    wall.EdgeGridLines(edge, lines);
    for (int32_t line : lines)
      for (auto piece = pieces.first; piece != pieces.second; ++piece)
        tables.gridColumns.emplace(line, store.columns.Find(piece->second));
    wall.mesh.reset();
  };
  const int32_t top = column.NodeI();
  if (top == wall.corners[kTopI]) {
    join(wall.corners[kTopJ], kSideJEdge);
  } else if (top == wall.corners[kTopJ]) {
    join(wall.corners[kTopI], kSideIEdge);
  } else {
    join(wall.corners[kTopJ], kSideJEdge);
    join(wall.corners[kTopI], kSideIEdge);
  }
}

void PrescanWalls(CPDataSS& store, SolidStepTables& tables) {
  for (auto& [id, wall] : store.walls) {
    if (wall.InclineKind() != 0 || wall.SolidElementFlag() == 0) continue;
    const auto piece =
        wall.hostValue != 0 ? tables.columnPieces.find({wall.floor, wall.hostValue}) : tables.columnPieces.end();
    if (piece != tables.columnPieces.end()) {
      JoinWallToColumn(store, tables, wall, *store.columns.Find(piece->second));
      continue;
    }
    for (int32_t corner : wall.corners) tables.Register(corner, &wall);
    for (int32_t line : wall.boundary) tables.gridWalls[line].push_back(&wall);
    tables.groups[{wall.floor, kWallTypeCode}].push_back(&wall);
  }
}

struct PlanDirection {
  double x = 0, y = 0;
};

PlanDirection Unit(double x, double y) {
  const double length = std::hypot(x, y);
  return length > 0 ? PlanDirection{x / length, y / length} : PlanDirection{};
}

// Parallel or perpendicular within 0.02.
bool IsSquareTo(const PlanDirection& a, const PlanDirection& b) {
  return std::fabs(a.x * b.y - a.y * b.x) <= 0.02 || std::fabs(a.x * b.x + a.y * b.y) <= 0.02;
}

PlanDirection BeamDirection(const CPDataSS& store, const CPBar& beam) {
  const Point3f i = store.GetNodeCoord(beam.NodeI()), j = store.GetNodeCoord(beam.NodeJ());
  return Unit(j.x + beam.endOffsetJ[0] - i.x - beam.endOffsetI[0], j.y + beam.endOffsetJ[1] - i.y - beam.endOffsetI[1]);
}

PlanDirection FirstAxis(const CPGJ& member) {
  Axis3f x{}, y{}, z{};
  member.GetLocalAxes(x, y, z);
  return Unit(x[0], x[1]);
}

// A column at the node decides alone: square when its section is neither round nor of varying
// height and its third axis is square to d.
bool ColumnIsSquare(const CPCL& column, const PlanDirection& d) {
  const geSect* section = column.section ? GetMemberSect(*column.section) : nullptr;
  if (section && (section->IsCircle() || section->IsVariH())) return false;
  Axis3f x{}, y{}, z{};
  column.GetLocalAxes(x, y, z);
  return IsSquareTo(Unit(z[0], z[1]), d);
}

// Whether the members at a node meet the member of direction d square. Members of the given kinds
// are looked at (beams only for a beam); a column ends the walk.
bool SquareAtNode(const CPProcSS& pipeline, const CPGJ& self, int32_t node, const PlanDirection& d, bool square,
                  const SolidStepTables& tables, bool withBeams) {
  const auto at = tables.nodeMembers.find(node);
  if (at == tables.nodeMembers.end()) return square;
  for (const CPGJ* other : at->second) {
    if (other == &self || other->floor != self.floor) continue;
    switch (KindCodeOf(*other)) {
      case kBeamTypeCode:
        if (withBeams && !IsSquareTo(BeamDirection(*pipeline.data, static_cast<const CPBar&>(*other)), d))
          square = false;
        break;
      case kWallTypeCode:
        if (!IsSquareTo(FirstAxis(*other), d)) square = false;
        break;
      case kColumnTypeCode: return ColumnIsSquare(static_cast<const CPCL&>(*other), d);
      default: break;
    }
  }
  return square;
}

}  // namespace

void PrescanSolidMembers(CPProcSS& pipeline, SolidStepTables& tables) {
  PrescanBeams(*pipeline.data, tables);
  PrescanColumns(*pipeline.data, tables);
  PrescanWalls(*pipeline.data, tables);
}

bool IsOrthogonalBeam(const CPProcSS& pipeline, const CPGJ& beam, const SolidStepTables& tables) {
  const CPBar& bar = static_cast<const CPBar&>(beam);
  const PlanDirection d = BeamDirection(*pipeline.data, bar);
  const bool square = SquareAtNode(pipeline, beam, bar.NodeI(), d, true, tables, true);
  return square && SquareAtNode(pipeline, beam, bar.NodeJ(), d, true, tables, true);
}

bool IsSkewWall(const CPProcSS& pipeline, const CPWA& wall, const SolidStepTables& tables) {
  Axis3f x{}, y{}, normal{};
  float deviation = 0;
  wall.LocalAxes(x, y, normal, deviation);
  const PlanDirection d = Unit(x[0], x[1]);
  const bool square = SquareAtNode(pipeline, wall, wall.corners[kTopI], d, true, tables, false);
  return !(square && SquareAtNode(pipeline, wall, wall.corners[kTopJ], d, true, tables, false));
}

}  // namespace kvq::gen
