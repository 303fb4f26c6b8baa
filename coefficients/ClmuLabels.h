#pragma once
// What the effective-length page writes beside a member: the label's text from the stored values
// and, in plan, where a column's or a brace's label stands. Rotations are radians here.
#include "geometry/GeVector.h"

#include <string>

namespace kvq::coefficients {

// The bits of the page's view mode: which values the labels show.
inline constexpr int kClmuColumnsSet1 = 1;
inline constexpr int kClmuColumnsSet0 = 2;
inline constexpr int kClmuBraces = 4;
inline constexpr int kClmuBeams = 8;
inline constexpr int kClmuWalls = 16;
inline constexpr int kClmuAHw = 32;

// The four coefficients a column's label may show: set 1 X and Y, set 0 X and Y.
struct ColumnCoefficients {
  double x1 = 1, y1 = 1, x0 = 1, y0 = 1;
};

// A column's label text for the view mode; empty: no label. takesSet1 says that the column shows
// its set-1 values in the set-0 view too.
std::wstring ColumnLabelText(int viewMode, bool takesSet1, const ColumnCoefficients& coefficients, float aHw);
// A wall's label text from its two wall-column heights (m); empty when neither is set.
std::wstring WallLabelText(float first, float second);
// "%.2f" of a value, empty (no label) for 0 or less.
std::wstring PositiveValueText(float value);

struct PlanLabelPlace {
  gePoint2d at;
  int alignment = 0;
  double rotation = 0;  // radians
};

// A column's label: beside its joint in the column's turned frame, by the section dimension / 1.5.
PlanLabelPlace ColumnPlanLabel(const gePoint2d& joint, double angleDegrees, double offsetX, double offsetY,
                               double sectionDimension);
// A brace's label from the plan points of its two ends and their heights (mm): along the part
// of its plan line away from the ends when it leans more than 20 degrees from the vertical, else
// beside its higher end.
PlanLabelPlace BracePlanLabel(const gePoint2d& end1, const gePoint2d& end2, double height1, double height2);

}  // namespace kvq::coefficients
