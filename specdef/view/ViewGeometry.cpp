// The current floor as the definition view's drawers read it.
#include "specdef/view/ViewSupport.h"

#include "services/ModuleInterface.h"
#include "specdef/RuleInputs.h"

namespace kvq::specdef {

namespace {
constexpr int kHeightWithoutNaturalFloor = 3300;
}  // namespace

int ViewCurrentFloor() { return CPModuleInterface::GetCurFloor(); }

ModelRelationData& ViewFloor() { return Relations(); }

bool GridLine(int g, double offset, geLine2d& line) {
  const ModelRelationData& floor = ViewFloor();
  const kvqhost::HostGrid* grid = RecordOf(floor.grids, g);
  if (!grid) return false;
  const kvqhost::HostJoint* i = RecordOf(floor.joints, grid->jointI);
  const kvqhost::HostJoint* j = RecordOf(floor.joints, grid->jointJ);
  if (!i || !j) return false;
  line.SetCoord(i->x, i->y, j->x, j->y);
  line.OffsetBy(offset);
  return true;
}

int SectionDimension(const kvqhost::HostSection* sections, int count, int sect) {
  return sections && sect >= 1 && sect <= count ? sections[sect - 1].b : 0;
}

int StandardFloorHeight(int s) {
  const int n = FirstNaturalFloor(s);
  const ModelRelationData& floor = ViewFloor();
  return n > 0 && floor.naturalHeights ? floor.naturalHeights[n - 1] : kHeightWithoutNaturalFloor;
}

float DegreesOf(double radians) { return static_cast<float>(radians * 180.0 / 3.1415926535898); }

}  // namespace kvq::specdef
