/*
 * Finds the members of a target floor that stand where a member of a source floor stands. The
 * constructor matches the joints of both floors once; each lookup then takes the source record by
 * number, sends its joint or joints through jointMap_ and searches the target's records at the
 * matched joints. Numbers are 1-based and 0 stands for none, so a missing record or an unmatched
 * joint ends in an empty list. The results hold the id field of the target records, not the
 * numbers used to find them.
 */
#include "specdef/floorcopy/TargetMembers.h"

#include "building/ModelRelationData.h"
#include "services/FloorModelData.h"
#include "specdef/floorcopy/FloorMatching.h"

#include <algorithm>
#include <limits>

namespace kvq::specdef {

namespace {

template <class T>
const T* RecordAt(const std::vector<T>& records, int number) {
  // The lower bound is tested first, so the cast to an unsigned type never sees a negative number.
  // With 3 records, 3 gives records[2], while 0 and 4 give null.
  return number >= 1 && static_cast<std::size_t>(number) <= records.size() ? &records[number - 1] : nullptr;
}

std::vector<PlanPoint> PlanPoints(const std::vector<kvqhost::HostJoint>& joints) {
  std::vector<PlanPoint> points;
  points.reserve(joints.size());
  for (const auto& joint : joints) points.push_back({joint.x, joint.y});
  return points;
}

// The first member of the first list that the second list holds too; 0 for none.
template <class Record>
std::int32_t FirstShared(const Record* first, const Record* second) {
  if (!first || !second) return 0;
  const std::int32_t* begin = second->members;
  const std::int32_t* end = second->members + second->count;
  // The order of the first list decides: {4, 7} against {7, 4} gives 4, and swapped it gives 7.
  // Zero entries are skipped, since 0 is the answer for no match.
  for (int k = 0; k < first->count; ++k)
    if (first->members[k] != 0 && std::find(begin, end, first->members[k]) != end) return first->members[k];
  return 0;
}

// A brace end's height for comparing directions: the height code 1 is the joint's top, above every
// height given in mm.
double EndLevel(std::int32_t code) { return code == 1 ? std::numeric_limits<double>::infinity() : code; }

// -1 falling, 0 level, 1 rising from the first end to the second.
int Direction(std::int32_t first, std::int32_t second) {
  // Two ends at the top are equal here, so codes 1 and 1 give 0, while 3000 and 1 give 1 although
  // 1 is the smaller number.
  const double a = EndLevel(first), b = EndLevel(second);
  return a < b ? 1 : a > b ? -1 : 0;
}

}  // namespace

SourceFloor SourceFloor::Of(const ModelRelationData& floor) {
  return {floor.joints, floor.grids, floor.columns, floor.beams, floor.braces, floor.walls};
}

// Both floors are held by reference and must outlive this object. The joint map is built only
// here, so joints changed later are not matched again.
TargetMembers::TargetMembers(const SourceFloor& source, CSMLayData& target, double tolerance)
    : source_(source),
      target_(target),
      jointMap_(MatchJoints(PlanPoints(source.joints), PlanPoints(target.hostJoints), tolerance)) {}

int TargetMembers::Mapped(int joint) const {
  return joint >= 1 && static_cast<std::size_t>(joint) <= jointMap_.size() ? jointMap_[joint - 1] : 0;
}

std::vector<std::int32_t> TargetMembers::ColumnsFor(int number) {
  const kvqhost::HostColumn* column = RecordAt(source_.columns, number);
  const int joint = column ? Mapped(column->joint) : 0;
  const kvqhost::HostColumn* match = joint ? RecordAt(target_.hostColumns, target_.ColumnOnJoint(joint)) : nullptr;
  if (!match) return {};
  return {match->id};
}

template <class Member, class AtJoint>
std::vector<std::int32_t> TargetMembers::OnMatchedGrid(const kvqhost::HostGrid* grid,
                                                       const std::vector<Member>& targets, AtJoint atJoint) {
  const int i = grid ? Mapped(grid->jointI) : 0, j = grid ? Mapped(grid->jointJ) : 0;
  if (i == 0 || j == 0) return {};
  const Member* match = RecordAt(targets, FirstShared(atJoint(i), atJoint(j)));
  if (!match) return {};
  return {match->id};
}

std::vector<std::int32_t> TargetMembers::BeamsFor(int number) {
  const kvqhost::HostBeam* beam = RecordAt(source_.beams, number);
  return OnMatchedGrid(beam ? RecordAt(source_.grids, beam->grid) : nullptr, target_.hostBeams,
                       [this](int joint) { return target_.BeamsAtJoint(joint); });
}

std::vector<std::int32_t> TargetMembers::WallsFor(int number) {
  const kvqhost::HostWall* wall = RecordAt(source_.walls, number);
  return OnMatchedGrid(wall ? RecordAt(source_.grids, wall->grid) : nullptr, target_.hostWalls,
                       [this](int joint) { return target_.WallsAtJoint(joint); });
}

std::vector<std::int32_t> TargetMembers::BracesFor(int number) {
  const kvqhost::HostBrace* brace = RecordAt(source_.braces, number);
  if (!brace) return {};
  const int i = Mapped(brace->jointI), j = Mapped(brace->jointJ);
  if (i == 0 || j == 0) return {};
  const kvq::services::JointBraceRecord* atI = target_.BracesAtJoint(i);
  const kvq::services::JointBraceRecord* atJ = target_.BracesAtJoint(j);
  if (!atI || !atJ) return {};
  const int way = Direction(brace->heightI, brace->heightJ);
  std::vector<std::int32_t> matches;
  for (int a = 0; a < atI->count; ++a)
    for (int b = 0; b < atJ->count; ++b) {
      if (atI->members[a] == 0 || atI->members[a] != atJ->members[b]) continue;
      const kvqhost::HostBrace* candidate = RecordAt(target_.hostBraces, atI->members[a]);
      if (!candidate) continue;
      // The candidate's ends in the source's order.
      const bool same = candidate->jointI == i;
      // Both directions must be read from joint i to joint j. A candidate drawn from j to i with
      // heights 3000 and 0 is compared as 0 to 3000 and counts as rising.
      const int candidateWay =
          same ? Direction(candidate->heightI, candidate->heightJ) : Direction(candidate->heightJ, candidate->heightI);
      // Level needs its own test: -way is 0 as well when way is 0, so the second test alone would
      // drop the level candidates and keep the sloped ones.
      if (way == 0 ? candidateWay != 0 : candidateWay == -way) continue;
      matches.push_back(candidate->id);
    }
  return matches;
}

}  // namespace kvq::specdef
