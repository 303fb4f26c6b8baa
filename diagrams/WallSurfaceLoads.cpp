// The surface loads on a wall's mesh cells, for the load cases ticked under the wall-surface item of
// the switch panel, drawn as height profiles beside the wall: an ordinate at each node of the wall's
// i-end side in proportion to the node's summed value, the value written at the tip, and for the
// plane and along-normal groups an outline through the tips and a base line.
#include "diagrams/DiagramTexts.h"
#include "diagrams/LineGeometry.h"
#include "diagrams/LineSymbols.h"
#include "diagrams/WallProfileNodes.h"
#include "geometry/GeLine.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/CrossProduct.h"
#include "services/LogManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace kvq::diagrams {

namespace {

constexpr double kValueTextHeight = 150.0;

gePoint3d Midpoint(const Point3f& a, const Point3f& b) {
  return {(static_cast<double>(a.x) + b.x) / 2, (static_cast<double>(a.y) + b.y) / 2,
          (static_cast<double>(a.z) + b.z) / 2};
}

// The wall's centre line from the top midpoint T to the bottom midpoint B, and its directions:
// d1 along the wall in plan, the normal n = d1 × d2 (d2 from bottom-i up to top-i, n not made unit
// again), u = n × d1 across the wall in its plane, nh the normal's plan direction.
struct WallFrame {
  gePoint3d top;
  gePoint3d bottom;
  geVector3d d1, n, u, nh;

  // The point of the centre line at the height.
  gePoint3d AtHeight(double z) const {
    const double t = (z - bottom.z) / (top.z - bottom.z);
    return {bottom.x + (top.x - bottom.x) * t, bottom.y + (top.y - bottom.y) * t, z};
  }
};

gePoint2d ArcMiddle(const Point3f& start, const Point3f& end, const gePoint2d& centre) {
  return geArc2d(Plan(start), Plan(end), centre).PointAt(0.5);
}

// The frame of the wall, or the id of the log text saying why the wall has none: a corner or the
// arc centre not in the store, the two midpoints at one height, or no plane normal.
std::optional<WallFrame> FrameOf(const CPDataSS& store, const CPWA& wall, unsigned int& whyNot) {
  const auto& c = wall.corners;
  const int32_t centreNode = wall.ArcCentreNode();
  if (FirstMissingNode(store, {c[0], c[1], c[2], c[3]}) || (centreNode != 0 && !store.FindNode(centreNode))) {
    whyNot = kStrLineWallProfileNodeMissing;
    return std::nullopt;
  }
  const Point3f c1 = store.GetNodeCoord(c[kvq::model::kBottomI]), c2 = store.GetNodeCoord(c[kvq::model::kBottomJ]);
  const Point3f c3 = store.GetNodeCoord(c[kvq::model::kTopJ]), c4 = store.GetNodeCoord(c[kvq::model::kTopI]);
  WallFrame frame;
  frame.top = Midpoint(c3, c4);
  frame.bottom = Midpoint(c1, c2);
  if (centreNode != 0) {
    const gePoint2d centre = Plan(store.GetNodeCoord(centreNode));
    const gePoint2d top = ArcMiddle(c4, c3, centre), bottom = ArcMiddle(c1, c2, centre);
    frame.top = {top.x, top.y, frame.top.z};
    frame.bottom = {bottom.x, bottom.y, frame.bottom.z};
  }
  if (!(frame.top.z != frame.bottom.z)) {
    whyNot = kStrLineWallProfileLevel;
    return std::nullopt;
  }
  frame.d1 = geVector3d(static_cast<double>(c2.x) - c1.x, static_cast<double>(c2.y) - c1.y, 0.0);
  geVector3d d2(At(c1), At(c4));
  const bool unitAxes = frame.d1.Normalize() && d2.Normalize();
  frame.n = frame.d1.CrossProduct(d2);
  frame.u = frame.n.CrossProduct(frame.d1);
  frame.nh = geVector3d(frame.n.x, frame.n.y, 0.0);
  if (!unitAxes || !frame.nh.Normalize()) {
    whyNot = kStrLineWallProfileNoNormal;
    return std::nullopt;
  }
  return frame;
}

// One group's ordinates, texts, and for the plane and normal groups the outline and base line.
void DrawGroup(LoadGroup group, const std::map<int32_t, float>& sums, const WallFrame& frame,
               const std::vector<std::pair<int32_t, gePoint3d>>& nodes) {
  const geVector3d& across = group == kPlaneGroup ? frame.nh : frame.n;
  std::optional<std::pair<gePoint3d, gePoint3d>> previous;  // tip and base
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    const auto sum = sums.find(nodes[k].first);
    if (sum == sums.end()) continue;
    const double value = sum->second;
    gePoint3d base = frame.AtHeight(nodes[k].second.z);
    gePoint3d tip;
    if (group == kCodeThreeGroup) {
      base = base + frame.n * kNormalGroupOffset;
      if (k + 1 == nodes.size()) continue;
      double param = 0.0;
      const gePoint3d foot = geLine3d(frame.top, frame.bottom).GetPerpFoot(nodes[k + 1].second, param);
      tip = base + frame.u * (-kNormalGroupShare * base.DistanceTo(foot));
    } else {
      tip = base + across * (kDrawnPerValue * value);
    }
    AddLine(tip, base);
    CString text;
    text.Format(LoadResString(kStrLineWallProfileValue), value);
    AddSpatialText(text, tip, kNodeTextCode, kValueTextHeight, frame.d1 * -1.0, across);
    if (group != kCodeThreeGroup && previous) {
      AddLine(tip, previous->first);
      AddLine(base, previous->second);
    }
    previous = std::make_pair(tip, base);
  }
}

}  // namespace

void DrawWallSurfaceLoads(const LineScene& scene, const CPWA& wall) {
  // Only ticked cases are drawn: the switch alone draws nothing, and a ticked case draws without it.
  const auto ticked = scene.settings.loadCaseFilter.find(kFilterWallSurfaceLoads);
  if (ticked == scene.settings.loadCaseFilter.end() || ticked->second.empty() || !wall.mesh) return;
  const NodeSums sums = SumByNode(*wall.mesh, ticked->second);
  if (std::all_of(sums.begin(), sums.end(), [](const auto& group) { return group.empty(); })) return;
  unsigned int whyNot = 0;
  const std::optional<WallFrame> frame = FrameOf(scene.store, wall, whyNot);
  if (!frame) {
    LogWarning(LoadResString(whyNot), wall.id);
    return;
  }
  const CurrentLayerKeeper keeper;
  scene.SetLayer(kWallPressureLayer);
  const auto nodes = IEndNodes(scene.store, wall);
  for (LoadGroup group : {kPlaneGroup, kNormalGroup, kCodeThreeGroup}) DrawGroup(group, sums[group], *frame, nodes);
}

}  // namespace kvq::diagrams
