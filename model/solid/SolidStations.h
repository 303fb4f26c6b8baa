#pragma once
// Station fractions of a solid split along a member.
#include <vector>

namespace kvq::model {

// Fractions of the total length from 0: each interval between consecutive cut positions of length q
// is divided into max(1, ⌊q / size + 0.5⌋) equal steps (q / size in single precision, the half added
// in double), each adding (q / m) / total in single precision. The last fraction is not reset.
std::vector<float> SolidStationFractions(const std::vector<float>& cuts, float total, float size);

}  // namespace kvq::model
