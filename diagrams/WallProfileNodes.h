#pragma once
// What the surface-load profiles of a wall share, in the 3D diagram and in the load sketch: the
// direction groups the loads are summed in, the cell values summed by node, the nodes of the wall's
// i-end side the ordinates stand at, and the ordinates' drawing sizes.
#include "geometry/GeVector.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CPDataSS;
class CPSup;
class CPWA;

namespace kvq::diagrams {

// Loads in the plane (every direction code but 2 and 3), along the normal (2), and code 3.
enum LoadGroup { kPlaneGroup = 0, kNormalGroup = 1, kCodeThreeGroup = 2 };
LoadGroup GroupOf(int32_t direction);

// An ordinate is drawn this many units per unit of value, against the direction.
inline constexpr double kDrawnPerValue = -18.0;
// A code-3 ordinate stands this far off the wall along its normal and reaches this share of the
// distance to the next node's level.
inline constexpr double kNormalGroupOffset = 200.0;
inline constexpr double kNormalGroupShare = 0.8;

// Per direction group, the summed value at each node.
using NodeSums = std::array<std::map<int32_t, float>, 3>;
// The given cases' cell values summed by node. A mesh point counts once per case, with the value of
// the first cell (in cell order) that carries that case there; two entries of one case on the same
// cell both count. Points without a node, and corner numbers outside the mesh, add nothing.
NodeSums SumByNode(const CPSup& mesh, const std::set<int>& cases);

// The nodes of the i-end side that the store holds, by height, equal heights by node number.
std::vector<std::pair<int32_t, gePoint3d>> IEndNodes(const CPDataSS& store, const CPWA& wall);

}  // namespace kvq::diagrams
