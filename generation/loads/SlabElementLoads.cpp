// The host's point, line and infill-wall loads of a meshed slab, spread over its mesh elements as
// pressures per load case.
#include "generation/SlabLoads.h"

#include "building/ModelRelationExport.h"
#include "generation/loads/HostMemberLoads.h"
#include "model/AnalysisHost.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "services/LogManager.h"
#include "services/PlanOperations.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using kvq::model::FootprintLoad;

namespace {

constexpr float kLevel = 0.9992f;
constexpr int kOverlapCapacity = 100;  // points of the overlap of a footprint and an element

struct PlanPolygon {
  std::vector<double> x, y;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;

  void Add(double px, double py) {
    if (x.empty()) minX = maxX = px, minY = maxY = py;
    minX = std::min(minX, px), maxX = std::max(maxX, px);
    minY = std::min(minY, py), maxY = std::max(maxY, py);
    x.push_back(px);
    y.push_back(py);
  }
  int Size() const { return static_cast<int>(x.size()); }
  bool BoxOverlaps(const PlanPolygon& other) const {
    return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
  }
};

double SignedArea(const double* x, const double* y, int count) {
  double twice = 0.0;
  for (int k = 0; k < count; ++k) {
    const int next = (k + 1) % count;
    twice += x[k] * y[next] - x[next] * y[k];
  }
  return twice / 2.0;
}

double SignedArea(const PlanPolygon& p) { return p.x.empty() ? 0.0 : SignedArea(p.x.data(), p.y.data(), p.Size()); }

// The area (mm²) the two polygons have in common; 0 when they do not overlap or the overlap is more
// than the operation holds.
double OverlapArea(const PlanPolygon& a, const PlanPolygon& b) {
  std::array<double, kOverlapCapacity> x{}, y{};
  std::array<int, kOverlapCapacity> ends{};
  int polygons = 0;
  if (!PolygonBoolean(a.Size(), a.x.data(), a.y.data(), b.Size(), b.x.data(), b.y.data(), polygons, ends.data(),
                      kOverlapCapacity, x.data(), y.data(), kOverlapCapacity, kvq::services::kPolygonIntersection, 1.0))
    return 0.0;
  double area = 0.0;
  for (int k = 0, start = 0; k < polygons; start = ends[k], ++k)
    area += SignedArea(x.data() + start, y.data() + start, ends[k] - start);
  return std::fabs(area);
}

// The plan positions of the slab's mesh points: a node's own (adjusted) position, else the point's
// plane coordinates, taken along the slab's local axes from its first boundary node.
std::vector<std::array<double, 2>> PlanPoints(const CPDataSS& store, const CPSB& slab) {
  kvq::model::Axis3f x{}, y{}, n{};
  float deviation = 0.0f;
  slab.LocalAxes(x, y, n, deviation);
  const bool planeIsPlan = std::fabs(n[2]) > kLevel && std::fabs(x[0]) > kLevel;
  std::vector<int32_t> loop;
  slab.BoundaryNodeLoop(loop);
  const Point3f origin = loop.empty() ? Point3f{} : store.GetNodeCoord(loop.front());
  std::vector<std::array<double, 2>> plan;
  for (const kvq::model::MeshPoint& point : slab.mesh->points) {
    if (point.nodeId != 0) {
      const Point3f p = store.GetNodeCoord(point.nodeId);
      plan.push_back({p.x, p.y});
    } else if (planeIsPlan) {
      plan.push_back({point.x, point.y});
    } else {
      plan.push_back({origin.x + point.x * x[0] + point.y * y[0], origin.y + point.x * x[1] + point.y * y[1]});
    }
  }
  return plan;
}

std::vector<PlanPolygon> ElementOutlines(const CPSup& mesh, const std::vector<std::array<double, 2>>& plan) {
  std::vector<PlanPolygon> outlines;
  for (const kvq::model::MeshFace& face : mesh.faces) {
    PlanPolygon outline;
    for (int k = 0; k < face.pointCount && k < 4; ++k) {
      const int point = face.points[k];
      if (point >= 1 && point <= static_cast<int>(plan.size())) outline.Add(plan[point - 1][0], plan[point - 1][1]);
    }
    outlines.push_back(std::move(outline));
  }
  return outlines;
}

// Spreads a pressure over the footprint onto the elements it covers, each by the share of its area
// the footprint covers.
void Spread(const PlanPolygon& footprint, double pressure, const std::vector<PlanPolygon>& elements,
            std::vector<float>& values) {
  for (std::size_t e = 0; e < elements.size(); ++e) {
    const PlanPolygon& element = elements[e];
    if (element.Size() < 3 || !footprint.BoxOverlaps(element)) continue;
    const double overlap = OverlapArea(footprint, element);
    const double area = std::fabs(SignedArea(element));
    if (overlap > 0.0 && area > 0.001) values[e] += static_cast<float>(overlap / area * pressure);
  }
}

PlanPolygon Outline(const std::vector<gePoint2d>& points) {
  PlanPolygon outline;
  for (const gePoint2d& p : points) outline.Add(p.x, p.y);
  return outline;
}

// A point load's total, or a line load's value per metre along the footprint's first edge, as a
// pressure over the footprint. A footprint without area carries nothing: it is reported.
double FootprintPressure(const CPSB& slab, int loadCase, const PlanPolygon& footprint, double value, bool line) {
  const double area = std::fabs(SignedArea(footprint)) * 1e-6;
  if (footprint.Size() < 3 || !(area > 0.0)) {
    LogWarning(LoadResString(kStrSlabLoadAreaZero), kvq::model::DescriptionHead(slab).GetString(), loadCase);
    return 0.0;
  }
  if (!line) return value / area;
  const double edge = std::hypot(footprint.x[1] - footprint.x[0], footprint.y[1] - footprint.y[0]);
  return value * edge * 0.001 / area;
}

}  // namespace

void CollectSlabLineAndPointLoads(const CPDataSS& store, const CPSB& slab, std::map<int, std::vector<float>>& loads) {
  loads.clear();
  if (!slab.mesh) return;
  const std::vector<PlanPolygon> elements = ElementOutlines(*slab.mesh, PlanPoints(store, slab));
  auto caseValues = [&](int loadCase) -> std::vector<float>& {
    auto [at, added] = loads.try_emplace(loadCase);
    if (added) at->second.assign(elements.size(), 0.0f);
    return at->second;
  };

  const kvq::model::AnalysisHostAccess& host = kvq::model::AnalysisHost();
  std::vector<int32_t> cases;
  for (int32_t loadCase : host.SlabLoadCases(slab.floor, slab.numberOnFloor))
    if (std::find(cases.begin(), cases.end(), loadCase) == cases.end()) cases.push_back(loadCase);
  for (int32_t loadCase : cases) {
    std::vector<float>& values = caseValues(loadCase);
    for (const FootprintLoad& load : host.SlabPointLoads(slab.floor, slab.numberOnFloor, loadCase)) {
      const PlanPolygon footprint = Outline(load.footprint);
      Spread(footprint, FootprintPressure(slab, loadCase, footprint, load.value, false), elements, values);
    }
    for (const FootprintLoad& load : host.SlabLineLoads(slab.floor, slab.numberOnFloor, loadCase)) {
      const PlanPolygon footprint = Outline(load.footprint);
      Spread(footprint, FootprintPressure(slab, loadCase, footprint, load.value, true), elements, values);
    }
  }

  // The infill walls standing on the slab load the dead-load case with their own pressure.
  std::vector<double> wallValues;
  std::vector<std::array<double, 8>> wallFootprints;
  StructModelRelationExport::GetFillWallSlabLoad(kvq::gen::FloorTableNumber(slab.floor), slab.hostEntityId, wallValues,
                                                 wallFootprints);
  std::vector<float>& deadValues = caseValues(1);
  for (std::size_t k = 0; k < wallValues.size() && k < wallFootprints.size(); ++k) {
    PlanPolygon footprint;
    for (int corner = 0; corner < 4; ++corner)
      footprint.Add(wallFootprints[k][2 * corner], wallFootprints[k][2 * corner + 1]);
    Spread(footprint, wallValues[k], elements, deadValues);
  }
}
