#include "geometry/PlaneTriangulation.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace geMesh {

namespace {

// Distances below this share of the region's extent count as zero.
constexpr double kRelativeTolerance = 1e-9;

double Cross(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double Length(const PlanePoint& a, const PlanePoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Positive when d lies inside the circle through the counter-clockwise triangle (a, b, c).
double InCircle(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c, const PlanePoint& d) {
  const double ax = a.x - d.x, ay = a.y - d.y, bx = b.x - d.x, by = b.y - d.y, cx = c.x - d.x, cy = c.y - d.y;
  return (ax * ax + ay * ay) * (bx * cy - cx * by) - (bx * bx + by * by) * (ax * cy - cx * ay) +
         (cx * cx + cy * cy) * (ax * by - bx * ay);
}

// True when segments p1-p2 (of length lp) and q1-q2 (of length lq) cross at a point inside both.
bool ProperlyCross(const PlanePoint& p1, const PlanePoint& p2, double lp, const PlanePoint& q1, const PlanePoint& q2,
                   double lq, double tolerance) {
  if (lp <= 0 || lq <= 0) return false;
  const double d1 = Cross(p1, p2, q1) / lp, d2 = Cross(p1, p2, q2) / lp;
  const double d3 = Cross(q1, q2, p1) / lq, d4 = Cross(q1, q2, p2) / lq;
  return ((d1 > tolerance && d2 < -tolerance) || (d1 < -tolerance && d2 > tolerance)) &&
         ((d3 > tolerance && d4 < -tolerance) || (d3 < -tolerance && d4 > tolerance));
}

// True when p lies more than margin outside the box of segment a-b along x or y. Then it lies more
// than margin from the segment, and SegmentDistance says so to within a few units in the last place.
bool OutsideSegmentBox(const PlanePoint& p, const PlanePoint& a, const PlanePoint& b, double margin) {
  return p.x < std::min(a.x, b.x) - margin || p.x > std::max(a.x, b.x) + margin ||
         p.y < std::min(a.y, b.y) - margin || p.y > std::max(a.y, b.y) + margin;
}

}  // namespace

// Distance of p from the segment a-b.
double SegmentDistance(const PlanePoint& p, const PlanePoint& a, const PlanePoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Inside the loops by the crossing rule (a hole's inside is outside the region).
bool InsideLoops(const PlanePoint& p, const std::vector<PlanePoint>& points,
                 const std::vector<std::vector<int>>& loops) {
  bool inside = false;
  for (const std::vector<int>& loop : loops)
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
      const PlanePoint& a = points[static_cast<std::size_t>(loop[i])];
      const PlanePoint& b = points[static_cast<std::size_t>(loop[j])];
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
  return inside;
}

double PlaneTriangulation::Orient(int a, int b, int c) const {
  return Cross(points_[static_cast<std::size_t>(a)], points_[static_cast<std::size_t>(b)],
               points_[static_cast<std::size_t>(c)]);
}

bool PlaneTriangulation::Build(const std::vector<PlanePoint>& points, const std::vector<std::vector<int>>& loops) {
  *this = PlaneTriangulation{};
  points_ = points;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    minX = i == 0 ? points[i].x : std::min(minX, points[i].x);
    maxX = i == 0 ? points[i].x : std::max(maxX, points[i].x);
    minY = i == 0 ? points[i].y : std::min(minY, points[i].y);
    maxY = i == 0 ? points[i].y : std::max(maxY, points[i].y);
  }
  scale_ = std::max(1.0, std::hypot(maxX - minX, maxY - minY));
  for (const std::vector<int>& loop : loops)
    for (std::size_t i = 0; i < loop.size(); ++i) fixed_.push_back(Key(loop[i], loop[(i + 1) % loop.size()]));
  std::sort(fixed_.begin(), fixed_.end());
  fixed_.erase(std::unique(fixed_.begin(), fixed_.end()), fixed_.end());
  for (const auto& [a, b] : fixed_)
    fixedLength_.push_back(Length(points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)]));
  // A point well outside an edge's box is not on it: the box spares most pairs the distance.
  const double touching = kRelativeTolerance * scale_;
  for (std::size_t i = 0; i < points.size(); ++i)
    for (const auto& [a, b] : fixed_)
      if (static_cast<int>(i) != a && static_cast<int>(i) != b &&
          !OutsideSegmentBox(points[i], points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)],
                             2 * touching) &&
          SegmentDistance(points[i], points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)]) <=
              touching) {
        *this = PlaneTriangulation{};
        return false;  // a point on another loop edge: the loops touch
      }
  for (const auto& [a, b] : fixed_)
    if (CrossesLoopEdges(a, b, {})) {
      *this = PlaneTriangulation{};
      return false;
    }
  const std::vector<int> ring = BridgedRing(loops);
  if (ring.empty() || !EarClip(ring)) {
    *this = PlaneTriangulation{};
    return false;
  }
  Legalize(edgeOwner_.SortedEdges());
  return true;
}

bool PlaneTriangulation::CrossesLoopEdges(int a, int b, const std::vector<std::pair<int, int>>& extra) const {
  const double tolerance = kRelativeTolerance * scale_;
  const PlanePoint& pa = points_[static_cast<std::size_t>(a)];
  const PlanePoint& pb = points_[static_cast<std::size_t>(b)];
  const double length = Length(pa, pb);
  auto crosses = [&](int c, int d, double cdLength) {
    if (c == a || c == b || d == a || d == b) return false;
    return ProperlyCross(pa, pb, length, points_[static_cast<std::size_t>(c)], points_[static_cast<std::size_t>(d)],
                         cdLength, tolerance);
  };
  for (std::size_t k = 0; k < fixed_.size(); ++k)
    if (crosses(fixed_[k].first, fixed_[k].second, fixedLength_[k])) return true;
  for (const auto& [c, d] : extra)
    if (crosses(c, d, Length(points_[static_cast<std::size_t>(c)], points_[static_cast<std::size_t>(d)]))) return true;
  return false;
}

// One ring of the outline with every hole joined in by a bridge from its nearest visible point: the
// outline's point, the hole's loop from the bridge's end round to it, back over the bridge.
std::vector<int> PlaneTriangulation::BridgedRing(const std::vector<std::vector<int>>& loops) const {
  std::vector<int> ring = loops.front();
  std::vector<std::pair<int, int>> bridges;
  const double tolerance = kRelativeTolerance * scale_;
  for (std::size_t h = 1; h < loops.size(); ++h) {
    const std::vector<int>& hole = loops[h];
    std::vector<std::tuple<double, std::size_t, std::size_t>> candidates;
    for (std::size_t r = 0; r < ring.size(); ++r)
      for (std::size_t k = 0; k < hole.size(); ++k)
        candidates.emplace_back(
            Length(points_[static_cast<std::size_t>(ring[r])], points_[static_cast<std::size_t>(hole[k])]), r, k);
    std::sort(candidates.begin(), candidates.end());
    bool joined = false;
    for (const auto& [distance, r, k] : candidates) {
      const int a = ring[r], b = hole[k];
      const PlanePoint& pa = points_[static_cast<std::size_t>(a)];
      const PlanePoint& pb = points_[static_cast<std::size_t>(b)];
      if (CrossesLoopEdges(a, b, bridges)) continue;
      bool throughPoint = false;
      for (std::size_t i = 0; i < points_.size() && !throughPoint; ++i)
        throughPoint =
            static_cast<int>(i) != a && static_cast<int>(i) != b && SegmentDistance(points_[i], pa, pb) <= tolerance;
      if (throughPoint || !InsideLoops({(pa.x + pb.x) / 2, (pa.y + pb.y) / 2}, points_, loops)) continue;
      std::vector<int> joinedRing(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(r) + 1);
      for (std::size_t step = 0; step <= hole.size(); ++step) joinedRing.push_back(hole[(k + step) % hole.size()]);
      joinedRing.insert(joinedRing.end(), ring.begin() + static_cast<std::ptrdiff_t>(r), ring.end());
      ring = std::move(joinedRing);
      bridges.emplace_back(a, b);
      joined = true;
      break;
    }
    if (!joined) return {};
  }
  return ring;
}

// Ear clipping of a counter-clockwise ring whose points may repeat (the bridges' ends).
bool PlaneTriangulation::EarClip(std::vector<int> ring) {
  const double areaTolerance = kRelativeTolerance * scale_ * scale_;
  std::size_t at = 0, failures = 0;
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    const int a = ring[(at + n - 1) % n], b = ring[at % n], c = ring[(at + 1) % n];
    bool ear = Orient(a, b, c) > areaTolerance;
    for (std::size_t k = 0; ear && k < n; ++k) {
      const int p = ring[k];
      if (p == a || p == b || p == c) continue;
      ear = !(Orient(a, b, p) >= -areaTolerance && Orient(b, c, p) >= -areaTolerance &&
              Orient(c, a, p) >= -areaTolerance);
    }
    if (ear) {
      AddTriangle(a, b, c);
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at % n));
      failures = 0;
      if (at >= ring.size()) at = 0;
    } else {
      if (++failures > n) return false;
      at = (at + 1) % n;
    }
  }
  if (Orient(ring[0], ring[1], ring[2]) <= areaTolerance) return false;
  AddTriangle(ring[0], ring[1], ring[2]);
  return true;
}

void PlaneTriangulation::AddTriangle(int a, int b, int c) {
  const int t = static_cast<int>(triangles_.size());
  triangles_.push_back({a, b, c});
  alive_.push_back(true);
  edgeOwner_.Set(a, b, t);
  edgeOwner_.Set(b, c, t);
  edgeOwner_.Set(c, a, t);
}

void PlaneTriangulation::RemoveTriangle(int t) {
  const auto& [a, b, c] = triangles_[static_cast<std::size_t>(t)];
  edgeOwner_.Erase(a, b);
  edgeOwner_.Erase(b, c);
  edgeOwner_.Erase(c, a);
  alive_[static_cast<std::size_t>(t)] = false;
}

int PlaneTriangulation::Owner(int a, int b) const { return edgeOwner_.Find(a, b); }

std::vector<std::array<int, 3>> PlaneTriangulation::Triangles() const {
  std::vector<std::array<int, 3>> live;
  live.reserve(triangles_.size());
  for (std::size_t t = 0; t < triangles_.size(); ++t)
    if (alive_[t]) live.push_back(triangles_[t]);
  return live;
}

void PlaneTriangulation::Legalize(std::vector<std::pair<int, int>> edges) {
  const double areaTolerance = kRelativeTolerance * scale_ * scale_;
  const double circleTolerance = kRelativeTolerance * std::pow(scale_, 4);
  // Lawson's flips end; the bound only guards against rounding that makes two flips undo each other.
  std::size_t budget = 64 * (triangles_.size() + 16) * (triangles_.size() + 16);
  while (!edges.empty() && budget-- > 0) {
    const auto [a, b] = edges.back();
    edges.pop_back();
    if (IsLoopEdge(a, b)) continue;
    const int t = Owner(a, b), u = Owner(b, a);
    if (t < 0 || u < 0) continue;
    auto apex = [this](int triangle, int p, int q) {
      for (int v : triangles_[static_cast<std::size_t>(triangle)])
        if (v != p && v != q) return v;
      return -1;
    };
    const int c = apex(t, a, b), d = apex(u, a, b);
    const PlanePoint &pa = points_[static_cast<std::size_t>(a)], &pb = points_[static_cast<std::size_t>(b)],
                     &pc = points_[static_cast<std::size_t>(c)], &pd = points_[static_cast<std::size_t>(d)];
    if (InCircle(pa, pb, pc, pd) <= circleTolerance) continue;
    if (Orient(a, d, c) <= areaTolerance || Orient(d, b, c) <= areaTolerance) continue;
    RemoveTriangle(t);
    RemoveTriangle(u);
    AddTriangle(a, d, c);
    AddTriangle(d, b, c);
    edges.insert(edges.end(), {{a, d}, {d, b}, {b, c}, {c, a}});
  }
}

int PlaneTriangulation::Locate(int p) const {
  const double tolerance = kRelativeTolerance * scale_;
  auto outsideSide = [&](int t) {
    const auto& [a, b, c] = triangles_[static_cast<std::size_t>(t)];
    const std::array<std::pair<int, int>, 3> sides{{{a, b}, {b, c}, {c, a}}};
    for (const auto& [i, j] : sides) {
      const double length = Length(points_[static_cast<std::size_t>(i)], points_[static_cast<std::size_t>(j)]);
      if (Orient(i, j, p) / length < -tolerance) return std::pair{i, j};
    }
    return std::pair{-1, -1};
  };
  // A walk towards the point from the newest triangle; where it leaves the region or runs long, a
  // search through all triangles in their order.
  int t = static_cast<int>(triangles_.size()) - 1;
  while (t >= 0 && !alive_[static_cast<std::size_t>(t)]) --t;
  for (std::size_t steps = 0; t >= 0 && steps < triangles_.size(); ++steps) {
    const auto [i, j] = outsideSide(t);
    if (i < 0) return t;
    t = Owner(j, i);
  }
  for (std::size_t k = 0; k < triangles_.size(); ++k)
    if (alive_[k] && outsideSide(static_cast<int>(k)).first < 0) return static_cast<int>(k);
  return -1;
}

bool PlaneTriangulation::Insert(const PlanePoint& point) {
  const double tolerance = kRelativeTolerance * scale_;
  points_.push_back(point);
  const int p = static_cast<int>(points_.size()) - 1;
  const int t = Locate(p);
  if (t < 0) {
    points_.pop_back();
    return false;
  }
  const auto [a, b, c] = triangles_[static_cast<std::size_t>(t)];
  const std::array<std::pair<int, int>, 3> sides{{{a, b}, {b, c}, {c, a}}};
  std::size_t onSide = 3;
  for (std::size_t s = 0; s < 3 && onSide == 3; ++s) {
    const auto [i, j] = sides[s];
    const double length = Length(points_[static_cast<std::size_t>(i)], points_[static_cast<std::size_t>(j)]);
    if (Orient(i, j, p) / length <= tolerance) onSide = s;
  }
  if (onSide == 3) {
    RemoveTriangle(t);
    AddTriangle(a, b, p);
    AddTriangle(b, c, p);
    AddTriangle(c, a, p);
    Legalize({{a, b}, {b, c}, {c, a}});
    return true;
  }
  const auto [i, j] = sides[onSide];
  const int k = a + b + c - i - j;
  const int u = Owner(j, i);
  if (IsLoopEdge(i, j) || u < 0) {
    points_.pop_back();
    return false;
  }
  int d = -1;
  for (int w : triangles_[static_cast<std::size_t>(u)])
    if (w != i && w != j) d = w;
  RemoveTriangle(t);
  RemoveTriangle(u);
  AddTriangle(i, p, k);
  AddTriangle(p, j, k);
  AddTriangle(j, p, d);
  AddTriangle(p, i, d);
  Legalize({{k, i}, {j, k}, {d, j}, {i, d}});
  return true;
}

}  // namespace geMesh
