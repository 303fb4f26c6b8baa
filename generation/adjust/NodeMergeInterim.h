#pragma once
// Node merges as the moved-grid-line collapse needs them, until the shared node-merge routines of
// the adjustment stage are in place: recording a merge, repeating it on the related floors, applying
// a set of merges to the model, and keeping one grid line per node pair. Steps decide first (a merge
// map) and apply in bulk.
#include <cstdint>
#include <map>
#include <set>
#include <utility>

class CPDataSS;
class CPProcSS;

namespace kvq::gen::interim {

// Node id → the node it merges into (a value may itself be a key: a chain).
using NodeMergeMap = std::map<int32_t, int32_t>;
// (host joint, floor) → the node of that joint on that floor with the highest elevation (the later
// id on a tie).
using JointNodeMap = std::map<std::pair<int32_t, int32_t>, int32_t>;
// Nodes whose merge is recorded but which stay in the model.
using KeptNodes = std::set<int32_t>;

// Both directions of PropagateMergeToRelatedFloors.
constexpr int32_t kUpwardFloors = 1;
constexpr int32_t kDownwardFloors = 2;
constexpr int32_t kAllRelatedFloors = 0xFFFF;

JointNodeMap BuildJointNodeMap(const CPDataSS& data);

// Records that a merges into b. A request that would close a two-node cycle is dropped; a node
// asked to merge a second time keeps the farther of two targets in line with it (the nearer one
// merging into it too), and drops a target off that line (10 mm).
void MergeNodeInto(CPProcSS& pipeline, NodeMergeMap& map, int32_t a, int32_t b);

// Repeats the merge of a into b for the same host joints on the floors the host relates to a's
// floor, upward (kUpwardFloors) and downward (kDownwardFloors), floor after floor.
void PropagateMergeToRelatedFloors(CPProcSS& pipeline, int32_t a, int32_t b, const JointNodeMap& joints,
                                   NodeMergeMap& map, int32_t directions);

// Carries the merges out on the model: every reference to a merged node goes to its final
// survivor (chains followed), grid lines left without length go with their members, walls and slabs
// left with fewer than three edges go, and the merged node's loads and node records move to the
// survivor. A kept node is only recorded in the pipeline's merged nodes.
void ApplyNodeMerges(CPProcSS& pipeline, const NodeMergeMap& map, const KeptNodes& kept);

// Keeps one grid line per node pair (a wall's line first): walls, slabs and members of the others
// move onto it, and their loads with them.
void MergeDuplicateGridLines(CPProcSS& pipeline);

}  // namespace kvq::gen::interim
