#pragma once
// The node merges of the adjustment stage. A step never edits the model while it decides: it records
// "node a merges into node b" in a merge map (MergeNodeInto), may repeat a merge for the same host
// joints on the floors the host relates to the node's floor (PropagateMergeToRelatedFloors), and then
// carries the whole map out on the model in one pass (ApplyNodeMerges), after which the grid lines
// that came to join the same two nodes are made one (MergeDuplicateGridLines).
#include <cstdint>
#include <map>
#include <set>
#include <utility>

class CPDataSS;
class CPProcSS;

namespace kvq::gen {

// Node id → the node that takes its place.
using NodeMergeMap = std::map<int32_t, int32_t>;
// (host joint number, floor) → the analysis node of that joint on that floor.
using JointNodeMap = std::map<std::pair<int32_t, int32_t>, int32_t>;
// Nodes whose merge is recorded but which stay in the model.
using KeptNodes = std::set<int32_t>;

// Both directions of PropagateMergeToRelatedFloors.
constexpr int32_t kUpwardFloors = 1;
constexpr int32_t kDownwardFloors = 2;
constexpr int32_t kAllRelatedFloors = 0xFFFF;

// Every node with a floor and a host joint number, keyed by them: of the nodes of one joint and floor
// the highest (node-table z) wins, and among equal heights the larger id.
JointNodeMap BuildJointNodeMap(const CPDataSS& store);

}  // namespace kvq::gen

// Records that node a merges into node b. A request that would close a two-node cycle is dropped. When
// a already merges into another node c, the farther of b and c wins if a, b and c lie on one line
// (within 10 mm, node-table positions) and the nearer then merges into it too; otherwise the new
// request is dropped.
void MergeNodeInto(CPProcSS& pipeline, kvq::gen::NodeMergeMap& map, int32_t a, int32_t b);

// Repeats the merge of a into b on the floors the host relates to a's floor, upwards and/or downwards
// (kUpwardFloors, kDownwardFloors), following the host's joint correspondence floor after floor.
void PropagateMergeToRelatedFloors(CPProcSS& pipeline, int32_t a, int32_t b, const kvq::gen::JointNodeMap& joints,
                                   kvq::gen::NodeMergeMap& map, int32_t directions);

// Carries the map out on the pipeline's store. Chains (a node merged into a node that is itself merged)
// resolve to their last node, cycles to their smallest node; a kept node, and a master node of a
// duplicated node, end a chain because they stay. Every grid line, wall corner, restraint master, rigid
// link and node coupling of a removed node is handed to its survivor, with the node's own data; grid
// lines that shrink to a point go with their members, walls and slabs left with fewer than three edges
// go. Every merge is recorded in the pipeline's mergedNodes.
void ApplyNodeMerges(CPProcSS& pipeline, const kvq::gen::NodeMergeMap& map, const kvq::gen::KeptNodes& kept);

// Keeps one grid line per pair of end nodes (a wall's own line is preferred, else the smallest id) and
// moves the walls, slabs, beams, columns and braces of the others, with their loads, onto it.
void MergeDuplicateGridLines(CPProcSS& pipeline);
