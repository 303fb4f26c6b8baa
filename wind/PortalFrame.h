#pragma once
// The portal frames of a floor as the portal-frame wind reads them: the grid lines (axes) that
// carry marked portal columns and run across the building, in their order along it, and the frames
// (groups) that the joints of each such axis form, from one portal column to the next.
#include "wind/SpecialWindData.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace kvq::wind {

// A plan direction, as a unit vector.
struct PlanDirection {
  double x = 0;
  double y = 1;
};

// A rafter of a frame: a beam on the axis carrying the portal-frame beam mark.
struct PortalRafter {
  int beam = 0;  // number on the floor
  std::int32_t id = 0;
  int nearJoint = 0;  // the end met first along the axis, and the other
  int farJoint = 0;
  double nearHeight = 0;  // end heights, mm from the storey top
  double farHeight = 0;
  double planLength = 0;   // mm
  double angle = 0;        // roof angle, degrees
  double direction = 0;    // plan direction from the beam's first end to its second, degrees
  double midX = 0, midY = 0;

  double SpaceLength() const;
  bool Touches(int joint) const { return joint != 0 && (joint == nearJoint || joint == farJoint); }
};

// A frame: the columns met between two portal columns and the rafters between them.
struct PortalGroup {
  int startColumn = 0;  // the first and last portal column met (numbers on the floor), 0 none
  int endColumn = 0;
  // The joints the frame's half-spans and gable are measured from: the start column's joint (the
  // group's first joint when it has no start column) and the end column's joint (its last joint
  // when it has no end column).
  int startJoint = 0;
  int endJoint = 0;
  std::vector<int> columns;  // every column met, numbers on the floor
  std::vector<PortalRafter> rafters;
};

struct PortalAxis {
  int axis = 0;             // number on the floor
  std::vector<int> joints;  // in their order along the transverse direction
  double position = 0;      // mm along the building (PortalLayout::Position of its midpoint)
  int firstColumn = 0;      // the columns of its first and last joint that carry one
  int lastColumn = 0;
  int firstColumnJoint = 0;
  int lastColumnJoint = 0;
};

// The portal axes of a floor in their order, and the line along the building they are placed on.
struct PortalLayout {
  std::vector<PortalAxis> axes;
  double originX = 0, originY = 0;  // the first joint of the first portal axis found
  double normalX = 0, normalY = 0;  // the transverse direction turned by -90°
  // The distance (mm) of a plan point along the building from the origin.
  double Position(double x, double y) const;
};

// The portal-frame mark of a column, its wind-resisting column mark, and a beam's mark.
bool IsPortalColumn(std::int32_t id);
bool IsWindResistingColumn(std::int32_t id);
bool IsPortalBeam(std::int32_t id);

// The straight axes of natural floor `floor` (its standard floor the host's current floor) that
// run within a degree of the transverse direction and have a joint under a marked portal column,
// each with its joints turned to run along the transverse direction, sorted by their position
// along the building: along the first such axis found, turned by -90° about its first joint.
PortalLayout PortalAxes(int floor, PlanDirection transverse);

// The frames of a portal axis, walked from its first joint: a frame takes the columns and the
// not yet taken marked rafters of the axis at the joints it passes, and ends at a joint with beams
// where no rafter starts, or where the next rafter starts a new frame (the last rafter falls toward
// that joint and the new one rises, or their heights there differ by more than 100 mm). A frame
// without rafters ends the walk.
std::vector<PortalGroup> PortalGroups(int floor, const PortalAxis& axis);

// The plan distance between two joints of the host's current floor.
double JointDistance(int a, int b);

// Per column host id of the floor: the (natural floor, column id) below it that take its loads
// too, when floors below are computed with it.
using LowerColumnLists = std::map<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>>;

// What the loads of every axis of one floor's run share.
struct PortalFloorRun {
  SpecialWindData& data;
  int floor = 0;
  int enclosure = 1;           // 1 closed, 2 partially closed, 3 open
  bool transverseX = false;    // frames span along X
  double transverseAngle = 0;  // degrees
  double w0 = 0;               // kN/m²
  double mu = 0;               // μz of the floor
  double endZoneWidth = 0;     // a, mm
  double longitudinalWidth = 0;  // Bl, mm
  float shieldingX = 0, shieldingY = 0;
  double storeyHeight = 0;        // mm
  std::vector<int> floorsBelow{};  // the natural floors computed with this one, going down
  bool withFloorsBelow = false;   // floors below are computed with this one
  double lowestBelowHeight = 0;   // storey height of the lowest of them, mm
  LowerColumnLists lowerColumns{};
};

// The wall, roof and gable loads of axis i of the layout, with its log lines.
void PortalAxisLoads(PortalFloorRun& run, const PortalLayout& layout, std::size_t i);

}  // namespace kvq::wind
