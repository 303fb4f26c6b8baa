// A wall of the 3D line diagram: its boundary grid lines (arcs about their centres in plan) and
// the outline of its opening, every edge tagged with the wall; then its label and load symbols.
#include "diagrams/DiagramLayers.h"
#include "diagrams/EntityTags.h"
#include "diagrams/LineGeometry.h"
#include "diagrams/LineSymbols.h"
#include "diagrams/PlateMembers.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/LogManager.h"

#include <optional>

namespace kvq::diagrams {

namespace {

// The plan position of the arc centre node (its stored position); none for a straight edge.
std::optional<gePoint2d> CentreOf(const CPDataSS& store, int32_t centreNode) {
  if (centreNode == 0) return std::nullopt;
  return Plan(store.FindNode(centreNode)->Position());
}

void DrawBoundary(const LineScene& scene, const CPWA& wall) {
  for (int32_t lineId : wall.boundary) {
    const CPWG* line = scene.store.FindGridLine(lineId);
    if (!line || FirstMissingNode(scene.store, {line->nodeI, line->nodeJ}) ||
        (line->arcCentre != 0 && FirstMissingNode(scene.store, {line->arcCentre}))) {
      LogWarning(LoadResString(kStrLineWallEdgeMissing), wall.id, lineId);
      continue;
    }
    const Point3f i = scene.store.GetNodeCoord(line->nodeI), j = scene.store.GetNodeCoord(line->nodeJ);
    const std::optional<gePoint2d> centre = CentreOf(scene.store, line->arcCentre);
    const hoxEntityId id = centre ? AddPlanArc(Plan(i), Plan(j), *centre, i.z) : AddLine(i, j);
    TagDiagramEntity(id, kTagWall, wall.id);
  }
}

// The opening corners' mesh points of an inclined wall in the order the outline walks them (first,
// third, fourth, second stored number); none when the wall is drawn from its plan points instead.
std::optional<std::array<Point3f, 4>> InclinedOpeningCorners(const CPWA& wall) {
  if (wall.InclineKind() == 0 || !wall.mesh) return std::nullopt;
  const std::array<int32_t, 4>& stored = wall.mesh->openingCorners;
  const int32_t count = static_cast<int32_t>(wall.mesh->points.size());
  for (int32_t number : stored) {
    if (number == 0) return std::nullopt;
    if (number < 0 || number > count) {
      LogWarning(LoadResString(kStrLineOpeningPointOutside), wall.id, number);
      return std::nullopt;
    }
  }
  std::array<kvq::model::PlanePoint, 4> plane;
  const int order[4] = {0, 2, 3, 1};
  for (int k = 0; k < 4; ++k) {
    const kvq::model::MeshPoint& point = wall.mesh->points[stored[order[k]] - 1];
    plane[k] = {point.x, point.y};
  }
  std::array<Point3f, 4> corners;
  wall.PlanePointsTo3D(0.0f, 0.0f, plane, corners);
  return corners;
}

class OpeningOutline {
 public:
  OpeningOutline(const CPWA& wall, std::optional<gePoint2d> centre) : wall_(wall), centre_(centre) {}

  // Between the opening's plan end points S and E, from the sill zb to the head zt: bottom S to E,
  // side at E, top (E to S; S to E as an arc), side at S.
  void FromPlanPoints(const gePoint2d& s, const gePoint2d& e, double zb, double zt) {
    const gePoint3d sb(s.x, s.y, zb), eb(e.x, e.y, zb), st(s.x, s.y, zt), et(e.x, e.y, zt);
    Tag(centre_ ? AddPlanArc(s, e, *centre_, zb) : AddLine(sb, eb));
    Tag(AddLine(eb, et));
    Tag(centre_ ? AddPlanArc(s, e, *centre_, zt) : AddLine(et, st));
    Tag(AddLine(st, sb));
  }

  // Through the corners Q1 … Q4 of an inclined wall's opening.
  void FromCorners(const std::array<Point3f, 4>& q) {
    if (!centre_) {
      for (int k = 0; k < 4; ++k) Tag(AddLine(q[k], q[(k + 1) % 4]));
      return;
    }
    Tag(AddPlanArc(Plan(q[1]), Plan(q[2]), *centre_, q[1].z));
    Tag(AddLine(q[0], q[1]));
    Tag(AddPlanArc(Plan(q[0]), Plan(q[3]), *centre_, q[0].z));
    Tag(AddLine(q[2], q[3]));
  }

 private:
  void Tag(hoxEntityId id) { TagDiagramEntity(id, kTagWall, wall_.id); }

  const CPWA& wall_;
  std::optional<gePoint2d> centre_;
};

void DrawOpening(const LineScene& scene, const CPWA& wall) {
  scene.SetLayer(kOpeningLayer);
  const int32_t centreNode = wall.ArcCentreNode();
  std::optional<int32_t> missing = FirstMissingNode(scene.store, {wall.corners[0]});
  if (!missing && centreNode != 0) missing = FirstMissingNode(scene.store, {centreNode});
  if (missing) {
    LogWarning(LoadResString(kStrLineOpeningCornerMissing), wall.id, *missing);
  } else {
    OpeningOutline outline(wall, CentreOf(scene.store, centreNode));
    if (const std::optional<std::array<Point3f, 4>> corners = InclinedOpeningCorners(wall)) {
      outline.FromCorners(*corners);
    } else {
      float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      wall.OpeningPlanPoints(x1, y1, x2, y2, 1);
      const double sill = static_cast<double>(scene.store.GetNodeCoord(wall.corners[0]).z) + wall.openingSill;
      outline.FromPlanPoints({x1, y1}, {x2, y2}, sill, sill + wall.openingHeight);
    }
  }
  scene.SetLayer(kWallLayer);
}

}  // namespace

void DrawWall(const LineScene& scene, const CPWA& wall) {
  if (wall.solid) {
    DrawWallSolids(scene, wall);
    return;
  }
  DrawBoundary(scene, wall);
  if (wall.HasOpening()) DrawOpening(scene, wall);
  DrawWallLabel(scene, wall);
  DrawWallSurfaceLoads(scene, wall);
  DrawWallLineLoads(scene, wall);
}

}  // namespace kvq::diagrams
