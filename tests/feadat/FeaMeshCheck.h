#pragma once
// The conformity of the meshes a calculation data file holds: no two nodes within a millimetre of
// each other (in the node section, or among the nodes of one part), no node hanging inside an
// element's edge (within a part, or a node shared with another part on an edge whose ends are
// shared too), no node of a wall panel's own mesh on the panel's outline, and no element inside an
// opening of its part; and bars cut where the meshes meet them.
#include <string>
#include <vector>

namespace kvqtest {

// One line per problem ("part 3: node 7 hangs inside edge 2-5 of element 4"); empty for a file
// whose meshes conform. The rigid-floor master nodes (kinds 2 to 4), which stand on the mass
// centre together, are not compared; a shared node that a wall-to-wall link (*W2WALL) ties between
// the two ends of the edge it lies in does not hang.
std::vector<std::string> MeshProblems(const std::string& text);

// One line per node that the meshes share and that hangs inside a frame element ("frame element
// 12: shared node 7 hangs inside it"); a node the constraints tie to a partner follows that node
// and is not counted. For models whose slabs hand their division nodes to the beams (parameter
// 646): without it a slab's edge nodes lie along uncut beams by design.
std::vector<std::string> UncutBars(const std::string& text);

}  // namespace kvqtest
