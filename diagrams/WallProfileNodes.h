#pragma once
// What the surface-load profiles of a wall share, in the 3D diagram and in the load sketch: the
// direction groups the loads are summed in, and the nodes of the wall's i-end side the ordinates
// stand at.
#include "geometry/GeVector.h"

#include <cstdint>
#include <utility>
#include <vector>

class CPDataSS;
class CPWA;

namespace kvq::diagrams {

// Loads in the plane (every direction code but 2 and 3), along the normal (2), and code 3.
enum LoadGroup { kPlaneGroup = 0, kNormalGroup = 1, kCodeThreeGroup = 2 };
LoadGroup GroupOf(int32_t direction);

// The nodes of the i-end side that the store holds, by height, equal heights by node number.
std::vector<std::pair<int32_t, gePoint3d>> IEndNodes(const CPDataSS& store, const CPWA& wall);

}  // namespace kvq::diagrams
