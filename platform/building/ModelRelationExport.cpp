/*
 * Relates the natural floors of the building through joints that share a plan position. Member
 * questions follow one chain: the member gives its base joint, JDMap looks for that joint on
 * candidate floors below or above, and the first floor with a match is the answer. JDMap prefers a
 * recorded correspondence and otherwise searches by position; the grid line mapping of
 * wepFloorRelation builds on it too. Numbers count from 1 with 0 for none, except the arguments of
 * FloorRelationAt, which count from 0. Axis matching keeps its pair of floors in file-level
 * variables, so GenMatchAxis2Flr has to run before GetMatchAxis2Flr.
 */
#include "building/ModelRelationExport.h"
#include "building/WepModel.h"

#include "core/ProcessState.h"

#include "building/HostState.h"
#include "building/RelationIndex.h"

#include <algorithm>
#include <cmath>
#include <span>

using namespace kvqhost;

namespace {

// The standard floor of natural floor n (0 none).
std::int32_t StandardOfNatural(const HostState& state, int n) {
  const auto& naturals = state.model.naturalFloors;
  return n >= 1 && static_cast<std::size_t>(n) <= naturals.size() ? naturals[n - 1].standardFloor : 0;
}
std::int32_t StandardOfNatural(int n) { return StandardOfNatural(State(), n); }

// The standard floor of natural floor n, or null.
const StandardFloor* FloorOfNatural(int n) { return FloorAt(StandardOfNatural(n)); }

std::vector<std::int32_t> FloorsBelow(int n) { return RelatedFloorsBelow(State().model, n); }

// The joint a member of a kind stands on (its lower end).
std::int32_t BaseJoint(const StandardFloor& floor, int kind, int member) {
  auto at = [member](const auto& records) {
    return member >= 1 && static_cast<std::size_t>(member) <= records.size() ? &records[member - 1] : nullptr;
  };
  if (kind == 11) {
    auto* c = at(floor.columns);
    return c ? c->joint : 0;
  }
  if (kind == 13) {
    auto* b = at(floor.braces);
    // A brace is followed from its jointJ; jointI has no influence on the floor that is found.
    return b ? b->jointJ : 0;
  }
  if (kind == 1) {
    auto* w = at(floor.walls);
    // A wall is placed by its grid line, so the line's first end serves as base joint and the
    // second end plays no part in the match.
    auto* g = w && w->grid >= 1 && static_cast<std::size_t>(w->grid) <= floor.grids.size() ? &floor.grids[w->grid - 1]
                                                                                           : nullptr;
    return g ? g->jointI : 0;
  }
  return 0;
}

std::int32_t FirstMatchingFloor(int kind, int floor, int member, std::span<const std::int32_t> candidates) {
  const StandardFloor* own = FloorOfNatural(floor);
  // An unknown floor, an unknown kind and a member number out of range all end as joint 0, which
  // skips the search.
  std::int32_t joint = own ? BaseJoint(*own, kind, member) : 0;
  if (joint == 0) return 0;
  // The order of the candidates decides: if floors 4 and 2 are given in that order and both have
  // the joint, 4 is returned. The test is for a corresponding joint, not for a member of the same
  // kind on it.
  for (std::int32_t other : candidates)
    if (StructModelRelationExport::JDMap(floor, joint, other) != 0) return other;
  return 0;
}

}  // namespace

void StructModelRelationExport::Clear() {}
void StructModelRelationExport::RelGen() {}

int StructModelRelationExport::RelDwFlr(int floor, std::vector<std::int32_t>& floors) {
  floors = FloorsBelow(floor);
  return static_cast<int>(floors.size());
}

int StructModelRelationExport::RelUpFlr(int floor, std::vector<std::int32_t>& floors) {
  floors.clear();
  const auto& above = State().relationIndex.floorsAbove;  // one list per natural floor
  if (floor < 1 || static_cast<std::size_t>(floor) > above.size()) return 0;
  floors = above[static_cast<std::size_t>(floor - 1)];
  return static_cast<int>(floors.size());
}

// The state is asked once: a joint is mapped for every member of every floor.
std::int32_t StructModelRelationExport::JDMap(int floor, int joint, int other) {
  const HostState& state = State();
  const auto& given = state.relationIndex.jointMap;
  // A recorded correspondence wins over the position search and is returned as it stands, so a
  // recorded 0 means no counterpart even if a joint lies at the same place.
  if (const auto at = given.find({floor, joint, other}); at != given.end()) return at->second;
  const StandardFloor* own = RecordAt(state.model.standardFloors, StandardOfNatural(state, floor));
  const std::int32_t otherStandard = StandardOfNatural(state, other);
  const StandardFloor* there = RecordAt(state.model.standardFloors, otherStandard);
  if (!own || !there || joint < 1 || static_cast<std::size_t>(joint) > own->joints.size()) return 0;
  const HostJoint& j = own->joints[joint - 1];
  // The search runs in the index of the other floor's standard floor. It gets x and y alone, so a
  // difference in dz does not keep two joints apart.
  const FloorIndex* index = RecordAt(state.floorIndexes, otherStandard);
  return index ? index->jointPlaces.Nearest(there->joints, j.x, j.y, state.model.distanceTolerance) : 0;
}

std::int32_t StructModelRelationExport::JColumn(int floor, int joint) {
  const FloorIndex* index = FloorIndexAt(StandardOfNatural(floor));
  const std::span<const std::int32_t> columns =
      index ? index->columnsAtJoint.Of(joint) : std::span<const std::int32_t>();
  // When several columns are listed at the joint, the last one is taken: a list of 3 and 7 gives
  // 7.
  return columns.empty() ? 0 : columns.back();
}

std::int32_t StructModelRelationExport::GJDwFlr(int kind, int floor, int member) {
  // Declared here so that a span over it stays valid until FirstMatchingFloor has walked the
  // candidates.
  std::int32_t previous = 0;
  return FirstMatchingFloor(kind, floor, member, RelatedFloorsBelowInPlace(State().model, floor, previous));
}

std::int32_t StructModelRelationExport::GJUpFlr(int kind, int floor, int member) {
  std::vector<std::int32_t> above;
  RelUpFlr(floor, above);
  return FirstMatchingFloor(kind, floor, member, above);
}

void StructModelRelationExport::GJUpFlr(int kind, int floor, std::vector<std::int32_t>& floors) {
  floors.clear();
  const StandardFloor* own = FloorOfNatural(floor);
  std::size_t count = !own         ? 0
                      : kind == 11 ? own->columns.size()
                      : kind == 13 ? own->braces.size()
                      : kind == 1  ? own->walls.size()
                                   : 0;
  // A member without a match still adds its 0, which keeps entry m-1 in step with member m.
  for (std::size_t m = 1; m <= count; ++m) floors.push_back(GJUpFlr(kind, floor, static_cast<int>(m)));
}

namespace {
// One pair of floors for the whole process: a second GenMatchAxis2Flr replaces the first. Zero
// means no floor, so after a reset GetMatchAxis2Flr reports no joints until a pair is chosen
// again.
int g_matchFloor = 0;
int g_matchLower = 0;
const kvq::core::ResetRegistration kResetMatch(L"floor match", kvq::core::ResetOrder::kHost,
                                               [] { g_matchFloor = g_matchLower = 0; });
}  // namespace

void StructModelRelationExport::GenMatchAxis2Flr(int floor, int lower) {
  g_matchFloor = floor;
  g_matchLower = lower;
}

namespace {

// The joints of axis a of a floor (both ends of every grid line on it) in their order along it: by
// angle around the centre of an arc, else by distance from the axis's first joint along its
// direction.
std::vector<std::int32_t> JointsAlongAxis(const StandardFloor& floor, int axis) {
  if (axis < 1 || static_cast<std::size_t>(axis) > floor.axes.size()) return {};
  const HostAxis& a = floor.axes[axis - 1];
  std::vector<std::int32_t> onAxis;
  for (const HostGrid& g : floor.grids)
    if (g.axis == axis) onAxis.insert(onAxis.end(), {g.jointI, g.jointJ});
  std::sort(onAxis.begin(), onAxis.end());
  onAxis.erase(std::unique(onAxis.begin(), onAxis.end()), onAxis.end());
  // An arc axis stores its centre joint negated in first: -5 means joint 5, at index 4.
  const HostJoint& origin = floor.joints[(a.IsArc() ? -a.first : a.first) - 1];
  // Without a second joint the direction is zero. A straight axis then gets key 0 for each joint,
  // and the stable sort leaves them in ascending joint number.
  const HostJoint& second = floor.joints[(a.second > 0 ? a.second : (a.IsArc() ? -a.first : a.first)) - 1];
  double dx = second.x - origin.x, dy = second.y - origin.y;
  auto key = [&](std::int32_t j) {
    const HostJoint& p = floor.joints[j - 1];
    // The projection is not divided by the axis length, as only the order matters. With origin (0,
    // 0) and second joint (3, 0), joints at x = 3 and x = 6 get keys 9 and 18.
    return a.IsArc() ? std::atan2(p.y - origin.y, p.x - origin.x) : (p.x - origin.x) * dx + (p.y - origin.y) * dy;
  };
  std::stable_sort(onAxis.begin(), onAxis.end(), [&](std::int32_t p, std::int32_t q) { return key(p) < key(q); });
  return onAxis;
}

}  // namespace

void StructModelRelationExport::GetMatchAxis2Flr(int axis, int& count, std::vector<std::int32_t>& joints,
                                                 std::vector<std::int32_t>& matched) {
  joints.clear();
  matched.clear();
  count = 0;
  const StandardFloor* floor = FloorOfNatural(g_matchFloor);
  // On this return both lists are empty, without even the header, so a caller has to look at count
  // first.
  if (!floor || axis < 1 || static_cast<std::size_t>(axis) > floor->axes.size()) return;
  const HostAxis& a = floor->axes[axis - 1];
  const std::vector<std::int32_t> onAxis = JointsAlongAxis(*floor, axis);
  count = static_cast<int>(onAxis.size());
  // Axis 2 with three joints starts as {2, 3} here and {0, 3} in matched; the leading 0 there is
  // raised for each match found below.
  joints = {axis, count};
  if (a.IsArc()) joints.push_back(-a.first);
  matched = {0, count};
  // Fills the place of the centre joint, so that both lists keep the same length and positions on
  // an arc axis.
  if (a.IsArc()) matched.push_back(0);
  for (std::int32_t j : onAxis) {
    std::int32_t other = JDMap(g_matchFloor, j, g_matchLower);
    joints.push_back(j);
    matched.push_back(other);
    if (other != 0) ++matched[0];
  }
}

void StructModelRelationExport::SortAxisJD(int floor, std::vector<std::vector<std::int32_t>>& axisJoints) {
  axisJoints.clear();
  const StandardFloor* own = FloorOfNatural(floor);
  // An axis without grid lines adds an empty list, which keeps entry a-1 in step with axis a.
  for (std::size_t axis = 1; own && axis <= own->axes.size(); ++axis)
    axisJoints.push_back(JointsAlongAxis(*own, static_cast<int>(axis)));
}

int StructModelRelationExport::GetFillWallLoad(int floorTableNo, int hostId,
                                               std::vector<std::array<float, 6>>& records) {
  records.clear();
  const auto& index = State().libraryIndex.infillWalls;
  const auto at = index.find({floorTableNo, hostId});
  if (at == index.end()) return 0;
  records = State().model.libraries.infillWallLoads[at->second].records;
  return static_cast<int>(records.size());
}

int StructModelRelationExport::GetFillWallSlabLoad(int floorTableNo, int room, std::vector<double>& values,
                                                   std::vector<std::array<double, 8>>& footprints) {
  values.clear();
  footprints.clear();
  const auto& index = State().libraryIndex.infillSlabs;
  const auto at = index.find({floorTableNo, room});
  if (at == index.end()) return 0;
  // One room can have several loads; values and footprints grow together, so equal positions
  // belong to one load.
  for (std::size_t k : at->second) {
    values.push_back(State().model.libraries.infillSlabLoads[k].value);
    footprints.push_back(State().model.libraries.infillSlabLoads[k].footprint);
  }
  return static_cast<int>(values.size());
}

// Joints and grid lines of one natural floor mapped to another.
namespace {

bool IsArcGrid(const StandardFloor& floor, const HostGrid& grid) {
  const HostAxis* axis = RecordAt(floor.axes, grid.axis);
  return axis && axis->IsArc();
}

// Whether p lies on the segment from a to b, within the tolerance.
bool OnSegment(const HostJoint& p, const HostJoint& a, const HostJoint& b, double tolerance) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  // Two ends at one point give no direction, and the divisions below would be by zero; the
  // distance to that point decides instead.
  if (length == 0) return std::hypot(p.x - a.x, p.y - a.y) <= tolerance;
  const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length;
  const double across = std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
  // The tolerance also extends both ends. From (0, 0) to (6000, 0) with tolerance 5, the point
  // (6003, 4) has along 6003 and across 4 and is accepted.
  return across <= tolerance && along >= -tolerance && along <= length + tolerance;
}

}  // namespace

std::int32_t wepFloorRelation::JointAt(int joint) const {
  return IsEmpty() ? 0 : StructModelRelationExport::JDMap(fromFloor, joint, toFloor);
}

std::vector<std::int32_t> wepFloorRelation::GridsAt(int grid) const {
  const StandardFloor* from = IsEmpty() ? nullptr : FloorOfNatural(fromFloor);
  const StandardFloor* to = IsEmpty() ? nullptr : FloorOfNatural(toFloor);
  const HostGrid* g = from ? RecordAt(from->grids, grid) : nullptr;
  if (!g || !to) return {};
  // Both ends need a counterpart; if either has none, the result is empty.
  const std::int32_t i = JointAt(g->jointI), j = JointAt(g->jointJ);
  const HostJoint* a = RecordAt(to->joints, i);
  const HostJoint* b = RecordAt(to->joints, j);
  if (!a || !b) return {};
  const bool arc = IsArcGrid(*from, *g);
  const double tolerance = State().model.distanceTolerance;
  std::vector<std::int32_t> grids;
  for (std::size_t k = 0; k < to->grids.size(); ++k) {
    const HostGrid& candidate = to->grids[k];
    // Compares the ends without regard to direction, so a line from 4 to 7 equals one from 7 to 4.
    const bool joinsEnds = std::minmax(candidate.jointI, candidate.jointJ) == std::minmax(i, j);
    const HostJoint* p = RecordAt(to->joints, candidate.jointI);
    const HostJoint* q = RecordAt(to->joints, candidate.jointJ);
    // Finds the pieces of a line that the other floor divides: ends 1 and 2 there joined as 1-3
    // and 3-2 give both pieces. Arcs are left out because the straight segment between their ends
    // does not describe them; they match by ends alone.
    const bool liesOnSegment = !arc && !IsArcGrid(*to, candidate) && p && q && OnSegment(*p, *a, *b, tolerance) &&
                               OnSegment(*q, *a, *b, tolerance);
    if (joinsEnds || liesOnSegment) grids.push_back(static_cast<std::int32_t>(k + 1));
  }
  return grids;
}

wepFloorRelation wepProjectInfo::FloorRelationAt(int from, int to, int) const {
  const int count = static_cast<int>(State().model.naturalFloors.size());
  // The arguments are indexes from 0 while the relation holds floor numbers from 1: from 0 and to
  // 1 become floors 1 and 2.
  if (from < 0 || from >= count || to < 0 || to >= count) return {};
  return {from + 1, to + 1};
}
