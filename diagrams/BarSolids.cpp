// The solid elements of a split bar. The bottom face lies in the plane through its first node
// spanned by the bar's third and second local axes; an element that runs across the bar (its
// extrusion direction within 0.1 of square to the bar's axis) is extruded straight up from the
// horizontal plane instead. A column's elements stand upright with their top faces as end sections.
#include "diagrams/BarMembers.h"
#include "diagrams/LineGeometry.h"
#include "diagrams/SolidElements.h"
#include "host/HoxEntities.h"
#include "model/Bar.h"
#include "model/ElementTypeCode.h"

#include <cmath>

namespace kvq::diagrams {

namespace {

constexpr double kAcrossTheBar = 0.1;

}  // namespace

void DrawBarSolids(const LineScene& scene, const CPBar& bar) {
  if (!bar.solid) return;
  kvq::model::Axis3f axis1{}, axis2{}, axis3{};
  bar.GetLocalAxes(axis1, axis2, axis3);
  const bool column = kvq::model::KindCodeOf(bar) == kColumnTypeCode;
  if (column) {
    axis2 = {0.0f, 1.0f, 0.0f};
    axis3 = {1.0f, 0.0f, 0.0f};
  }
  for (const SolidElementFaces& element : SolidElementsOf(scene.store, *bar.solid, bar.id)) {
    const Point3f& base = element.first;
    Point3f top = element.firstTop;
    gePlane3d plane = gePlane3d::FromAxes(At(base), Vector(axis3), Vector(axis2));
    geVector3d direction(At(base), At(top));
    if (direction.Length() > 0.0) direction.Normalize();
    if (std::fabs(Vector(axis1).Dot(direction)) < kAcrossTheBar) {
      plane = HorizontalPlaneAt(base);
      top.x = base.x;
      top.y = base.y;
    }
    std::vector<gePoint2d> bottomProfile = InPlane(plane, element.bottom);
    if (column) {
      const gePoint3d upright(base.x, base.y, top.z);
      GraphicFunc::AddEntity(hoxVariableExtrude(std::move(bottomProfile), InPlane(plane, element.top), {0, 0},
                                                At(base), upright, kSolidElementStyle));
    } else {
      GraphicFunc::AddExtrude(hoxExtrude(std::move(bottomProfile), {0, 0}, At(base), At(top), kSolidElementStyle));
    }
  }
}

}  // namespace kvq::diagrams
