#include "geometry/SectionMesher.h"
#include "geometry/GeTol.h"

#include <cmath>

namespace {

bool WithinLimits(int nodes, int elements, int entries) {
  return nodes <= SectionMeshLimits::kNodes && elements <= SectionMeshLimits::kElements &&
         entries <= SectionMeshLimits::kElementEntries;
}

struct Outline {
  int count;
  const double* x;
  const double* y;
  int Wrap(int i) const { return ((i % count) + count) % count; }
  double Cross(int a, int b, int c) const { return (x[b] - x[a]) * (y[c] - y[b]) - (y[b] - y[a]) * (x[c] - x[b]); }
  double Distance(int a, int b) const { return std::hypot(x[b] - x[a], y[b] - y[a]); }
  // A turn at point i: the sine of the angle between the incoming and outgoing sides.
  bool IsCorner(int i) const {
    int a = Wrap(i - 1), c = Wrap(i + 1);
    double lengths = Distance(a, i) * Distance(i, c);
    return lengths > 0 && std::fabs(Cross(a, i, c)) / lengths > 1e-6;
  }
};

double SignedArea(const Outline& o) {
  double sum = 0;
  for (int i = 0; i < o.count; ++i) {
    int j = o.Wrap(i + 1);
    sum += o.x[i] * o.y[j] - o.x[j] * o.y[i];
  }
  return sum * 0.5;
}

// Arc-length fractions of the points of a side, given as outline indexes from its first corner.
std::vector<double> Fractions(const Outline& o, const std::vector<int>& side) {
  std::vector<double> f(side.size(), 0.0);
  for (std::size_t k = 1; k < side.size(); ++k) f[k] = f[k - 1] + o.Distance(side[k - 1], side[k]);
  for (double& v : f) v = f.back() > 0 ? v / f.back() : 0;
  return f;
}

// The structured grid of a four-sided outline whose opposite sides hold as many points: inner
// nodes by the transfinite (Coons) interpolation of the four sides.
SectionMeshStatus MeshGrid(const Outline& o, const int corner[4], int n0, int n1, bool clockwise, SectionMesh& mesh) {
  int nodes = o.count + (n0 - 1) * (n1 - 1);
  if (!WithinLimits(nodes, n0 * n1, 4 * n0 * n1)) return SectionMeshStatus::kTooLarge;
  std::vector<int> bottom, top, left, right;
  for (int i = 0; i <= n0; ++i) {
    bottom.push_back(o.Wrap(corner[0] + i));
    top.push_back(o.Wrap(corner[3] - i));
  }
  for (int j = 0; j <= n1; ++j) {
    left.push_back(o.Wrap(corner[0] - j));
    right.push_back(o.Wrap(corner[1] + j));
  }
  std::vector<double> fb = Fractions(o, bottom), ft = Fractions(o, top), fl = Fractions(o, left),
                      fr = Fractions(o, right);
  for (int i = 0; i < o.count; ++i) {
    mesh.x.push_back(o.x[i]);
    mesh.y.push_back(o.y[i]);
    mesh.outlinePoint.push_back(i + 1);
  }
  auto nodeAt = [&](int i, int j) -> int32_t {
    if (j == 0) return bottom[i] + 1;
    if (j == n1) return top[i] + 1;
    if (i == 0) return left[j] + 1;
    if (i == n0) return right[j] + 1;
    return o.count + (j - 1) * (n0 - 1) + i;
  };
  for (int j = 1; j < n1; ++j) {
    for (int i = 1; i < n0; ++i) {
      double u = 0.5 * (fb[i] + ft[i]), v = 0.5 * (fl[j] + fr[j]);
      auto coons = [&](const double* c) {
        return (1 - v) * c[bottom[i]] + v * c[top[i]] + (1 - u) * c[left[j]] + u * c[right[j]] -
               ((1 - u) * (1 - v) * c[bottom[0]] + u * (1 - v) * c[bottom[n0]] + (1 - u) * v * c[top[0]] +
                u * v * c[top[n0]]);
      };
      mesh.x.push_back(coons(o.x));
      mesh.y.push_back(coons(o.y));
      mesh.outlinePoint.push_back(0);
    }
  }
  for (int j = 0; j < n1; ++j)
    for (int i = 0; i < n0; ++i) {
      std::vector<int32_t> quad{nodeAt(i, j), nodeAt(i + 1, j), nodeAt(i + 1, j + 1), nodeAt(i, j + 1)};
      if (clockwise) quad = {quad[3], quad[2], quad[1], quad[0]};
      mesh.elements.push_back(std::move(quad));
    }
  return SectionMeshStatus::kDone;
}

bool InTriangle(const Outline& o, int a, int b, int c, int p) {
  // Inside or on the boundary of the counter-clockwise triangle (a, b, c).
  constexpr double kEps = 1e-9;
  return o.Cross(a, b, p) >= -kEps && o.Cross(b, c, p) >= -kEps && o.Cross(c, a, p) >= -kEps;
}

// Ear clipping of the outline in counter-clockwise order; no inner nodes.
SectionMeshStatus MeshTriangles(const Outline& o, bool clockwise, SectionMesh& mesh) {
  if (!WithinLimits(o.count, o.count - 2, 3 * (o.count - 2))) return SectionMeshStatus::kTooLarge;
  std::vector<int> ring;
  for (int k = 0; k < o.count; ++k) ring.push_back(clockwise ? o.count - 1 - k : k);
  std::vector<std::vector<int32_t>> triangles;
  std::size_t at = 0;
  std::size_t failures = 0;
  while (ring.size() > 3) {
    std::size_t n = ring.size();
    int a = ring[(at + n - 1) % n], b = ring[at % n], c = ring[(at + 1) % n];
    bool ear = o.Cross(a, b, c) > 1e-9 * (o.Distance(a, b) * o.Distance(b, c));
    for (std::size_t k = 0; ear && k < n; ++k) {
      int p = ring[k];
      if (p != a && p != b && p != c && InTriangle(o, a, b, c, p)) ear = false;
    }
    if (ear) {
      triangles.push_back({a + 1, b + 1, c + 1});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at % n));
      failures = 0;
      if (at >= ring.size()) at = 0;
    } else {
      if (++failures > n) return SectionMeshStatus::kBadOutline;
      at = (at + 1) % n;
    }
  }
  if (o.Cross(ring[0], ring[1], ring[2]) > 0) triangles.push_back({ring[0] + 1, ring[1] + 1, ring[2] + 1});
  for (int i = 0; i < o.count; ++i) {
    mesh.x.push_back(o.x[i]);
    mesh.y.push_back(o.y[i]);
    mesh.outlinePoint.push_back(i + 1);
  }
  mesh.elements = std::move(triangles);
  return SectionMeshStatus::kDone;
}

}  // namespace

SectionMeshStatus geoloubanwanggezcx_c::Mesh(double, int count, const double* x, const double* y,
                                             SectionMesh& mesh) const {
  (void)nodeCapacity_;
  (void)entryCapacity_;
  mesh = SectionMesh{};
  if (count < 3 || x == nullptr || y == nullptr) return SectionMeshStatus::kBadOutline;
  if (count > SectionMeshLimits::kNodes) return SectionMeshStatus::kTooLarge;
  Outline o{count, x, y};
  for (int i = 0; i < count; ++i)
    if (o.Distance(i, o.Wrap(i + 1)) <= 1e-9) return SectionMeshStatus::kBadOutline;
  double area = SignedArea(o);
  if (std::fabs(area) <= 1e-9) return SectionMeshStatus::kBadOutline;
  bool clockwise = area < 0;
  std::vector<int> corners;
  for (int i = 0; i < count; ++i)
    if (o.IsCorner(i)) corners.push_back(i);
  SectionMeshStatus status = SectionMeshStatus::kBadOutline;
  if (corners.size() == 4) {
    int c[4] = {corners[0], corners[1], corners[2], corners[3]};
    int n[4];
    for (int k = 0; k < 4; ++k) n[k] = o.Wrap(c[(k + 1) % 4] - c[k]);
    if (n[0] == n[2] && n[1] == n[3])
      status = MeshGrid(o, c, n[0], n[1], clockwise, mesh);
    else
      status = MeshTriangles(o, clockwise, mesh);
  } else {
    status = MeshTriangles(o, clockwise, mesh);
  }
  if (status != SectionMeshStatus::kDone) mesh = SectionMesh{};
  return status;
}

SectionMeshStatus Yuanzhuwghf(double s, double r, std::vector<CircleMeshElement>& elements) {
  elements.clear();
  if (!(s > 0) || !(r > 0) || !std::isfinite(s) || !std::isfinite(r)) return SectionMeshStatus::kBadOutline;
  double rings = std::floor(r / s + 0.5), sectors = 4.0 * std::ceil(2.0 * xAngle::PI * r / s / 4.0);
  if (rings < 1) rings = 1;
  if (sectors < 8) sectors = 8;
  // Bounded before the counts are taken as integers.
  if (rings * sectors > SectionMeshLimits::kElements) return SectionMeshStatus::kTooLarge;
  int nr = static_cast<int>(rings), ns = static_cast<int>(sectors);
  if (!WithinLimits(1 + ns * nr, ns * nr, 3 * ns + 4 * ns * (nr - 1))) return SectionMeshStatus::kTooLarge;
  auto point = [&](int ring, int sector, double& px, double& py) {
    double radius = r * ring / nr, angle = 2.0 * xAngle::PI * (sector % ns) / ns;
    px = radius * std::cos(angle);
    py = radius * std::sin(angle);
  };
  for (int k = 0; k < ns; ++k) {
    CircleMeshElement e;
    e.x = {0.0, 0.0, 0.0};
    e.y = {0.0, 0.0, 0.0};
    point(1, k, e.x[1], e.y[1]);
    point(1, k + 1, e.x[2], e.y[2]);
    elements.push_back(std::move(e));
  }
  for (int m = 1; m < nr; ++m)
    for (int k = 0; k < ns; ++k) {
      CircleMeshElement e;
      e.x.resize(4);
      e.y.resize(4);
      point(m, k, e.x[0], e.y[0]);
      point(m + 1, k, e.x[1], e.y[1]);
      point(m + 1, k + 1, e.x[2], e.y[2]);
      point(m, k + 1, e.x[3], e.y[3]);
      elements.push_back(std::move(e));
    }
  return SectionMeshStatus::kDone;
}
