/*
 * Spreads a member's line load over the faces of its solid and files the result as nodal loads. A
 * face group is first collected with its nodes and in-plane coordinates; LineLoadSpread then works
 * out one scalar total per node, and only after that does DistributeLineLoadOnSolidFaces give the
 * totals a direction and pass them to ApplyNodalLoad. Positions along the axis are in millimetres
 * while load values are per metre, which explains the factors 0.001 and 0.0005, the latter also
 * halving a sum of two end values.
 */
#include "model/solid/SolidFaceLoads.h"

#include "geometry/GePlane.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Member.h"
#include "model/solid/SolidAxis.h"
#include "services/GeometryHelpers.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

// Entries already in coords are kept. If the first face has fewer than three known nodes there is
// no plane, and coords stays as it was. The coordinate normal to the plane is dropped, so nodes
// outside it are flattened onto it.
void FacePlaneCoords(const std::vector<SolidFace>& group, const NodeTable& nodes, FacePlaneMap& coords) {
  if (group.empty()) return;
  std::vector<gePoint3d> corners;
  for (int32_t id : group.front())
    if (id != 0)
      if (auto at = nodes.find(id); at != nodes.end()) corners.emplace_back(at->second.x, at->second.y, at->second.z);
  if (corners.size() < 3) return;
  gePlane3d plane(corners[0], corners[1], corners[2]);
  for (const SolidFace& face : group)
    for (int32_t id : face) {
      if (id == 0 || coords.count(id) != 0) continue;
      auto at = nodes.find(id);
      if (at == nodes.end()) continue;
      gePoint3d local = plane.Pt2UCS(gePoint3d(at->second.x, at->second.y, at->second.z));
      coords[id] = {static_cast<float>(local.x), static_cast<float>(local.y)};
    }
}

namespace kvq::model {

LoadedFaceGroup LoadedFaceGroupOf(const CPSupSolid& solid, int32_t key, const NodeTable& nodes) {
  LoadedFaceGroup group;
  group.faces = solid.FaceGroup(key);
  if (group.faces == nullptr) return group;
  CollectFaceNodesOfKey(solid, key, group.nodes);
  FacePlaneCoords(*group.faces, nodes, group.coords);
  return group;
}

FacePlanePolygon FacePolygonOf(const SolidFace& face, const FacePlaneMap& coords,
                               const std::function<double(int32_t)>& valueOf) {
  FacePlanePolygon polygon;
  std::vector<double> us, vs;
  for (int32_t id : face) {
    auto at = id != 0 ? coords.find(id) : coords.end();
    if (at == coords.end()) continue;
    polygon.corners.push_back(id);
    us.push_back(at->second.first);
    vs.push_back(at->second.second);
    polygon.valueSum += valueOf(id);
  }
  // The sign of the polygon area depends on the direction in which the corners run, so its
  // absolute value is taken before converting mm² to m².
  if (!us.empty()) polygon.area = std::fabs(PolygonArea(static_cast<int>(us.size()), us.data(), vs.data())) * 1e-6;
  return polygon;
}

// The container holds the load once and the nodes share a pointer to that entry, so it must not be
// erased while a node still lists it.
void ApplyNodalLoad(int32_t storedCase, CPLoadJD& load, const std::vector<int32_t>& nodes) {
  CPDataSS* store = CurrentAnalysisData;
  if (store == nullptr) return;
  int32_t id = store->loads.AddLoad(storedCase, load);
  // The entry is fetched by its id because the nodes must point at the stored load, not at the
  // caller's object.
  auto stored = store->loads.nodalLoads.find(id);
  if (stored == store->loads.nodalLoads.end()) return;
  for (int32_t node : nodes)
    if (CPJD* target = store->FindNode(node)) target->loads.push_back({storedCase, &stored->second});
}

}  // namespace kvq::model

namespace {

// A load segment with its positions converted to millimetres along the member.
struct Segment {
  double p0, v0, p1, v1;
  // Linear between the ends: from 10 at 1000 to 20 at 3000, position 1500 gives 12.5. Equal end
  // positions return v0 instead of dividing by zero.
  double ValueAt(double s) const { return p1 == p0 ? v0 : v0 + (v1 - v0) * (s - p0) / (p1 - p0); }
  bool HasLength() const { return std::fabs(p1 - p0) >= 0.001; }
};

// Computes the nodal totals of one load on one face group. Totals adds into the end sets and
// totals_ without clearing them, so it is meant for one call per object. The load, group and store
// are held by reference and must outlive it.
class LineLoadSpread {
 public:
  LineLoadSpread(const CPGJ& member, const CPLoadLn& load, const LoadedFaceGroup& group, const SolidLine& memberAxis,
                 const SolidLine& solidLine, float width, const CPDataSS& store)
      : load_(load),
        group_(group),
        store_(store),
        axis_(SolidAxis::About(memberAxis.start, memberAxis.end, member.ArcCentreNode(), store)),
        solid_(SolidAxis::About(solidLine.start, solidLine.end, member.ArcCentreNode(), store)),
        width_(width) {
    length_ = axis_.Length();
    t0_ = axis_.Foot(solidLine.start);
    t1_ = axis_.Foot(solidLine.end);
    // The stretch of the member that the solid covers, cut to the member itself: a 6000 mm member
    // whose solid runs from 0.05 to 0.95 gives 300 and 5700.
    a_ = std::max(0.0, length_ * t0_);
    b_ = std::min(length_, length_ * t1_);
    // Runs after length_ is set, because Convert needs it for relative positions. A load with a
    // single point yields no segment.
    for (int k = 0; k + 1 < load.UsedPoints(); ++k)
      segments_.push_back(
          {Convert(load.points[k][0]), load.points[k][1], Convert(load.points[k + 1][0]), load.points[k + 1][1]});
  }

  // The nodal totals of the load; empty when it reaches no node.
  std::map<int32_t, double> Totals() {
    // Must precede FindEndSets, which searches for the nearest nodes only when some node has
    // received a value.
    FaceValues(2.0);
    FindEndSets();
    bool concentrated = load_.distribution == kConcentratedForce || load_.distribution == kConcentratedMoment;
    if (concentrated) {
      if (load_.UsedPoints() < 1) return {};
      double p = Convert(load_.points[0][0]), v = load_.points[0][1];
      // A concentrated load outside the solid's stretch goes undivided to the nodes of the nearer
      // end, and no face is visited.
      if (a_ > p && !startSet_.empty()) return Shared(v, startSet_);
      if (p > b_ && !endSet_.empty()) return Shared(v, endSet_);
      // A block of 100 mm carrying the force, kept in millimetres so that a block that starts
      // before the member is not read as a fraction of its length.
      segments_ = {{p - 50, v / 0.1, p + 50, v / 0.1}};
      // The segments were just replaced, so the node values from the first pass no longer fit and
      // are computed again, with a tighter tolerance.
      FaceValues(0.001);
    }
    SpillBeyondEnds();
    for (const SolidFace& face : *group_.faces) AddFace(face, concentrated);
    return totals_;
  }

 private:
  // Negative positions are fractions of the member length and the others are metres: on a 6000 mm
  // member, both -0.25 and 1.5 give 1500 mm.
  double Convert(float p) const { return p < 0 ? length_ * -p : 1000.0 * p; }
  Point3f Position(int32_t id) const {
    const CPJD* node = store_.FindNode(id);
    return node ? node->Position() : Point3f{};
  }
  // Splits the value equally over the set and adds it to what the nodes already carry.
  std::map<int32_t, double> Shared(double value, const std::set<int32_t>& nodes) {
    for (int32_t id : nodes) totals_[id] += value / static_cast<double>(nodes.size());
    return totals_;
  }

  // Gives each node under the load its pressure, the line value divided by the loaded width: 12
  // over 0.3 m is 40. The first matching segment wins where two meet. Nodes outside every segment
  // get no entry, which ValueOf reads as 0.
  void FaceValues(double tolerance) {
    values_.clear();
    for (int32_t id : group_.nodes) {
      double s = axis_.Position(Position(id));
      for (const Segment& seg : segments_)
        if (seg.p0 - tolerance <= s && s <= seg.p1 + tolerance) {
          values_[id] = seg.ValueAt(s) / width_;
          break;
        }
    }
  }

  // Finds the nodes at the solid's two ends, which receive whatever load lies beyond it. The
  // tolerance is a fraction of the solid's length: 0.001 on 6000 mm is 6 mm.
  void FindEndSets() {
    std::vector<std::pair<double, int32_t>> fromStart, fromEnd;
    for (int32_t id : group_.nodes) {
      double u = solid_.Foot(Position(id));
      if (std::fabs(u) < 0.001) startSet_.insert(id);
      if (std::fabs(u - 1) < 0.001) endSet_.insert(id);
      fromStart.emplace_back(std::fabs(u), id);
      fromEnd.emplace_back(std::fabs(u - 1), id);
    }
    if (values_.empty()) return;
    // When no node lies at an end, the nearest one is taken, along with others equally near within
    // 0.001, so that the load there still finds support.
    auto nearest = [](std::vector<std::pair<double, int32_t>>& list, std::set<int32_t>& set) {
      if (!set.empty() || list.empty()) return;
      std::sort(list.begin(), list.end());
      for (const auto& [distance, id] : list)
        if (distance <= list.front().first + 0.001) set.insert(id);
    };
    nearest(fromStart, startSet_);
    nearest(fromEnd, endSet_);
  }

  // The parts of the load before the solid's start and after its end go to the end sets.
  void SpillBeyondEnds() {
    // Adds the trapezoid area of each overhanging part. A concentrated block around p = 20 runs
    // from -30 to 70; with a_ at 0, the 30 mm before it carry (10v + 10v) × 30 × 0.0005 = 0.3v to
    // the start set, and the faces take the rest.
    for (const Segment& seg : segments_) {
      if (!seg.HasLength()) continue;
      if (seg.p0 < a_ && !startSet_.empty()) {
        double cut = std::min(seg.p1, a_);
        Shared((seg.v0 + seg.ValueAt(cut)) * (cut - seg.p0) * 0.0005, startSet_);
      }
      if (seg.p1 > b_ && !endSet_.empty()) {
        double cut = std::max(seg.p0, b_);
        Shared((seg.ValueAt(cut) + seg.v1) * (seg.p1 - cut) * 0.0005, endSet_);
      }
    }
  }

  double ValueOf(int32_t id) const {
    auto at = values_.find(id);
    return at == values_.end() ? 0.0 : at->second;
  }

  void AddFace(const SolidFace& face, bool concentrated) {
    const int n = face[3] != 0 ? 4 : 3;
    // Corner 0 and its two neighbours are enough to find the extent of a four-sided face along the
    // axis. After sorting, the first and last entries give its near and far ends.
    std::array<std::pair<double, int32_t>, 3> ends{{{axis_.Foot(Position(face[0])), face[0]},
                                                    {axis_.Foot(Position(face[1])), face[1]},
                                                    {axis_.Foot(Position(face[n - 1])), face[n - 1]}}};
    std::sort(ends.begin(), ends.end());
    const double tMin = ends[0].first, tMax = ends[2].first;
    // Faces more than 5 mm beyond either end of the solid take no load.
    if ((tMin - t1_) * length_ > 5 || (t0_ - tMax) * length_ > 5) return;
    const double s1 = length_ * tMin, s3 = length_ * tMax;
    const double f1 = ValueOf(ends[0].second), f3 = ValueOf(ends[2].second);
    double c = 0;
    // Integrates the pressure over the part of each segment that lies on both the face and the
    // solid. Where a segment starts or stops inside the face, its own end value replaces the
    // node's.
    for (const Segment& seg : segments_) {
      if (!seg.HasLength()) continue;
      double startValue = s1 >= seg.p0 ? f1 : seg.v0 / width_, startAt = s1 >= seg.p0 ? s1 : seg.p0;
      double endValue = s3 <= seg.p1 ? f3 : seg.v1 / width_, endAt = s3 <= seg.p1 ? s3 : seg.p1;
      double lo = std::max(a_, startAt), hi = std::min(b_, endAt);
      if (lo < hi) c += (startValue + endValue) * (hi - lo) * 0.0005;
    }
    if (concentrated) {
      if (std::fabs(c) > 0.001) {
        Point3f p1 = Position(ends[0].second), p2 = Position(ends[1].second);
        double d = std::sqrt(double(p2.x - p1.x) * (p2.x - p1.x) + double(p2.y - p1.y) * (p2.y - p1.y) +
                             double(p2.z - p1.z) * (p2.z - p1.z)) *
                   0.001;
        for (int k = 0; k < n; ++k) totals_[face[k]] += c / n * d;
      }
      return;
    }
    // An exact share over a face whose end values sum to 0 leaves the area share unscaled.
    double exact = (f3 + f1) * (s3 - s1) * 0.0005;
    // Corrects the area share for a load that covers only part of the face. Take a face from 1000
    // to 1500 that is 0.5 m wide, and a line load of 10 from 1200 on, with width 0.5: the far
    // pressure is 20 and the near one 0, so c = 40 × 300 × 0.0005 = 6, exact = 5 and ratio = 1.2.
    double ratio = std::fabs(c) > 0.001 && exact != 0 ? c / exact : 1.0;
    const FacePlanePolygon polygon = FacePolygonOf(face, group_.coords, [this](int32_t id) { return ValueOf(id); });
    if (polygon.corners.empty()) return;
    const double m = static_cast<double>(polygon.corners.size());
    // Mean corner value times area is the face's load, and the second division by m splits it
    // among the corners. In the same example, 10 × 0.25 × 1.2 = 3, which is the line load of 10
    // over its 0.3 m.
    const double share = (polygon.valueSum / m) * polygon.area / m * ratio;
    for (int32_t id : face)
      if (id != 0) totals_[id] += share;
  }

  const CPLoadLn& load_;
  const LoadedFaceGroup& group_;
  const CPDataSS& store_;
  // Load positions are measured along the member's axis, while the solid's own axis serves only to
  // find its end nodes. Both use the member's arc centre.
  SolidAxis axis_;
  SolidAxis solid_;
  double width_;
  double length_ = 0, t0_ = 0, t1_ = 0, a_ = 0, b_ = 0;
  std::vector<Segment> segments_;
  std::map<int32_t, double> values_;
  std::set<int32_t> startSet_, endSet_;
  std::map<int32_t, double> totals_;
};

}  // namespace

bool DistributeLineLoadOnSolidFaces(const CPGJ& member, int32_t loadCase, const CPLoadLn& load,
                                    const LoadedFaceGroup& group, const SolidLine& memberAxis,
                                    const SolidLine& solidLine, float width) {
  CPDataSS* store = CurrentAnalysisData;
  const CString head = DescriptionHead(member);
  if (store == nullptr || group.faces == nullptr || group.nodes.empty()) {
    LogWarning(LoadResString(kStrSolidWithoutLoadedFace), head.GetString(), loadCase);
    return false;
  }
  // The width divides every line value, so zero, negative and NaN widths are refused before the
  // spread is set up.
  if (!(width > 0)) {
    LogWarning(LoadResString(kStrLineLoadWidthZero), head.GetString(), loadCase);
    return false;
  }
  LineLoadSpread spread(member, load, group, memberAxis, solidLine, width, *store);
  std::map<int32_t, double> totals = spread.Totals();
  if (totals.empty()) {
    LogWarning(LoadResString(kStrLineLoadOffFaces), head.GetString(), loadCase);
    return false;
  }
  const bool moment = load.distribution == kConcentratedMoment || load.distribution == kDistributedMoment;
  // Moments act about the member's axis and loads in local axes along those axes; a force in global
  // axes is a gravity load, vertical whatever its direction code (the host's load types give global
  // forces only in the vertical direction).
  const bool alongLocalAxes = load.coordFlag == 1 || moment;
  Axis3f x{}, y{}, z{};
  if (alongLocalAxes) member.GetLocalAxes(x, y, z);
  // Each node gets a nodal load of its own because the totals differ. The total keeps the sign of
  // the load values, and nothing here turns it downwards.
  for (const auto& [node, total] : totals) {
    CPLoadJD nodal;
    nodal.reservedInt = load.reservedInt;
    nodal.sourceRoom = load.sourceRoom;
    nodal.origin = load.origin;
    const float t = static_cast<float>(total);
    // Resolves the total along an axis into three components, starting at 0 for forces and at 3
    // for moments: a total of 6 along (0, 0.6, 0.8) gives 0, 3.6 and 4.8.
    auto put = [&](const Axis3f& axis, int first) {
      for (int k = 0; k < 3; ++k) nodal.components[first + k] = t * axis[k];
    };
    if (moment)
      put(x, 3);
    else if (!alongLocalAxes)
      nodal.components[2] = t;
    else if (load.direction == 1)
      put(x, 0);
    else if (load.direction == 2)
      put(y, 0);
    else if (load.direction == 3)
      put(z, 0);
    ApplyNodalLoad(-loadCase, nodal, {node});
  }
  return true;
}
