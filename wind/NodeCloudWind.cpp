// The node-cloud method of the automatic floor wind: the tower's face forces of every direction,
// with its cross-wind forces and torsional moments, shared evenly by the tower's joints that take
// node loads; under building-code type 2 the eight case groups of that code instead.
#include "wind/FloorWind.h"
#include "wind/WindCodeParameters.h"
#include "wind/WindGeometry.h"
#include "wind/WindLog.h"

#include "building/ModelRelationData.h"

#include <cmath>

namespace kvq::wind {

namespace {

constexpr int kCrossWindCaseOffset = 100;
constexpr int kTorsionCaseOffset = 200;
constexpr int kPrincipalDirections = 4;

// The forces along X (w) and Y (v) and the torsion T of case group q, from the net pressures, the
// windward widths of the four principal directions (mm), the storey height (mm) and the
// eccentricity ratios.
struct GroupForces {
  double w = 0, v = 0, torsion = 0;
};
GroupForces EightCaseGroup(int q, const std::array<float, 2>& net, const std::vector<float>& b, double h, double eX,
                           double eY) {
  const double pX = net[0], pY = net[1];
  auto width = [&](std::size_t k) { return static_cast<double>(DirectionEntry(b, k)); };
  GroupForces g;
  if (q == 6 || q == 7) {
    const bool six = q == 6;
    g.w = (six ? width(0) : -width(1)) * pX * h * 1e-6;
    g.v = (six ? -width(3) : width(2)) * pY * h * 1e-6;
    g.torsion = (six ? width(0) : width(1)) * eX * 0.001 * g.w - (six ? width(3) : width(2)) * eY * 0.001 * g.v;
    return g;
  }
  if (q == 0 || q == 4) {
    g.w = width(0) * pX * h * 1e-6;
    g.torsion += width(0) * eX * 0.001 * g.w;
  }
  if (q == 1 || q == 5) {
    g.w = -width(1) * pX * h * 1e-6;
    g.torsion += width(1) * eX * 0.001 * g.w;
  }
  if (q == 2 || q == 4) {
    g.v = width(2) * pY * h * 1e-6;
    g.torsion += width(2) * eY * 0.001 * g.v;
  }
  if (q == 3 || q == 5) {
    g.v = -width(3) * pY * h * 1e-6;
    g.torsion += width(3) * eY * 0.001 * g.v;
  }
  return g;
}

// Building-code type 2: every joint takes its share of the forces of each case group, turned by the
// plan angle, with no, plus or minus torsion.
void EightCaseNodeCloud(const TowerOnFloor& t, const std::vector<float>& widths, double storeyHeight,
                        const std::vector<int>& nodes) {
  if (nodes.empty()) return;
  const std::array<float, 2> net = CodeType2NetPressures(t.data, t.floor, t.tower);
  const double eX = AnalysisFloat(kEccentricityXParameter), eY = AnalysisFloat(kEccentricityYParameter);
  const double theta = Radians(AnalysisFloat(kPlanAngleParameter));
  const double n = static_cast<double>(nodes.size());
  for (int q = 0; q < 8; ++q) {
    const GroupForces g = EightCaseGroup(q, net, widths, storeyHeight, eX, eY);
    for (int s = 0; s < 3; ++s) {
      std::map<std::int32_t, NodeLoad>* loads = FloorNodeLoads(t.data, EightCaseId(q, s), t.floor);
      if (loads == nullptr) continue;
      const double factor = EightCaseFactor(q, s);
      const double torsion = s == 0 ? 0.0 : s == 1 ? g.torsion : -g.torsion;
      const auto fx = static_cast<float>((std::cos(theta) * g.w - std::sin(theta) * g.v) / n * factor);
      const auto fy = static_cast<float>((std::cos(theta) * g.v + std::sin(theta) * g.w) / n * factor);
      const auto mz = static_cast<float>(torsion / n * factor);
      for (int node : nodes) {
        NodeLoad& load = (*loads)[node];
        load[0] += fx;
        load[1] += fy;
        load[2] += mz;
      }
    }
  }
}

// The X and Y factors of the floor device the floor stands for, (1, 1) when it is none.
std::array<float, 2> FloorDeviceFactors(const TowerOnFloor& t) {
  const int device = Get()->FloorPetroDevice(t.floor);
  if (device == 0) return {1.0f, 1.0f};
  const auto found = t.run.deviceFactors.find(device);
  return found == t.run.deviceFactors.end() ? std::array<float, 2>{1.0f, 1.0f} : found->second;
}

// Adds each joint's share of the face forces of every direction, and of the cross-wind forces and
// torsional moments of the principal directions, to the joints' loads of the cases.
void ShareFaceForces(const TowerOnFloor& t, const std::vector<int>& nodes,
                     const std::vector<std::array<double, 4>>& faces, const TallStructureFactors& f) {
  if (nodes.empty()) return;
  const std::array<float, 2> device = FloorDeviceFactors(t);
  const bool crossWind = AnalysisInt(kCrossWindParameter) != 0, torsion = AnalysisInt(kTorsionParameter) != 0;
  const double share = 1.0 / static_cast<double>(nodes.size());
  for (std::size_t k = 0; k < t.directions.size(); ++k) {
    const int caseId = kFirstWindCase + static_cast<int>(k);
    std::map<std::int32_t, NodeLoad>* loads = FloorNodeLoads(t.data, caseId, t.floor);
    if (loads == nullptr) continue;
    const bool principal = k < kPrincipalDirections;
    std::map<std::int32_t, NodeLoad>* crossLoads =
        principal && crossWind ? FloorNodeLoads(t.data, caseId + kCrossWindCaseOffset, t.floor) : nullptr;
    std::map<std::int32_t, NodeLoad>* torsionLoads =
        principal && torsion ? FloorNodeLoads(t.data, caseId + kTorsionCaseOffset, t.floor) : nullptr;
    const double g = k < 2 ? device[0] : k < 4 ? device[1] : 1.0;
    const double cross = k == 0 ? f.crossX : k == 1 ? -f.crossX : k == 2 ? f.crossY : -f.crossY;
    const double moment = k < 2 ? f.torsionX : f.torsionY;
    for (int node : nodes) {
      if (NodeOverridden(t.data, caseId, t.floor, node)) continue;
      NodeLoad& load = (*loads)[node];
      for (int j = 0; j < 4; ++j) {
        const double a = Radians(t.directions[k] + 90.0 * j);
        load[0] += static_cast<float>(share * faces[k][static_cast<std::size_t>(j)] * std::cos(a) * g);
        load[1] += static_cast<float>(share * faces[k][static_cast<std::size_t>(j)] * std::sin(a) * g);
        if (j != 0) continue;
        if (crossLoads != nullptr) {
          NodeLoad& crossLoad = (*crossLoads)[node];
          crossLoad[0] -= static_cast<float>(share * cross * std::sin(a));
          crossLoad[1] += static_cast<float>(share * cross * std::cos(a));
        }
        if (torsionLoads != nullptr) (*torsionLoads)[node][2] += static_cast<float>(share * moment);
      }
    }
  }
}

}  // namespace

bool NodeCloudWind(const TowerOnFloor& t) {
  const std::vector<int> joints = TowerMemberJoints(t.floor, t.tower);
  if (joints.empty()) return false;
  auto [widths, depths] = WidthsAndDepths(joints, t.directions);
  t.data.TowerWidths[{t.floor, t.tower}] = {DirectionEntry(widths, 0), DirectionEntry(widths, 2)};
  TallStructureFactors factors = TallStructureWind(t.data, t.floor, t.tower, t.directions, widths, depths, 0);
  std::vector<float> shielded(t.directions.size(), 0.0f);
  ShieldedWidths(t.floor, joints, std::vector<double>(t.directions.begin(), t.directions.end()), shielded);
  const std::vector<int> nodes = LoadedJointIds(joints, t.upperJoints);
  if (t.run.buildingCode == 2) {
    EightCaseNodeCloud(t, widths, factors.storeyHeight, nodes);
    return true;
  }
  // The along-wind routine also turns the cross-wind and torsional pressures into the floor's forces
  // and moments, which the library's face forces leave to it.
  std::vector<std::array<double, 4>> faces = AlongWindFaceForces(t.data, t.floor, t.tower, t.directions, widths, depths,
                                                                  shielded, factors, t.deviceFactor);
  if (UsesWindForceLibrary(t.run))
    faces = LibraryFaceForces(*t.run.library, factors, widths, depths, t.directions.size());
  else
    LogFaceForces(t.directions, widths, faces, AnalysisInt(kCrossWindParameter) != 0 ? &factors : nullptr);
  ShareFaceForces(t, nodes, faces, factors);
  return true;
}

}  // namespace kvq::wind
