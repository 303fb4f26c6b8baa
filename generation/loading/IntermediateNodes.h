#pragma once
// The search for intermediate nodes: the nodes of the store that lie on a grid line between its end
// nodes. Nodes are kept in bands, one per natural floor, and within a band on a grid of plan cells, so
// that a grid line tests only the nodes of its own floors near it.
#include "generation/loading/PlanCells.h"
#include "model/Point3f.h"

#include <cstdint>
#include <map>
#include <vector>

class CPDataSS;
class CPJD;
class CPWG;
class ModelRelationData;

namespace kvq::gen {

// The band level of each natural floor, mm: its base elevation plus half its storey height.
std::vector<double> FloorBandLevels(const ModelRelationData* host, int floorCount);

class IntermediateNodes {
 public:
  // Bands every node of the store except the first nodes of node pairs (a stair foot tied to the
  // stair below cuts nothing).
  IntermediateNodes(const CPDataSS& store, const std::vector<double>& levels);

  // Gives line the nodes on it that no line has yet, and those that lie on a line given them
  // before that runs parallel to it (within 5°). Lines are searched in ascending id, and the store
  // stays as it was when the nodes were banded.
  void Search(const CPWG& line);
  // Line id → its nodes in the order found.
  const std::map<int32_t, std::vector<int32_t>>& Lines() const { return lines_; }

 private:
  int BandOf(float z) const;
  bool IsParallelToAssigned(const CPWG& line, const std::vector<int32_t>& assigned) const;

  // A banded node with its band and position; the plan cells hold nodes by their place in nodes_.
  struct BandedNode {
    int32_t id;
    int band;
    Point3f position;
  };
  // The node's entry; null when the node is not banded.
  const BandedNode* Banded(int32_t node) const;
  // The node's position as the store answers it, read from its entry when it has one.
  Point3f PositionOf(int32_t node, const BandedNode* banded) const;

  const CPDataSS& store_;
  std::vector<double> levels_;
  bool ascending_ = true;
  std::vector<PlanCells> bands_;
  std::vector<BandedNode> nodes_;       // by ascending id
  std::vector<int32_t> slabOnlyNodes_;  // ascending
  std::vector<int32_t> columnLines_;    // ascending
  std::vector<std::vector<int32_t>> assignments_;  // by place in nodes_: lines, in assignment order
  std::map<int32_t, std::vector<int32_t>> lines_;
  // Search's working lists, kept so that each line reuses their room.
  std::vector<int32_t> candidates_;
  std::vector<int32_t> nearInBand_;
};

}  // namespace kvq::gen
