#pragma once
// A copy of one standard floor's host member records, answering which beams, walls and braces meet
// at a joint and which column stands on it. Callers make one on the stack, load a floor, ask, and
// drop it; the host model is not changed.
#include "building/HostRecords.h"

#include <cstdint>
#include <vector>

namespace kvq::services {

// A joint's list: the count in word 0, then the member numbers (1-based) in member order.
template <int Capacity>
struct JointMemberRecord {
  std::int32_t count = 0;
  std::int32_t members[Capacity] = {};
};
using JointBeamRecord = JointMemberRecord<19>;
using JointWallRecord = JointMemberRecord<16>;
using JointBraceRecord = JointMemberRecord<27>;
static_assert(sizeof(JointBeamRecord) == 80 && sizeof(JointWallRecord) == 68 && sizeof(JointBraceRecord) == 112);

}  // namespace kvq::services

class CSMLayData {
 public:
  CSMLayData() = default;
  virtual ~CSMLayData() = default;

  // n > 0: natural floor n (through the model-relation object's floor table); n < 0: standard
  // floor -n. Loading the floor already held does nothing.
  virtual void LoadFloorModel(int n);

  // Null (0 for the column) when j is not a joint of the floor.
  const kvq::services::JointBeamRecord* BeamsAtJoint(int j);
  const kvq::services::JointWallRecord* WallsAtJoint(int j);
  const kvq::services::JointBraceRecord* BracesAtJoint(int j);
  std::int32_t ColumnOnJoint(int j);

  std::int32_t floor = 0;
  std::vector<kvqhost::HostJoint> hostJoints;
  std::vector<kvqhost::HostKindN3> hostKindN3;
  std::vector<kvqhost::HostGrid> hostGridLines;
  std::vector<kvqhost::HostWall> hostWalls;
  std::vector<kvqhost::HostColumn> hostColumns;
  std::vector<kvqhost::HostBeam> hostBeams;
  std::vector<kvqhost::HostBrace> hostBraces;
  // Derived per joint, built on first use after each load.
  std::vector<kvq::services::JointBeamRecord> jointBeams;
  std::vector<kvq::services::JointWallRecord> jointWalls;
  std::vector<kvq::services::JointBraceRecord> jointBraces;
  std::vector<std::int32_t> jointColumn;

 private:
  bool HasJoint(int j) const { return j >= 1 && static_cast<std::size_t>(j) <= hostJoints.size(); }
  void BuildJointBeams();
  void BuildJointWalls();
  void BuildJointBraces();
  void BuildJointColumn();
  bool columnsBuilt_ = false;
};
