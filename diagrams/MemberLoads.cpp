// The line loads of bars and of walls' top edges in the 3D line diagram, for the load cases
// ticked under the member-load item of the switch panel, on the bar-load layer.
#include "diagrams/LineGeometry.h"
#include "diagrams/LineSymbols.h"
#include "diagrams/LoadSymbols.h"
#include "model/Bar.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/LogManager.h"

#include <set>
#include <vector>

namespace kvq::diagrams {

namespace {

// What a log line names: the member, and for a wall the grid line the load lies on.
struct LoadPlace {
  unsigned int zeroLengthText;
  unsigned int zeroArrowText;
  int32_t member;
  int32_t gridLine;
};

void LogAt(const LoadPlace& place, unsigned int text) { LogWarning(LoadResString(text), place.member, place.gridLine); }

// A position below 0 is a fraction of the length (its magnitude), else metres from the start.
double FractionOf(double position, double lengthMm) { return position < 0 ? -position : position * 1000.0 / lengthMm; }

// The loads of the ticked cases along the path: an arrow for a concentrated load, a piece from each
// point to the next for a distributed one. Other distributions, and a distributed load of fewer
// than two points, have nothing to draw: they are logged.
void DrawLoadsAlong(const MemberPath& path, const LoadAxes& axes,
                    const std::vector<kvq::model::CaseLoad<CPLoadLn>>& loads, const std::set<int>& cases,
                    const LoadPlace& place) {
  const double length = path.Length();
  if (!(length > 0.0)) {
    LogAt(place, place.zeroLengthText);
    return;
  }
  for (const auto& [loadCase, load] : loads) {
    if (!load || !cases.contains(loadCase)) continue;
    const LoadAxis axis = load->direction == 3 ? kLoadAlongThird : kLoadAlongSecond;
    const int points = load->UsedPoints();
    const auto fraction = [&, &load = load](int k) { return FractionOf(load->points[k][CPLoadLn::kPosition], length); };
    const auto value = [&load = load](int k) { return static_cast<double>(load->points[k][CPLoadLn::kValue]); };
    if (load->distribution == kvq::model::kConcentratedForce && points >= 1) {
      if (!DrawLoadArrow(path.PointAt(fraction(0)), axes, value(0), axis)) LogAt(place, place.zeroArrowText);
    } else if (load->distribution == kvq::model::kDistributedForce && points >= 2) {
      for (int k = 0; k + 1 < points; ++k)
        DrawLoadSegment(path.Between(fraction(k), fraction(k + 1)), axes, value(k), value(k + 1), axis);
    } else if (load->distribution == kvq::model::kDistributedForce ||
               load->distribution == kvq::model::kConcentratedForce) {
      LogWarning(LoadResString(kStrLineLoadTooFewPoints), place.member, points);
    } else {
      LogWarning(LoadResString(kStrLineLoadDistribution), place.member, load->distribution);
    }
  }
}

// The ticked member-load cases; none when the panel has no member-load entry.
const std::set<int>* MemberLoadCases(const LineScene& scene) {
  const auto found = scene.settings.loadCaseFilter.find(kFilterMemberLoads);
  return found == scene.settings.loadCaseFilter.end() ? nullptr : &found->second;
}

// The plan position of an arc's centre node; none for a straight path or a centre not in the store.
std::optional<gePoint2d> PlanCentre(const CPDataSS& store, int32_t centreNode) {
  const CPJD* centre = centreNode != 0 ? store.FindNode(centreNode) : nullptr;
  if (!centre) return std::nullopt;
  return Plan(centre->Position());
}

}  // namespace

// A bar naming a node the store does not hold draws no loads: its own drawing logs it.
void DrawBarLoads(const LineScene& scene, const CPBar& bar) {
  const std::set<int>* cases = MemberLoadCases(scene);
  if (!cases) return;
  const CurrentLayerKeeper keeper;
  scene.SetLayer(kBarLoadLayer);
  const int32_t nodeI = bar.NodeI(), nodeJ = bar.NodeJ();
  if (FirstMissingNode(scene.store, {nodeI, nodeJ})) return;
  const MemberPath path{At(Moved(scene.store.GetNodeCoord(nodeI), bar.endOffsetI)),
                        At(Moved(scene.store.GetNodeCoord(nodeJ), bar.endOffsetJ)),
                        PlanCentre(scene.store, bar.ArcCentreNode())};
  kvq::model::Axis3f axis1{}, axis2{}, axis3{};
  bar.GetLocalAxes(axis1, axis2, axis3);
  DrawLoadsAlong(path, {Vector(axis1), Vector(axis2), Vector(axis3)}, bar.lineLoads, *cases,
                 {kStrLineBarLoadsZeroLength, kStrLineBarZeroArrow, bar.id, 0});
}

// A wall's line loads lie on its top grid lines (edge 0), where the generation puts them. A grid
// line that the store does not hold, or whose end nodes it does not hold, is left out: the wall's
// outline logs it.
void DrawWallLineLoads(const LineScene& scene, const CPWA& wall) {
  const std::set<int>* cases = MemberLoadCases(scene);
  if (!cases) return;
  const CurrentLayerKeeper keeper;
  scene.SetLayer(kBarLoadLayer);
  kvq::model::Axis3f x{}, y{}, normal{};
  float deviation = 0.0f;
  wall.LocalAxes(x, y, normal, deviation);
  const LoadAxes axes{Vector(x), Vector(y), Vector(normal)};
  std::vector<int32_t> top;
  wall.EdgeGridLines(kvq::model::kTopEdge, top);
  for (int32_t lineId : top) {
    const auto loads = wall.lineLoads.find(lineId);
    const CPWG* line = scene.store.FindGridLine(lineId);
    if (loads == wall.lineLoads.end() || !line || FirstMissingNode(scene.store, {line->nodeI, line->nodeJ})) continue;
    const MemberPath path{At(scene.store.GetNodeCoord(line->nodeI)), At(scene.store.GetNodeCoord(line->nodeJ)),
                          PlanCentre(scene.store, line->arcCentre)};
    DrawLoadsAlong(path, axes, loads->second, *cases,
                   {kStrLineWallLoadsZeroLength, kStrLineWallZeroArrow, wall.id, lineId});
  }
}

}  // namespace kvq::diagrams
