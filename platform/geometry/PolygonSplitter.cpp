// Ear clipping of a simple polygon, then triangles paired into convex quadrilaterals.
#include "geometry/PolygonSplitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

namespace geSplit {

namespace {

struct Outline {
  const std::vector<double>& x;
  const std::vector<double>& y;
  double sense = 1;        // +1 counter-clockwise, -1 clockwise
  double tolerance = 0;    // twice-areas below this are taken as zero

  // Twice the signed area of (a, b, c), positive when it turns the polygon's way.
  double Turn(int a, int b, int c) const {
    const auto i = [](int k) { return static_cast<std::size_t>(k); };
    return sense * ((x[i(b)] - x[i(a)]) * (y[i(c)] - y[i(a)]) - (y[i(b)] - y[i(a)]) * (x[i(c)] - x[i(a)]));
  }
};

double TwiceSignedArea(const std::vector<double>& x, const std::vector<double>& y) {
  double area = 0;
  for (std::size_t i = 0, n = x.size(); i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    area += x[i] * y[j] - x[j] * y[i];
  }
  return area;
}

// Whether p lies inside the triangle (a, b, c), which turns the polygon's way, or on its sides.
bool InTriangle(const Outline& outline, int a, int b, int c, int p) {
  return outline.Turn(a, b, p) >= -outline.tolerance && outline.Turn(b, c, p) >= -outline.tolerance &&
         outline.Turn(c, a, p) >= -outline.tolerance;
}

// Cuts ears off the ring until three vertices are left. False when no ear is found.
bool ClipEars(const Outline& outline, std::vector<int> ring, std::vector<std::array<int, 3>>& triangles) {
  while (ring.size() > 3) {
    const std::size_t n = ring.size();
    bool clipped = false;
    for (std::size_t k = 0; k < n && !clipped; ++k) {
      const int a = ring[(k + n - 1) % n], b = ring[k], c = ring[(k + 1) % n];
      if (outline.Turn(a, b, c) <= outline.tolerance) continue;  // reflex or straight
      bool empty = true;
      for (std::size_t m = 0; m < n && empty; ++m) {
        const int p = ring[m];
        if (p == a || p == b || p == c) continue;
        // A vertex at the same place as a corner (a pinched outline) does not block the ear.
        if (InTriangle(outline, a, b, c, p) &&
            !(outline.x[static_cast<std::size_t>(p)] == outline.x[static_cast<std::size_t>(b)] &&
              outline.y[static_cast<std::size_t>(p)] == outline.y[static_cast<std::size_t>(b)]))
          empty = false;
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
      clipped = true;
    }
    if (!clipped) return false;
  }
  if (outline.Turn(ring[0], ring[1], ring[2]) > outline.tolerance) triangles.push_back({ring[0], ring[1], ring[2]});
  return true;
}

// The quadrilateral of two triangles sharing an edge, when it is strictly convex: the corners in the
// polygon's sense.
bool JoinedQuad(const Outline& outline, const std::array<int, 3>& t, const std::array<int, 3>& u,
                std::array<int, 4>& quad) {
  for (std::size_t i = 0; i < 3; ++i) {
    const int a = t[i], b = t[(i + 1) % 3], opposite = t[(i + 2) % 3];
    for (std::size_t j = 0; j < 3; ++j) {
      if (u[j] != b || u[(j + 1) % 3] != a) continue;  // the shared edge runs the other way in u
      const int far = u[(j + 2) % 3];
      quad = {opposite, a, far, b};
      for (std::size_t k = 0; k < 4; ++k)
        if (outline.Turn(quad[k], quad[(k + 1) % 4], quad[(k + 2) % 4]) <= outline.tolerance) return false;
      return true;
    }
  }
  return false;
}

}  // namespace

SplitStatus SplitPolygon(const std::vector<double>& x, const std::vector<double>& y,
                         std::vector<std::vector<int>>& elements) {
  elements.clear();
  const std::size_t n = x.size();
  if (n < 3 || y.size() != n) return SplitStatus::kBadPolygon;
  const double twiceArea = TwiceSignedArea(x, y);
  double extent = 0;
  for (std::size_t i = 0; i < n; ++i) extent = std::max({extent, std::fabs(x[i] - x[0]), std::fabs(y[i] - y[0])});
  const double tolerance = 1e-9 * extent * extent;
  if (!(std::fabs(twiceArea) > tolerance)) return SplitStatus::kBadPolygon;
  const Outline outline{x, y, twiceArea > 0 ? 1.0 : -1.0, tolerance};

  std::vector<int> ring(n);
  for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<int>(i);
  std::vector<std::array<int, 3>> triangles;
  if (!ClipEars(outline, ring, triangles)) return SplitStatus::kBadPolygon;
  // The pieces must fill the polygon exactly; an outline that crosses itself does not.
  double total = 0;
  for (const auto& t : triangles) total += outline.Turn(t[0], t[1], t[2]);
  if (std::fabs(total - std::fabs(twiceArea)) > 1e-6 * std::fabs(twiceArea)) return SplitStatus::kBadPolygon;

  // Each triangle joins the first later neighbour with which it makes a convex quadrilateral.
  std::map<std::pair<int, int>, std::size_t> edgeOwner;
  for (std::size_t t = 0; t < triangles.size(); ++t)
    for (std::size_t i = 0; i < 3; ++i) edgeOwner[{triangles[t][i], triangles[t][(i + 1) % 3]}] = t;
  std::vector<bool> used(triangles.size(), false);
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    if (used[t]) continue;
    used[t] = true;
    std::size_t best = triangles.size();
    std::array<int, 4> quad{};
    for (std::size_t i = 0; i < 3; ++i) {
      const auto other = edgeOwner.find({triangles[t][(i + 1) % 3], triangles[t][i]});
      if (other == edgeOwner.end() || used[other->second] || other->second >= best) continue;
      std::array<int, 4> candidate{};
      if (JoinedQuad(outline, triangles[t], triangles[other->second], candidate)) {
        best = other->second;
        quad = candidate;
      }
    }
    if (best < triangles.size()) {
      used[best] = true;
      elements.push_back({quad.begin(), quad.end()});
    } else {
      elements.push_back({triangles[t].begin(), triangles[t].end()});
    }
  }
  return SplitStatus::kDone;
}

}  // namespace geSplit
