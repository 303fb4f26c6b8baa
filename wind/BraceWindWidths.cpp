// The width a brace of the host's current floor shows in the vertical plane through a plan line:
// the brace is swept as its section outline from end to end, every outline vertex drawing one
// segment parallel to the brace, and those segments are seen in the plane.
//
// How the width is read: in the plane's own coordinates (along the plan line, and up) the
// segments are parallel, so the brace covers a band; its width is the largest distance from the
// line of one segment to the first point of a later one. Where a segment shrinks to a point in the
// plane (the brace stands square to it), its "line" is that point and the distance is measured
// from the point.
#include "wind/WindGeometry.h"

#include "building/MemberKinds.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "geometry/GeSect.h"

#include <cmath>

namespace kvq::wind {

namespace {

constexpr double kPlaneRise = 1000;        // the second point of the plane above the line's first point
constexpr double kShortestSegment = 1e-6;  // mm: a segment shorter than this in the plane is a point

struct Point2 {
  double u = 0, v = 0;
};

struct Segment2 {
  Point2 a, b;
};

// The outline vertices of the brace's section (outer ring), as (section x, section y) in mm.
std::vector<gePoint2d> SectionOutline(int sect) {
  const geSect* section = wepProjectInfo::Instance().BraceSectAt(sect - 1);
  if (section == nullptr) return {};
  const std::vector<gePolygon2d> rings = section->Shape().Outline();
  return rings.empty() ? std::vector<gePoint2d>{} : rings.front().Points();
}

double Distance(const Segment2& line, const Point2& p) {
  const double du = line.b.u - line.a.u, dv = line.b.v - line.a.v;
  const double length = std::hypot(du, dv);
  if (length < kShortestSegment) return std::hypot(p.u - line.a.u, p.v - line.a.v);
  return std::fabs(du * (p.v - line.a.v) - dv * (p.u - line.a.u)) / length;
}

// The segments seen in the vertical plane through the plan line: u along the line, v up.
std::vector<Segment2> InPlane(const std::vector<std::array<double, 6>>& segments, const PlanLine& line) {
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const double length = std::hypot(dx, dy);
  std::vector<Segment2> seen;
  if (length < kShortestSegment) return seen;
  // The plane through (x1, y1, 0), (x1, y1, kPlaneRise) and (x2, y2, 0): u along the line, v up.
  const double ex = dx / length, ey = dy / length;
  auto project = [&](double x, double y, double z) { return Point2{(x - line.x1) * ex + (y - line.y1) * ey, z}; };
  for (const auto& s : segments) seen.push_back({project(s[0], s[1], s[2]), project(s[3], s[4], s[5])});
  return seen;
}

double BandWidth(const std::vector<Segment2>& segments) {
  double width = 0;
  for (std::size_t i = 0; i < segments.size(); ++i)
    for (std::size_t j = i + 1; j < segments.size(); ++j) width = std::max(width, Distance(segments[i], segments[j].a));
  return width;
}

}  // namespace

void BraceWindWidths(const std::vector<PlanLine>& lines, int kind, int brace, std::vector<float>& widths,
                     MemberFrame& axes) {
  widths.assign(lines.size(), 0.0f);
  if (kind != kBraceKind) return;
  const ModelRelationData& host = *Get();
  if (brace < 1 || static_cast<std::size_t>(brace) > host.braces.size()) return;
  float a[3] = {}, b[3] = {};
  if (!GetBraceEnds3D(0, brace, a[0], a[1], a[2], b[0], b[1], b[2])) return;
  const kvqhost::HostBrace& record = host.braces[static_cast<std::size_t>(brace) - 1];
  MemberLocalFrame(a[0], a[1], a[2], b[0], b[1], b[2], 0, 0, 0, 0, axes, record.rotation);
  // The section's x runs along local axis 3, its y along local axis 2.
  const float* axis2 = axes.Axis(2);
  const float* axis3 = axes.Axis(3);
  std::vector<std::array<double, 6>> segments;
  for (const gePoint2d& p : SectionOutline(record.sect)) {
    std::array<double, 6> s{};
    for (int k = 0; k < 3; ++k) {
      const double offset = p.x * axis3[k] + p.y * axis2[k];
      s[static_cast<std::size_t>(k)] = a[k] + offset;
      s[static_cast<std::size_t>(k) + 3] = b[k] + offset;
    }
    segments.push_back(s);
  }
  for (std::size_t n = 0; n < lines.size(); ++n) widths[n] = static_cast<float>(BandWidth(InPlane(segments, lines[n])));
}

}  // namespace kvq::wind
