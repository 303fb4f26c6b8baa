// The beams under the crane rails of the current floor: along each rail, from its first joint to
// its last over the grid lines on that line, the highest beam of each grid line.
#include "specdef/BeamClassificationSteps.h"
#include "specdef/RuleInputs.h"

#include "building/KvqLoads.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "geometry/GeLine.h"
#include "services/Invariant.h"
#include "resources/strings/SpecDefRulesStringIds.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace kvq::specdef;

namespace {

constexpr int kCraneBeamsParameter = 617;
// Places of a crane record: a joint of its first rail, of its second rail, the crane's number.
constexpr int kRailJointPlaces[2] = {14, 15};
constexpr int kCraneNumberPlace = 16;
constexpr int kMembersAtJoint = 100;

std::int32_t RoundedValue(float value) { return static_cast<std::int32_t>(value + 0.001f); }

std::vector<int> Numbers(int kind, int n) {
  std::vector<int> numbers(kMembersAtJoint);
  int count = 0;
  kvqGetJJWGJEx(kind, n, &count, numbers.data(), kMembersAtJoint);
  numbers.resize(static_cast<std::size_t>(std::clamp(count, 0, kMembersAtJoint)));
  return numbers;
}

gePoint2d PointOf(const kvqhost::HostJoint& joint) { return {joint.x, joint.y}; }

// The highest beam on grid line g (by the mean of its end elevation offsets; the later one of a
// tie), 0 when none lies on it.
int HighestBeamOn(std::int32_t g) {
  const ModelRelationData& floor = Relations();
  std::vector<int> beams = Numbers(12, g);
  auto mean = [&](int b) {
    const kvqhost::HostBeam* beam = NumberedRecord(floor.beams, b);
    return beam ? (static_cast<double>(beam->dzI) + beam->dzJ) / 2 : 0.0;
  };
  std::stable_sort(beams.begin(), beams.end(), [&](int a, int b) { return mean(a) < mean(b); });
  return beams.empty() ? 0 : beams.back();
}

// The beams under the rail from joint p to joint q (1-based joints): from p, the first grid line at
// the node (other than the one just followed) whose two joints lie on the segment p q is followed to
// its other joint, until q is reached or no grid line goes on. A grid line is followed once.
std::vector<int> BeamsUnderRail(std::int32_t p, std::int32_t q) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostJoint* from = NumberedRecord(floor.joints, p);
  const kvqhost::HostJoint* to = NumberedRecord(floor.joints, q);
  const geLine2d rail(PointOf(*from), PointOf(*to));
  std::vector<int> beams;
  std::set<std::int32_t> followed;
  for (std::int32_t node = p; node != q;) {
    std::int32_t next = 0;
    for (int g : Numbers(-2, node)) {
      const kvqhost::HostGrid* grid = NumberedRecord(floor.grids, g);
      if (grid == nullptr || followed.count(g) != 0) continue;
      const kvqhost::HostJoint* i = NumberedRecord(floor.joints, grid->jointI);
      const kvqhost::HostJoint* j = NumberedRecord(floor.joints, grid->jointJ);
      double t = 0;
      if (i == nullptr || j == nullptr || !rail.PtOn(PointOf(*i), t) || !rail.PtOn(PointOf(*j), t)) continue;
      followed.insert(g);
      if (const int beam = HighestBeamOn(g)) beams.push_back(beam);
      next = grid->jointI == node ? grid->jointJ : grid->jointI;
      break;
    }
    if (next == 0) break;
    node = next;
  }
  return beams;
}

bool JointOnFloor(std::int32_t joint, std::int32_t crane) {
  return KVQ_VERIFY(NumberedRecord(Relations().joints, joint) != nullptr, kStrCraneRailJointMissing, crane, joint);
}

}  // namespace

namespace kvq::specdef {

void MarkCraneBeams(SpecDefStore& store) {
  if (IntParameter(kCraneBeamsParameter) == 0) return;
  int count = 0;
  const kvqhost::HostCrane* cranes = nullptr;
  kvqReadCraneLoad(CurrentStandardFloor(), &count, &cranes);
  std::map<std::pair<std::int32_t, int>, std::vector<std::int32_t>> rails;  // (crane, rail) -> joints
  for (int r = 0; cranes != nullptr && r < count; ++r) {
    const std::int32_t crane = RoundedValue(cranes[r].values[kCraneNumberPlace]);
    for (int rail = 0; rail < 2; ++rail) {
      const std::int32_t joint = RoundedValue(cranes[r].values[kRailJointPlaces[rail]]);
      if (joint > 0) rails[{crane, rail}].push_back(joint);
    }
  }
  for (const auto& [key, joints] : rails) {
    if (!JointOnFloor(joints.front(), key.first) || !JointOnFloor(joints.back(), key.first)) continue;
    for (int b : BeamsUnderRail(joints.front(), joints.back()))
      if (b >= 1 && static_cast<std::size_t>(b) <= store.beams.size() && store.beams[b - 1].craneBeam < 1)
        store.beams[b - 1].craneBeam = -1;
  }
}

}  // namespace kvq::specdef
