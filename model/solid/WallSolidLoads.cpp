// The loads of a wall modelled in solids: line loads on its top spread over the top faces, and
// surface loads on bands of its height spread over the nodes of its two side faces.
#include "geometry/GeArc.h"
#include "model/AnalysisHost.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/solid/SolidFaceLoads.h"
#include "model/solid/SupSolid.h"
#include "services/GeometryHelpers.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <cmath>

using namespace kvq::model;

namespace {

// Moves a wall's loads onto the solid that models it. DistributeLoadsToSolid hands the top's line
// loads on directly, then passes the host's and the wall's own surface loads through one
// WallSurfaceLoads, whose Apply filters a load, Side sums it per node and Deliver writes it out.
// Ordinary cases become nodal loads; case -9999 is written to the solid's workMap as a magnitude
// and a direction. The first load that passes the filter triggers Prepare, which builds the node
// chains and arc directions that later loads reuse.
constexpr int32_t kUnsetCase = -9999;

// The three types differ only in the direction Deliver gives them, and in the sign rule Apply
// makes for 80.
bool IsSurfaceLoadType(int type) { return type == 75 || type == 79 || type == 80; }

// Measured in plan, so a height difference between the ends does not count, unlike the straight
// wall's distance.
double PlanArcLength(const Point3f& a, const Point3f& b, const CPJD& centre) {
  return geArc2d(gePoint2d(a.x, a.y), gePoint2d(b.x, b.y), gePoint2d(centre.x, centre.y)).Length();
}

using Vec3 = std::array<double, 3>;

Vec3 Normalised(Vec3 v) {
  double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector comes back unchanged instead of as not-a-number, as for a node standing on the
  // arc centre in plan.
  if (length > 0)
    for (double& c : v) c /= length;
  return v;
}

// The order of the arguments matters: swapping them reverses the result.
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The directions of an arc wall's surface loads at one node: s radial in plan, r along the wall's
// inclined face, q = s × (s × Z).
struct ArcDirections {
  // With s = (1, 0, 0), s × Z is (0, -1, 0) and q is (0, 0, -1), so q points straight down for a
  // horizontal unit s.
  Vec3 s, r, q;
};

class WallSurfaceLoads {
 public:
  WallSurfaceLoads(CPWA& wall, CPSupSolid& solid, CPDataSS& store, double areaRatio)
      : wall_(wall), solid_(solid), store_(store), ratio_(areaRatio) {
    const CPJD* bottom = store.FindNode(wall.corners[kBottomI]);
    bottomZ_ = bottom ? bottom->z : 0.0;
    Axis3f y{};
    float deviation = 0;
    wall.LocalAxes(axisX_, y, normal_, deviation);
    second_ = y;
  }

  // Returns true when the load passed the filter and was distributed.
  bool Apply(int32_t loadCase, const HostWallLoadRecord& record, bool fromHost, int hostLoadCount) {
    // The small addition keeps a float code just under a whole number from dropping to the type
    // below: 74.9995 gives 75.
    const int type = static_cast<int>(std::floor(record.typeCode + 0.001));
    if (!IsSurfaceLoadType(type)) return false;
    // Case -9999 fails this test, so it can only come from the wall's own extra loads, which skip
    // the filter.
    if (fromHost && !(loadCase == 1 || loadCase == 2 || loadCase > 10000)) return false;
    // Must run before centre_ is read below, since centre_ stays null until then.
    Prepare(hostLoadCount);
    const double b0 = record.bandStart, b1 = record.bandStart + record.bandHeight;
    // Written as a negation so that a not-a-number limit is refused too; Side divides by b1 - b0.
    // The load still counts as accepted.
    if (!(b1 > b0)) {
      LogWarning(LoadResString(kStrWallLoadBandZero), DescriptionHead(wall_).GetString(), loadCase);
      return true;
    }
    // Each of the two side faces takes half the value.
    double w0 = record.lowerValue * 0.5 * ratio_, w1 = record.upperValue * 0.5 * ratio_;
    if (fromHost && centre_ == nullptr && type != 80) {
      w0 = -w0;
      w1 = -w1;
    }
    bool reached = false;
    for (int32_t key : {3, 5}) {
      // A signed load of the unset case goes to one face only: a positive lower value to key 3, a
      // negative one to key 5. Deliver doubles the total to make up for the half taken above.
      if (loadCase == kUnsetCase && ((key == 5 && record.lowerValue > 0) || (key == 3 && record.lowerValue < 0)))
        continue;
      // Side stands first so that the second face is still loaded when the first has already been
      // reached.
      reached = Side(key, loadCase, type, b0, b1, w0, w1) || reached;
    }
    if (!reached) LogWarning(LoadResString(kStrWallLoadOffFaces), DescriptionHead(wall_).GetString(), loadCase);
    return true;
  }

 private:
  // Works once per object, so the count given with the first accepted load decides whether arc
  // directions are made. Without them, Deliver falls back on the wall's own axes.
  void Prepare(int hostLoadCount) {
    if (prepared_) return;
    prepared_ = true;
    const CPJD* i = store_.FindNode(wall_.corners[kTopI]);
    const CPJD* j = store_.FindNode(wall_.corners[kTopJ]);
    std::array<float, 3> d{}, n{};
    if (i && j) {
      Vec3 plan = Normalised({double(j->x) - i->x, double(j->y) - i->y, 0});
      // Horizontal and square to the top edge: plan (1, 0, 0) gives (0, -1, 0). If a top node is
      // not found, both directions stay zero.
      Vec3 across = Normalised(Cross(plan, {0, 0, 1}));
      d = {float(plan[0]), float(plan[1]), 0.0f};
      n = {float(across[0]), float(across[1]), float(across[2])};
    }
    BuildWallSolidNodeChains(solid_, wall_.ArcCentreNode(), store_.nodes, d, {0.0f, 0.0f, 1.0f}, n);
    centre_ = wall_.ArcCentreNode() != 0 ? store_.FindNode(wall_.ArcCentreNode()) : nullptr;
    if (centre_ == nullptr || hostLoadCount <= 0) return;
    const Point3f topI = store_.GetNodeCoord(wall_.corners[kTopI]),
                  bottomI = store_.GetNodeCoord(wall_.corners[kBottomI]);
    auto radius = [&](const Point3f& p) { return std::hypot(double(p.x) - centre_->x, double(p.y) - centre_->y); };
    const double rise = double(topI.z) - bottomI.z;
    // Change of plan radius per unit of height: radius 5300 at the bottom and 5000 at the top over
    // a rise of 3000 give -0.1. At beta 0, r equals s.
    const double beta = rise != 0 ? (radius(topI) - radius(bottomI)) / rise : 0.0;
    std::set<int32_t> sides;
    CollectFaceNodesOfKey(solid_, 3, sides);
    CollectFaceNodesOfKey(solid_, 5, sides);
    for (int32_t id : sides) {
      const CPJD* node = store_.FindNode(id);
      if (node == nullptr) continue;
      ArcDirections dir;
      dir.s = Normalised({double(node->x) - centre_->x, double(node->y) - centre_->y, 0});
      dir.r = Normalised({dir.s[0], dir.s[1], beta});
      dir.q = Cross(dir.s, Cross(dir.s, {0, 0, 1}));
      arcDirections_[id] = dir;
    }
  }

  double Height(int32_t id) const {
    const CPJD* node = store_.FindNode(id);
    return node ? (node->z - bottomZ_) * 0.001 : 0.0;
  }

  bool Side(int32_t key, int32_t loadCase, int type, double b0, double b1, double w0, double w1) {
    LoadedFaceGroup side = LoadedFaceGroupOf(solid_, key, store_.nodes);
    if (side.faces == nullptr) return false;
    std::map<int32_t, double> band;
    for (int32_t id : side.nodes) {
      double h = Height(id);
      // Linear between the band's ends, with a 0.001 tolerance so that nodes on a limit are not
      // lost to rounding. Nodes outside the band read as 0.
      if (h >= b0 - 0.001 && h <= b1 + 0.001) band[id] = w0 + (h - b0) * (w1 - w0) / (b1 - b0);
    }
    auto valueOf = [&](int32_t id) {
      auto at = band.find(id);
      return at == band.end() ? 0.0 : at->second;
    };
    // Summed over all faces first, because Deliver overwrites a node's workMap entry and would
    // otherwise keep only the last face's share.
    std::map<int32_t, double> totals;
    for (const SolidFace& face : *side.faces) {
      double ha = Height(face[0]), hb = Height(face[1]), ua = valueOf(face[0]), ub = valueOf(face[1]);
      if (ha > hb) {
        std::swap(ha, hb);
        std::swap(ua, ub);
      }
      const double lo = std::max(ha, b0), hi = std::min(hb, b1);
      // The load along the face's first edge, clipped to the band. An end outside the band takes
      // the band's own end value instead of the node's 0.
      const double integral = lo < hi ? ((hb <= b1 ? ub : w1) + (ha >= b0 ? ua : w0)) * (hi - lo) / 2 : 0.0;
      const FacePlanePolygon polygon = FacePolygonOf(face, side.coords, valueOf);
      if (polygon.corners.empty()) continue;
      std::vector<int32_t> receivers;
      for (int32_t id : polygon.corners) {
        const CPJD* node = store_.FindNode(id);
        // Support nodes get nothing; their part goes to the face's other corners.
        if (node && node->kind != kSupportNode) receivers.push_back(id);
      }
      const double m = static_cast<double>(polygon.corners.size());
      const double exact = (ua + ub) * (hb - ha) / 2;
      // Corrects for a band edge that cuts the face. For a face from 0 to 1, a band from 0.25 to 2
      // and a value of 10, integral is 7.5 but the node values 0 and 10 give 5, so scale is 1.5. A
      // level edge gives exact 0 and keeps 1.
      const double scale = std::fabs(integral) > 0.001 && exact != 0 ? integral / exact : 1.0;
      // Mean corner value times area, split evenly: mean 10, area 2 and two receivers give 10
      // each. The max avoids dividing by zero when no corner receives.
      const double share = (polygon.valueSum / m) * polygon.area / std::max<double>(1, receivers.size()) * scale;
      for (int32_t id : receivers) totals[id] += share;
    }
    for (const auto& [id, total] : totals) Deliver(id, total, loadCase, type);
    return !totals.empty();
  }

  void Deliver(int32_t id, double total, int32_t loadCase, int type) {
    auto arc = arcDirections_.find(id);
    const bool onArc = arc != arcDirections_.end();
    const Vec3 normal{normal_[0], normal_[1], normal_[2]};
    if (loadCase == kUnsetCase) {
      const double sigma = total < 0 ? -1.0 : 1.0;
      const Vec3& direction = onArc ? arc->second.r : normal;
      // The magnitude is kept positive and the sign moves into the direction: total 5 along (0, 1,
      // 0) stores 10 and (0, -1, 0).
      solid_.workMap[id] = {static_cast<float>(std::fabs(2 * total)), static_cast<float>(-sigma * direction[0]),
                            static_cast<float>(-sigma * direction[1]), static_cast<float>(-sigma * direction[2])};
      return;
    }
    Vec3 direction;
    // Only the plan part is used and it is not rescaled, so an inclined flat wall's load loses the
    // vertical part of its normal.
    if (type == 75)
      direction = onArc ? Vec3{arc->second.s[0], arc->second.s[1], 0} : Vec3{normal[0], normal[1], 0};
    else if (type == 79)
      direction = onArc ? arc->second.r : normal;
    else
      direction = onArc ? arc->second.q : Vec3{second_[0], second_[1], second_[2]};
    CPLoadJD nodal;
    nodal.origin = kLoadMovedToSolidNodes;
    for (int k = 0; k < 3; ++k) nodal.components[k] = static_cast<float>(total * direction[k]);
    ApplyNodalLoad(-loadCase, nodal, {id});
  }

  // Held by reference, so wall, solid and store must outlive this object.
  CPWA& wall_;
  CPSupSolid& solid_;
  CPDataSS& store_;
  double ratio_;
  double bottomZ_ = 0;
  Axis3f axisX_{}, normal_{}, second_{};
  bool prepared_ = false;
  const CPJD* centre_ = nullptr;
  std::map<int32_t, ArcDirections> arcDirections_;
};

}  // namespace

void CPWA::DistributeLoadsToSolid() {
  CPDataSS* store = CurrentAnalysisData;
  if (!solid || store == nullptr) return;
  const LoadedFaceGroup top = LoadedFaceGroupOf(*solid, kSolidFirstSide, store->nodes);
  if (floorLevelFlag != 0) {
    // Rigid-floor reference nodes are looked up, never made.
    const CPJD* first = store->FindNode(3);
    const CPJD* second = store->FindNode(2);
    for (int32_t id : top.nodes)
      if (CPJD* node = store->FindNode(id)) {
        node->masterCode = 1;
        // The floor is copied only when both reference nodes exist and agree on it; masterCode is
        // set regardless.
        if (first && second && first->rigidFloor == second->rigidFloor) node->rigidFloor = first->rigidFloor;
      }
  }
  const Point3f topI = store->GetNodeCoord(corners[kTopI]), topJ = store->GetNodeCoord(corners[kTopJ]);
  const CPJD* centre = ArcCentreNode() != 0 ? store->FindNode(ArcCentreNode()) : nullptr;
  double lengthT, lengthS;
  if (centre) {
    lengthT = PlanArcLength(topI, topJ, *centre);
    lengthS = PlanArcLength(solid->startPoint, solid->endPoint, *centre);
  } else {
    auto distance = [](const Point3f& a, const Point3f& b) {
      return std::sqrt(double(b.x - a.x) * (b.x - a.x) + double(b.y - a.y) * (b.y - a.y) +
                       double(b.z - a.z) * (b.z - a.z));
    };
    lengthT = distance(topI, topJ);
    lengthS = distance(solid->startPoint, solid->endPoint);
  }
  const double height = WallHeightSpan(*this), opening = double(openingHeight) * openingWidth;
  // Scales surface loads from the wall's net area to the solid's: height 3000, lengths 6000 and
  // 5000 and an opening of 3000000 give 15000000 / 12000000 = 1.25. The lower bound of 1 keeps the
  // divisor positive.
  const double ratio = (height * lengthT - opening) / std::max(1.0, height * lengthS - opening);

  std::vector<int32_t> topLines;
  EdgeGridLines(kTopEdge, topLines);
  for (int32_t line : topLines) {
    auto loads = lineLoads.find(line);
    if (loads == lineLoads.end()) continue;
    for (const CaseLoad<CPLoadLn>& pair : loads->second)
      if (pair.load != nullptr)
        DistributeLineLoadOnSolidFaces(*this, pair.loadCase, *pair.load, top, {topI, topJ},
                                       {solid->startPoint, solid->endPoint}, thickness * 0.001f);
  }

  const std::vector<WallExtraLoad> hostLoads = AnalysisHost().WallLoads(floor, numberOnFloor);
  WallSurfaceLoads surface(*this, *solid, *store, ratio);
  bool any = false;
  for (const WallExtraLoad& load : hostLoads)
    any = surface.Apply(load.loadCase, load.record, true, static_cast<int>(hostLoads.size())) || any;
  if (extraLoads)
    for (const WallExtraLoad& load : *extraLoads)
      any = surface.Apply(load.loadCase, load.record, false, static_cast<int>(hostLoads.size())) || any;
  // With no load accepted, Prepare never ran, so chains still held by the solid do not belong to
  // this run.
  if (!any) solid->nodeChains.clear();
}
