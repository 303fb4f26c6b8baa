// The load sketch: a section through the walls and slabs that a line picked in the 3D diagram
// crosses, drawn flat into the current drawing (the load-sketch window's view). Each wall is a
// thick line with its surface-load profile beside it, each slab a thick line with a band of its
// total surface load of the ticked cases.
#include "building/Parameters.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Drawing.h"
#include "diagrams/FloorLists.h"
#include "diagrams/LineScene.h"
#include "diagrams/LineGeometry.h"
#include "diagrams/SlabLoadSources.h"
#include "diagrams/WallProfileNodes.h"
#include "geometry/GeLine.h"
#include "geometry/GePlane.h"
#include "geometry/GePolygon.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/LogManager.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace PreModelGraph {

namespace {

using namespace kvq::diagrams;

constexpr wchar_t kSketchTextStyle[] = L"sectionloadtempfont";
constexpr wchar_t kSketchFont[] = L"kvqeng.shx";
constexpr wchar_t kSketchBigFont[] = L"kvqchn.shx";
constexpr int kBigFontFlag = 1;
constexpr double kBarb = 60.0;
constexpr int kThickLine = 50;
constexpr double kTextHeight = 120.0;
constexpr double kBandPerValue = 20.0;
constexpr int kBandSpacingParameter = 605;  // m
constexpr float kShownValue = 0.001f;
constexpr double kCrossingTolerance = 1e-6;
// Colour entries: walls, loads, slabs.
constexpr int kWallColour = 2;
constexpr int kLoadColour = 7;
constexpr int kSlabColour = 15;
// Text alignments: the value to the right or left of its ordinate, and above the band's middle.
constexpr int kTextRightOf = 16;
constexpr int kTextCentred = 17;
constexpr int kTextLeftOf = 18;

gePoint3d Mid(const gePoint3d& a, const gePoint3d& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

// The sketch plane and the drawing in it.
class SketchPlane {
 public:
  bool IsSet() const { return plane_.has_value(); }
  // The plane through the origin with that normal; its x axis lies level where it can (up × n),
  // its y axis completes the frame (upwards for an upright plane).
  void Set(const gePoint3d& origin, geVector3d normal) {
    normal.Normalize();
    geVector3d x = geVector3d(0, 0, 1).CrossProduct(normal);
    if (!x.Normalize()) x = geVector3d(1, 0, 0);
    plane_ = gePlane3d::FromAxes(origin, x, normal.CrossProduct(x));
  }
  gePoint2d Of(const gePoint3d& p) const {
    const gePoint3d local = plane_->Pt2UCS(p);
    return {local.x, local.y};
  }
  void Line(const gePoint2d& a, const gePoint2d& b) const { GraphicFunc::AddLine2d(a.x, a.y, b.x, b.y); }
  void Line(const gePoint3d& a, const gePoint3d& b) const { Line(Of(a), Of(b)); }
  void Text(double value, const wchar_t* unitFormat, const gePoint2d& at, int alignment) const {
    CString text;
    text.Format(unitFormat, value);
    GraphicFunc::AddText(text, at, nullptr, alignment, kTextHeight);
  }

 private:
  std::optional<gePlane3d> plane_;
};

class LoadSketch {
 public:
  LoadSketch(const CPDataSS& store, const DiagramSettings& settings, const gePoint3d& a, const gePoint3d& b)
      : store_(store), settings_(settings), a_(a), b_(b) {
    const auto ticked = settings.loadCaseFilter.find(kFilterWallSurfaceLoads);
    if (ticked != settings.loadCaseFilter.end()) ticked_ = ticked->second;
  }

  void Draw() {
    FindCrossed();
    for (int32_t id : walls_)
      if (const CPWA* wall = store_.walls.Find(id)) Wall(*wall);
    for (int32_t id : slabs_)
      if (const CPSB* slab = store_.slabs.Find(id); slab && slab->mesh) Slab(*slab);
  }

 private:
  void FindCrossed() {
    const geLine2d section(a_.x, a_.y, b_.x, b_.y);
    const xTol tolerance(kCrossingTolerance, kCrossingTolerance);
    const auto walls = ListByFloor<CPWA>(store_.walls);
    const auto slabs = ListByFloor<CPSB>(store_.slabs);
    for (int floor : settings_.floors) {
      for (const auto& [id, wall] : walls.On(floor, false)) {
        const auto& c = wall->corners;
        if (FirstMissingNode(store_, {c[kvq::model::kTopI], c[kvq::model::kTopJ]})) continue;
        const geLine2d top(Plan(store_.GetNodeCoord(c[kvq::model::kTopI])),
                           Plan(store_.GetNodeCoord(c[kvq::model::kTopJ])));
        gePoint2d crossing;
        double t1 = 0, t2 = 0;
        if (top.IntersectWithLine(section, crossing, t1, t2, tolerance) && Within(t1) && Within(t2)) walls_.insert(id);
      }
      for (const auto& [id, slab] : slabs.On(floor, floor == 1)) {
        std::vector<gePoint2d> crossings;
        if (gePolygon2d(PlanOutline(*slab)).IntersectWithLine(section, crossings, tolerance) == 2) slabs_.insert(id);
      }
    }
  }
  static bool Within(double t) { return t >= -kCrossingTolerance && t <= 1.0 + kCrossingTolerance; }

  std::vector<gePoint2d> PlanOutline(const CPSB& slab) const {
    std::vector<gePoint2d> outline;
    for (const gePoint3d& p : Outline(slab)) outline.push_back({p.x, p.y});
    return outline;
  }
  std::vector<gePoint3d> Outline(const CPSB& slab) const {
    std::vector<int32_t> nodes;
    slab.BoundaryNodeLoop(nodes);
    std::vector<gePoint3d> outline;
    for (int32_t node : nodes)
      if (store_.FindNode(node)) outline.push_back(At(store_.GetNodeCoord(node)));
    return outline;
  }

  void Wall(const CPWA& wall) {
    const auto& c = wall.corners;
    if (FirstMissingNode(store_, {c[0], c[1], c[2], c[3]})) {
      LogWarning(LoadResString(kStrSketchWallNodeMissing), wall.id);
      return;
    }
    const gePoint3d bottomI = Corner(wall, kvq::model::kBottomI), bottomJ = Corner(wall, kvq::model::kBottomJ);
    const gePoint3d topI = Corner(wall, kvq::model::kTopI), topJ = Corner(wall, kvq::model::kTopJ);
    if (!plane_.IsSet()) {
      kvq::model::Axis3f x{}, y{}, normal{};
      float deviation = 0.0f;
      wall.LocalAxes(x, y, normal, deviation);
      plane_.Set(bottomJ, geVector3d(-x[0], -x[1], -x[2]));
    }
    const gePoint3d top = Mid(topI, topJ), bottom = Mid(bottomI, bottomJ);
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[kWallColour]);
    GraphicFunc::SetOverrideLineWeight(kThickLine);
    plane_.Line(top, bottom);
    GraphicFunc::SetOverrideLineWeight(kLineWeightDefault);
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[kLoadColour]);
    if (!wall.mesh) return;
    const NodeSums sums = SumByNode(*wall.mesh, ticked_);
    if (std::all_of(sums.begin(), sums.end(), [](const auto& group) { return group.empty(); })) return;
    geVector3d d1(bottomI, bottomJ), d2(bottomI, topI);
    const bool unit = d1.Normalize() && d2.Normalize();
    const geVector3d n = d1.CrossProduct(d2);
    geVector3d nh(n.x, n.y, 0);
    if (!unit || !nh.Normalize()) {
      LogWarning(LoadResString(kStrSketchWallNoFrame), wall.id);
      return;
    }
    const Profile profile{top, bottom, geLine3d(topI, bottomI), n, n.CrossProduct(d1), nh};
    const auto nodes = IEndNodes(store_, wall);
    for (LoadGroup group : {kPlaneGroup, kNormalGroup, kCodeThreeGroup}) Group(group, sums[group], profile, nodes);
  }

  gePoint3d Corner(const CPWA& wall, kvq::model::WallCorner corner) const {
    return At(store_.GetNodeCoord(wall.corners[corner]));
  }

  struct Profile {
    gePoint3d top, bottom;
    geLine3d iEdge;  // from the i-end top corner down to its bottom corner
    geVector3d n, u, nh;

    // The point of the centre line at the parameter of the node's foot on the i-end edge.
    gePoint3d BaseOf(const gePoint3d& node) const {
      double param = 0.0;
      iEdge.GetPerpFoot(node, param);
      return top + geVector3d(top, bottom) * param;
    }
  };

  void Group(LoadGroup group, const std::map<int32_t, float>& sums, const Profile& profile,
             const std::vector<std::pair<int32_t, gePoint3d>>& nodes) const {
    std::optional<gePoint2d> previousTip;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      const auto sum = sums.find(nodes[k].first);
      if (sum == sums.end()) continue;
      const double v = sum->second;
      gePoint3d p = profile.BaseOf(nodes[k].second), q;
      if (group == kCodeThreeGroup) {
        const gePoint3d next = profile.BaseOf(nodes[(k + 1) % nodes.size()].second);
        const double reach = kNormalGroupShare * p.DistanceTo(next);
        p = p + profile.n * kNormalGroupOffset;
        q = p + profile.u * -reach;
      } else {
        q = p + (group == kPlaneGroup ? profile.nh : profile.n) * (kDrawnPerValue * v);
      }
      const gePoint2d pp = plane_.Of(p), pq = plane_.Of(q);
      if (group != kCodeThreeGroup || k + 1 != nodes.size()) {
        plane_.Line(pq, pp);
        if (group == kCodeThreeGroup) {
          const geVector3d lift(0, 0, kBarb * profile.u.z);
          if (v < 0)
            plane_.Line(p, p + profile.n * kBarb + lift * -1.0);
          else
            plane_.Line(q, q + profile.n * kBarb + lift);
        }
      }
      plane_.Text(v, LoadResString(kStrLineWallProfileValue), group == kCodeThreeGroup ? pp : pq,
                  pq.x > pp.x ? kTextRightOf : kTextLeftOf);
      if (group == kCodeThreeGroup) continue;
      if (previousTip) plane_.Line(pq, *previousTip);
      previousTip = pq;
    }
  }

  void Slab(const CPSB& slab) {
    const std::vector<gePoint3d> outline = Outline(slab);
    if (outline.empty()) return;
    if (!plane_.IsSet()) {
      geVector3d normal(b_.x - a_.x, b_.y - a_.y, b_.z - a_.z);
      normal.Normalize();
      normal.RotateBy(kHalfPi, geVector3d(0, 0, 1));
      plane_.Set(outline.front(), normal);
    }
    gePoint2d w = plane_.Of(outline.front()), v = w;
    for (const gePoint3d& p : outline) {
      const gePoint2d q = plane_.Of(p);
      if (q.x < w.x) w = q;
      if (q.x > v.x) v = q;
    }
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[kSlabColour]);
    GraphicFunc::SetOverrideLineWeight(kThickLine);
    plane_.Line(w, v);
    GraphicFunc::SetOverrideLineWeight(kLineWeightDefault);
    if (!ShowsSurfaceLoads(slab) || slab.skinFlag != 0) return;
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[kLoadColour]);
    Band(slab, w, v, TickedTotal(slab));
  }

  // The slab's total surface load of the ticked cases its load label lists.
  float TickedTotal(const CPSB& slab) const {
    float total = 0.0f;
    for (const CaseValue& p : CollectSlabCaseLoads(store_, slab).positions)
      if (std::fabs(p.value) >= kShownValue && ticked_.contains(p.code)) total += p.value;
    return total;
  }

  // The band: a line 20 per unit of the total above the slab's line, ordinates about the spacing
  // apart between them, and the total at its middle. A spacing of 0 or less, or a slab shorter
  // than half of it, has no ordinates to place: it is logged and gets no band.
  void Band(const CPSB& slab, const gePoint2d& w, const gePoint2d& v, float total) const {
    const double spacing = kvqGetPvel(kBandSpacingParameter)->Float();
    if (!(spacing > 0.0)) {
      LogWarning(LoadResString(kStrSketchBandSpacing), spacing, slab.id);
      return;
    }
    const geLine2d base(w, v);
    const int count = static_cast<int>(base.Length() * 0.001 / spacing + 0.5);
    if (count == 0) {
      LogWarning(LoadResString(kStrSketchBandTooShort), slab.id);
      return;
    }
    const double lift = kBandPerValue * total;
    const geLine2d band(w.x, w.y + lift, v.x, v.y + lift);
    plane_.Line(band.Point1(), band.Point2());
    for (int j = 0; j <= count; ++j) {
      const double t = static_cast<double>(j) / count;
      plane_.Line(base.PointAt(t), band.PointAt(t));
    }
    plane_.Text(total, LoadResString(kStrLineWallProfileValue), band.PointAt(0.5), kTextCentred);
  }

  static constexpr double kHalfPi = 1.5707963267949;

  const CPDataSS& store_;
  const DiagramSettings& settings_;
  const gePoint3d a_, b_;
  std::set<int> ticked_;
  std::set<int32_t> walls_, slabs_;
  SketchPlane plane_;
};

}  // namespace

void CDrawing3DLine::DrawLoadSketch(float x1, float y1, float z1, float x2, float y2, float z2) {
  const DiagramSettings& settings = ModuleDiagramSettings();
  if (settings.overlayMode != 0 || settings.constructionStep != 0) return;
  hoxTextStyle saved;
  GraphicFunc::GetCurrentTextStyle(saved);
  hoxTextStyle sketchStyle;
  sketchStyle.SetName(kSketchTextStyle);
  sketchStyle.SetFont(kSketchFont);
  sketchStyle.SetBigFont(kSketchBigFont);
  sketchStyle.SetFlags(kBigFontFlag);
  GraphicFunc::SetTextStyle(sketchStyle, 1);
  if (const CPDataSS* store = DiagramStore())
    LoadSketch(*store, settings, gePoint3d(x1, y1, z1), gePoint3d(x2, y2, z2)).Draw();
  GraphicFunc::ClearOverrideColor();
  CommandFunc::Zoome();
  GraphicFunc::SetTextStyle(saved, 1);
}

}  // namespace PreModelGraph
