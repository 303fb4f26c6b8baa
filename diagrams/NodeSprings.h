#pragma once
// The soil springs on the nodes of basement walls, as the support symbols of the 3D diagram show
// them: per node, one entry per spring direction, the stiffnesses of springs along one line summed.
#include <cstdint>
#include <map>
#include <vector>

class CPDataSS;

namespace kvq::diagrams {

struct NodeSpring {
  float dx = 0;
  float dy = 0;
  float dz = 0;
  float stiffness = 0;

  bool operator==(const NodeSpring&) const = default;
};

// Node number to its springs.
using NodeSpringMap = std::map<int32_t, std::vector<NodeSpring>>;

// Adds spring to the node's entries: to the stiffness of the first entry along the same line (each
// direction component of the same magnitude within 0.001, the signs ignored), else as a new entry.
void AddNodeSpring(NodeSpringMap& springs, int32_t node, const NodeSpring& spring);

// The springs of every wall of store: those of its solid split when it has one (stiffness at least
// 0.001), else those of its mesh points along the mesh's spring direction when it has one.
NodeSpringMap CollectWallNodeSprings(const CPDataSS& store);

}  // namespace kvq::diagrams
