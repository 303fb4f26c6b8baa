#pragma once
// The working tables of the frame-joint adjustment, shared by its two halves: the joints and where
// they go (FrameJointCoord.cpp), and the wall nodes that follow moved corners (WallNodesFollow.cpp).
// They live for one run of the step.
#include "generation/adjust/JointPosition.h"

#include <cstdint>
#include <set>
#include <vector>

class CPDataSS;
class CPWA;

namespace kvq::gen {

// One member met at a joint of a floor.
struct FloorJointMember {
  int32_t floor = 0;
  int32_t node = 0;
  JointMember member;
};

struct FrameJointTables {
  // The members met at every joint, sorted by floor and node; a joint's members in the order they
  // were listed. One flat list, where a map of per-joint lists took two allocations per joint.
  std::vector<FloorJointMember> jointMembers;
  std::vector<int32_t> jointNodes;     // the nodes of those joints on any floor, ascending, each once
  std::set<int32_t> underWallNodes;    // on the bottom edge of a wall with a host number
  std::set<int32_t> wallLikeBeams;     // beam ids
  std::set<int32_t> movedAlongWall;    // nodes placed on a moved wall top

  bool InSomeJointList(int32_t node) const;
};

// The nodes of one wall edge, from its start corner to its end corner (edge codes of CPWA).
std::vector<int32_t> WallEdgeNodeList(const CPWA& wall, int32_t edge);

// The wall's top-edge nodes between its corners follow the corners when either moved 50 mm or more.
void MoveWallTopEdges(CPDataSS& data, FrameJointTables& tables);
// Every other boundary node of a wall follows a moved top corner within 50 mm of it in plan, floor by
// floor from the top down.
void MoveWallNodesWithCorners(CPDataSS& data, const FrameJointTables& tables);
// The inner nodes of a wall's side edges go onto the straight line between the edge's corners.
void AlignWallSideEdges(CPDataSS& data);

}  // namespace kvq::gen
