#pragma once
// The reference vector of a node link of the export model: a direction square to the link that
// fixes its local axes.
#include <array>

namespace kvq::abaqus {

// For a link from node to partner (mm, single precision): (0, 0, 1) for a link within 50 mm of
// level; for one within 50 mm of plumb (0, 1, 0) when the node is above the partner, else
// (0, -1, 0); otherwise the unit vector square to the link in its vertical plane, pointing up.
std::array<double, 3> LinkReferenceVector(const std::array<float, 3>& node, const std::array<float, 3>& partner);

}  // namespace kvq::abaqus
