#pragma once
// How a share of a member's load reaches the gravity totals of a node: by load case, dead or live,
// live loads also into the live-mass total scaled by the live-load gravity coefficient.
#include <cstdint>

class CPGJ;
class CPJD;

namespace kvq::model {

// The absolute live-load gravity coefficient of a member of the given kind code: the engineer's own
// coefficient, else analysis parameter 309.
float LiveMassCoefficient(const CPGJ& member, int32_t kindCode);

// A line-load position in metres: a positive one as it is, any other the fraction -p of length.
inline float LoadPositionAlong(float position, float length) { return position > 0.0f ? position : -position * length; }

// Adds share (kN, downward positive) of a load of loadCase to the node's totals: case 1 dead, case
// 2 live (and live mass × coefficient), a host load type (above 10000) by its class; other cases
// add nothing.
void AddGravityShare(CPJD& node, int32_t loadCase, float share, float liveMassCoefficient);

}  // namespace kvq::model
