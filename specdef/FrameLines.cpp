// Frame-line groups of a building of portal frames: the lines are the axes that carry portal-frame
// columns, and ad-hoc lines through portal-frame columns off the axes; every column, brace and beam
// gets the numbers of the lines it lies on, one per direction ("GFNO").
#include "specdef/DefaultRules.h"
#include "specdef/RuleInputs.h"

#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "building/Properties.h"
#include "model/HostFloor.h"
#include "services/Invariant.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

using namespace kvq::specdef;

namespace {

constexpr int kFrameLinesParameter = 685;
constexpr int kTransverseDirectionParameter = 263;
constexpr int kTransverseAlongX = 26302;
constexpr double kDirectionToleranceDegrees = 1.0;
constexpr double kOnLineTolerance = 50.0;  // mm
constexpr double kPi = 3.14159265358979323846;
constexpr const wchar_t* kFrameLineProperty = L"GFNO";

struct Vector2 {
  double x = 0;
  double y = 0;
};

// A line through `through` along the unit vector `along`, of direction 1 or 2.
struct FrameLine {
  Vector2 through;
  Vector2 along;
  int direction = 0;
  // `along` has length 1, so the cross product is the joint's distance from the line in mm. The
  // line has no ends: a joint far beyond the columns can still lie on it.
  bool Holds(const kvqhost::HostJoint& joint) const {
    return std::fabs(along.x * (joint.y - through.y) - along.y * (joint.x - through.x)) <= kOnLineTolerance;
  }
};

// The line numbers of a joint or member: direction 1, direction 2 (0: on no line).
using Slots = std::array<int, 2>;

class FrameLineRun {
 public:
  // Direction 1 runs along X when parameter 263 is 26302 and along Y otherwise; direction 2 is the
  // other axis. Slot d - 1 holds direction d throughout.
  FrameLineRun() {
    const bool transverseAlongX = IntParameter(kTransverseDirectionParameter) == kTransverseAlongX;
    directions_[0] = transverseAlongX ? Vector2{1, 0} : Vector2{0, 1};
    directions_[1] = transverseAlongX ? Vector2{0, 1} : Vector2{1, 0};
  }

  int DiscoveryFloor() const { return discoveryFloor_; }

  void Visit(int f, int upward) {
    // The floor is marked before it is selected, so one that cannot be selected stays marked and
    // the walk does not go on from it.
    if (!visited_[upward].insert(f).second || kvq::model::SelectHostFloor(f) == 0) return;
    const ModelRelationData& floor = Relations();
    const std::vector<bool> portal = PortalColumns(floor);
    if (discoveryFloor_ == 0 || lines_.empty()) Discover(f, upward, floor, portal);
    const std::vector<Slots> joints = JointSlots(floor);
    // Recording has to finish before the recursion below: `floor` refers to the shared Relations()
    // data, which the nested visits switch to other floors.
    Record(floor, joints);
    std::vector<std::int32_t> next;
    if (upward != 0)
      StructModelRelationExport::RelUpFlr(f, next);
    else
      StructModelRelationExport::RelDwFlr(f, next);
    for (std::int32_t n : next) Visit(n, upward);
  }

  void Write() const {
    for (const auto& [id, slots] : result_) {
      const double values[2] = {static_cast<double>(slots[0]), static_cast<double>(slots[1])};
      kvqAddLayerPropertyArray(id, kFrameLineProperty, values, 2);
    }
  }

 private:
  // The store holds just the floor the default pass handled last, so each column's definition is
  // read by its id. A wind column does not count, even when marked as a portal-frame column.
  static std::vector<bool> PortalColumns(const ModelRelationData& floor) {
    std::vector<bool> portal(floor.columns.size());
    for (std::size_t c = 0; c < floor.columns.size(); ++c) {
      SpecialDefine::SColumn column;
      GetSColumn(floor.columns[c].id, column);
      portal[c] = column.portalFrameColumn != 0 && column.windColumn == 0;
    }
    return portal;
  }

  // 1 or 2 when the axis direction is within a degree of the first or the second direction.
  int DirectionOf(Vector2 v) const {
    const Vector2 d = directions_[0];
    const double degrees = std::atan2(d.x * v.y - d.y * v.x, d.x * v.x + d.y * v.y) * 180.0 / kPi;
    // Folding drops the sense of the axis: with direction 1 along X, an axis at -179.5 degrees
    // gives 179.5 and is direction 1, one at 90.5 is direction 2, and one at 45 gives 0, which
    // Discover skips.
    const double folded = std::fmod(std::fabs(degrees), 180.0);
    if (folded <= kDirectionToleranceDegrees || folded >= 180.0 - kDirectionToleranceDegrees) return 1;
    return std::fabs(folded - 90.0) <= kDirectionToleranceDegrees ? 2 : 0;
  }

  // Lines from the axes that carry portal-frame columns, then ad-hoc lines through the portal-frame
  // columns left without a line in a direction.
  void Discover(int f, int upward, const ModelRelationData& floor, const std::vector<bool>& portal) {
    std::map<std::size_t, Slots> columnSlots;
    bool created = false;
    std::vector<std::vector<std::int32_t>> axisJoints;
    StructModelRelationExport::SortAxisJD(f, axisJoints);
    for (std::size_t a = 1; a <= floor.axes.size() && a <= axisJoints.size(); ++a) {
      const kvqhost::HostAxis& axis = floor.axes[a - 1];
      const kvqhost::HostJoint* p = axis.IsArc() ? nullptr : NumberedRecord(floor.joints, axis.first);
      const kvqhost::HostJoint* q = axis.IsArc() ? nullptr : NumberedRecord(floor.joints, axis.second);
      if (!p || !q) continue;
      const Vector2 v{q->x - p->x, q->y - p->y};
      const double length = std::hypot(v.x, v.y);
      // An axis of zero length gets direction 0 and is skipped, so the division by `length` below
      // never meets a zero.
      const int direction = length > 0 ? DirectionOf(v) : 0;
      if (direction == 0) continue;
      for (std::int32_t joint : axisJoints[a - 1]) {
        const std::int32_t c = StructModelRelationExport::JColumn(f, joint);
        if (c < 1 || static_cast<std::size_t>(c) > portal.size() || !portal[c - 1]) continue;
        columnSlots[c - 1][direction - 1] = static_cast<int>(a);
        lines_[static_cast<int>(a)] = {{p->x, p->y}, {v.x / length, v.y / length}, direction};
        created = true;
        break;
      }
    }
    for (std::size_t c = 0; c < portal.size(); ++c) {
      if (!portal[c]) continue;
      for (int direction = 1; direction <= 2; ++direction) {
        if (columnSlots[c][direction - 1] != 0) continue;
        const kvqhost::HostJoint* joint = NumberedRecord(floor.joints, floor.columns[c].joint);
        if (!joint) continue;
        const int number = lines_.empty() ? 1 : lines_.rbegin()->first + 1;
        // Truncation moves the line by less than 1 mm in x and in y, well inside the 50 mm
        // tolerance, so it still holds its own column.
        const FrameLine line{{std::trunc(joint->x), std::trunc(joint->y)}, directions_[direction - 1], direction};
        lines_[number] = line;
        created = true;
        columnSlots[c][direction - 1] = number;
        // Other portal-frame columns on the new line take its number, so the outer loop opens no
        // second line for them: columns at x = 0, 6000 and 12000 with equal y share one line along
        // X.
        for (std::size_t o = 0; o < portal.size(); ++o) {
          const kvqhost::HostJoint* other = NumberedRecord(floor.joints, floor.columns[o].joint);
          if (portal[o] && columnSlots[o][direction - 1] == 0 && other && line.Holds(*other))
            columnSlots[o][direction - 1] = number;
        }
      }
    }
    if (!created) return;
    discoveryFloor_ = f;
    // With lines a floor visited before gives other numbers: it is visited again when reached.
    visited_ = {};
    // The visit that found the lines is still running and goes on to record this floor, so its own
    // mark is put back.
    visited_[upward].insert(f);
  }

  std::vector<Slots> JointSlots(const ModelRelationData& floor) const {
    std::vector<Slots> slots(floor.joints.size(), Slots{});
    // The map runs in ascending number and a filled slot is kept, so where several lines of one
    // direction hold a joint the lowest number wins, an axis line before an ad-hoc one.
    for (const auto& [number, line] : lines_)
      for (std::size_t j = 0; j < floor.joints.size(); ++j)
        if (slots[j][line.direction - 1] == 0 && line.Holds(floor.joints[j])) slots[j][line.direction - 1] = number;
    return slots;
  }

  // A bar gets the number of a direction when both its ends have it.
  void RecordBar(std::int32_t id, const Slots* i, const Slots* j) {
    // Ends of {3, 7} and {3, 9} store 3 for direction 1 and leave direction 2 as it was, 0 in a
    // new entry. Two ends at 0 store 0; a missing end stores nothing.
    for (int d = 0; d < 2 && i && j; ++d)
      if ((*i)[d] == (*j)[d]) result_[id][d] = (*i)[d];
  }

  void Record(const ModelRelationData& floor, const std::vector<Slots>& joints) {
    for (const kvqhost::HostColumn& column : floor.columns)
      if (const Slots* slots = NumberedRecord(joints, column.joint)) result_[column.id] = *slots;
    for (const kvqhost::HostBrace& brace : floor.braces)
      RecordBar(brace.id, NumberedRecord(joints, brace.jointI), NumberedRecord(joints, brace.jointJ));
    for (const kvqhost::HostBeam& beam : floor.beams)
      if (const kvqhost::HostGrid* grid = NumberedRecord(floor.grids, beam.grid))
        RecordBar(beam.id, NumberedRecord(joints, grid->jointI), NumberedRecord(joints, grid->jointJ));
  }

  std::array<Vector2, 2> directions_;
  std::map<int, FrameLine> lines_;
  int discoveryFloor_ = 0;
  std::map<std::int32_t, Slots> result_;
  std::array<std::set<int>, 2> visited_;  // by direction: 0 down, 1 up
};

FrameLineRun* g_run = nullptr;

// The run FrameLineGroupsOfFloor works in, for the length of AssignFrameLineGroups.
class ActiveRun {
 public:
  // The destructor clears g_run however the block is left, so a call of FrameLineGroupsOfFloor
  // outside a run meets its assertion, not a dangling pointer.
  explicit ActiveRun(FrameLineRun& run) { g_run = &run; }
  ~ActiveRun() { g_run = nullptr; }
  ActiveRun(const ActiveRun&) = delete;
  ActiveRun& operator=(const ActiveRun&) = delete;
};

}  // namespace

void FrameLineGroupsOfFloor(int floor, int upward) {
  KVQ_ASSERT(g_run != nullptr);
  g_run->Visit(floor, upward != 0 ? 1 : 0);
}

void AssignFrameLineGroups(SpecDefStore*) {
  if (IntParameter(kFrameLinesParameter) == 0) return;
  const int current = CurrentStandardFloor();
  const ModelRelationData& relations = Relations();
  const int naturalCount = relations.naturalCount ? *relations.naturalCount : 0;
  FrameLineRun run;
  {
    ActiveRun active(run);
    for (int i = 1; i <= naturalCount; ++i) {
      std::vector<std::int32_t> below;
      if (StructModelRelationExport::RelDwFlr(i, below) == 0) FrameLineGroupsOfFloor(i, 1);
    }
    // Floors below the discovery floor may have been recorded before any line existed, so they are
    // visited downward: with discovery on floor 3, floors 2 and 1. Without a discovery the loop
    // starts at -1 and does nothing.
    for (int k = run.DiscoveryFloor() - 1; k >= 1; --k) FrameLineGroupsOfFloor(k, 0);
  }
  run.Write();
  if (current > 0) Relations().ReadFlr(current);
}
