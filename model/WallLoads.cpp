// A wall's weight and the gravity of the line loads on its grid lines at its top corners.
#include "model/Wall.h"

#include "model/AnalysisHost.h"
#include "model/CPLoad.h"
#include "model/CPMat.h"
#include "model/GravityShare.h"
#include "model/PlanGeometry.h"
#include "model/PlateParameters.h"
#include "model/PlateStoreAccess.h"
#include "services/GeometryHelpers.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

namespace {

constexpr int32_t kVertical = 2;

double WallParameter(int number) { return AnalysisHost().ParameterValue(number); }

// Where a line load on a grid line of the wall lies along the wall's top (m).
struct LoadedLine {
  float start = 0.0f;   // distance along the wall from top-i to the grid line's start
  float length = 0.0f;  // the grid line's plan length
};

}  // namespace

float CPWA::SelfWeight() const {
  if (hostEntityId != 0 && AnalysisHost().DeviceReplacesSelfWeight(hostEntityId)) return 0.0f;
  return PanelWeight(PlanLength());
}

float CPWA::PanelWeight(float length) const {
  if (numberOnFloor < 0) return 0.0f;
  const double opening = double(openingHeight) * openingWidth;
  double area = 0.0;
  if (shifted != 0) {
    std::array<Point3f, 4> corners3d;
    for (size_t k = 0; k < 4; ++k) corners3d[k] = Adjusted(corners[k]);
    std::array<PlanePoint, 4> plane{};
    PointsToPlane(corners3d, plane);
    std::array<float, 4> s{}, t{};
    for (size_t k = 0; k < 4; ++k) {
      s[k] = plane[k].s;
      t[k] = plane[k].t;
    }
    area = std::fabs(PolygonSignedAreaF(4, s.data(), t.data())) - opening;
  } else {
    const double heightI = Adjusted(corners[kTopI]).z - Adjusted(corners[kBottomI]).z;
    const double heightJ = Adjusted(corners[kTopJ]).z - Adjusted(corners[kBottomJ]).z;
    area = (heightI + heightJ) * length * 0.5 - opening;
    if (WallParameter(kDeductClearLengths) != 0.0) {
      float clearI = 0.0f, clearJ = 0.0f;
      AnalysisHost().WallClearLengths(floor, numberOnFloor, clearI, clearJ);
      area = std::max(0.0, area - clearI * heightI - clearJ * heightJ);
    }
  }

  const double t = thickness;
  const int32_t materialKind = material ? material->Kind() : 0;
  double weight = 0.0;
  if (materialKind == CPMat::kUserDefined) {
    weight = material->UnitWeight() * t * area;
  } else if (steelPlate > 0) {
    weight = std::max(0.0, t - steelPlate) * area * WallParameter(kConcreteUnitWeight) +
             steelPlate * area * WallParameter(kSteelUnitWeight);
  } else if (steelPlate < 0) {
    weight = std::max(0.0, t + 2.0 * steelPlate) * area * WallParameter(kConcreteUnitWeight) +
             -2.0 * steelPlate * area * WallParameter(kSteelUnitWeight);
  } else {
    const int unitWeight = materialKind == CPMat::kFixedModulus ? kFixedModulusUnitWeight
                           : materialKind == CPMat::kSteel      ? kSteelUnitWeight
                                                                : kConcreteUnitWeight;
    weight = t * area * WallParameter(unitWeight);
  }
  return static_cast<float>(weight * 1e-9);
}

void CPWA::AddGravityLoadsToNodes() {
  CPJD* nodeI = FindNode(corners[kTopI]);
  CPJD* nodeJ = FindNode(corners[kTopJ]);
  const Point3f topI = Adjusted(corners[kTopI]);
  const float wallLength = PlanLength() * 0.001f;
  const int32_t centreNode = ArcCentreNode();
  const Point3f centre = Adjusted(centreNode);
  const float liveMassCoefficient = LiveMassCoefficient(*this, WallTypeCode());

  auto arcLength = [&](const Point3f& a, const Point3f& b) {
    return ArcLength2d(a.x, a.y, b.x, b.y, centre.x, centre.y);
  };
  auto locate = [&](const CPWG& line) {
    const Point3f start = Adjusted(line.nodeI), end = Adjusted(line.nodeJ);
    LoadedLine at;
    if (centreNode != 0) {
      at.start = std::min(arcLength(start, topI), arcLength(topI, end));
      at.length = arcLength(start, end);
    } else {
      at.start = std::min(HypotPlanDistance(topI, start), HypotPlanDistance(topI, end));
      at.length = HypotPlanDistance(start, end);
    }
    at.start *= 0.001f;
    at.length *= 0.001f;
    return at;
  };
  // Share of a force at a distance along the wall that goes to top-j; a wall of no length splits
  // evenly.
  auto shareAtJ = [&](float along) { return wallLength > 0.0f ? along / wallLength : 0.5f; };
  // A top corner that is also the wall's bottom corner (the low end of a wall whose top falls to its
  // bottom) stands on the floor below or on a support, where the storey's mass would lose its share:
  // the other top corner takes it.
  const bool lowEndI = corners[kTopI] == corners[kBottomI], lowEndJ = corners[kTopJ] == corners[kBottomJ];
  auto distribute = [&](int32_t loadCase, float force, float shareJ) {
    if (lowEndJ && !lowEndI) shareJ = 0.0f;
    if (lowEndI && !lowEndJ) shareJ = 1.0f;
    if (nodeI != nullptr) AddGravityShare(*nodeI, loadCase, force * (1.0f - shareJ), liveMassCoefficient);
    if (nodeJ != nullptr) AddGravityShare(*nodeJ, loadCase, force * shareJ, liveMassCoefficient);
  };

  for (const auto& [lineId, loads] : lineLoads) {
    const CPWG* line = FindGridLine(lineId);
    if (line == nullptr) continue;
    const LoadedLine at = locate(*line);
    for (const CaseLoad<CPLoadLn>& entry : loads) {
      const CPLoadLn* load = entry.load;
      if (load == nullptr || load->direction != kVertical) continue;
      const int used = load->UsedPoints();
      auto position = [&](int k) { return LoadPositionAlong(load->points[k][CPLoadLn::kPosition], at.length); };
      if (load->distribution == kDistributedForce) {
        for (int k = 0; k + 1 < used; ++k) {
          const float x0 = position(k), x1 = position(k + 1);
          const float force =
              -(load->points[k][CPLoadLn::kValue] + load->points[k + 1][CPLoadLn::kValue]) * (x1 - x0) / 2.0f;
          distribute(entry.loadCase, force, shareAtJ((x0 + x1) / 2.0f + at.start));
        }
      } else if (load->distribution == kConcentratedForce) {
        for (int k = 0; k < used; ++k) {
          distribute(entry.loadCase, -load->points[k][CPLoadLn::kValue],
                     std::clamp(shareAtJ(position(k) + at.start), 0.0f, 1.0f));
        }
      }
    }
  }
}
