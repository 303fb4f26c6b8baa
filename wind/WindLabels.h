#pragma once
// Where the wind view writes its labels: at a joint, at a member, or at a plan point of the natural
// floor, in plan or in 3D. The host's current floor must be the floor's standard floor.
#include "mfc/CString.h"

#include <array>

namespace kvq::wind {

struct WindCanvas {
  int floor = 0;         // natural floor
  bool spatial = false;  // 3D, else plan
};

// A node label at joint n (1-based, current floor), raised by `raise` (plan: up in y; 3D: up in z).
void JointText(const WindCanvas& canvas, int joint, double raise, const CString& text);
// The six component texts "Fx:" ... "Mz:" of a node load, stacked upwards from the joint.
void JointLoadTexts(const WindCanvas& canvas, int joint, const std::array<float, 6>& load);
// A member label, which may have several lines: at a column's joint, at a beam's or brace's
// mid-point, along the member's local axes in 3D. False (nothing written) for an id that is no
// column, beam or brace of the current floor.
bool MemberText(const WindCanvas& canvas, int memberId, const CString& text);
// A label centred at a plan point; in 3D lying at the floor's plan level.
void PointText(const WindCanvas& canvas, double x, double y, const CString& text);

}  // namespace kvq::wind
