/*
 * Turns a slab's self-weight and surface pressures into gravity totals on its corner nodes, and
 * places its mesh points in 3D. The lumping measures the same corner loop twice, through the mesh
 * and through the nodes' own positions, and rescales the pressures so that pressure times meshed
 * area still gives the full load. It overwrites the slab's pressures and keeps the given and the
 * written pair, from which a later call recovers its starting values. The node totals are added
 * to, not set.
 */
#include "model/Slab.h"

#include "model/AnalysisHost.h"
#include "model/PlateParameters.h"
#include "model/PlateStoreAccess.h"
#include "services/GeometryHelpers.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

namespace {

// |plan area| in m² of the polygon through the points.
double PlanAreaM2(const std::vector<float>& x, const std::vector<float>& y) {
  // The sign of the area depends on which way the loop runs, so only its size is used. 1e-6 turns
  // mm² into m²: 6000 by 4000 gives 24.
  return std::fabs(PolygonSignedAreaF(static_cast<int>(x.size()), x.data(), y.data())) * 1e-6;
}

// Plan areas (m²) enclosed by a slab's corners: through the mesh points that carry the corner nodes
// (a corner no point carries counts as (0, 0)), and through the nodes' own positions.
struct CornerAreas {
  double meshed = 0.0;
  double outline = 0.0;
};

CornerAreas AreasOfCorners(const CPSup& mesh, const std::vector<int32_t>& corners) {
  std::vector<float> meshX, meshY, nodeX, nodeY;
  for (int32_t node : corners) {
    auto carrier = std::find_if(mesh.points.begin(), mesh.points.end(),
                                [node](const MeshPoint& point) { return point.nodeId == node; });
    const bool carried = carrier != mesh.points.end();
    meshX.push_back(carried ? carrier->x : 0.0f);
    meshY.push_back(carried ? carrier->y : 0.0f);
    const Point3f own = Own(node);
    nodeX.push_back(own.x);
    nodeY.push_back(own.y);
  }
  return {PlanAreaM2(meshX, meshY), PlanAreaM2(nodeX, nodeY)};
}

}  // namespace

bool CPSB::IsSpecSlabValueSet() const { return std::fabs(specialValue) >= 0.001f; }

bool CPSB::HasNoHostEntity() const {
  if (hostEntityId != 0) return false;
  return !IsSpecSlabValueSet();
}

void CPSB::MeshPointCoords(std::vector<Point3f>& points) const {
  if (!mesh) return;
  points.clear();
  if (globalPoints != 0) {
    for (const MeshPoint& point : mesh->points) points.push_back({point.x, point.y, point.z});
    return;
  }
  std::vector<int32_t> corners;
  BoundaryNodeLoop(corners);
  const Point3f origin = corners.empty() ? Point3f{} : Adjusted(corners.front());
  Axis3f x{1.0f, 0.0f, 0.0f}, y{0.0f, 1.0f, 0.0f}, normal{0.0f, 0.0f, 1.0f};
  float deviation = 0.0f;
  LocalAxes(x, y, normal, deviation);
  // 0.9992 lets each axis lean about 2.3 degrees, and either sign passes. Plane points of such a
  // slab are taken as global x and y, so only the height comes from the first corner.
  const bool alignedWithGlobalX = std::fabs(normal[2]) > 0.9992f && std::fabs(x[0]) > 0.9992f;
  for (const MeshPoint& point : mesh->points) {
    // A point that carries a node follows the node's adjusted position; its stored coordinates are
    // not used.
    if (point.nodeId != 0) {
      points.push_back(Adjusted(point.nodeId));
    } else if (alignedWithGlobalX) {
      points.push_back({point.x, point.y, origin.z});
    } else {
      // With x = (0, 1, 0) and y = (−1, 0, 0), the point (3, 2) lands at origin + (−2, 3, 0).
      points.push_back({origin.x + point.x * x[0] + point.y * y[0], origin.y + point.x * x[1] + point.y * y[1],
                        origin.z + point.x * x[2] + point.y * y[2]});
    }
  }
}

void CPSB::AddGravityLoadsToNodes() {
  if (numberOnFloor != 0 || floor == 0 || !mesh || skinFlag != 0) return;
  std::vector<int32_t> corners;
  BoundaryNodeLoop(corners);
  if (corners.empty()) return;

  const CornerAreas areas = AreasOfCorners(*mesh, corners);
  double meshedArea = areas.meshed;
  const double nodeArea = areas.outline;
  if (meshedArea <= 0.0) {
    // The mesh points of the corners enclose nothing: the corners' own outline stands in for them.
    CString text;
    LogWarning(LoadResString(kStrSlabCornerAreaZero), Describe(text).GetString());
    meshedArea = nodeArea;
  }

  Lumping lumping{deadPressure, livePressure, 0.0f, 0.0f};
  // Exact equality is meant here: it holds only while both pressures are still the ones the last
  // lumping wrote. If either has been changed since, the present pair counts as newly given.
  if (lastLumping_ && lastLumping_->writtenDead == deadPressure && lastLumping_->writtenLive == livePressure) {
    lumping = *lastLumping_;
  }
  const double selfWeightSwitch = AnalysisHost().SlabSelfWeightSwitch();
  const double unitWeight = AnalysisHost().ParameterValue(kConcreteUnitWeight);
  // 0.001 turns the thickness from mm into m: 25 kN/m³ at 120 mm gives 3 kN/m² with a switch of 1.
  const double selfWeightPressure = unitWeight * selfWeightSwitch * thickness * 0.001;
  const double dead = selfWeightPressure * meshedArea + nodeArea * lumping.givenDead;
  const double live = nodeArea * lumping.givenLive;
  // Both areas may still be 0 after the fallback above; the ratio 1 then avoids the division and
  // keeps the given pressures.
  const double outlineRatio = meshedArea > 0.0 ? nodeArea / meshedArea : 1.0;
  // With 20 m² meshed, 24 m² outlined, self-weight 3 and a given dead pressure of 2, dead is 60 +
  // 48 = 108 kN. The pressure written is 3 + 1.2 · 2 = 5.4, and 5.4 · 20 is 108 again.
  deadPressure = static_cast<float>(selfWeightPressure + outlineRatio * lumping.givenDead);
  livePressure = static_cast<float>(outlineRatio * lumping.givenLive);
  lumping.writtenDead = deadPressure;
  lumping.writtenLive = livePressure;
  lastLumping_ = lumping;

  const double liveMassCoefficient = AnalysisHost().ParameterValue(kLiveMassCoefficientParameter);
  const double count = static_cast<double>(corners.size());
  for (int32_t nodeId : corners) {
    CPJD* node = FindNode(nodeId);
    // The share of a corner without a node is dropped, not spread over the others.
    if (node == nullptr) continue;
    node->deadTotal += static_cast<float>(dead / count);
    node->liveTotal += static_cast<float>(live / count);
    node->liveMassTotal += static_cast<float>(liveMassCoefficient * live / count);
  }
}
