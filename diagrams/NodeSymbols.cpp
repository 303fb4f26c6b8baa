// The symbols of single nodes in the 3D line diagram: the node point, the supports (vertical base
// spring, soil springs, restraint cube with its restrained degrees of freedom) and the pair symbol
// that joins a node to the partners of a restraint record, a coupling or a link brace.
#include "diagrams/DiagramTexts.h"
#include "diagrams/Drawing.h"
#include "diagrams/EntityTags.h"
#include "diagrams/LineGeometry.h"
#include "diagrams/LineSymbols.h"
#include "model/DataStore.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/LogManager.h"

#include <cmath>

namespace kvq::diagrams {

namespace {

constexpr int kPairPointLayer = 17;
constexpr int kPairLineLayer = 16;
// The host's point style of a ring: a node tied to a partner close by, or to the ground.
constexpr int kRingPointStyle = 600;
// Partners closer than this in every axis are drawn as one ring.
constexpr float kPairNearby = 50.0f;
constexpr int32_t kNoSecondPartner = -1;
constexpr int kRestraintCubeStyle = 30;
constexpr double kSymbolTextHeight = 60;
// Springs and their symbols show from these stiffness magnitudes on.
constexpr double kVerticalSpringShown = 0.001;
constexpr float kSoilSpringShown = 0.001f;
constexpr double kCubeSpringListed = 0.001;
// Sizes of the symbols, mm.
constexpr double kSpringLength = 400;
constexpr double kSpringBoxFrom = 100;
constexpr double kSpringBoxTo = 300;
constexpr double kSpringBoxHalfWidth = 30;
constexpr double kGroundHalfLength = 50;
constexpr double kCubeHalfSide = 80;

void AddClosedPolyline(const std::array<gePoint3d, 4>& corners) {
  double x[4], y[4], z[4];
  for (int k = 0; k < 4; ++k) {
    x[k] = corners[k].x;
    y[k] = corners[k].y;
    z[k] = corners[k].z;
  }
  GraphicFunc::AddPolyLine3d(4, x, y, z, 1);
}

CString Stiffness(double k) {
  CString text;
  text.Format(L"%.2f", k);
  return text;
}

// The node's springs: the spring table's record, all 0 when it has none.
kvq::model::DofValues SpringsOf(const CPDataSS& store, int32_t node) {
  const auto found = store.nodeSprings.find(node);
  return found == store.nodeSprings.end() ? kvq::model::DofValues{} : found->second;
}

// A base spring under a node supported on the ground (restraint record without partner) with a
// vertical stiffness: the spring line, its box, the ground line and the stiffness.
void DrawVerticalSpring(const CPDataSS& store, int32_t node, const gePoint3d& p) {
  const auto restraint = store.nodeConstraints.find(node);
  const auto springs = store.nodeSprings.find(node);
  if (restraint == store.nodeConstraints.end() || restraint->second[0] != 0) return;
  if (springs == store.nodeSprings.end() || std::fabs(springs->second[2]) <= kVerticalSpringShown) return;
  const double foot = p.z - kSpringLength;
  AddLine(p, gePoint3d(p.x, p.y, foot));
  const double w = kSpringBoxHalfWidth;
  AddClosedPolyline({gePoint3d(p.x - w, p.y, p.z - kSpringBoxFrom), gePoint3d(p.x + w, p.y, p.z - kSpringBoxFrom),
                     gePoint3d(p.x + w, p.y, p.z - kSpringBoxTo), gePoint3d(p.x - w, p.y, p.z - kSpringBoxTo)});
  AddLine(gePoint3d(p.x - kGroundHalfLength, p.y, foot), gePoint3d(p.x + kGroundHalfLength, p.y, foot));
  AddSpatialText(Stiffness(springs->second[2]), gePoint3d(p.x, p.y, foot), kNodeTextCode, kSymbolTextHeight, kTextUp,
                 kTextAlongX);
}

// The plane of a soil spring's stiffness: upright through the spring's direction; a spring pointing
// straight up or down takes the plane of a spring along x, facing -y.
geVector3d SoilSpringTextNormal(const geVector3d& direction) {
  constexpr double kVertical = 1e-9;
  const geVector3d normal = direction.CrossProduct(kTextUp);
  return normal.Length() > kVertical ? normal : geVector3d(0, -1, 0);
}

// A soil spring from the node along its direction: its line, its box at the node's height, a short
// upright line at the spring's end and the stiffness there.
void DrawSoilSpring(const gePoint3d& p, const NodeSpring& spring) {
  const geVector3d d(spring.dx, spring.dy, spring.dz);
  const gePoint3d end = p + d * kSpringLength;
  AddLine(p, end);
  const gePoint3d from = p + d * kSpringBoxFrom, to = p + d * kSpringBoxTo;
  const double h = kSpringBoxHalfWidth;
  AddClosedPolyline({gePoint3d(from.x, from.y, p.z + h), gePoint3d(to.x, to.y, p.z + h), gePoint3d(to.x, to.y, p.z - h),
                     gePoint3d(from.x, from.y, p.z - h)});
  AddLine(gePoint3d(end.x, end.y, p.z - kGroundHalfLength), gePoint3d(end.x, end.y, p.z + kGroundHalfLength));
  AddSpatialText(Stiffness(spring.stiffness), end, kMemberTextCode, kSymbolTextHeight, SoilSpringTextNormal(d), d);
}

// The 160 mm cube about a supported node and the list of its restrained or sprung degrees of
// freedom, rotations on a second line.
void DrawRestraintCube(const CPDataSS& store, const CPJD& node, const gePoint3d& p) {
  const double s = kCubeHalfSide;
  GraphicFunc::AddExtrude({{p.x - s, p.y - s}, {p.x + s, p.y - s}, {p.x + s, p.y + s}, {p.x - s, p.y + s}}, {0, 0},
                          p.z - s, p.z + s, kRestraintCubeStyle);
  const kvq::model::DofValues springs = SpringsOf(store, node.id);
  std::array<bool, 6> listed{};
  for (int dof = 0; dof < 6; ++dof)
    listed[dof] = node.restraints[dof] != 0 || std::fabs(springs[dof]) > kCubeSpringListed;
  const CString text = DofListText(listed, springs, true);
  if (!text.IsEmpty()) AddSpatialText(text, p, kNodeTextCode, kSymbolTextHeight, kTextUp, kTextAlongX);
}

// False, logged, when the store does not hold the partner.
bool PartnerPresent(const CPDataSS& store, int32_t node, int32_t partner) {
  if (store.FindNode(partner)) return true;
  LogWarning(LoadResString(kStrLinePartnerNodeMissing), node, partner);
  return false;
}

void AddPoint(const gePoint3d& p) { GraphicFunc::AddPoint3d(p.x, p.y, p.z); }

bool Nearby(const Point3f& a, const Point3f& b) {
  return std::fabs(b.x - a.x) <= kPairNearby && std::fabs(b.y - a.y) <= kPairNearby &&
         std::fabs(b.z - a.z) <= kPairNearby;
}

}  // namespace

void DrawNodePointAndLabel(const LineScene& scene, const CPJD& node) {
  const gePoint3d at = At(scene.store.GetNodeCoord(node.id));
  hoxEntityId point = 0;
  GraphicFunc::AddPoint3d(at.x, at.y, at.z, &point);
  TagDiagramEntity(point, kTagNode, node.id);
  DrawNodeLabel(scene, node);
}

void DrawNodeSupport(const LineScene& scene, const CPJD& node) {
  const gePoint3d p = At(scene.store.GetNodeCoord(node.id));
  DrawVerticalSpring(scene.store, node.id, p);
  const NodeSpringMap& soilSprings = scene.drawer.NodeSprings();
  if (const auto found = soilSprings.find(node.id); found != soilSprings.end())
    for (const NodeSpring& spring : found->second)
      if (spring.stiffness >= kSoilSpringShown) DrawSoilSpring(p, spring);
  if (node.kind == kSupportNode || node.kind == kWallBottomSupportNode) DrawRestraintCube(scene.store, node, p);
}

void DrawNodePair(const LineScene& scene, int32_t node, int32_t firstPartner, int32_t secondPartner) {
  const Point3f a = scene.store.GetNodeCoord(node);
  if (firstPartner == 0) {
    scene.SetLayer(kPairPointLayer);
    GraphicFunc::AddPoint3d(a.x, a.y, a.z, kRingPointStyle);
  } else if (PartnerPresent(scene.store, node, firstPartner)) {
    const Point3f b = scene.store.GetNodeCoord(firstPartner);
    scene.SetLayer(kPairPointLayer);
    if (Nearby(a, b)) {
      GraphicFunc::AddPoint3d(a.x, a.y, a.z, kRingPointStyle);
    } else {
      AddPoint(At(a));
      scene.SetLayer(kPairLineLayer);
      AddPoint(At(b));
      AddLine(a, b);
    }
  }
  if (secondPartner == 0 || secondPartner == kNoSecondPartner) return;
  if (!PartnerPresent(scene.store, node, secondPartner)) return;
  const Point3f c = scene.store.GetNodeCoord(secondPartner);
  scene.SetLayer(kPairLineLayer);
  AddPoint(At(c));
  AddLine(a, c);
}

}  // namespace kvq::diagrams
