#pragma once
// The lines that show how nodes of the 3D diagram are tied to master nodes: the master–slave lines
// of rigid slabs and of strong-rigid relations, and the rigid link of one node. They
// go on the current layer, between the nodes' adjusted positions; a master the store does not
// hold draws no line.
#include <cstdint>

class CPDataSS;
class CPJD;

namespace kvq::diagrams {

// Which master–slave line DrawMasterLink draws.
enum class MasterKind { kRigidSlab, kStrongRigid };

// The line from node to its master of that kind; a negative strong-rigid master marks a special
// node and draws nothing. The full draw calls it for the nodes of each floor from its floor lists.
void DrawMasterLink(const CPDataSS& store, MasterKind kind, const CPJD& node);
// The line from node to the node it is rigidly linked to, if any.
void DrawRigidLink(const CPDataSS& store, const CPJD& node);

}  // namespace kvq::diagrams
