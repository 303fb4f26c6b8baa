// A wall panel with an opening, or an arc panel, meshed as a plane polygon: its four corners in the
// panel's plane less the opening, each loop edge divided at about the mesh size, filled by the
// host's multi-loop slab mesher. Result points on the panel's edges become the panel's edge nodes;
// the opening's corners are found among the result points, or added.
#include "generation/meshing/EdgeGeometry.h"
#include "generation/meshing/PolygonWallParts.h"
#include "generation/meshing/VornMesh.h"
#include "geometry/PolygonClip.h"
#include "geometry/PolygonMesher.h"
#include "model/DataStore.h"
#include "model/PlateStoreAccess.h"
#include "model/Wall.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

using kvq::gen::PlaneXY;
using kvq::model::Axis3f;
using kvq::model::Length;
using kvq::model::operator-;
using SMeshOutJD = CPVornMesh::SMeshOutJD;

namespace {

constexpr float kWallStretchRounding = 0.7001f;
constexpr double kBeyond = 0.001;      // parameter margin of "beyond" and "inside" an edge
constexpr double kOnOutline = 10.0;    // mm
constexpr double kCornerMatch = 50.0;  // mm in u and in v
constexpr PolygonMeshRoom kRoom{8000, 8000, 32000};

// Parameters of the crossing of the lines a → b and c → d along each; false when parallel.
bool CrossLines(const PlaneXY& a, const PlaneXY& b, const PlaneXY& c, const PlaneXY& d, double& s, double& t) {
  const double ru = b.u - a.u, rv = b.v - a.v, qu = d.u - c.u, qv = d.v - c.v;
  const double denominator = ru * qv - rv * qu;
  const double lengths = std::hypot(ru, rv) * std::hypot(qu, qv);
  if (lengths <= 0.0 || std::fabs(denominator) <= 1e-6 * lengths) return false;
  s = ((c.u - a.u) * qv - (c.v - a.v) * qu) / denominator;
  t = ((c.u - a.u) * rv - (c.v - a.v) * ru) / denominator;
  return true;
}

// Inserts into the outline, after each edge's first corner, the points where the lines of the
// opening's two upright edges cross that edge beyond the opening, in their order along the edge.
void InsertOpeningProjections(std::vector<PlaneXY>& outline, const std::array<PlaneXY, 4>& opening) {
  const std::array<std::pair<PlaneXY, PlaneXY>, 2> uprights{{{opening[0], opening[1]}, {opening[3], opening[2]}}};
  for (std::size_t e = outline.size(); e-- > 0;) {
    const PlaneXY a = outline[e], b = outline[(e + 1) % outline.size()];
    std::vector<std::pair<double, PlaneXY>> crossings;
    for (const auto& [c, d] : uprights) {
      double s = 0.0, t = 0.0;
      if (!CrossLines(a, b, c, d, s, t)) continue;
      if ((t < -kBeyond || t > 1.0 + kBeyond) && s > kBeyond && s < 1.0 - kBeyond)
        crossings.push_back({s, {a.u + s * (b.u - a.u), a.v + s * (b.v - a.v)}});
    }
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const auto& p, const auto& q) { return p.first < q.first; });
    for (std::size_t k = 0; k < crossings.size(); ++k)
      outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(e + 1 + k), crossings[k].second);
  }
}

gePolygon2d ToPolygon(const std::vector<PlaneXY>& loop) {
  std::vector<gePoint2d> points;
  for (const PlaneXY& p : loop) points.push_back({p.u, p.v});
  return gePolygon2d(std::move(points));
}

// Each loop edge of length l gets floor(l / size + 0.7001) - 1 evenly spaced points inside it.
std::vector<PlaneXY> DivideLoop(const std::vector<PlaneXY>& loop, float size) {
  std::vector<PlaneXY> divided;
  for (std::size_t k = 0; k < loop.size(); ++k) {
    const PlaneXY a = loop[k], b = loop[(k + 1) % loop.size()];
    divided.push_back(a);
    const int inner =
        static_cast<int>(std::floor(kvq::gen::PlaneDistance(a, b) / static_cast<double>(size) + kWallStretchRounding)) - 1;
    for (int j = 1; j <= inner; ++j) {
      const double t = static_cast<double>(j) / (inner + 1);
      divided.push_back({a.u + t * (b.u - a.u), a.v + t * (b.v - a.v)});
    }
  }
  return divided;
}

}  // namespace

void CPVornMesh::MeshWallPolygon(CPWA& wall) {
  using namespace kvq::model;
  if (!MeshSizeUsable()) return;
  const CPDataSS& store = *m_pData;
  wall.mesh = std::make_shared<CPSup>();
  kvq::gen::PanelNodes panel(*this, wall);

  // The outline: bottom-i, top-i, top-j, bottom-j in the panel's plane.
  const std::array<int32_t, 4> cornerOrder{kBottomI, kTopI, kTopJ, kBottomJ};
  std::array<Point3f, 4> space{};
  for (std::size_t k = 0; k < 4; ++k)
    space[k] = store.GetNodeCoord(wall.corners[static_cast<std::size_t>(cornerOrder[k])]);
  const int32_t centreNode = wall.ArcCentreNode();
  const CPJD* centre = centreNode != 0 ? store.FindNode(centreNode) : nullptr;
  Axis3f x{}, y{}, normal{};
  float deviation = 0.0f;
  wall.LocalAxes(x, y, normal, deviation);
  std::vector<PlaneXY> corners(4);
  if (centreNode != 0) {
    std::array<PlanePoint, 4> plane{};
    wall.PointsToPlane(space, plane);
    for (std::size_t k = 0; k < 4; ++k) corners[k] = {plane[k].s, plane[k].t};
  } else {
    for (std::size_t k = 0; k < 4; ++k) {
      const Point3f d = space[k] - space[0];
      corners[k] = {x[0] * d.x + x[1] * d.y + x[2] * d.z, y[0] * d.x + y[1] * d.y + y[2] * d.z};
    }
  }
  auto toSpace = [&](const PlaneXY& p) {
    if (centreNode != 0) {
      const PlanePoint plane{static_cast<float>(p.u), static_cast<float>(p.v)};
      Point3f out{};
      wall.PlanePointsTo3D(0.0f, 0.0f, std::span<const PlanePoint>(&plane, 1), std::span<Point3f>(&out, 1));
      return out;
    }
    return Point3f{space[0].x + static_cast<float>(p.u) * x[0] + static_cast<float>(p.v) * y[0],
                   space[0].y + static_cast<float>(p.u) * x[1] + static_cast<float>(p.v) * y[1],
                   space[0].z + static_cast<float>(p.u) * x[2] + static_cast<float>(p.v) * y[2]};
  };

  // The loops: the outline less the opening, as one notched loop or the outline and the opening.
  std::vector<std::vector<PlaneXY>> loops{corners};
  const bool hasOpening = wall.HasOpening();
  std::array<PlaneXY, 4> opening{};
  if (hasOpening) {
    double k = 1.0;
    if (centre != nullptr) {
      const float radius = Length(centre->Position() - space[1]);
      if (radius > 0.0f) k = 1.0 + static_cast<double>(wall.offset) / radius;
    }
    const double x0 = corners[1].u - corners[0].u + wall.openingStart * k, x1 = x0 + wall.openingWidth * k;
    const double y0 = wall.openingSill + corners[0].v, y1 = y0 + wall.openingHeight;
    opening = {PlaneXY{x0, y0}, PlaneXY{x0, y1}, PlaneXY{x1, y1}, PlaneXY{x1, y0}};
    InsertOpeningProjections(loops.front(), opening);
    const std::vector<geClip::geRegion2d> rest =
        geClip::PolygonBoolean(geClip::BooleanOp::kDifference, {ToPolygon(loops.front())},
                               {ToPolygon(std::vector<PlaneXY>(opening.begin(), opening.end()))});
    if (rest.size() == 1 && rest.front().holes.empty()) {
      std::vector<PlaneXY> notched;
      for (const gePoint2d& p : rest.front().outer.Points()) notched.push_back({p.x, p.y});
      if (kvq::gen::PlaneSignedArea(notched) > 0) std::reverse(notched.begin(), notched.end());
      loops = {notched};
    } else {
      loops.push_back(std::vector<PlaneXY>(opening.begin(), opening.end()));
    }
  }

  std::vector<int> loopSizes;
  std::vector<double> u, v;
  double boundaryLength = 0.0;
  for (const std::vector<PlaneXY>& loop : loops) {
    const std::vector<PlaneXY> divided = DivideLoop(loop, m_fMeshSize);
    loopSizes.push_back(static_cast<int>(divided.size()));
    for (std::size_t k = 0; k < divided.size(); ++k) {
      u.push_back(divided[k].u);
      v.push_back(divided[k].v);
      boundaryLength += kvq::gen::PlaneDistance(divided[k], divided[(k + 1) % divided.size()]);
    }
  }
  PolygonMesh result;
  if (u.empty() ||
      geoloubanwangge3zcx_c(50000, 50000)
              .Compute(boundaryLength / static_cast<double>(u.size()), loopSizes, u, v, kRoom, result) !=
          PolygonMeshStatus::kDone ||
      result.PointCount() > std::numeric_limits<int16_t>::max()) {
    kvq::gen::WarnPanelNotMeshed(wall);
    return;
  }

  // Result points on the panel's edges are its edge nodes: start side from bottom-i, top from top-i,
  // end side from top-j (measured from bottom-j), bottom from bottom-j (measured from bottom-i).
  struct OutlineEdge {
    int32_t code;
    std::size_t from;
    std::size_t to;
    std::size_t measuredFrom;
    bool alongArc;
  };
  const OutlineEdge edges[] = {{kStartSide, 0, 1, 0, false},
                               {kTopEdge, 1, 2, 1, true},
                               {kEndSide, 2, 3, 3, false},
                               {kBottomEdge, 3, 0, 0, true}};
  std::vector<kvq::model::MeshPoint>& points = wall.mesh->points;
  for (int j = 0; j < result.PointCount(); ++j) {
    const PlaneXY p{result.x[static_cast<std::size_t>(j)], result.y[static_cast<std::size_t>(j)]};
    kvq::model::MeshPoint& point = points.emplace_back();
    point.x = static_cast<float>(p.u);
    point.y = static_cast<float>(p.v);
    for (const OutlineEdge& edge : edges) {
      const PlaneXY a = corners[edge.from], b = corners[edge.to];
      const double du = b.u - a.u, dv = b.v - a.v, length2 = du * du + dv * dv;
      if (!(length2 > 0)) continue;
      const double t = ((p.u - a.u) * du + (p.v - a.v) * dv) / length2;
      const double gap = std::hypot(p.u - (a.u + t * du), p.v - (a.v + t * dv));
      if (gap > kOnOutline || t < -kBeyond || t > 1.0 + kBeyond) continue;
      const bool atStart = t <= kBeyond, atEnd = t >= 1.0 - kBeyond;
      const Point3f at = atStart ? space[edge.from] : atEnd ? space[edge.to] : toSpace(p);
      SMeshOutJD candidate;
      candidate.x = at.x;
      candidate.y = at.y;
      candidate.z = at.z;
      candidate.eType = atStart || atEnd ? JD_CORNER : JD_EDGE;
      std::vector<int32_t> lines;
      wall.EdgeGridLines(edge.code, lines);
      const float distance = EdgeLength(space[edge.measuredFrom], candidate, edge.alongArc ? centre : nullptr);
      const int32_t line = FindEdgeGridLine(*this, space[edge.measuredFrom], distance, lines);
      point.nodeId = panel.Register(candidate, edge.code, line);
    }
  }

  if (hasOpening) {
    // Bottom-left, bottom-right, top-left, top-right, as the record keeps them.
    const std::array<PlaneXY, 4> wanted{opening[0], opening[3], opening[1], opening[2]};
    for (std::size_t c = 0; c < 4; ++c) {
      int32_t found = 0;
      for (std::size_t j = 0; j < points.size() && found == 0; ++j)
        if (std::fabs(points[j].x - wanted[c].u) <= kCornerMatch &&
            std::fabs(points[j].y - wanted[c].v) <= kCornerMatch)
          found = static_cast<int32_t>(j) + 1;
      if (found == 0) {
        const Point3f at = toSpace(wanted[c]);
        SMeshOutJD candidate;
        candidate.x = at.x;
        candidate.y = at.y;
        candidate.z = at.z;
        candidate.eType = JD_CORNER;
        kvq::model::MeshPoint& point = points.emplace_back();
        point.nodeId = AddMeshJD(candidate);
        (*m_mapMeshJD.at(point.nodeId).spWallType)[wall.id] = JD_CORNER;
        point.x = static_cast<float>(wanted[c].u);
        point.y = static_cast<float>(wanted[c].v);
        found = static_cast<int32_t>(points.size());
      }
      wall.mesh->openingCorners[c] = found;
    }
  }

  for (const std::vector<int32_t>& element : result.elements) {
    kvq::model::MeshFace face;
    face.pointCount = static_cast<int16_t>(element.size());
    for (std::size_t k = 0; k < element.size(); ++k) face.points[k] = static_cast<int16_t>(element[k]);
    wall.mesh->faces.push_back(face);
  }
}
