// The windward-outline method of the automatic floor wind: the tower's plan outline is the outer
// boundary of the bays of the floor's member graph that lie over the tower's region; for every wind
// direction the outline joints that face the wind on each of the four faces share that face's
// force by the length of face each carries. Joints inside shielding areas carry nothing; with
// analysis parameter 251 the share of a joint on a column goes to the column as a uniform load.
#include "building/ModelRelationData.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/FloorGraph.h"
#include "services/GeometryHelpers.h"
#include "services/LogManager.h"
#include "tower/Tower.h"
#include "wind/FloorWind.h"
#include "wind/WindCodeParameters.h"
#include "wind/WindGeometry.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace kvq::wind {

namespace {

constexpr double kOutlineOverlap = 0.5;
constexpr double kShadeTolerance = 0.1;  // mm
constexpr double kColumnAngleTolerance = 0.001;  // degrees
constexpr int kColumnLoadsParameter = 251;

using kvq::services::GraphPoint;
using FaceLists = std::array<std::vector<int>, 4>;  // joint numbers of faces 0 … 3

// The plan polygon of a chain of graph points.
kvq::tower::Polygon LoopPolygon(const std::vector<GraphPoint>& points, const std::vector<std::int32_t>& chain) {
  kvq::tower::Polygon polygon;
  for (std::int32_t point : chain)
    if (point >= 1 && static_cast<std::size_t>(point) <= points.size())
      polygon.push_back({points[static_cast<std::size_t>(point) - 1].x, points[static_cast<std::size_t>(point) - 1].y});
  return polygon;
}

// The outlines of a tower and how many were found: the tower's plan outline is the outer boundary
// of the bays (closed polygons of the floor graph) that overlap its region by more than half; a
// tower of one bay has that bay's polygon. The outline is kept only when exactly one is found.
struct TowerOutlines {
  std::vector<int> outline;
  int found = 0;
};

TowerOutlines TowerOutline(const std::vector<GraphPoint>& points,
                           const std::vector<kvq::services::GraphSegment>& segments,
                           const kvq::tower::Polygon& region) {
  std::vector<kvq::services::SegmentLoop> faces;
  TraceClosedPolygons(points, segments, kvq::services::kEnclosedFaces, faces, nullptr);
  std::vector<std::vector<std::int32_t>> bays;
  std::set<std::int32_t> baySegments;
  for (const kvq::services::SegmentLoop& face : faces) {
    std::vector<std::int32_t> chain;
    SegmentLoopToNodes(segments, face, chain);
    if (PolygonOverlapRatio(LoopPolygon(points, chain), region) <= kOutlineOverlap) continue;
    bays.push_back(std::move(chain));
    baySegments.insert(face.begin(), face.end());
  }
  if (bays.size() == 1) return {std::vector<int>(bays.front().begin(), bays.front().end()), 1};
  // Several bays: the outer boundary of the segments around them.
  std::vector<kvq::services::GraphSegment> around;
  for (std::int32_t segment : baySegments)
    if (segment >= 1 && static_cast<std::size_t>(segment) <= segments.size())
      around.push_back(segments[static_cast<std::size_t>(segment) - 1]);
  std::vector<kvq::services::SegmentLoop> boundaries;
  if (!around.empty()) TraceClosedPolygons(points, around, kvq::services::kOuterBoundaries, boundaries, nullptr);
  TowerOutlines result;
  result.found = static_cast<int>(boundaries.size());
  if (boundaries.size() != 1) return result;
  std::vector<std::int32_t> chain;
  SegmentLoopToNodes(around, boundaries.front(), chain);
  result.outline.assign(chain.begin(), chain.end());
  return result;
}

// The angle brought into [0, 360), as the windward search takes it.
float FullTurn(double angle) {
  double reduced = angle - 360.0 * std::trunc(angle / 360.0);
  if (reduced < 0) reduced += 360.0;
  return static_cast<float>(reduced);
}

// The outline joints facing the wind on each face of a direction, in ascending order along the face.
FaceLists FacesOf(const std::vector<int>& outline, const std::vector<GraphPoint>& points, double direction) {
  FaceLists faces;
  for (std::size_t j = 0; j < 4; ++j) {
    std::vector<std::int32_t> windward;
    kvq::tower::FloorRegionBuilder::WindwardNodes(outline, FullTurn(direction + 90.0 * j), windward);
    const double beta = Radians(direction + 90.0 * j + 90.0);
    auto along = [&](int joint) {
      const GraphPoint& p = points[static_cast<std::size_t>(joint) - 1];
      return static_cast<float>(p.x * std::cos(beta) + p.y * std::sin(beta));
    };
    faces[j].assign(windward.begin(), windward.end());
    std::stable_sort(faces[j].begin(), faces[j].end(), [&](int a, int b) { return along(a) < along(b); });
  }
  return faces;
}

// The length (mm) a face list spans along its face.
float FaceWidth(const std::vector<int>& face, const std::vector<GraphPoint>& points, double beta) {
  if (face.empty()) return 0;
  const GraphPoint& first = points[static_cast<std::size_t>(face.front()) - 1];
  const GraphPoint& last = points[static_cast<std::size_t>(face.back()) - 1];
  return static_cast<float>(
      std::abs(std::sin(beta) * (last.y - first.y) + std::cos(beta) * (last.x - first.x)));
}

// The joints of the faces of the first direction that lie in or on a shielding area of the floor.
std::set<int> ShieldedJoints(int floor, const FaceLists& faces) {
  std::set<int> shielded;
  const auto& shades = GetTowerData()->m_mapShade;
  const auto found = shades.find(floor);
  if (found == shades.end()) return shielded;
  for (const kvq::tower::Polygon& polygon : found->second) {
    std::vector<double> xs, ys;
    for (const kvq::tower::PlanPoint& p : polygon) {
      xs.push_back(p.x);
      ys.push_back(p.y);
    }
    for (const std::vector<int>& face : faces)
      for (int joint : face) {
        const kvqhost::HostJoint& record = JointRecord(joint);
        if (PointPolygonRelationD(record.x, record.y, static_cast<int>(xs.size()), xs.data(), ys.data(),
                                  kShadeTolerance) != 0)
          shielded.insert(joint);
      }
  }
  return shielded;
}

// Everything the shares of one tower are computed from.
struct OutlineTower {
  const TowerOnFloor& t;
  const std::vector<GraphPoint>& points;
  std::vector<FaceLists> faces;  // per direction
  std::vector<float> widths, depths;
  std::set<int> shielded;
  float storeyHeight = 0;  // mm
  bool columnLoads = false;
};

// The column standing on a joint of the current floor (its number), or 0.
int ColumnAt(int joint) {
  const std::vector<std::int32_t> columns = Get()->JointColumn(joint);
  const bool known = !columns.empty() && columns.front() >= 1 &&
                     static_cast<std::size_t>(columns.front()) <= Get()->columns.size();
  return known ? columns.front() : 0;
}

// Puts a joint's share s·force of a face blowing towards `angle` on the column under it, as a
// uniform load along the column's axes; false (nothing put) when the engineer set the column's
// load of the case or the column has no length.
bool LoadColumn(const OutlineTower& o, int caseId, int joint, int column, double angle, double force) {
  const kvqhost::HostColumn& record = Get()->columns[static_cast<std::size_t>(column) - 1];
  if (o.t.data.UserMemberLoadKeys.contains({caseId, o.t.floor, record.id})) return false;
  const double length = (JointRecord(joint).dz + static_cast<double>(o.storeyHeight) - record.bottom) * 0.001;  // m
  if (!(length > 0)) return false;
  std::map<std::int32_t, MemberLoad>* loads = FloorMemberLoads(o.t.data, caseId, o.t.floor);
  if (loads == nullptr) return false;
  double u = std::cos(Radians(angle)), v = std::sin(Radians(angle));
  if (std::abs(record.angle) >= kColumnAngleTolerance) {
    const double theta = Radians(record.angle);
    const auto turnedU = static_cast<float>(std::cos(theta) * u + std::sin(theta) * v);
    const auto turnedV = static_cast<float>(std::cos(theta) * v - std::sin(theta) * u);
    u = turnedU;
    v = turnedV;
  }
  MemberLoad& load = (*loads)[record.id];
  load[2] += static_cast<float>(force * u / length);
  load[1] += static_cast<float>(force * v / length);
  return true;
}

// Shares the four face forces of direction k (towards angle) among the face joints into case
// caseId; the joints that took a share are added to `loaded` when given.
void ShareFaces(const OutlineTower& o, std::size_t k, double angle, const std::array<double, 4>& forces, int caseId,
                std::set<int>* loaded) {
  std::map<std::int32_t, NodeLoad>* loads = FloorNodeLoads(o.t.data, caseId, o.t.floor);
  for (std::size_t j = 0; j < 4; ++j) {
    // With column loads only the joints under a column share the face, each through its column
    // (looked up once here).
    std::vector<int> face, columns;
    for (int joint : o.faces[k][j]) {
      const int column = o.columnLoads ? ColumnAt(joint) : 0;
      if (o.columnLoads && column == 0) continue;
      face.push_back(joint);
      columns.push_back(column);
    }
    const double width = j % 2 == 0 ? DirectionEntry(o.widths, k) : DirectionEntry(o.depths, k);
    if (!(width > 0)) continue;  // a face of no width carries nothing
    const double a = angle + 90.0 * static_cast<double>(j);
    const double across = Radians(a + 90.0);
    for (std::size_t i = 0; i < face.size(); ++i) {
      const int node = face[i];
      if (o.shielded.contains(node)) continue;
      const int before = face[i == 0 ? 0 : i - 1];
      const int after = i + 1 < face.size() ? face[i + 1] : node;
      const GraphPoint& p = o.points[static_cast<std::size_t>(before) - 1];
      const GraphPoint& c = o.points[static_cast<std::size_t>(node) - 1];
      const GraphPoint& n = o.points[static_cast<std::size_t>(after) - 1];
      const double toBefore = o.shielded.contains(before) ? 1.0 : 0.5;
      const double toAfter = o.shielded.contains(after) ? 1.0 : 0.5;
      const double partX = (c.x - p.x) * toBefore + (n.x - c.x) * toAfter;
      const double partY = (c.y - p.y) * toBefore + (n.y - c.y) * toAfter;
      const double share = (partY * std::sin(across) + partX * std::cos(across)) / width;
      const double force = share * forces[j];
      const int column = columns[i];
      if (column != 0 && LoadColumn(o, caseId, node, column, a, force)) {
        if (loaded != nullptr) loaded->insert(node);
        continue;
      }
      const int id = JointRecord(node).id;
      if (loads == nullptr || NodeOverridden(o.t.data, caseId, o.t.floor, id)) continue;
      NodeLoad& load = (*loads)[id];
      load[0] += static_cast<float>(force * std::cos(Radians(a)));
      load[1] += static_cast<float>(force * std::sin(Radians(a)));
      if (loaded != nullptr) loaded->insert(node);
    }
  }
}

// Building-code type 2: the windward and leeward forces of the eight case groups on the faces of
// the group's direction, with the group's torsion shared by the joints that took a force.
void EightCaseOutline(const OutlineTower& o) {
  const TowerOnFloor& t = o.t;
  const CodeType2Pressure p = CodeType2Pressures(t.data, t.floor, t.tower);
  const double h = o.storeyHeight;
  const double eX = AnalysisFloat(kEccentricityXParameter), eY = AnalysisFloat(kEccentricityYParameter);
  const double b0 = DirectionEntry(o.widths, 0), b2 = DirectionEntry(o.widths, 2);
  for (int q = 0; q < 8; ++q) {
    const auto d = static_cast<std::size_t>(q % 4);
    const bool xForces = q != 2 && q != 3, yForces = q >= 2;
    const double a = xForces ? b0 * p.windwardX * h * 1e-6 : 0.0, b = xForces ? b0 * p.leewardX * h * 1e-6 : 0.0;
    const double c = yForces ? b2 * p.windwardY * h * 1e-6 : 0.0, e = yForces ? b2 * p.leewardY * h * 1e-6 : 0.0;
    const double torsionX = xForces ? b0 * eX * 0.001 * (a - b) : 0.0;
    const double torsionY = yForces ? (c - e) * eY * b2 * 0.001 : 0.0;
    for (int s = 0; s < 3; ++s) {
      const double f = EightCaseFactor(q, s);
      const double torsion = (s == 0 ? 0.0 : s == 1 ? torsionX + torsionY : -(torsionX + torsionY)) * f;
      std::array<double, 4> forces;
      if (q == 2 || q == 3) forces = {c * f, b * f, e * f, a * f};
      else if (q >= 6) forces = {c * f, a * f, e * f, b * f};
      else forces = {a * f, c * f, b * f, e * f};
      const int caseId = EightCaseId(q, s);
      std::set<int> loaded;
      ShareFaces(o, d, t.directions[d], forces, caseId, &loaded);
      if (loaded.empty()) continue;
      std::map<std::int32_t, NodeLoad>* loads = FloorNodeLoads(t.data, caseId, t.floor);
      if (loads == nullptr) continue;
      for (int node : loaded)
        (*loads)[JointRecord(node).id][2] += static_cast<float>(torsion / static_cast<double>(loaded.size()));
    }
  }
}

}  // namespace

bool WindwardOutlineWind(const TowerOnFloor& t) {
  const StructureTowerInfo::STow* stow = StructureTowerInfo::GetSTow(t.floor, t.tower);
  if (stow == nullptr) return false;
  std::vector<GraphPoint> points;
  std::vector<kvq::services::GraphSegment> segments;
  CollectFloorGraph(points, segments);
  const TowerOutlines outlines = TowerOutline(points, segments, stow->vPoly);
  if (outlines.outline.empty()) {
    LogWarning(LoadResString(kStrWindOutlineNotFound).GetString(), t.floor, t.tower, outlines.found);
    return false;
  }
  const std::vector<int>& outline = outlines.outline;

  OutlineTower o{t, points, {}, {}, {}, {}, 0, AnalysisInt(kColumnLoadsParameter) != 0};
  for (float direction : t.directions) {
    o.faces.push_back(FacesOf(outline, points, direction));
    const FaceLists& faces = o.faces.back();
    o.widths.push_back(FaceWidth(faces[0], points, Radians(direction + 90.0)));
    o.depths.push_back(FaceWidth(faces[1], points, Radians(direction + 180.0)));
  }
  if (!o.faces.empty()) o.shielded = ShieldedJoints(t.floor, o.faces.front());
  t.data.TowerWidths[{t.floor, t.tower}] = {DirectionEntry(o.widths, 0), DirectionEntry(o.widths, 2)};
  TallStructureFactors factors = TallStructureWind(t.data, t.floor, t.tower, t.directions, o.widths, o.depths, 0);
  o.storeyHeight = factors.storeyHeight;

  if (t.run.buildingCode == 2) {
    EightCaseOutline(o);
    return true;
  }
  std::vector<std::array<double, 4>> faces;
  if (UsesWindForceLibrary(t.run)) {
    faces = LibraryFaceForces(*t.run.library, factors, o.widths, o.depths, t.directions.size());
  } else {
    faces = AlongWindFaceForces(t.data, t.floor, t.tower, t.directions, o.widths, o.depths, {}, factors,
                                t.deviceFactor);
    LogFaceForces(t.directions, o.widths, faces, nullptr);
  }
  for (std::size_t k = 0; k < t.directions.size(); ++k)
    ShareFaces(o, k, t.directions[k], faces[k], kFirstWindCase + static_cast<int>(k), nullptr);
  if (t.position == 0) RoomWindLoads(t.data, t.floor, factors.betaAcross, factors.mu);
  return true;
}

}  // namespace kvq::wind
