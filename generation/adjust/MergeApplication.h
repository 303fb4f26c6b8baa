#pragma once
// The parts of applying a node merge map that ApplyNodeMerges composes: resolving chains to the node
// that stays, handing a removed node's own data to its survivor, and re-pointing what still names a
// removed node once every merge is done.
#include "generation/adjust/NodeMerges.h"

#include <cstdint>
#include <functional>

class CPDataSS;
class CPProcSS;

namespace kvq::gen {

// Each key of map with the node its chain ends at: the first node that is no key, or that stays
// (stays(node) true); a cycle ends at its smallest node. A key that is its own end (the survivor of
// a cycle) is left out.
NodeMergeMap ResolveMergeChains(const NodeMergeMap& map, const std::function<bool(int32_t)>& stays);

// The removed node's host numbers (where the survivor has none), nodal loads, restraint record,
// springs, support displacements, local axes, link block, rigid link and node coupling go to the
// survivor where it has none of its own; the removed node's entries leave the node tables.
void MoveNodeData(CPDataSS& store, int32_t removed, int32_t survivor);

// Every restraint master, rigid link, node coupling, wall corner and joint-node entry of the pipeline
// that names a removed node names its survivor instead; a tie of a node to itself is dropped.
void RepointRemovedNodes(CPProcSS& pipeline, const NodeMergeMap& removed);

}  // namespace kvq::gen
