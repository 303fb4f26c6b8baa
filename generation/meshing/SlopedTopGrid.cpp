#include "generation/meshing/SlopedTopGrid.h"

#include "model/DataStore.h"
#include "model/Wall.h"
#include "services/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

using kvq::services::GraphPoint;
using kvq::services::GraphSegment;
using kvq::services::SegmentLoop;

namespace kvq::gen {

namespace {

// The gap is tested per axis, not as a straight distance: an end 70 mm off in both u and v still
// ties, though it is about 99 mm away.
constexpr float kTieDistance = 71.0f;       // mm in u and v: a line end meets a point
constexpr float kSameCrossing = 51.0f;      // mm in u and v: a crossing at a point adds none
constexpr float kOpeningMargin = 80.0f;     // mm inside the opening: points and faces removed
constexpr double kCrossingTolerance = 1.0;  // mm

// Gives the loop in Build an object to refer to when the wall has no edge entry, so that both
// branches of its conditional are references and no map is copied.
const CPVornMesh::WallEdges& NoEdges() {
  static const CPVornMesh::WallEdges none;
  return none;
}

struct GridLine {
  GraphPoint first;
  GraphPoint second;
  std::vector<int32_t> points;  // 1-based point numbers lying on it
};

class SlopedTopGrid {
 public:
  SlopedTopGrid(const CPVornMesh& mesher, CPWA& wall, const std::vector<SlopedTopLine>& rows,
                const std::vector<SlopedTopLine>& columns, const SlopedTopOpening& opening)
      : mesher_(mesher), wall_(wall), opening_(opening) {
    bottomI_ = mesher.m_pData->GetNodeCoord(wall.corners[kvq::model::kBottomI]);
    // The lines are copied with empty point lists because Build adds the opening's sides to the
    // same lists.
    for (const SlopedTopLine& line : rows) rows_.push_back({line.first, line.second, {}});
    for (const SlopedTopLine& line : columns) columns_.push_back({line.first, line.second, {}});
  }

  // Appends to both lists together, which keeps their indices equal, and returns the new size as
  // the 1-based number. A number of 0 marks a point that is no mesher node.
  int32_t AddPoint(float u, float v, int32_t number) {
    points_.push_back({u, v});
    kvq::model::MeshPoint& point = wall_.mesh->points.emplace_back();
    point.nodeId = number;
    point.x = u;
    point.y = v;
    return static_cast<int32_t>(points_.size());
  }

  // The first point within the tie distance of (u, v); with an opening, a later point no farther in
  // both u and v replaces it. 0 for none.
  int32_t TiedPoint(float u, float v) const {
    auto gap = [&](std::size_t p) { return std::pair{std::fabs(points_[p].x - u), std::fabs(points_[p].y - v)}; };
    std::size_t found = points_.size();
    for (std::size_t p = 0; p < points_.size() && found == points_.size(); ++p)
      if (gap(p).first <= kTieDistance && gap(p).second <= kTieDistance) found = p;
    if (found == points_.size()) return 0;
    // The first later point that qualifies ends the search, even if a nearer one follows. Equal
    // gaps qualify, so an opening corner lying exactly on an edge node wins over that node.
    if (opening_.present)
      for (std::size_t p = found + 1; p < points_.size(); ++p)
        if (gap(p).first <= gap(found).first && gap(p).second <= gap(found).second) {
          found = p;
          break;
        }
    return static_cast<int32_t>(found) + 1;
  }

  // The bounds are strict, so points on the opening's rim stay. For an opening from 1000 to 1900,
  // u must lie between 1080 and 1820.
  bool InsideOpening(float u, float v) const {
    return opening_.start + kOpeningMargin < u && u < opening_.end - kOpeningMargin &&
           opening_.sill + kOpeningMargin < v && v < opening_.head - kOpeningMargin;
  }

  bool Removed(const GraphPoint& p) const {
    if (!opening_.present) return false;
    const bool withinWidth = opening_.start + kOpeningMargin < p.x && p.x < opening_.end - kOpeningMargin;
    const bool withinHeight = opening_.sill + kOpeningMargin < p.y && p.y < opening_.head - kOpeningMargin;
    // Nodes on a wall edge that the opening reaches fail the plain test: with the sill at 0, a
    // node at v = 0 is not above 0 + 80. Each touched side therefore has its own band.
    return (withinWidth && withinHeight) || (opening_.touchesBottom && p.y < 1.0f && withinWidth) ||
           (opening_.touchesStart && p.x <= kOpeningMargin && withinHeight) ||
           (opening_.touchesEnd && opening_.length - p.x <= kOpeningMargin && withinHeight);
  }

  void Build() {
    wall_.mesh = std::make_shared<CPSup>();
    std::vector<GraphSegment> segments;
    std::map<int32_t, int32_t> pointOf;  // mesher number → point number
    const auto* edges = mesher_.m_mapWallJD.Find(wall_.id);
    for (const auto& [code, edge] : edges != nullptr ? *edges : NoEdges()) {
      // Starts at 0 for each edge, so no segment joins the last node of one edge to the first of
      // the next. A corner node shared by two edges gets a single point through the map.
      int32_t previous = 0;
      for (int32_t number : edge.vJD) {
        auto at = pointOf.find(number);
        if (at == pointOf.end()) {
          const CPVornMesh::SMeshOutJD& node = mesher_.m_mapMeshJD.at(number);
          at = pointOf
                   .emplace(number,
                            AddPoint(std::hypot(node.x - bottomI_.x, node.y - bottomI_.y), node.z - bottomI_.z, number))
                   .first;
        }
        if (previous != 0) segments.push_back({previous, at->second});
        previous = at->second;
      }
    }
    if (opening_.present) {
      if (!opening_.touchesBottom) Row(opening_.start, opening_.sill, opening_.end, opening_.sill);
      if (!opening_.touchesStart) Column(opening_.start, opening_.sill, opening_.start, opening_.head);
      if (!opening_.touchesEnd) Column(opening_.end, opening_.sill, opening_.end, opening_.head);
      Row(opening_.start, opening_.head, opening_.end, opening_.head);
      // The corners must exist before line ends are tied below. A corner on a touched side gets no
      // point here, so a line ending there can only tie to a point already near it.
      if (!opening_.touchesBottom && !opening_.touchesStart) AddPoint(opening_.start, opening_.sill, 0);
      if (!opening_.touchesBottom && !opening_.touchesEnd) AddPoint(opening_.end, opening_.sill, 0);
      if (!opening_.touchesStart) AddPoint(opening_.start, opening_.head, 0);
      if (!opening_.touchesEnd) AddPoint(opening_.end, opening_.head, 0);
    }
    // Ends are tied before any crossing is added, so they meet only edge nodes and opening
    // corners. An end that meets none adds nothing, and its line then begins or stops at a
    // crossing.
    for (std::vector<GridLine>* lines : {&rows_, &columns_})
      for (GridLine& line : *lines)
        for (const GraphPoint& end : {line.first, line.second})
          if (const int32_t p = TiedPoint(end.x, end.y); p != 0) line.points.push_back(p);
    for (GridLine& row : rows_)
      for (GridLine& column : columns_) {
        const float a[4] = {row.first.x, row.first.y, row.second.x, row.second.y};
        const float b[4] = {column.first.x, column.first.y, column.second.x, column.second.y};
        float u = 0.0f, v = 0.0f;
        int32_t codeA = 0, codeB = 0;
        LineLineIntersect(a, b, u, v, codeA, codeB, kCrossingTolerance);
        if (codeA <= kvq::services::kCrossingOutside || codeB <= kvq::services::kCrossingOutside) continue;
        // A crossing this near an existing point enters neither line's list; a line holds that
        // point only if one of its ends tied to it.
        if (std::any_of(points_.begin(), points_.end(), [&](const GraphPoint& p) {
              return std::fabs(p.x - u) <= kSameCrossing && std::fabs(p.y - v) <= kSameCrossing;
            }))
          continue;
        const int32_t point = AddPoint(u, v, 0);
        row.points.push_back(point);
        column.points.push_back(point);
      }
    for (std::vector<GridLine>* lines : {&rows_, &columns_})
      for (GridLine& line : *lines) {
        auto distance = [&](int32_t p) {
          return std::hypot(points_[static_cast<std::size_t>(p - 1)].x - line.first.x,
                            points_[static_cast<std::size_t>(p - 1)].y - line.first.y);
        };
        // The lists hold tied ends first and crossings in loop order. A column with points at 0,
        // 3000, 2000 and 1000 mm from its first end is sorted to 0, 1000, 2000, 3000 and gives
        // three segments.
        std::stable_sort(line.points.begin(), line.points.end(),
                         [&](int32_t p, int32_t q) { return distance(p) < distance(q); });
        // Both ends of a short line can tie to the same point, which would otherwise give a
        // segment from a point to itself.
        for (std::size_t k = 1; k < line.points.size(); ++k)
          if (line.points[k - 1] != line.points[k]) segments.push_back({line.points[k - 1], line.points[k]});
      }
    MakeFaces(segments);
    RemoveOpening();
  }

  // The grid's closed loops of three or four points are the elements.
  void MakeFaces(const std::vector<GraphSegment>& segments) {
    // The key ignores direction, so 3 to 7 and 7 to 3 count once, as when a grid line runs along a
    // wall edge.
    std::set<std::pair<int32_t, int32_t>> seen;
    std::vector<GraphSegment> unique;
    for (const GraphSegment& s : segments)
      if (seen.insert({std::min(s.a, s.b), std::max(s.a, s.b)}).second) unique.push_back(s);
    std::vector<SegmentLoop> loops;
    TraceClosedPolygons(points_, unique, kvq::services::kEnclosedFaces, loops, nullptr);
    for (const SegmentLoop& loop : loops) {
      std::vector<int32_t> chain;
      SegmentLoopToNodes(unique, loop, chain);
      // A loop of five or more points makes no face, so its area stays without an element.
      if (chain.size() < 3 || chain.size() > 4) continue;
      kvq::model::MeshFace face;
      face.pointCount = static_cast<int16_t>(chain.size());
      for (std::size_t k = 0; k < chain.size(); ++k) face.points[k] = static_cast<int16_t>(chain[k]);
      wall_.mesh->faces.push_back(face);
    }
  }

  // Points inside the opening (and on the edges it reaches) go, with every face that uses one or
  // whose centre lies inside it; the rest are renumbered.
  void RemoveOpening() {
    if (!opening_.present) return;
    CPSup& mesh = *wall_.mesh;
    // Maps old numbers to new ones, with 0 for a removed point: if the third of five points goes,
    // the entries are 1, 2, 0, 3, 4.
    std::vector<int16_t> renumbered(mesh.points.size(), 0);
    std::vector<kvq::model::MeshPoint> kept;
    for (std::size_t p = 0; p < mesh.points.size(); ++p)
      if (!Removed(points_[p])) {
        kept.push_back(mesh.points[p]);
        renumbered[p] = static_cast<int16_t>(kept.size());
      }
    std::vector<kvq::model::MeshFace> faces;
    for (kvq::model::MeshFace face : mesh.faces) {
      // The centre is taken midway between the first and third points, and read before renumbering
      // because the working list keeps the old numbers. This test catches a face that spans the
      // opening with all its corners on the rim.
      const auto& first = points_[static_cast<std::size_t>(face.points[0] - 1)];
      const auto& third = points_[static_cast<std::size_t>(face.points[2] - 1)];
      if (InsideOpening((first.x + third.x) / 2.0f, (first.y + third.y) / 2.0f)) continue;
      bool usesRemoved = false;
      for (int k = 0; k < face.pointCount; ++k) {
        int16_t& point = face.points[static_cast<std::size_t>(k)];
        point = renumbered[static_cast<std::size_t>(point - 1)];
        usesRemoved = usesRemoved || point == 0;
      }
      if (!usesRemoved) faces.push_back(face);
    }
    mesh.points = std::move(kept);
    mesh.faces = std::move(faces);
  }

  void Row(float u1, float v1, float u2, float v2) { rows_.push_back({{u1, v1}, {u2, v2}, {}}); }
  void Column(float u1, float v1, float u2, float v2) { columns_.push_back({{u1, v1}, {u2, v2}, {}}); }

  const CPVornMesh& mesher_;
  CPWA& wall_;
  SlopedTopOpening opening_;
  Point3f bottomI_;
  std::vector<GridLine> rows_, columns_;
  std::vector<GraphPoint> points_;
};

}  // namespace

void BuildSlopedTopGrid(const CPVornMesh& mesher, CPWA& wall, std::vector<SlopedTopLine> rows,
                        std::vector<SlopedTopLine> columns, const SlopedTopOpening& opening) {
  // The builder holds references to the mesher and the wall, so it lives only for this call; the
  // result stays in the wall's mesh.
  SlopedTopGrid(mesher, wall, rows, columns, opening).Build();
}

}  // namespace kvq::gen
