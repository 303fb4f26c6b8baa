#include "coefficients/ClmuLabels.h"

#include "geometry/GeLine.h"
#include "mfc/CString.h"

#include <algorithm>
#include <cmath>

namespace kvq::coefficients {

namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kBraceEndClearance = 300;              // mm kept free at each end of a brace's label line
constexpr double kBraceEndShareCap = 0.4;
constexpr double kBraceLabelShift = 150;
constexpr double kBesideHigherEnd = 200;
constexpr double kBesideJoint = 1.5;  // a column's label stands its section dimension / 1.5 away
constexpr int kAlignStanding = 17;
constexpr int kAlignBesideEnd = 16;
constexpr int kAlignFirstEndHigher = 32;
constexpr int kAlignSecondEndHigher = 34;
constexpr float kLeastWallHeight = 0.001f;

std::wstring PairText(double first, double second) {
  CString text;
  text.Format(L"%.2f,%.2f", first, second);
  return text.GetString();
}

std::wstring OneText(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text.GetString();
}

}  // namespace

std::wstring PositiveValueText(float value) { return value > 0 ? OneText(value) : std::wstring(); }

std::wstring ColumnLabelText(int viewMode, bool takesSet1, const ColumnCoefficients& c, float aHw) {
  if (viewMode & kClmuAHw) return PositiveValueText(aHw);
  if ((viewMode & kClmuColumnsSet1) || takesSet1) return PairText(c.x1, c.y1);
  if (viewMode & kClmuColumnsSet0) return PairText(c.x0, c.y0);
  return {};
}

std::wstring WallLabelText(float first, float second) {
  const bool hasFirst = first >= kLeastWallHeight, hasSecond = second >= kLeastWallHeight;
  if (hasFirst && hasSecond) return PairText(first, second);
  if (hasFirst) return OneText(first);
  if (hasSecond) return OneText(second);
  return {};
}

PlanLabelPlace ColumnPlanLabel(const gePoint2d& joint, double angleDegrees, double offsetX, double offsetY,
                               double sectionDimension) {
  const float theta = static_cast<float>(angleDegrees * kPi / 180);
  const double c = std::cos(theta), s = std::sin(theta);
  const double u = offsetX, v = sectionDimension / kBesideJoint + offsetY;
  return {gePoint2d(c * u - s * v + joint.x, s * u + c * v + joint.y), kAlignStanding, theta};
}

PlanLabelPlace BracePlanLabel(const gePoint2d& end1, const gePoint2d& end2, double height1, double height2) {
  const double dx = end2.x - end1.x, dy = end2.y - end1.y, dh = height2 - height1;
  const double plan = std::sqrt(dx * dx + dy * dy);
  const float space = std::sqrt(static_cast<float>(dx * dx + dy * dy + dh * dh));
  // Leaning more than 20 degrees from the vertical.
  if (plan / space > std::sin(0.3490658503988667)) {
    const double share = std::min(kBraceEndClearance / plan, kBraceEndShareCap);
    geLine2d part = geLine2d(end1, end2).PartOf(share, 1 - share);
    part.OffsetBy(kBraceLabelShift);
    float angle = static_cast<float>(part.Direction1());
    if (angle >= kPi) angle = static_cast<float>(angle - kPi);
    if (angle < -kPi) angle = static_cast<float>(angle + kPi);
    return {part.PointAt(0.5), height1 > height2 ? kAlignFirstEndHigher : kAlignSecondEndHigher, angle};
  }
  const gePoint2d& higher = height1 > height2 ? end1 : end2;
  return {gePoint2d(higher.x + kBesideHigherEnd, higher.y + kBesideHigherEnd), kAlignBesideEnd, 0};
}

}  // namespace kvq::coefficients
