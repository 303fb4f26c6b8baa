// The portal axes of a floor and the frames along each of them.
#include "building/KvqMembers.h"
#include "building/MemberKinds.h"
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "services/Pi.h"
#include "specrecords/SpecialDefinitions.h"
#include "wind/PortalFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace kvq::wind {

namespace {

constexpr double kParallelToleranceDegrees = 1.0;
constexpr double kHeightStepTolerance = 100.0;  // mm

double Degrees(double radians) { return radians * 180.0 / kvq::kPi; }

// The angle (degrees, -180 … 180) that turns direction a onto direction b.
double AngleBetween(double ax, double ay, double bx, double by) {
  return Degrees(std::atan2(ax * by - ay * bx, ax * bx + ay * by));
}

int ColumnOfJoint(int floor, int joint) { return StructModelRelationExport::JColumn(floor, joint); }

std::int32_t ColumnId(int column) {
  const auto& columns = Get()->columns;
  return column >= 1 && static_cast<std::size_t>(column) <= columns.size()
             ? columns[static_cast<std::size_t>(column) - 1].id
             : 0;
}

bool HasPortalColumn(int floor, const std::vector<int>& joints) {
  return std::any_of(joints.begin(), joints.end(), [&](int joint) {
    const int column = ColumnOfJoint(floor, joint);
    return column != 0 && IsPortalColumn(ColumnId(column));
  });
}

// The first and last joint of the axis that carry a column, with their columns.
void EdgeColumns(int floor, PortalAxis& axis) {
  for (int joint : axis.joints) {
    const int column = ColumnOfJoint(floor, joint);
    if (column == 0) continue;
    if (axis.firstColumn == 0) {
      axis.firstColumn = column;
      axis.firstColumnJoint = joint;
    }
    axis.lastColumn = column;
    axis.lastColumnJoint = joint;
  }
}

PortalRafter RafterFrom(int beam, int nearJoint) {
  const ModelRelationData& host = *Get();
  const kvqhost::HostBeam& record = host.beams[static_cast<std::size_t>(beam) - 1];
  const int jointI = host.BeamJointI(beam), jointJ = host.BeamJointJ(beam);
  int heightI = 0, heightJ = 0;
  kvqGetGJHHAll(kBeamKind, beam, &heightI, &heightJ);
  const bool forward = jointI == nearJoint;
  PortalRafter rafter;
  rafter.beam = beam;
  rafter.id = record.id;
  rafter.nearJoint = forward ? jointI : jointJ;
  rafter.farJoint = forward ? jointJ : jointI;
  rafter.nearHeight = forward ? heightI : heightJ;
  rafter.farHeight = forward ? heightJ : heightI;
  const kvqhost::HostJoint& a = JointRecord(jointI);
  const kvqhost::HostJoint& b = JointRecord(jointJ);
  rafter.planLength = std::hypot(b.x - a.x, b.y - a.y);
  const double rise = std::fabs(static_cast<double>(heightJ - heightI));
  rafter.angle = rafter.planLength > 0 ? Degrees(std::atan(rise / rafter.planLength)) : (rise > 0 ? 90.0 : 0.0);
  rafter.direction = Degrees(std::atan2(b.y - a.y, b.x - a.x));
  rafter.midX = (a.x + b.x) / 2;
  rafter.midY = (a.y + b.y) / 2;
  return rafter;
}

// The marked rafters of the axis at a joint that no frame has taken yet, in the joint's order.
std::vector<int> FreeRafters(int axis, int joint, const std::vector<std::int32_t>& beams, const std::set<int>& taken) {
  const ModelRelationData& host = *Get();
  std::vector<int> free;
  for (std::int32_t beam : beams) {
    if (taken.contains(beam) || beam < 1 || static_cast<std::size_t>(beam) > host.beams.size()) continue;
    const kvqhost::HostBeam& record = host.beams[static_cast<std::size_t>(beam) - 1];
    const bool onAxis = record.grid >= 1 && static_cast<std::size_t>(record.grid) <= host.grids.size() &&
                        host.grids[static_cast<std::size_t>(record.grid) - 1].axis == axis;
    const bool atJoint = host.BeamJointI(beam) == joint || host.BeamJointJ(beam) == joint;
    if (onAxis && atJoint && IsPortalBeam(record.id)) free.push_back(beam);
  }
  return free;
}

// Whether a rafter starting after the frame's last one begins a new frame: the last one falls
// toward the joint and the new one rises from it, or their heights there differ by more than 100 mm.
bool StartsNewFrame(const PortalRafter& last, const PortalRafter& next) {
  const bool valley = last.nearHeight > last.farHeight && next.nearHeight < next.farHeight;
  return valley || std::fabs(last.farHeight - next.nearHeight) > kHeightStepTolerance;
}

}  // namespace

double PortalRafter::SpaceLength() const { return std::hypot(planLength, farHeight - nearHeight); }

bool IsPortalColumn(std::int32_t id) {
  SpecialDefine::SColumn column;
  GetSColumn(id, column);
  return column.portalFrameColumn != 0;
}

bool IsWindResistingColumn(std::int32_t id) {
  SpecialDefine::SColumn column;
  GetSColumn(id, column);
  return column.windColumn != 0;
}

bool IsPortalBeam(std::int32_t id) {
  SpecialDefine::SBeam beam;
  GetSBeam(id, beam);
  return std::abs(static_cast<int>(beam.portalFrameBeam)) == 1;
}

double JointDistance(int a, int b) {
  const kvqhost::HostJoint& p = JointRecord(a);
  const kvqhost::HostJoint& q = JointRecord(b);
  return std::hypot(q.x - p.x, q.y - p.y);
}

double PortalLayout::Position(double x, double y) const { return (x - originX) * normalX + (y - originY) * normalY; }

PortalLayout PortalAxes(int floor, PlanDirection transverse) {
  const ModelRelationData& host = *Get();
  std::vector<std::vector<std::int32_t>> axisJoints;
  StructModelRelationExport::SortAxisJD(floor, axisJoints);
  std::vector<PortalAxis> found;
  for (std::size_t a = 0; a < axisJoints.size() && a < host.axes.size(); ++a) {
    const std::vector<std::int32_t>& joints = axisJoints[a];
    if (host.axes[a].IsArc() || joints.size() < 2) continue;
    const kvqhost::HostJoint& first = JointRecord(joints.front());
    const kvqhost::HostJoint& last = JointRecord(joints.back());
    const double turn = std::fabs(AngleBetween(last.x - first.x, last.y - first.y, transverse.x, transverse.y));
    const bool along = turn <= kParallelToleranceDegrees;
    if (!(along || turn >= 180.0 - kParallelToleranceDegrees) || !HasPortalColumn(floor, joints)) continue;
    PortalAxis axis;
    axis.axis = static_cast<int>(a + 1);
    axis.joints.assign(joints.begin(), joints.end());
    if (!along) std::reverse(axis.joints.begin(), axis.joints.end());
    EdgeColumns(floor, axis);
    found.push_back(std::move(axis));
  }
  PortalLayout layout;
  if (found.empty()) return layout;
  // The reference line: the first axis found, turned to run along the transverse direction, then
  // by -90° about its first joint.
  const kvqhost::HostJoint& origin = JointRecord(found.front().joints.front());
  const kvqhost::HostJoint& end = JointRecord(found.front().joints.back());
  const double length = std::hypot(end.x - origin.x, end.y - origin.y);
  layout.originX = origin.x;
  layout.originY = origin.y;
  layout.normalX = (end.y - origin.y) / length;
  layout.normalY = -(end.x - origin.x) / length;
  for (PortalAxis& axis : found) {
    const kvqhost::HostJoint& p = JointRecord(axis.joints.front());
    const kvqhost::HostJoint& q = JointRecord(axis.joints.back());
    axis.position = layout.Position((p.x + q.x) / 2, (p.y + q.y) / 2);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const PortalAxis& a, const PortalAxis& b) { return a.position < b.position; });
  layout.axes = std::move(found);
  return layout;
}

std::vector<PortalGroup> PortalGroups(int floor, const PortalAxis& axis) {
  const ModelRelationData& host = *Get();
  std::vector<PortalGroup> groups;
  std::set<int> taken;
  std::size_t start = 0;
  while (start < axis.joints.size()) {
    PortalGroup group;
    group.startJoint = axis.joints[start];
    std::size_t next = axis.joints.size();
    for (std::size_t j = start; j < axis.joints.size() && next == axis.joints.size(); ++j) {
      const int joint = axis.joints[j];
      group.endJoint = joint;
      if (const int column = ColumnOfJoint(floor, joint); column != 0) {
        group.columns.push_back(column);
        if (IsPortalColumn(ColumnId(column))) {
          if (group.startColumn == 0) {
            group.startColumn = column;
            group.startJoint = joint;
          }
          group.endColumn = column;
        }
      }
      const std::vector<std::int32_t> beams = host.JointBeams(joint);
      if (beams.empty()) continue;
      const std::vector<int> free = FreeRafters(axis.axis, joint, beams, taken);
      if (free.empty()) next = j;
      for (int beam : free) {
        const PortalRafter rafter = RafterFrom(beam, joint);
        if (j > start && !group.rafters.empty() && StartsNewFrame(group.rafters.back(), rafter)) {
          next = j;
          break;
        }
        taken.insert(beam);
        group.rafters.push_back(rafter);
      }
    }
    if (group.endColumn != 0) group.endJoint = host.columns[static_cast<std::size_t>(group.endColumn) - 1].joint;
    if (group.rafters.empty()) break;
    groups.push_back(std::move(group));
    if (next <= start || next >= axis.joints.size()) break;
    start = next;
  }
  return groups;
}

}  // namespace kvq::wind
