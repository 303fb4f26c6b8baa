// The tower region search: region enclosures, the whole-floor enclosure and the cover of stray
// members.
#include "tower/TowerRegionSearch.h"

#include "building/MemberKinds.h"
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "geometry/LegacyRoutines.h"
#include "mfc/CString.h"
#include "services/DesignControlKeys.h"
#include "services/FloorModelData.h"
#include "services/GeometryHelpers.h"
#include "services/PlanOperations.h"

#include <cmath>
#include <cwchar>
#include <optional>
#include <utility>

using kvq::services::GraphPoint;
using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace kvq::tower {
namespace {

constexpr float kReversalTolerance = 5.0f;   // degrees from a full turn back
constexpr float kReversalWidening = 50.0f;   // mm
constexpr double kRegionCleaning = 1.0;      // mm, points on straight runs of a region's outline
constexpr double kHullCleaning = 0.1;        // mm, points on straight runs of the floor's hull
constexpr float kFlatHullMargin = 10.0f;     // mm around the points of a hull without area
constexpr double kWholeFloorOffset = 100.0;  // mm
constexpr double kCoverTolerance = 50.0;     // mm, a joint inside an enclosure
constexpr double kCoverBooleanTolerance = 2.0;

// Plain double coordinates of a polygon, and back.
struct Outline {
  std::vector<double> x, y;
  int Count() const { return static_cast<int>(x.size()); }
  void Add(double px, double py) {
    x.push_back(px);
    y.push_back(py);
  }
};

Outline OutlineOf(const Polygon& polygon) {
  Outline outline;
  for (const PlanPoint& p : polygon) outline.Add(p.x, p.y);
  return outline;
}

Polygon PolygonOf(const Outline& outline) {
  Polygon polygon;
  for (int i = 0; i < outline.Count(); ++i)
    polygon.push_back({static_cast<float>(outline.x[i]), static_cast<float>(outline.y[i])});
  return polygon;
}

// Drops the points on straight runs (geoqudiaopingmianxianshangdianzcx works on 1-based arrays).
void RemoveCollinearPoints(Outline& outline, double tolerance) {
  std::vector<double> x{0.0}, y{0.0};
  x.insert(x.end(), outline.x.begin(), outline.x.end());
  y.insert(y.end(), outline.y.begin(), outline.y.end());
  const int kept = geoqudiaopingmianxianshangdianzcx(x.data(), y.data(), outline.Count(), tolerance);
  outline.x.assign(x.begin() + 1, x.begin() + 1 + kept);
  outline.y.assign(y.begin() + 1, y.begin() + 1 + kept);
}

// Grown outwards by distance through the outline offset, or, when that gives nothing, by moving
// every side out.
void GrowOutline(Outline& outline, double distance) { GrowPolygonD(outline.x, outline.y, distance); }

// Widens each place where the outline doubles back: the side after the turn moves 50 mm aside and
// the turning point stays, so a spike becomes a thin triangle. The count grows during the walk. A
// corner that a widening moved is not widened again: the sharp corner of the thin triangle just
// made is not a spike of the outline.
void WidenReversals(std::vector<float>& x, std::vector<float>& y) {
  std::vector<bool> moved(x.size(), false);
  for (std::size_t k = 0; k < x.size(); ++k) {
    const std::size_t n = x.size(), b = (k + 1) % n, c = (k + 2) % n;
    if (moved[b]) continue;
    const float in = LineAngleDeg(x[k], y[k], x[b], y[b]);
    const float out = LineAngleDeg(x[b], y[b], x[c], y[c]);
    if (std::fabs(std::fabs(in - out) - 180.0f) >= kReversalTolerance) continue;
    const float keptX = x[b], keptY = y[b];
    OffsetLineF(&x[b], &y[b], &x[c], &y[c], kReversalWidening);
    moved[b] = moved[c] = true;
    const auto at = static_cast<std::ptrdiff_t>(k + 1);
    x.insert(x.begin() + at, keptX);
    y.insert(y.begin() + at, keptY);
    moved.insert(moved.begin() + at, false);
    ++k;
  }
}

bool Holds(const Polygon& polygon, double px, double py) {
  const Outline outline = OutlineOf(polygon);
  return PointPolygonRelationD(px, py, outline.Count(), outline.x.data(), outline.y.data(), kCoverTolerance) >= 1;
}

std::vector<services::PlanRing> Boolean(const Polygon& a, const Polygon& b, int mode) {
  const Outline oa = OutlineOf(a), ob = OutlineOf(b);
  return PolygonBooleanRings(oa.Count(), oa.x.data(), oa.y.data(), ob.Count(), ob.x.data(), ob.y.data(), mode,
                             kCoverBooleanTolerance);
}

double CommonArea(const Polygon& a, const Polygon& b) {
  double area = 0;
  for (const services::PlanRing& piece : Boolean(a, b, services::kPolygonIntersection))
    area += std::fabs(PolygonSignedArea(static_cast<int>(piece.x.size()), piece.x.data(), piece.y.data()));
  return area;
}

// The first polygon of the union, or nothing when the union gives none.
std::optional<Polygon> Union(const Polygon& a, const Polygon& b) {
  const auto rings = Boolean(a, b, services::kPolygonUnion);
  if (rings.empty()) return std::nullopt;
  Polygon polygon;
  for (std::size_t i = 0; i < rings.front().x.size(); ++i)
    polygon.push_back({static_cast<float>(rings.front().x[i]), static_cast<float>(rings.front().y[i])});
  return polygon;
}

// A member of a floor to be covered: its kind and number for the floor relations, and the joint
// that stands for it.
struct StrayCandidate {
  int kind = 0;
  std::int32_t member = 0;
  std::int32_t joint = 0;
};

std::vector<StrayCandidate> CoverCandidates(const CSMLayData& floor) {
  std::vector<StrayCandidate> members;
  for (std::size_t i = 0; i < floor.hostColumns.size(); ++i)
    members.push_back({kColumnKind, static_cast<std::int32_t>(i + 1), floor.hostColumns[i].joint});
  for (std::size_t i = 0; i < floor.hostWalls.size(); ++i) {
    const std::int32_t grid = floor.hostWalls[i].grid;
    if (grid < 1 || static_cast<std::size_t>(grid) > floor.hostGridLines.size()) continue;
    members.push_back({kWallKind, static_cast<std::int32_t>(i + 1), floor.hostGridLines[grid - 1].jointI});
  }
  for (std::size_t i = 0; i < floor.hostBraces.size(); ++i) {
    const kvqhost::HostBrace& brace = floor.hostBraces[i];
    members.push_back({kBraceKind, static_cast<std::int32_t>(i + 1),
                       brace.heightI > brace.heightJ ? brace.jointI : brace.jointJ});
  }
  return members;
}

const kvqhost::HostJoint* JointOf(const CSMLayData& floor, std::int32_t joint) {
  return joint >= 1 && static_cast<std::size_t>(joint) <= floor.hostJoints.size() ? &floor.hostJoints[joint - 1]
                                                                                 : nullptr;
}

const std::map<std::int32_t, STow>* TowersOf(const CPTowPre& data, int floor) {
  return floor >= 1 && static_cast<std::size_t>(floor) <= data.m_vFlrTow.size() ? &data.m_vFlrTow[floor - 1]
                                                                                 : nullptr;
}

// Follows a member up through the floors it continues into, to the first floor where a beam or a
// wall meets it and that has tower floors; the enclosure there that holds it. Each (floor, joint)
// is visited once, so relations that go round in a circle end.
std::optional<Polygon> BorrowedEnclosure(const CPTowPre& data, StrayCandidate member, int floor) {
  int below = floor;
  std::int32_t joint = member.joint;
  int above = StructModelRelationExport::GJUpFlr(member.kind, floor, member.member);
  std::set<std::pair<int, std::int32_t>> visited;
  while (above != 0) {
    CSMLayData up;
    up.LoadFloorModel(above);
    joint = StructModelRelationExport::JDMap(below, joint, above);
    const kvqhost::HostJoint* point = JointOf(up, joint);
    if (point == nullptr || !visited.insert({above, joint}).second) return std::nullopt;
    const auto* beams = up.BeamsAtJoint(joint);
    const auto* walls = up.WallsAtJoint(joint);
    const auto* towers = TowersOf(data, above);
    if (((beams && beams->count > 0) || (walls && walls->count > 0)) && towers && !towers->empty()) {
      for (const auto& [key, tower] : *towers)
        if (Holds(tower.vPoly, point->x, point->y)) return tower.vPoly;
      return std::nullopt;
    }
    const auto* bracesHere = up.BracesAtJoint(joint);
    if (const std::int32_t column = up.ColumnOnJoint(joint); column > 0) {
      member = {kColumnKind, column, joint};
    } else if (walls && walls->count > 0) {
      member = {kWallKind, walls->members[0], joint};
    } else if (bracesHere && bracesHere->count > 0) {
      member = {kBraceKind, bracesHere->members[0], joint};
    } else {
      return std::nullopt;
    }
    const int next = StructModelRelationExport::GJUpFlr(member.kind, above, member.member);
    below = above;
    above = next;
  }
  return std::nullopt;
}

// Puts a borrowed enclosure into the floor's tower floors: united with the enclosure it overlaps
// most, which then takes in every other enclosure it overlaps; or as a new tower floor.
void TakeBorrowedEnclosure(std::map<std::int32_t, STow>& towers, int floor, const Polygon& borrowed) {
  std::vector<std::int32_t> keys;
  for (const auto& [key, tower] : towers) keys.push_back(key);
  std::size_t best = keys.size();
  double bestArea = 0;
  for (std::size_t j = 0; j < keys.size(); ++j) {
    const double area = CommonArea(towers.at(keys[j]).vPoly, borrowed);
    if (area > bestArea) {
      bestArea = area;
      best = j;
    }
  }
  if (best == keys.size()) {
    STow tower;
    tower.nFlr = floor;
    tower.vPoly = borrowed;
    towers.emplace(keys.empty() ? 1 : keys.back() + 1, std::move(tower));
    return;
  }
  std::optional<Polygon> grown = Union(towers.at(keys[best]).vPoly, borrowed);
  if (!grown) return;
  std::vector<std::int32_t> absorbed;
  for (std::size_t j = 0; j < keys.size(); ++j) {
    if (j == best || Boolean(towers.at(keys[j]).vPoly, *grown, services::kPolygonIntersection).empty()) continue;
    if (std::optional<Polygon> joined = Union(*grown, towers.at(keys[j]).vPoly)) {
      grown = std::move(joined);
      absorbed.push_back(keys[j]);
    }
  }
  towers.at(keys[best]).vPoly = std::move(*grown);
  for (auto key = absorbed.rbegin(); key != absorbed.rend(); ++key) towers.erase(*key);
}

// The enclosure of the region of these joints (ExpandTowerRegion).
Polygon EnclosureOfRegion(const std::vector<std::int32_t>& joints, const std::vector<GraphPoint>& points, int offset) {
  std::vector<float> x, y;
  for (std::int32_t joint : joints) {
    if (joint < 1 || static_cast<std::size_t>(joint) > points.size()) continue;
    x.push_back(points[static_cast<std::size_t>(joint) - 1].x);
    y.push_back(points[static_cast<std::size_t>(joint) - 1].y);
  }
  if (x.empty()) return {};
  WidenReversals(x, y);
  Outline outline;
  for (std::size_t i = 0; i < x.size(); ++i) outline.Add(x[i], y[i]);
  RemoveCollinearPoints(outline, kRegionCleaning);
  for (int i = 0; i < outline.Count(); ++i) {  // the cleaned outline is held in single precision
    outline.x[i] = static_cast<float>(outline.x[i]);
    outline.y[i] = static_cast<float>(outline.y[i]);
  }
  GrowOutline(outline, offset);
  return PolygonOf(outline);
}

}  // namespace

int RegionEnclosureOffset() {
  CString value;
  ReadDesignControlKey(value, L"多塔围区外扩", L"100", 1);
  return static_cast<int>(std::wcstol(value.GetString(), nullptr, 10));
}

Polygon ExpandTowerRegion(const RegionList& list, const std::vector<GraphPoint>& points, int region, int offset) {
  return EnclosureOfRegion(RegionJoints(list, region), points, offset);
}

void BuildTowerRegions(FloorRegionBuilder& builder, int offset) {
  builder.m_vRegions.clear();
  const FloorRegions regions = builder.ComputeFloorRegions();
  for (const std::vector<std::int32_t>& joints : UnpackRegions(regions.list)) {
    Polygon enclosure = EnclosureOfRegion(joints, regions.points, offset);
    if (!enclosure.empty()) builder.m_vRegions.push_back(std::move(enclosure));
  }
}

Polygon WholeFloorPolygon() {
  const ModelRelationData& floor = *Get();
  // The joints in the order the members first name them; a flag per joint of the floor marks
  // those already taken.
  std::vector<std::int32_t> joints;
  std::vector<bool> seen(floor.joints.size(), false);
  const auto add = [&](std::int32_t joint) {
    if (joint < 1 || static_cast<std::size_t>(joint) > floor.joints.size() || seen[joint - 1]) return;
    seen[joint - 1] = true;
    joints.push_back(joint);
  };
  const auto addGrid = [&](std::int32_t grid) {
    if (grid < 1 || static_cast<std::size_t>(grid) > floor.grids.size()) return;
    add(floor.grids[grid - 1].jointI);
    add(floor.grids[grid - 1].jointJ);
  };
  for (const kvqhost::HostColumn& column : floor.columns) add(column.joint);
  for (const kvqhost::HostBeam& beam : floor.beams) addGrid(beam.grid);
  for (const kvqhost::HostWall& wall : floor.walls) addGrid(wall.grid);
  for (const kvqhost::HostBrace& brace : floor.braces) {
    add(brace.jointI);
    add(brace.jointJ);
  }
  if (joints.empty()) return {};
  std::vector<double> x{0.0}, y{0.0}, hullX(joints.size() + 1), hullY(joints.size() + 1);
  for (std::int32_t j : joints) {
    x.push_back(floor.joints[j - 1].x);
    y.push_back(floor.joints[j - 1].y);
  }
  const int count = static_cast<int>(joints.size());
  Outline outline;
  const int hull = geoduodiantubaozcx(x.data(), y.data(), count, hullX.data(), hullY.data());
  for (int i = 1; i <= hull; ++i) outline.Add(hullX[i], hullY[i]);
  RemoveCollinearPoints(outline, kHullCleaning);
  if (outline.Count() <= 2) {
    float minX = static_cast<float>(x[1]), maxX = minX, minY = static_cast<float>(y[1]), maxY = minY;
    for (int i = 2; i <= count; ++i) {
      minX = std::min(minX, static_cast<float>(x[i]));
      maxX = std::max(maxX, static_cast<float>(x[i]));
      minY = std::min(minY, static_cast<float>(y[i]));
      maxY = std::max(maxY, static_cast<float>(y[i]));
    }
    outline = {};
    outline.Add(minX - kFlatHullMargin, minY - kFlatHullMargin);
    outline.Add(maxX + kFlatHullMargin, minY - kFlatHullMargin);
    outline.Add(maxX + kFlatHullMargin, maxY + kFlatHullMargin);
    outline.Add(minX - kFlatHullMargin, maxY + kFlatHullMargin);
  }
  GrowOutline(outline, kWholeFloorOffset);
  return PolygonOf(outline);
}

void CoverStrayMembers(CPTowPre& data, const BoundaryJointsByFloor& boundaryJoints) {
  const ModelRelationData& host = *Get();
  const int floors = host.naturalCount ? *host.naturalCount : 0;
  if (data.m_vFlrTow.size() < static_cast<std::size_t>(floors)) data.m_vFlrTow.resize(static_cast<std::size_t>(floors));
  static const std::set<std::int32_t> kNoJoints;
  for (int n = 1; n <= floors; ++n) {
    CSMLayData floor;
    floor.LoadFloorModel(n);
    auto found = boundaryJoints.find(host.naturalToStandard[n - 1]);
    const std::set<std::int32_t>& boundary = found == boundaryJoints.end() ? kNoJoints : found->second;
    auto& towers = data.m_vFlrTow[static_cast<std::size_t>(n) - 1];
    for (const StrayCandidate& member : CoverCandidates(floor)) {
      const kvqhost::HostJoint* point = JointOf(floor, member.joint);
      if (point == nullptr || boundary.count(member.joint)) continue;
      bool covered = false;
      for (const auto& [key, tower] : towers) covered = covered || Holds(tower.vPoly, point->x, point->y);
      if (covered) continue;
      if (std::optional<Polygon> borrowed = BorrowedEnclosure(data, member, n))
        TakeBorrowedEnclosure(towers, n, *borrowed);
    }
  }
}

BoundaryJointsByFloor SearchTowerRegions(CPTowPre& data, const RegionSearchRules& rules) {
  ModelRelationData& host = *Get();
  const int standards = host.standardCount ? *host.standardCount : 0;
  const int floors = host.naturalCount ? *host.naturalCount : 0;
  if (data.m_vFlrTow.size() < static_cast<std::size_t>(floors)) data.m_vFlrTow.resize(static_cast<std::size_t>(floors));
  BoundaryJointsByFloor boundary;
  FloorRegionBuilder builder;
  for (int s = 1; s <= standards; ++s) {
    std::vector<int> naturals;
    for (int t = 1; t <= floors; ++t)
      if (host.naturalToStandard[t - 1] == s) naturals.push_back(t);
    if (naturals.empty() || host.IsSpatialFloor(-s)) continue;
    host.ReadFlr(s);
    BuildTowerRegions(builder, rules.offset);
    for (int t : naturals) {
      auto& towers = data.m_vFlrTow[static_cast<std::size_t>(t) - 1];
      const auto insert = [&](std::int32_t key, Polygon enclosure) {
        STow tower;
        tower.nFlr = t;
        tower.vPoly = std::move(enclosure);
        towers.emplace(key, std::move(tower));
      };
      if (rules.wholeFloorForBasements && rules.isBasement && rules.isBasement(t)) {
        insert(1, WholeFloorPolygon());
      } else {
        for (std::size_t k = 0; k < builder.m_vRegions.size(); ++k)
          insert(static_cast<std::int32_t>(k + 1), builder.m_vRegions[k]);
      }
      if (rules.afterFloor) rules.afterFloor(t);
    }
    boundary[s] = builder.m_setLoopJoints;
  }
  CoverStrayMembers(data, boundary);
  return boundary;
}

}  // namespace kvq::tower
