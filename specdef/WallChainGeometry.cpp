/*
 * Answers questions about grid lines by following record numbers on the current floor: wall or
 * beam to grid line, then to its axis or joints. A number without a record ends in null, false or
 * direction 0 rather than an error.
 */
#include "specdef/WallChainGeometry.h"

#include "specdef/RuleInputs.h"

#include "building/ModelRelationData.h"
#include "services/GeometryHelpers.h"

#include <cmath>

namespace kvq::specdef {

const kvqhost::HostGrid* WallGrid(int w) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostWall* wall = NumberedRecord(floor.walls, w);
  return wall ? NumberedRecord(floor.grids, wall->grid) : nullptr;
}

const kvqhost::HostGrid* BeamGrid(int b) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostBeam* beam = NumberedRecord(floor.beams, b);
  return beam ? NumberedRecord(floor.grids, beam->grid) : nullptr;
}

bool IsArcGrid(const kvqhost::HostGrid& grid) {
  const kvqhost::HostAxis* axis = NumberedRecord(Relations().axes, grid.axis);
  return axis != nullptr && axis->IsArc();
}

bool OnOneAxis(const kvqhost::HostGrid& a, const kvqhost::HostGrid& b) { return a.axis != 0 && a.axis == b.axis; }

float GridDirection(const kvqhost::HostGrid& grid) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostJoint* i = NumberedRecord(floor.joints, grid.jointI);
  const kvqhost::HostJoint* j = NumberedRecord(floor.joints, grid.jointJ);
  if (!i || !j) return 0.0f;
  return LineAngleDeg(static_cast<float>(i->x), static_cast<float>(i->y), static_cast<float>(j->x),
                      static_cast<float>(j->y));
}

// The result can sit near 180 for almost parallel lines: 359.9 and 0.1 give 179.8, so a caller
// must test both ends of the range.
float LineAngleBetween(float a, float b) { return std::fmod(std::fabs(a - b), 180.0f); }

// A joint at neither end yields jointI.
std::int32_t OtherJoint(const kvqhost::HostGrid& grid, std::int32_t joint) {
  return grid.jointI == joint ? grid.jointJ : grid.jointI;
}

}  // namespace kvq::specdef
