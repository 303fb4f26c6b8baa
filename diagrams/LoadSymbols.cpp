#include "diagrams/LoadSymbols.h"

#include "diagrams/DiagramTexts.h"
#include "diagrams/LineGeometry.h"
#include "mfc/CString.h"

#include <algorithm>
#include <cmath>

namespace kvq::diagrams {

namespace {

constexpr double kBarbLength = 50.0;
constexpr double kBarbAngle = 0.5235987755983;  // 30°
constexpr double kOrdinateSpacing = 400.0;
constexpr double kShownValue = 0.001;
constexpr double kLoadTextHeight = 50.0;
constexpr int kLoadTextSecondCode = 2;
// Tips closer in height than this are joined by an arc on an arc member.
constexpr double kLevelTips = 10.0;

const geVector3d& AxisOf(const LoadAxes& axes, LoadAxis axis) {
  return axis == kLoadAlongThird ? axes.third : axes.second;
}

// The texts of a load stand in the plane of the other cross axis and run along the member.
const geVector3d& TextNormalOf(const LoadAxes& axes, LoadAxis axis) {
  return axis == kLoadAlongThird ? axes.second : axes.third;
}

void DrawValue(const gePoint3d& at, const LoadAxes& axes, double value, LoadAxis axis) {
  if (!(std::fabs(value) > kShownValue)) return;
  CString text;
  text.Format(L"%.2g", value);
  AddSpatialText(text, at, kMemberTextCode, kLoadTextHeight, TextNormalOf(axes, axis), axes.along, kLoadTextSecondCode);
}

}  // namespace

double MemberPath::Length() const {
  if (centre) return geArc2d({start.x, start.y}, {end.x, end.y}, *centre).Length();
  return start.DistanceTo(end);
}

gePoint3d MemberPath::PointAt(double t) const {
  if (!centre) return start + geVector3d(start, end) * t;
  const gePoint2d plan = geArc2d({start.x, start.y}, {end.x, end.y}, *centre).PointAt(t);
  return {plan.x, plan.y, start.z + t * (end.z - start.z)};
}

MemberPath MemberPath::Between(double t0, double t1) const { return {PointAt(t0), PointAt(t1), centre}; }

bool DrawLoadArrow(const gePoint3d& at, const LoadAxes& axes, double value, LoadAxis axis) {
  const gePoint3d tip = at + AxisOf(axes, axis) * (kLoadScale * std::fabs(value));
  geVector3d shaft(at, tip);
  const double length = shaft.Length();
  if (!(length > 0.0)) return false;
  AddLine(at, tip);
  // The shaft turned about the text normal around the head, cut to the barb's length.
  const gePoint3d head = value > 0 ? tip : at;
  geVector3d back = value > 0 ? shaft * -1.0 : shaft;
  back.RotateBy(kBarbAngle, TextNormalOf(axes, axis));
  AddLine(head + back * (kBarbLength / length), head);
  DrawValue(tip, axes, value, axis);
  return true;
}

void DrawLoadSegment(const MemberPath& piece, const LoadAxes& axes, double startValue, double endValue, LoadAxis axis) {
  const int count = std::max(2, static_cast<int>(std::trunc(piece.Length() / kOrdinateSpacing + 0.5)) + 1);
  const geVector3d& up = AxisOf(axes, axis);
  gePoint3d previousTip;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / (count - 1);
    const double value = startValue + t * (endValue - startValue);
    const gePoint3d station = piece.PointAt(t);
    const gePoint3d tip = station + up * (kLoadScale * std::fabs(value));
    AddLine(station, tip);
    if (i > 0) {
      if (piece.centre && std::fabs(tip.z - previousTip.z) < kLevelTips)
        AddPlanArc({previousTip.x, previousTip.y}, {tip.x, tip.y}, *piece.centre, std::max(tip.z, previousTip.z));
      else
        AddLine(previousTip, tip);
    }
    if (i == 0 || i == count - 1) DrawValue(tip, axes, value, axis);
    previousTip = tip;
  }
}

}  // namespace kvq::diagrams
