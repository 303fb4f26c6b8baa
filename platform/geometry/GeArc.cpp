#include "geometry/GeArc.h"

#include <algorithm>
#include <cmath>

void geArc2d::SetC2P(const gePoint2d& centre, const gePoint2d& start, const gePoint2d& end, int sense) {
  centre_ = centre;
  radius_ = centre.DistanceTo(start);
  startAngle_ = (start - centre).Direction();
  const double endAngle = (end - centre).Direction();
  const double ccw = xAngle::Normalize(endAngle - startAngle_);
  const double twoPi = 2.0 * xAngle::PI;
  if (ccw == 0.0) {
    sweep_ = 0.0;
  } else if (sense == kCounterClockwise) {
    sweep_ = ccw;
  } else if (sense == kClockwise) {
    sweep_ = ccw - twoPi;
  } else {
    sweep_ = ccw <= xAngle::PI ? ccw : ccw - twoPi;
  }
}

bool geArc2d::SetR2P(const gePoint2d& start, const gePoint2d& end, double radius, int sense) {
  const geVector2d chord = end - start;
  const double half = chord.Length() / 2.0;
  const double r = std::fabs(radius);
  if (half <= 0.0 || half > r) return false;
  geVector2d normal = chord.Perpendicular();
  normal.Normalize();
  const double rise = std::sqrt(r * r - half * half) * (radius > 0.0 ? 1.0 : -1.0);
  const gePoint2d mid(start.x + chord.x / 2.0, start.y + chord.y / 2.0);
  SetC2P(mid + normal * rise, start, end, sense);
  return true;
}

double geArc2d::Length() const { return radius_ * std::fabs(sweep_); }

gePoint2d geArc2d::PointAt(double t) const {
  const double a = startAngle_ + t * sweep_;
  return {centre_.x + radius_ * std::cos(a), centre_.y + radius_ * std::sin(a)};
}

double geArc2d::ParamOfAngle(double angle) const {
  const double span = std::fabs(sweep_);
  const double along = sweep_ >= 0.0 ? xAngle::Normalize(angle - startAngle_) : xAngle::Normalize(startAngle_ - angle);
  if (span <= 0.0) return along == 0.0 ? 0.0 : -1.0;
  if (along <= span) return along / span;
  const double beyondEnd = along - span;
  const double beforeStart = 2.0 * xAngle::PI - along;
  return beyondEnd <= beforeStart ? along / span : -beforeStart / span;
}

gePoint2d geArc2d::GetPerpFoot(const gePoint2d& p, double& distance, double& param) const {
  geVector2d rel = p - centre_;
  const double dist = rel.Length();
  distance = dist - radius_;
  if (dist <= 0.0) {
    param = 0.0;
    return StartPoint();
  }
  param = ParamOfAngle(rel.Direction());
  rel.Normalize();
  return centre_ + rel * radius_;
}

bool geArc2d::PtOn(const gePoint2d& p, double& param, const xTol& tol) const {
  double distance = 0.0;
  GetPerpFoot(p, distance, param);
  if (std::fabs(distance) > tol.point) return false;
  const double len = Length();
  if (len <= tol.point) return StartPoint().DistanceTo(p) <= tol.point;
  const double slack = tol.point / len;
  return param >= -slack && param <= 1.0 + slack;
}

namespace {

// An arc as the angular interval it covers counter-clockwise: its first angle and its span.
struct AngularSpan {
  double from = 0.0;
  double span = 0.0;
};

AngularSpan SpanOf(double startAngle, double sweep) {
  return sweep >= 0.0 ? AngularSpan{xAngle::Normalize(startAngle), sweep}
                      : AngularSpan{xAngle::Normalize(startAngle + sweep), -sweep};
}

// The angle that b shares with a from where b starts inside a (at a's first angle only when
// atStart); 0 when b starts outside a.
double SharedFrom(const AngularSpan& a, const AngularSpan& b, bool atStart) {
  const double offset = xAngle::Normalize(b.from - a.from);
  if (offset > a.span || (offset == 0.0 && !atStart)) return 0.0;
  return std::min(a.span - offset, b.span);
}

}  // namespace

bool geArc2d::IsOverlapToArc(const geArc2d& other, const xTol& tol) const {
  if (centre_.DistanceTo(other.centre_) > tol.point || std::fabs(radius_ - other.radius_) > tol.point) return false;
  const AngularSpan mine = SpanOf(startAngle_, sweep_);
  const AngularSpan theirs = SpanOf(other.startAngle_, other.sweep_);
  const double shared = std::min(mine.span, SharedFrom(mine, theirs, true) + SharedFrom(theirs, mine, false));
  return shared * radius_ > tol.point;
}
