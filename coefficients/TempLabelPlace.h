#pragma once
// Where the temperature view writes a text at a member of the current floor. The temperature
// labels, the gradient labels and the section factors share the places and differ in the text
// height, the side of a column and of a beam's line, and the justification codes.
#include "building/ModelRelationData.h"

#include <string>

namespace kvq::coefficients {

struct MemberLabelStyle {
  double height = 140;
  // Columns in plan: the label stands on side +1 (section size / 1.5 along the column's second
  // axis) or -1 (the other side), with these justifications (flipped: the column's text turned by
  // 180 degrees to stay readable).
  int columnSide = 1;
  int columnAlign = 17;
  int columnFlippedAlign = 49;
  double beamShift = 30;  // added to a beam's offset from its grid line
  int lineAlign = 17;     // beams and braces in plan
  int braceSpatialAlign = 17;
  int beamSpatialAlign = 17;
  int wallSpatialAlign = 4;
  double wallHeight = 140;
};

inline constexpr MemberLabelStyle kTempLabelStyle{};
inline constexpr MemberLabelStyle kGradLabelStyle{300, 1, 17, 49, 30, 17, 17, 17, 4, 300};
inline constexpr MemberLabelStyle kFactorLabelStyle{150, -1, 48, 16, -30, 49, 49, 49, 4, 150};

// Writes the text at member memberIndex (from 1) of the kind on the current floor; natural floor
// `floor` places a joint in 3D. Other kinds, and members the floor does not have, get nothing.
void PlaceStyledLabel(const ModelRelationData& host, int kind, int floor, int memberIndex, int drawMode,
                      const std::wstring& text, const MemberLabelStyle& style);

}  // namespace kvq::coefficients
