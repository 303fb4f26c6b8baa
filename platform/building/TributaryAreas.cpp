#include "building/TributaryAreas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kvqhost {

namespace {

// A place in a side's own frame: s along the side from its start, t across it, positive inward.
struct SideFrame {
  PlanPoint origin;
  double ux = 0, uy = 0;  // along the side
  double length = 0;

  double S(const PlanPoint& p) const { return (p.x - origin.x) * ux + (p.y - origin.y) * uy; }
  double T(const PlanPoint& p) const { return (p.y - origin.y) * ux - (p.x - origin.x) * uy; }
  PlanPoint At(double s) const { return {origin.x + s * ux, origin.y + s * uy}; }
};

SideFrame FrameOf(const std::vector<PlanPoint>& polygon, std::size_t k) {
  const PlanPoint& a = polygon[k];
  const PlanPoint& b = polygon[(k + 1) % polygon.size()];
  SideFrame frame;
  frame.origin = a;
  frame.length = std::hypot(b.x - a.x, b.y - a.y);
  if (frame.length > 0) {
    frame.ux = (b.x - a.x) / frame.length;
    frame.uy = (b.y - a.y) / frame.length;
  }
  return frame;
}

double Size(const std::vector<PlanPoint>& polygon) {
  double size = 0;
  for (std::size_t k = 0; k < polygon.size(); ++k) size = std::max(size, FrameOf(polygon, k).length);
  return size;
}

// The part of a convex polygon where a·x + b·y <= c, into kept (emptied first, so that one buffer
// serves every cut of a room).
void Clip(const std::vector<PlanPoint>& polygon, double a, double b, double c, std::vector<PlanPoint>& kept) {
  kept.clear();
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const PlanPoint& p = polygon[k];
    const PlanPoint& q = polygon[(k + 1) % polygon.size()];
    const double fp = a * p.x + b * p.y - c;
    const double fq = a * q.x + b * q.y - c;
    if (fp <= 0) kept.push_back(p);
    if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
      const double f = fp / (fp - fq);
      kept.push_back({p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)});
    }
  }
}

// The extent of a convex polygon along (ax, ay) on the line of points p with (mx, my)·p = level:
// the largest value of (ax, ay)·p there minus the smallest (0 when the line misses it).
double Chord(const std::vector<PlanPoint>& polygon, double mx, double my, double level, double ax, double ay) {
  double low = 0, high = 0;
  bool any = false;
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const PlanPoint& p = polygon[k];
    const PlanPoint& q = polygon[(k + 1) % polygon.size()];
    const double fp = mx * p.x + my * p.y - level;
    const double fq = mx * q.x + my * q.y - level;
    if ((fp > 0 && fq > 0) || (fp < 0 && fq < 0)) continue;
    const double f = fp == fq ? 0.0 : fp / (fp - fq);
    for (const double g : {f, fp == fq ? 1.0 : f}) {
      const double value = ax * (p.x + g * (q.x - p.x)) + ay * (p.y + g * (q.y - p.y));
      low = any ? std::min(low, value) : value;
      high = any ? std::max(high, value) : value;
      any = true;
    }
  }
  return any ? high - low : 0.0;
}

// Sorted places along a side, clamped to it, with the ends; places closer than tolerance merged.
std::vector<double> Breakpoints(std::vector<double> places, double length, double tolerance) {
  places.push_back(0);
  places.push_back(length);
  for (double& s : places) s = std::clamp(s, 0.0, length);
  std::sort(places.begin(), places.end());
  std::vector<double> merged;
  for (double s : places)
    if (merged.empty() || s - merged.back() > tolerance) merged.push_back(s);
  merged.back() = length;
  return merged;
}

// The depth of a convex region that rests on a side, at place s along it (0 where it has none).
double DepthAt(const std::vector<PlanPoint>& region, const SideFrame& frame, double s) {
  const double level = frame.ux * frame.origin.x + frame.uy * frame.origin.y + s;
  return Chord(region, frame.ux, frame.uy, level, -frame.uy, frame.ux);
}

}  // namespace

double ProfileArea(const WidthProfile& profile) {
  double area = 0;
  for (std::size_t k = 1; k < profile.size(); ++k)
    area += (profile[k].s - profile[k - 1].s) * (profile[k].width + profile[k - 1].width) / 2;
  return area;
}

WidthProfile ProfilePiece(const WidthProfile& profile, double from, double to) {
  // The width just after s (fromRight) or just before it: a profile may jump where two parts meet.
  auto widthAt = [&profile](double s, bool fromRight) {
    for (std::size_t k = 1; k < profile.size(); ++k) {
      if (fromRight ? s >= profile[k].s : s > profile[k].s) continue;
      const double span = profile[k].s - profile[k - 1].s;
      const double f = span > 0 ? (s - profile[k - 1].s) / span : 0.0;
      return profile[k - 1].width + f * (profile[k].width - profile[k - 1].width);
    }
    return profile.empty() ? 0.0 : profile.back().width;
  };
  WidthProfile piece;
  piece.reserve(profile.size() + 2);
  piece.push_back({0, widthAt(from, true)});
  for (const WidthPoint& p : profile)
    if (p.s > from && p.s < to) piece.push_back({p.s - from, p.width});
  piece.push_back({to - from, widthAt(to, false)});
  return piece;
}

WidthProfile SimplifiedProfile(const WidthProfile& profile) {
  WidthProfile kept;
  kept.reserve(profile.size());
  double scale = 0;
  for (const WidthPoint& p : profile) scale = std::max({scale, std::fabs(p.width), p.s});
  const double tolerance = 1e-9 * std::max(scale, 1.0);
  for (std::size_t k = 0; k < profile.size(); ++k) {
    if (!kept.empty() && k + 1 < profile.size()) {
      const WidthPoint& a = kept.back();
      const WidthPoint& b = profile[k + 1];
      const double span = b.s - a.s;
      const double onLine = span > 0 ? a.width + (profile[k].s - a.s) / span * (b.width - a.width) : a.width;
      if (std::fabs(onLine - profile[k].width) <= tolerance) continue;
    }
    kept.push_back(profile[k]);
  }
  return kept;
}

double SignedArea(const std::vector<PlanPoint>& polygon) {
  double twice = 0;
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const PlanPoint& a = polygon[k];
    const PlanPoint& b = polygon[(k + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

bool IsStrictlyConvex(const std::vector<PlanPoint>& polygon) {
  if (polygon.size() < 3) return false;
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const SideFrame in = FrameOf(polygon, k);
    const SideFrame out = FrameOf(polygon, (k + 1) % polygon.size());
    if (in.length <= 0 || out.length <= 0) return false;
    if (in.ux * out.uy - in.uy * out.ux <= 1e-9) return false;
  }
  return true;
}

std::optional<std::vector<WidthProfile>> TwoWayProfiles(const std::vector<PlanPoint>& polygon) {
  if (!IsStrictlyConvex(polygon)) return std::nullopt;
  const double tolerance = 1e-9 * Size(polygon);
  std::vector<WidthProfile> profiles;
  std::vector<PlanPoint> region, clipped;
  std::vector<double> places;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const SideFrame side = FrameOf(polygon, i);
    // Inward distance to side k: n_k · p - c_k, n_k the side's inward normal.
    region.assign(polygon.begin(), polygon.end());
    for (std::size_t j = 0; j < polygon.size() && !region.empty(); ++j) {
      if (j == i) continue;
      const SideFrame other = FrameOf(polygon, j);
      const double nix = -side.uy, niy = side.ux, njx = -other.uy, njy = other.ux;
      const double ci = nix * side.origin.x + niy * side.origin.y;
      const double cj = njx * other.origin.x + njy * other.origin.y;
      Clip(region, nix - njx, niy - njy, ci - cj, clipped);
      region.swap(clipped);
    }
    places.clear();
    for (const PlanPoint& p : region) places.push_back(side.S(p));
    WidthProfile profile;
    for (double s : Breakpoints(places, side.length, tolerance))
      profile.push_back({s, region.size() < 3 ? 0.0 : DepthAt(region, side, s)});
    profiles.push_back(SimplifiedProfile(profile));
  }
  return profiles;
}

namespace {

double Cross(const PlanPoint& o, const PlanPoint& a, const PlanPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The polygon without corners where it runs straight on (or doubles back), nor repeated points.
std::vector<PlanPoint> WithoutStraightCorners(std::vector<PlanPoint> polygon, double tolerance) {
  bool changed = true;
  while (changed && polygon.size() >= 3) {
    changed = false;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
      const PlanPoint& prev = polygon[(k + polygon.size() - 1) % polygon.size()];
      const PlanPoint& next = polygon[(k + 1) % polygon.size()];
      const double in = std::hypot(polygon[k].x - prev.x, polygon[k].y - prev.y);
      const double out = std::hypot(next.x - polygon[k].x, next.y - polygon[k].y);
      if (in > tolerance && out > tolerance && std::fabs(Cross(prev, polygon[k], next)) > tolerance * (in + out))
        continue;
      polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(k));
      changed = true;
      break;
    }
  }
  return polygon;
}

// Cuts a counter-clockwise polygon into convex parts: from a re-entrant corner, on along the side
// that arrives there until the cut meets the outline. Empty when a cut finds no way through.
bool CutIntoConvexParts(const std::vector<PlanPoint>& polygon, double tolerance, int depth,
                        std::vector<std::vector<PlanPoint>>& parts) {
  const std::size_t n = polygon.size();
  if (n < 3 || depth > 64) return false;
  std::size_t reflex = n;
  for (std::size_t k = 0; k < n && reflex == n; ++k)
    if (Cross(polygon[(k + n - 1) % n], polygon[k], polygon[(k + 1) % n]) < 0) reflex = k;
  if (reflex == n) {
    parts.push_back(polygon);
    return true;
  }
  const PlanPoint& from = polygon[(reflex + n - 1) % n];
  const PlanPoint& corner = polygon[reflex];
  const double dx = corner.x - from.x, dy = corner.y - from.y;
  double nearest = -1;
  std::size_t hitSide = n;
  PlanPoint hit;
  for (std::size_t m = 0; m < n; ++m) {
    if (m == reflex || (m + 1) % n == reflex) continue;
    const PlanPoint& a = polygon[m];
    const PlanPoint& b = polygon[(m + 1) % n];
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double denominator = dx * ey - dy * ex;
    if (std::fabs(denominator) < 1e-12) continue;
    const double t = ((a.x - corner.x) * ey - (a.y - corner.y) * ex) / denominator;  // along the cut
    const double u = ((a.x - corner.x) * dy - (a.y - corner.y) * dx) / denominator;  // along side m
    if (t * std::hypot(dx, dy) <= tolerance || u < -1e-12 || u > 1 + 1e-12) continue;
    if (hitSide == n || t < nearest) {
      nearest = t;
      hitSide = m;
      hit = {corner.x + t * dx, corner.y + t * dy};
    }
  }
  if (hitSide == n) return false;
  // One part runs from the corner round to the hit, the other from the hit round to the corner.
  std::vector<PlanPoint> first{corner}, second{hit};
  for (std::size_t k = (reflex + 1) % n;; k = (k + 1) % n) {
    first.push_back(polygon[k]);
    if (k == hitSide) break;
  }
  first.push_back(hit);
  for (std::size_t k = (hitSide + 1) % n;; k = (k + 1) % n) {
    second.push_back(polygon[k]);
    if (k == reflex) break;
  }
  return CutIntoConvexParts(WithoutStraightCorners(first, tolerance), tolerance, depth + 1, parts) &&
         CutIntoConvexParts(WithoutStraightCorners(second, tolerance), tolerance, depth + 1, parts);
}

// Where side k of the polygon runs along a side of a part (the same line, the same way): the stretch
// of the part's side it covers, from the part side's start, and where that starts on side k.
struct Overlap {
  double from = 0, to = 0;
  double onSide = 0;
};
std::optional<Overlap> OverlapOf(const SideFrame& partSide, const std::vector<PlanPoint>& polygon, std::size_t k,
                                 double tolerance) {
  const SideFrame side = FrameOf(polygon, k);
  const PlanPoint end = side.At(side.length);
  if (std::fabs(partSide.T(side.origin)) > tolerance || std::fabs(partSide.T(end)) > tolerance ||
      side.ux * partSide.ux + side.uy * partSide.uy <= 0)
    return std::nullopt;
  const double start = partSide.S(side.origin);
  Overlap overlap{std::max(0.0, start), std::min(partSide.length, partSide.S(end)), 0};
  if (overlap.to - overlap.from <= tolerance) return std::nullopt;
  overlap.onSide = overlap.from - start;
  return overlap;
}

}  // namespace

std::optional<std::vector<WidthProfile>> SkeletonProfiles(const std::vector<PlanPoint>& polygon) {
  if (IsStrictlyConvex(polygon)) return TwoWayProfiles(polygon);
  const double tolerance = 1e-6 * Size(polygon);
  std::vector<std::vector<PlanPoint>> parts;
  if (polygon.size() < 3 || SignedArea(polygon) <= 0 || !CutIntoConvexParts(polygon, tolerance, 0, parts))
    return std::nullopt;
  // Each part's sides on the polygon's sides, at their places there; a cut's share goes to the
  // part's other sides in proportion.
  std::vector<WidthProfile> sides(polygon.size());
  for (const auto& part : parts) {
    const auto profiles = TwoWayProfiles(part);
    if (!profiles) return std::nullopt;
    // The pieces of the part's profiles that lie on the polygon's sides: (side, place there, widths).
    std::vector<std::tuple<std::size_t, double, WidthProfile>> pieces;
    double whole = 0, onOutline = 0;
    for (std::size_t j = 0; j < part.size(); ++j) {
      whole += ProfileArea((*profiles)[j]);
      const SideFrame partSide = FrameOf(part, j);
      for (std::size_t k = 0; k < polygon.size(); ++k) {
        const auto overlap = OverlapOf(partSide, polygon, k, tolerance);
        if (!overlap) continue;
        WidthProfile piece = ProfilePiece((*profiles)[j], overlap->from, overlap->to);
        onOutline += ProfileArea(piece);
        pieces.emplace_back(k, overlap->onSide, std::move(piece));
      }
    }
    if (!(onOutline > 0)) return std::nullopt;
    for (const auto& [k, place, piece] : pieces)
      for (const WidthPoint& p : piece) sides[k].push_back({place + p.s, p.width * whole / onOutline});
  }
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    WidthProfile& side = sides[k];
    std::stable_sort(side.begin(), side.end(), [](const WidthPoint& a, const WidthPoint& b) { return a.s < b.s; });
    const double length = FrameOf(polygon, k).length;
    if (side.empty() || side.front().s > tolerance) side.insert(side.begin(), {0, 0});
    if (side.back().s < length - tolerance) side.push_back({length, 0});
    side.front().s = 0;
    side.back().s = length;
    side = SimplifiedProfile(side);
  }
  return sides;
}

std::optional<std::vector<WidthProfile>> OneWayProfiles(const std::vector<PlanPoint>& polygon, double dx, double dy) {
  const double norm = std::hypot(dx, dy);
  if (!IsStrictlyConvex(polygon) || !(norm > 0)) return std::nullopt;
  dx /= norm;
  dy /= norm;
  const double mx = -dy, my = dx;  // across the span
  const double tolerance = 1e-9 * Size(polygon);
  std::vector<WidthProfile> profiles;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const SideFrame side = FrameOf(polygon, i);
    const double across = side.ux * mx + side.uy * my;  // how far a step along the side moves across strips
    WidthProfile profile;
    if (std::fabs(across) <= 1e-12) {
      profiles.push_back({{0, 0}, {side.length, 0}});
      continue;
    }
    std::vector<double> places;
    const double start = mx * side.origin.x + my * side.origin.y;
    for (const PlanPoint& v : polygon) places.push_back((mx * v.x + my * v.y - start) / across);
    for (double s : Breakpoints(places, side.length, tolerance)) {
      const PlanPoint p = side.At(s);
      profile.push_back({s, Chord(polygon, mx, my, mx * p.x + my * p.y, dx, dy) / 2 * std::fabs(across)});
    }
    profiles.push_back(SimplifiedProfile(profile));
  }
  return profiles;
}

}  // namespace kvqhost
