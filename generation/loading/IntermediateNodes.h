#pragma once
// The search for intermediate nodes: the nodes of the store that lie on a grid line between its end
// nodes. Nodes are kept in bands, one per natural floor, and within a band on a grid of plan cells, so
// that a grid line tests only the nodes of its own floors near it.
#include "generation/loading/PlanCells.h"
#include "model/FloorIdSlots.h"
#include "model/Point3f.h"

#include <cstddef>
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
  // Whether a column stands on the line. Lines asked in ascending id move a cursor on through the
  // column lines; a line below the last one asked starts it over.
  bool IsColumnLine(int32_t line);
  // Whether a line given the node before runs parallel to line (within 5°).
  bool IsParallelToAssigned(const CPWG& line, int32_t place) const;

  // A banded node with its band and position; the plan cells hold nodes by their place in nodes_.
  struct BandedNode {
    int32_t id;
    int band;
    Point3f position;
  };
  // The node's entry, from the floor's direct slots where they cover it; null when the node is not
  // banded.
  const BandedNode* Banded(int32_t node) const;
  std::size_t PlaceOf(const BandedNode& node) const { return static_cast<std::size_t>(&node - nodes_.data()); }
  // The node's position as the store answers it, read from its entry when it has one.
  Point3f PositionOf(int32_t node, const BandedNode* banded) const;
  // The lines columns stand on, and the flags, by place, of the banded nodes of slab boundaries
  // that no bar end or wall corner is.
  void ReadMembers(const CPDataSS& store);

  // A line given a node, and the place in assigned_ of the line given it before (-1: none).
  struct Assignment {
    int32_t line;
    int32_t before;
  };

  const CPDataSS& store_;
  std::vector<double> levels_;
  bool ascending_ = true;
  std::vector<PlanCells> bands_;
  std::vector<BandedNode> nodes_;                     // by ascending id
  kvq::model::FloorIdSlots<const BandedNode> slots_;  // entries of nodes_ by floor and number
  std::vector<bool> slabOnly_;                        // by place in nodes_
  std::vector<int32_t> columnLines_;                  // ascending
  std::size_t columnCursor_ = 0;                      // the first column line not below the last line asked
  std::vector<int32_t> lastAssigned_;  // by place in nodes_: the place in assigned_ of the latest line given it, or -1
  std::vector<Assignment> assigned_;
  std::map<int32_t, std::vector<int32_t>> lines_;
  // Search's working lists, kept so that each line reuses their room.
  std::vector<int32_t> candidates_;
  std::vector<int32_t> nearInBand_;
};

}  // namespace kvq::gen
