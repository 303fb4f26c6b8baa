#pragma once
// The conformity of the meshes a calculation data file holds: no two nodes within a millimetre of
// each other (in the node section, or among the nodes of one part), no node hanging inside an
// element's edge (within a part, or a node shared with another part on an edge whose ends are
// shared too), and no element inside an opening of its part.
#include <string>
#include <vector>

namespace kvqtest {

// One line per problem ("part 3: node 7 hangs inside edge 2-5 of element 4"); empty for a file
// whose meshes conform. The rigid-floor master nodes (kinds 2 to 4), which stand on the mass
// centre together, are not compared.
std::vector<std::string> MeshProblems(const std::string& text);

}  // namespace kvqtest
