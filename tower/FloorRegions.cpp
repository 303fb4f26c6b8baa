// Floor regions: two tracings of the floor graph for the outline of each connected part of the
// structure, stubs around members that leave the outlines, nested regions dropped, joints marked
// with their region.
#include "tower/FloorRegions.h"

#include "building/ModelRelationData.h"
#include "geometry/LegacyRoutines.h"
#include "services/GeometryHelpers.h"
#include "services/Pi.h"
#include "tower/PlanBuckets.h"

#include <cmath>
#include <numbers>
#include <utility>

using kvq::services::GraphPoint;
using kvq::services::GraphSegment;
using kvq::services::SegmentLoop;

namespace kvq::tower {
namespace {

constexpr float kStubHalfWidth = 50.0f;        // mm either side of a member that leaves the regions
constexpr double kCleaningTolerance = 1.0;     // mm, points on straight runs of a region's outline
constexpr double kContainmentTolerance = 1.0;  // mm, the point-in-region test's boundary band
constexpr double kNestedTolerance = 0.1;       // mm, "strictly inside" for nested regions
constexpr float kWindRay = 1000.0f;            // mm, length of the line drawn through a vertex
constexpr double kShieldTolerance = 5.0;       // mm, crossings and the upwind margin
constexpr float kSameAxisSine = 0.001f;        // below this sine the wind runs along x
constexpr float kSmoothBeamTurn = 20.0f;       // degrees, two beams this close run on as one

// A region's vertices, 1-based for the older polygon routines (element 0 unused).
struct OneBasedPolygon {
  std::vector<double> x{0.0}, y{0.0};
  int Count() const { return static_cast<int>(x.size()) - 1; }
};

OneBasedPolygon PolygonOfJoints(const std::vector<std::int32_t>& joints, const std::vector<GraphPoint>& points) {
  OneBasedPolygon polygon;
  for (std::int32_t j : joints) {
    polygon.x.push_back(points[static_cast<std::size_t>(j) - 1].x);
    polygon.y.push_back(points[static_cast<std::size_t>(j) - 1].y);
  }
  return polygon;
}

PlanBox BoxOf(const OneBasedPolygon& polygon) {
  PlanBox box{polygon.x[1], polygon.y[1], polygon.x[1], polygon.y[1]};
  for (int k = 2; k <= polygon.Count(); ++k) {
    box.minX = std::min(box.minX, polygon.x[k]);
    box.maxX = std::max(box.maxX, polygon.x[k]);
    box.minY = std::min(box.minY, polygon.y[k]);
    box.maxY = std::max(box.maxY, polygon.y[k]);
  }
  return box;
}

PlanBox BoxOfPoints(const std::vector<GraphPoint>& points, std::size_t count) {
  if (count == 0) return {};
  PlanBox box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (std::size_t i = 1; i < count; ++i) {
    box.minX = std::min<double>(box.minX, points[i].x);
    box.maxX = std::max<double>(box.maxX, points[i].x);
    box.minY = std::min<double>(box.minY, points[i].y);
    box.maxY = std::max<double>(box.maxY, points[i].y);
  }
  return box;
}

RegionList PackRegions(const std::vector<std::vector<std::int32_t>>& regions) {
  RegionList list{static_cast<std::int32_t>(regions.size())};
  for (const auto& joints : regions) {
    list.push_back(-static_cast<std::int32_t>(joints.size()));
    list.insert(list.end(), joints.begin(), joints.end());
  }
  return list;
}

bool ValidJoint(std::int32_t joint, std::size_t jointCount) {
  return joint >= 1 && static_cast<std::size_t>(joint) <= jointCount;
}

// The regions as the traced loops' point chains, each kept to the joints of the floor.
std::vector<std::vector<std::int32_t>> LoopChains(const std::vector<GraphSegment>& segments,
                                                  const std::vector<SegmentLoop>& loops, std::size_t jointCount) {
  std::vector<std::vector<std::int32_t>> chains;
  for (const SegmentLoop& loop : loops) {
    std::vector<std::int32_t> chain;
    SegmentLoopToNodes(segments, loop, chain);
    std::erase_if(chain, [&](std::int32_t node) { return !ValidJoint(node, jointCount); });
    chains.push_back(std::move(chain));
  }
  return chains;
}

// Whether the point lies strictly inside the polygon (not on its outline within the tolerance).
bool StrictlyInside(double x, double y, const OneBasedPolygon& polygon) {
  return PointPolygonRelationD(x, y, polygon.Count(), polygon.x.data() + 1, polygon.y.data() + 1, kNestedTolerance) == 1;
}

// A thin diamond around the member from a to b: two points 50 mm either side of its middle, each
// joined to both ends. The diamond joins the outline of the part the member leaves, which then
// runs out along the member and back (a member alone makes a region of just its two joints).
void AddStub(std::int32_t a, std::int32_t b, std::vector<GraphPoint>& points, std::vector<GraphSegment>& segments) {
  const GraphPoint pa = points[static_cast<std::size_t>(a) - 1], pb = points[static_cast<std::size_t>(b) - 1];
  const double theta = (LineAngleDeg(pa.x, pa.y, pb.x, pb.y) + 90.0) * std::numbers::pi / 180.0;
  const float mx = (pa.x + pb.x) / 2, my = (pa.y + pb.y) / 2;
  const auto side = [&](double angle) {
    return GraphPoint{mx + kStubHalfWidth * static_cast<float>(std::cos(angle)),
                      my + kStubHalfWidth * static_cast<float>(std::sin(angle))};
  };
  points.push_back(side(theta));
  const auto p1 = static_cast<std::int32_t>(points.size());
  points.push_back(side(theta - std::numbers::pi));
  const auto p2 = static_cast<std::int32_t>(points.size());
  segments.insert(segments.end(), {{a, p1}, {p1, b}, {a, p2}, {p2, b}});
}

// Whether the joint is only a bend in a run of two straight beams: no wall or column there, and the
// first listed beam's direction less the second's, taken in [0, 360), at most 20 degrees. The test
// is one-sided, as the beams are listed.
bool IsSmoothBeamBend(const ModelRelationData& floor, std::int32_t joint) {
  if (!floor.JointWalls(joint).empty() || !floor.JointColumn(joint).empty()) return false;
  const std::vector<std::int32_t> beams = floor.JointBeams(joint);
  if (beams.size() != 2 || floor.BeamArcNo(beams[0]) != 0 || floor.BeamArcNo(beams[1]) != 0) return false;
  const kvqhost::HostJoint& at = floor.joints[static_cast<std::size_t>(joint) - 1];
  const auto direction = [&](std::int32_t beam) {
    const std::int32_t far = floor.BeamJointI(beam) == joint ? floor.BeamJointJ(beam) : floor.BeamJointI(beam);
    if (!ValidJoint(far, floor.joints.size())) return 0.0f;
    const kvqhost::HostJoint& end = floor.joints[static_cast<std::size_t>(far) - 1];
    return LineAngleDeg(static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(end.x),
                        static_cast<float>(end.y));
  };
  float difference = direction(beams[0]) - direction(beams[1]);
  if (difference < 0) difference += 360.0f;
  if (difference >= 360.0f) difference -= 360.0f;
  return difference <= kSmoothBeamTurn;
}

}  // namespace

std::vector<std::vector<std::int32_t>> UnpackRegions(const RegionList& list) {
  std::vector<std::vector<std::int32_t>> regions;
  const int count = list.empty() ? 0 : list[0];
  std::size_t at = 1;
  for (int i = 0; i < count && at < list.size(); ++i) {
    const std::size_t n = list[at] < 0 ? static_cast<std::size_t>(-static_cast<std::int64_t>(list[at])) : 0;
    ++at;
    const std::size_t end = std::min(list.size(), at + n);
    regions.emplace_back(list.begin() + static_cast<std::ptrdiff_t>(at), list.begin() + static_cast<std::ptrdiff_t>(end));
    at = end;
  }
  return regions;
}

std::vector<std::int32_t> RegionJoints(const RegionList& list, int region) {
  const auto regions = UnpackRegions(list);
  if (region < 1 || static_cast<std::size_t>(region) > regions.size()) return {};
  return regions[static_cast<std::size_t>(region) - 1];
}

void MarkJointRegions(const RegionList& list, const std::vector<GraphPoint>& points, int jointCount,
                      std::vector<std::int32_t>& jointRegion) {
  const auto joints = static_cast<std::size_t>(std::max(jointCount, 0));
  jointRegion.assign(joints, 0);
  if (joints == 0) return;
  PlanBuckets buckets(BoxOfPoints(points, joints), joints);
  for (std::size_t j = 0; j < joints; ++j) buckets.Add({points[j].x, points[j].y, points[j].x, points[j].y}, static_cast<std::int32_t>(j));
  const auto regions = UnpackRegions(list);
  for (std::size_t r = 0; r < regions.size(); ++r) {
    const auto number = static_cast<std::int32_t>(r + 1);
    std::vector<std::int32_t> vertices;
    for (std::int32_t j : regions[r])
      if (ValidJoint(j, joints)) vertices.push_back(j);
    for (std::int32_t j : vertices) jointRegion[static_cast<std::size_t>(j) - 1] = number;
    if (vertices.empty()) continue;
    OneBasedPolygon polygon = PolygonOfJoints(vertices, points);
    const int cleaned = geoqudiaopingmianxianshangdianzcx(polygon.x.data(), polygon.y.data(), polygon.Count(), kCleaningTolerance);
    polygon.x.resize(static_cast<std::size_t>(cleaned) + 1);
    polygon.y.resize(static_cast<std::size_t>(cleaned) + 1);
    for (std::int32_t j : buckets.Near(BoxOf(polygon).Grown(kContainmentTolerance))) {
      if (jointRegion[static_cast<std::size_t>(j)] != 0) continue;
      const GraphPoint& p = points[static_cast<std::size_t>(j)];
      int code = 0;
      geonewdaidongdianquanliwaizcx(p.x, p.y, 1, polygon.x.data(), polygon.y.data(), cleaned, kContainmentTolerance, code);
      if (code >= 1) jointRegion[static_cast<std::size_t>(j)] = number;
    }
  }
}

void RemoveNestedRegions(RegionList& list, const std::vector<GraphPoint>& points) {
  auto regions = UnpackRegions(list);
  const std::size_t count = regions.size();
  std::vector<OneBasedPolygon> polygons;
  std::vector<PlanBox> boxes;
  PlanBox area;
  bool any = false;
  for (auto& joints : regions) {
    std::erase_if(joints, [&](std::int32_t j) { return !ValidJoint(j, points.size()); });
    polygons.push_back(PolygonOfJoints(joints, points));
    boxes.push_back(joints.empty() ? PlanBox{} : BoxOf(polygons.back()));
    if (joints.empty()) continue;
    area = any ? PlanBox{std::min(area.minX, boxes.back().minX), std::min(area.minY, boxes.back().minY),
                         std::max(area.maxX, boxes.back().maxX), std::max(area.maxY, boxes.back().maxY)}
               : boxes.back();
    any = true;
  }
  // Candidates for region i: regions whose first vertex lies in i's box, regions whose box holds
  // i's first vertex, and regions without joints. No other region can pass either test.
  PlanBuckets firstVertices(area, count), regionBoxes(area, count);
  std::vector<std::int32_t> empty;
  for (std::size_t r = 0; r < count; ++r) {
    if (regions[r].empty()) {
      empty.push_back(static_cast<std::int32_t>(r));
      continue;
    }
    const double fx = polygons[r].x[1], fy = polygons[r].y[1];
    firstVertices.Add({fx, fy, fx, fy}, static_cast<std::int32_t>(r));
    regionBoxes.Add(boxes[r], static_cast<std::int32_t>(r));
  }
  std::vector<bool> removed(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    if (removed[i]) continue;
    std::vector<std::int32_t> candidates = empty;
    if (!regions[i].empty()) {
      const double fx = polygons[i].x[1], fy = polygons[i].y[1];
      const auto inBox = firstVertices.Near(boxes[i]);
      const auto holding = regionBoxes.Near({fx, fy, fx, fy});
      candidates.insert(candidates.end(), inBox.begin(), inBox.end());
      candidates.insert(candidates.end(), holding.begin(), holding.end());
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (std::int32_t c : candidates) {
      const auto j = static_cast<std::size_t>(c);
      if (j == i || removed[j]) continue;
      if (regions[j].empty() || (!regions[i].empty() && StrictlyInside(polygons[j].x[1], polygons[j].y[1], polygons[i]))) {
        removed[j] = true;
        break;
      }
      if (!regions[i].empty() && StrictlyInside(polygons[i].x[1], polygons[i].y[1], polygons[j])) {
        removed[i] = true;
        break;
      }
    }
  }
  std::vector<std::vector<std::int32_t>> kept;
  for (std::size_t r = 0; r < count; ++r)
    if (!removed[r]) kept.push_back(std::move(regions[r]));
  list = PackRegions(kept);
}

FloorRegions FloorRegionBuilder::ComputeFloorRegions() {
  FloorRegions result;
  std::vector<GraphSegment> segments;
  CollectFloorGraph(result.points, segments);
  const std::size_t jointCount = result.points.size();
  std::vector<SegmentLoop> loops;
  // One region per connected part of the floor's structure: its outline, which holds its inner bays
  // and courtyards. A tower is a connected structure, not a bay between beams.
  TraceClosedPolygons(result.points, segments, kvq::services::kOuterBoundaries, loops, &m_setLoopJoints);
  result.list = PackRegions(LoopChains(segments, loops, jointCount));
  MarkJointRegions(result.list, result.points, static_cast<int>(jointCount), result.jointRegion);

  const ModelRelationData& floor = *Get();
  std::set<std::int32_t> stubbed;
  const auto stubGrid = [&](std::int32_t grid) {
    if (grid < 1 || static_cast<std::size_t>(grid) > floor.grids.size() || stubbed.count(grid)) return;
    const kvqhost::HostGrid& g = floor.grids[static_cast<std::size_t>(grid) - 1];
    if (!ValidJoint(g.jointI, jointCount) || !ValidJoint(g.jointJ, jointCount) || g.jointI == g.jointJ) return;
    if (result.jointRegion[g.jointI - 1] >= 1 && result.jointRegion[g.jointJ - 1] >= 1) return;
    AddStub(g.jointI, g.jointJ, result.points, segments);
    stubbed.insert(grid);
  };
  for (const kvqhost::HostBeam& beam : floor.beams) stubGrid(beam.grid);
  for (const kvqhost::HostWall& wall : floor.walls) stubGrid(wall.grid);

  if (!stubbed.empty()) {
    TraceClosedPolygons(result.points, segments, kvq::services::kOuterBoundaries, loops, nullptr);
    std::vector<std::vector<std::int32_t>> regions;
    for (auto& chain : LoopChains(segments, loops, jointCount)) {
      const bool touchesRegion = std::any_of(chain.begin(), chain.end(),
                                             [&](std::int32_t j) { return result.jointRegion[j - 1] >= 1; });
      if (touchesRegion) regions.push_back(std::move(chain));
    }
    if (!regions.empty()) result.list = PackRegions(regions);
  }
  RemoveNestedRegions(result.list, result.points);
  MarkJointRegions(result.list, result.points, static_cast<int>(jointCount), result.jointRegion);

  const auto inNoRegion = [&](std::int32_t joint) {
    return ValidJoint(joint, jointCount) && result.jointRegion[joint - 1] == 0;
  };
  for (const kvqhost::HostColumn& column : floor.columns) result.uncovered |= inNoRegion(column.joint);
  for (const kvqhost::HostWall& wall : floor.walls) {
    if (wall.grid < 1 || static_cast<std::size_t>(wall.grid) > floor.grids.size()) continue;
    const kvqhost::HostGrid& g = floor.grids[static_cast<std::size_t>(wall.grid) - 1];
    result.uncovered |= inNoRegion(g.jointI) || inNoRegion(g.jointJ);
  }
  return result;
}

void FloorRegionBuilder::WindwardNodes(const std::vector<std::int32_t>& outline, float angleDeg,
                                       std::vector<std::int32_t>& result) {
  result.clear();
  const ModelRelationData& floor = *Get();
  const std::size_t n = outline.size();
  std::vector<GraphPoint> vertex;
  for (std::int32_t joint : outline) {
    if (!ValidJoint(joint, floor.joints.size())) return;
    const kvqhost::HostJoint& j = floor.joints[static_cast<std::size_t>(joint) - 1];
    vertex.push_back({static_cast<float>(j.x), static_cast<float>(j.y)});
  }
  if (n == 0) return;
  vertex.push_back(vertex.front());
  const double c = std::cos(angleDeg * kvq::kPi / 180.0), s = std::sin(angleDeg * kvq::kPi / 180.0);
  const bool alongY = std::fabs(static_cast<float>(s)) > kSameAxisSine;
  const bool windFromBelow = angleDeg < 180.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const GraphPoint& p = vertex[i];
    const float f = alongY ? p.y : p.x;
    const float ray[4] = {p.x, p.y, p.x + kWindRay * static_cast<float>(c), p.y + kWindRay * static_cast<float>(s)};
    bool shielded = false;
    for (std::size_t j = 0; j < n && !shielded; ++j) {
      if (j == i) continue;
      const float edge[4] = {vertex[j].x, vertex[j].y, vertex[j + 1].x, vertex[j + 1].y};
      float x = 0, y = 0;
      std::int32_t rayCode = 0, edgeCode = 0;
      LineLineIntersect(ray, edge, x, y, rayCode, edgeCode, kShieldTolerance);
      if (rayCode == kvq::services::kCrossingParallel || edgeCode == kvq::services::kCrossingOutside) continue;
      const float o = alongY ? y : x;
      shielded = (windFromBelow ? o < f : o > f) && std::fabs(o - f) > kShieldTolerance;
    }
    if (!shielded && !IsSmoothBeamBend(floor, outline[i])) result.push_back(outline[i]);
  }
}

}  // namespace kvq::tower
