#include "geometry/PolygonMesher.h"
#include "geometry/GeTol.h"

#include "geometry/PlaneTriangulation.h"
#include "geometry/SectionMesher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace {

using geMesh::DirectedEdgeTable;
using geMesh::InsideLoops;
using geMesh::PlanePoint;
using geMesh::PlaneTriangulation;
using geMesh::SegmentDistance;

// Inner points keep at least this share of the target size from the boundary.
constexpr double kBoundaryClearance = 0.5;
// Two triangles make a quadrilateral when every corner angle lies within this many degrees of 90.
constexpr double kQuadAngleSpread = 45.0;
// A grid over the bounding box this many times the room is refused without being looked at.
constexpr double kGridBeyondRoom = 16.0;

double LoopArea(const std::vector<PlanePoint>& points, const std::vector<int>& loop) {
  double sum = 0;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const PlanePoint& a = points[static_cast<std::size_t>(loop[i])];
    const PlanePoint& b = points[static_cast<std::size_t>(loop[(i + 1) % loop.size()])];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;
}

// The points of a regular grid over the region's bounding box, spaced as near the target size as a
// whole number of spaces allows, that lie inside and clear of the boundary. False when the grid
// alone is far beyond the room (the region could not take its points).
bool InnerGridPoints(double size, const std::vector<PlanePoint>& points, const std::vector<std::vector<int>>& loops,
                     int room, std::vector<PlanePoint>& inner) {
  double minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
  for (const PlanePoint& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const double columns = std::max(1.0, std::round((maxX - minX) / size));
  const double rows = std::max(1.0, std::round((maxY - minY) / size));
  if ((columns - 1) * (rows - 1) > kGridBeyondRoom * room) return false;  // bounded before the loops run
  const double stepX = (maxX - minX) / columns, stepY = (maxY - minY) / rows;
  for (int j = 1; j < static_cast<int>(rows); ++j)
    for (int i = 1; i < static_cast<int>(columns); ++i) {
      const PlanePoint p{minX + i * stepX, minY + j * stepY};
      if (!InsideLoops(p, points, loops)) continue;
      bool clear = true;
      for (const std::vector<int>& loop : loops)
        for (std::size_t k = 0; k < loop.size() && clear; ++k)
          clear = SegmentDistance(p, points[static_cast<std::size_t>(loop[k])],
                                  points[static_cast<std::size_t>(loop[(k + 1) % loop.size()])]) >=
                  kBoundaryClearance * size;
      if (clear) inner.push_back(p);
    }
  return true;
}

// The largest departure from a right angle over the corners of the counter-clockwise quadrilateral,
// in degrees; 180 when it is not strictly convex.
double QuadAngleSpread(const std::array<PlanePoint, 4>& q) {
  double spread = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const PlanePoint &a = q[(i + 3) % 4], &b = q[i], &c = q[(i + 1) % 4];
    const double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
    const double cross = vx * uy - vy * ux;
    if (cross <= 0) return 180.0;
    const double angle = std::atan2(cross, ux * vx + uy * vy) * 180.0 / xAngle::PI;
    spread = std::max(spread, std::fabs(angle - 90.0));
  }
  return spread;
}

// Pairs neighbouring triangles into quadrilaterals, the squarest pairs first; the rest stay
// triangles. Elements come in the order of their first triangle, their points numbered from 1.
void AppendQuadElements(const PlaneTriangulation& triangulation, std::vector<std::vector<int32_t>>& elements) {
  const std::vector<std::array<int, 3>> triangles = triangulation.Triangles();
  DirectedEdgeTable owner;
  for (std::size_t t = 0; t < triangles.size(); ++t)
    for (std::size_t s = 0; s < 3; ++s) owner.Set(triangles[t][s], triangles[t][(s + 1) % 3], static_cast<int>(t));
  const std::vector<PlanePoint>& points = triangulation.Points();
  // (spread, first triangle, second triangle, the quadrilateral from the first triangle's side)
  std::vector<std::tuple<double, int, int, std::array<int, 4>>> pairs;
  for (std::size_t t = 0; t < triangles.size(); ++t)
    for (std::size_t s = 0; s < 3; ++s) {
      const int a = triangles[t][s], b = triangles[t][(s + 1) % 3], c = triangles[t][(s + 2) % 3];
      const int other = owner.Find(b, a);
      if (other < 0 || other <= static_cast<int>(t) || triangulation.IsLoopEdge(a, b)) continue;
      int d = -1;
      for (int v : triangles[static_cast<std::size_t>(other)])
        if (v != a && v != b) d = v;
      const std::array<int, 4> quad{a, d, b, c};
      std::array<PlanePoint, 4> corners;
      for (std::size_t k = 0; k < 4; ++k) corners[k] = points[static_cast<std::size_t>(quad[k])];
      const double spread = QuadAngleSpread(corners);
      if (spread <= kQuadAngleSpread) pairs.emplace_back(spread, static_cast<int>(t), other, quad);
    }
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const auto& p, const auto& q) { return std::get<0>(p) < std::get<0>(q); });
  std::vector<int> partner(triangles.size(), -1);
  std::vector<std::array<int, 4>> quadOf(triangles.size());  // by the quadrilateral's first triangle
  for (const auto& [spread, t, u, quad] : pairs) {
    if (partner[static_cast<std::size_t>(t)] >= 0 || partner[static_cast<std::size_t>(u)] >= 0) continue;
    partner[static_cast<std::size_t>(t)] = u;
    partner[static_cast<std::size_t>(u)] = t;
    quadOf[static_cast<std::size_t>(t)] = quad;
  }
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    const int u = partner[t];
    if (u < 0) {
      elements.push_back({triangles[t][0] + 1, triangles[t][1] + 1, triangles[t][2] + 1});
    } else if (u > static_cast<int>(t)) {
      const std::array<int, 4>& quad = quadOf[t];
      elements.push_back({quad[0] + 1, quad[1] + 1, quad[2] + 1, quad[3] + 1});
    }
  }
}

bool FitsRoom(const PolygonMesh& mesh, const PolygonMeshRoom& room) {
  std::size_t entries = 0;
  for (const auto& element : mesh.elements) entries += element.size();
  return mesh.PointCount() <= room.points && static_cast<int>(mesh.elements.size()) <= room.elements &&
         entries <= static_cast<std::size_t>(room.elementEntries);
}

}  // namespace

PolygonMeshStatus MeshPlaneLoops(double targetSize, const std::vector<int>& loopSizes, const std::vector<double>& x,
                                 const std::vector<double>& y, const PolygonMeshRoom& room, PolygonMesh& mesh) {
  mesh = PolygonMesh{};
  std::size_t total = 0;
  for (int size : loopSizes) {
    if (size < 3) return PolygonMeshStatus::kBadBoundary;
    total += static_cast<std::size_t>(size);
  }
  if (loopSizes.empty() || x.size() < total || y.size() < total) return PolygonMeshStatus::kBadBoundary;
  if (static_cast<int>(total) > room.points) return PolygonMeshStatus::kTooLarge;
  // Worked relative to the first point, so that large coordinates keep their precision.
  std::vector<PlanePoint> points;
  points.reserve(total);
  for (std::size_t i = 0; i < total; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return PolygonMeshStatus::kBadBoundary;
    points.push_back({x[i] - x[0], y[i] - y[0]});
  }
  std::vector<std::vector<int>> loops;
  for (int size : loopSizes) {
    const int first = loops.empty() ? 0 : loops.back().back() + 1;
    std::vector<int>& loop = loops.emplace_back();
    for (int k = 0; k < size; ++k) loop.push_back(first + k);
  }
  // Internally the outline runs counter-clockwise and the holes clockwise.
  for (std::size_t k = 0; k < loops.size(); ++k) {
    std::vector<int>& loop = loops[k];
    if (std::fabs(LoopArea(points, loop)) <= 1e-9) return PolygonMeshStatus::kBadBoundary;
    if ((LoopArea(points, loop) > 0) != (k == 0)) std::reverse(loop.begin(), loop.end());
  }
  PlaneTriangulation triangulation;
  if (!triangulation.Build(points, loops)) return PolygonMeshStatus::kBadBoundary;
  double size = targetSize;
  if (!(size > 0) || !std::isfinite(size))
    for (const std::vector<int>& loop : loops)
      for (std::size_t k = 0; k < loop.size(); ++k)
        size = std::max(size, std::hypot(points[static_cast<std::size_t>(loop[(k + 1) % loop.size()])].x -
                                             points[static_cast<std::size_t>(loop[k])].x,
                                         points[static_cast<std::size_t>(loop[(k + 1) % loop.size()])].y -
                                             points[static_cast<std::size_t>(loop[k])].y));
  std::vector<PlanePoint> inner;
  if (!InnerGridPoints(size, points, loops, room.points, inner) || static_cast<int>(total + inner.size()) > room.points)
    return PolygonMeshStatus::kTooLarge;
  for (const PlanePoint& p : inner) triangulation.Insert(p);

  const std::size_t pointCount = triangulation.Points().size();
  mesh.x.reserve(pointCount);
  mesh.y.reserve(pointCount);
  mesh.z.reserve(pointCount);
  mesh.origin.reserve(pointCount);
  for (const PlanePoint& p : triangulation.Points()) {
    mesh.x.push_back(p.x + x[0]);
    mesh.y.push_back(p.y + y[0]);
    mesh.z.push_back(0.0);
    const int number = static_cast<int>(mesh.origin.size()) + 1;
    mesh.origin.push_back(number <= static_cast<int>(total) ? number : 0);
  }
  AppendQuadElements(triangulation, mesh.elements);
  if (!FitsRoom(mesh, room)) {
    mesh = PolygonMesh{};
    return PolygonMeshStatus::kTooLarge;
  }
  return PolygonMeshStatus::kDone;
}

PolygonMeshRoom SlabMeshRoom(int boundaryPoints) {
  const int side = std::max(0, boundaryPoints) / 4 + 10;
  const int c = std::max(side * side, 1500);
  return {2 * c, c, 4 * c};
}

PolygonMeshStatus geoloubanwanggezcx_c::Compute(double targetSize, const std::vector<double>& x,
                                                const std::vector<double>& y, const PolygonMeshRoom& room,
                                                PolygonMesh& mesh) const {
  return MeshPlaneLoops(targetSize, {static_cast<int>(std::min(x.size(), y.size()))}, x, y, room, mesh);
}

PolygonMeshStatus geoloubanwangge3zcx_c::Compute(double targetSize, const std::vector<int>& loopSizes,
                                                 const std::vector<double>& x, const std::vector<double>& y,
                                                 const PolygonMeshRoom& room, PolygonMesh& mesh) const {
  (void)pointCapacity_;
  (void)entryCapacity_;
  return MeshPlaneLoops(targetSize, loopSizes, x, y, room, mesh);
}

PolygonMeshStatus geoloubanwangge4zcx_c::Compute(double targetSize, const std::vector<double>& x,
                                                 const std::vector<double>& y, const std::vector<double>& z,
                                                 const PolygonMeshRoom& room, PolygonMesh& mesh) const {
  (void)pointCapacity_;
  (void)entryCapacity_;
  mesh = PolygonMesh{};
  const std::size_t n = std::min({x.size(), y.size(), z.size()});
  if (n < 3) return PolygonMeshStatus::kBadBoundary;
  // The best-fit plane: the loop's Newell normal through its mean point.
  std::array<double, 3> centre{}, normal{};
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    normal[0] += (y[i] - y[j]) * (z[i] + z[j]);
    normal[1] += (z[i] - z[j]) * (x[i] + x[j]);
    normal[2] += (x[i] - x[j]) * (y[i] + y[j]);
    centre[0] += x[i] / static_cast<double>(n);
    centre[1] += y[i] / static_cast<double>(n);
    centre[2] += z[i] / static_cast<double>(n);
  }
  const double length = std::hypot(normal[0], normal[1], normal[2]);
  if (!(length > 0)) return PolygonMeshStatus::kBadBoundary;
  for (double& c : normal) c /= length;
  // In-plane axes: u along the global axis least aligned with the normal, v = normal × u.
  std::array<double, 3> u{};
  const std::size_t least = std::fabs(normal[0]) <= std::fabs(normal[1]) && std::fabs(normal[0]) <= std::fabs(normal[2])
                                ? 0
                                : (std::fabs(normal[1]) <= std::fabs(normal[2]) ? 1 : 2);
  u[least] = 1.0;
  const double along = u[0] * normal[0] + u[1] * normal[1] + u[2] * normal[2];
  for (std::size_t k = 0; k < 3; ++k) u[k] -= along * normal[k];
  const double uLength = std::hypot(u[0], u[1], u[2]);
  for (double& c : u) c /= uLength;
  const std::array<double, 3> v{normal[1] * u[2] - normal[2] * u[1], normal[2] * u[0] - normal[0] * u[2],
                                normal[0] * u[1] - normal[1] * u[0]};
  std::vector<double> pu, pv, offset;
  for (std::size_t i = 0; i < n; ++i) {
    const std::array<double, 3> d{x[i] - centre[0], y[i] - centre[1], z[i] - centre[2]};
    pu.push_back(d[0] * u[0] + d[1] * u[1] + d[2] * u[2]);
    pv.push_back(d[0] * v[0] + d[1] * v[1] + d[2] * v[2]);
    offset.push_back(d[0] * normal[0] + d[1] * normal[1] + d[2] * normal[2]);
  }
  PolygonMesh plane;
  const PolygonMeshStatus status = MeshPlaneLoops(targetSize, {static_cast<int>(n)}, pu, pv, room, plane);
  if (status != PolygonMeshStatus::kDone) return status;
  mesh = plane;
  for (int i = 0; i < plane.PointCount(); ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (plane.origin[k] != 0) {
      const std::size_t b = static_cast<std::size_t>(plane.origin[k] - 1);
      mesh.x[k] = x[b];
      mesh.y[k] = y[b];
      mesh.z[k] = z[b];
      continue;
    }
    // An inner point lies off the plane by the boundary's offsets, weighted by inverse square distance.
    double weights = 0, sum = 0;
    for (std::size_t b = 0; b < n; ++b) {
      const double d2 = (pu[b] - plane.x[k]) * (pu[b] - plane.x[k]) + (pv[b] - plane.y[k]) * (pv[b] - plane.y[k]);
      weights += 1.0 / d2;
      sum += offset[b] / d2;
    }
    const double w = sum / weights;
    for (std::size_t c = 0; c < 3; ++c) {
      const double value = centre[c] + plane.x[k] * u[c] + plane.y[k] * v[c] + w * normal[c];
      (c == 0 ? mesh.x : c == 1 ? mesh.y : mesh.z)[k] = value;
    }
  }
  return PolygonMeshStatus::kDone;
}
