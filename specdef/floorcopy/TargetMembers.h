#pragma once
// The members of a target standard floor that stand where members of the current floor stand:
// the current floor's joints are matched to the target floor's joints by plan position, and a
// member's match is the target member on the matched joints.
#include "building/HostRecords.h"

#include <cstdint>
#include <vector>

class CSMLayData;
class ModelRelationData;

namespace kvq::specdef {

// The records of the current floor that matching reads, copied once.
struct SourceFloor {
  std::vector<kvqhost::HostJoint> joints;
  std::vector<kvqhost::HostGrid> grids;
  std::vector<kvqhost::HostColumn> columns;
  std::vector<kvqhost::HostBeam> beams;
  std::vector<kvqhost::HostBrace> braces;
  std::vector<kvqhost::HostWall> walls;

  static SourceFloor Of(const ModelRelationData& floor);
};

class TargetMembers {
 public:
  // Matches the joints of the two floors within the tolerance (mm).
  TargetMembers(const SourceFloor& source, CSMLayData& target, double tolerance);

  // The host ids of the target members that match member `number` (1-based) of the current floor:
  // the column on the matched joint; the first beam (wall) whose grid line joins the two matched
  // joints; every brace between the matched joints that runs the same way up (a rising brace
  // matches a rising or level one, a falling one a falling or level one, a level one only a level
  // one). Empty when nothing matches.
  std::vector<std::int32_t> ColumnsFor(int number);
  std::vector<std::int32_t> BeamsFor(int number);
  std::vector<std::int32_t> BracesFor(int number);
  std::vector<std::int32_t> WallsFor(int number);

 private:
  // The matched target joint of a current-floor joint (1-based), 0 for none.
  int Mapped(int joint) const;
  // The first target member (beam or wall) standing in the lists of both matched ends of the
  // grid line, as atJoint answers them.
  template <class Member, class AtJoint>
  std::vector<std::int32_t> OnMatchedGrid(const kvqhost::HostGrid* grid, const std::vector<Member>& targets,
                                          AtJoint atJoint);

  const SourceFloor& source_;
  CSMLayData& target_;
  std::vector<int> jointMap_;
};

}  // namespace kvq::specdef
