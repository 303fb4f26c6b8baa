#pragma once
// The model nodes behind the mesher's registered nodes, for the steps that put nodes into wall edges
// after every mesh node on a grid line got its model node (resolving links, conforming top and
// bottom edges): the mesh records of each model node, a wall taking a node into its edge, and new
// nodes on a wall edge's grid line with their model nodes.
#include "generation/meshing/VornMesh.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class CPDataSS;
class CPWA;

namespace kvq::gen {

class EdgeNodeRecords {
 public:
  // Reads the model nodes of the registered nodes and the floors' node counters, and indexes the
  // registered nodes where they now stand (merging has moved nodes).
  explicit EdgeNodeRecords(CPVornMesh& mesher);

  // The mesh record of a model node with the smallest mesher number; 0 for none.
  int32_t RecordOf(int32_t node) const;
  // Every mesh record of the model node becomes an ordinary edge node of the wall.
  void JoinWall(int32_t node, int32_t wallId);
  // A node registered at the candidate's position on grid line lineId, with a model node on that
  // line's floor (the wall's tower on the wall's own floor, else the line's) and an ordinary edge
  // node of the wall, entered among the line's nodes; its mesher number, 0 for no usable line.
  int32_t NewEdgeNode(const CPWA& wall, const CPVornMesh::SMeshOutJD& candidate, int32_t lineId);

 private:
  // The mesher numbers of a model node: those read at the start, ascending, then those added since
  // in the order they were added.
  template <class Visit>
  void ForEachRecord(int32_t node, Visit&& visit) const;

  CPVornMesh& mesher_;
  CPDataSS& store_;
  std::vector<int> counters_;  // per floor, the node numbers used
  // (model node, mesher number) of the registered nodes at the start, in ascending order: one sorted
  // table rather than a tree of lists, as every registered node is read once and few are added.
  std::vector<std::pair<int32_t, int32_t>> initial_;
  std::map<int32_t, std::vector<int32_t>> added_;  // model node → mesher numbers registered since
};

}  // namespace kvq::gen
