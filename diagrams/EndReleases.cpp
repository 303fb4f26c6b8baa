// The end-release circles of a bar: radius 100, 120 mm along the bar from each released end (a bar
// shorter than 120 mm has them beyond its other end), in the plane square to the bar's second local
// axis, turned so that the normal does not point down.
#include "diagrams/BarMembers.h"
#include "diagrams/LineGeometry.h"
#include "model/Bar.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/LogManager.h"

namespace kvq::diagrams {

namespace {

constexpr double kReleaseRadius = 100.0;
constexpr double kReleaseDistance = 120.0;
constexpr int32_t kReleased = 1;

}  // namespace

// A bar naming a node the store does not hold draws nothing here: the bar's own drawing logs it.
void DrawEndRestraints(const LineScene& scene, const CPBar& bar) {
  if (!scene.On(kShowEndRestraints) || (bar.endCodeI == 0 && bar.endCodeJ == 0)) return;
  const int32_t nodeI = bar.NodeI(), nodeJ = bar.NodeJ();
  if (FirstMissingNode(scene.store, {nodeI, nodeJ})) return;
  Point3f i = scene.store.GetNodeCoord(nodeI), j = scene.store.GetNodeCoord(nodeJ);
  if (kvq::model::KindCodeOf(bar) == kBeamTypeCode) {
    i = Moved(i, bar.endOffsetI);
    j = Moved(j, bar.endOffsetJ);
  }
  const geVector3d along(At(i), At(j));
  const double length = along.Length();
  if (!(length > 0.0)) {
    LogWarning(LoadResString(kStrLineZeroLengthRelease), bar.id);
    return;
  }
  const double t = kReleaseDistance / length;
  kvq::model::Axis3f axis1{}, axis2{}, axis3{};
  bar.GetLocalAxes(axis1, axis2, axis3);
  geVector3d normal(axis2[0], axis2[1], axis2[2]);
  if (normal.z < 0.0) normal = normal * -1.0;
  if (bar.endCodeI == kReleased) GraphicFunc::AddCircle3d(At(i) + along * t, kReleaseRadius, normal);
  if (bar.endCodeJ == kReleased) GraphicFunc::AddCircle3d(At(i) + along * (1.0 - t), kReleaseRadius, normal);
}

}  // namespace kvq::diagrams
