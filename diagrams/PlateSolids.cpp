// The solid elements of split walls and slabs. A wall's element is extruded from the plane through
// its first node spanned by the wall's normal and y axis (the horizontal plane for the elements of
// the slab layer) to its first top node; a slab's from the mean height of its bottom face straight
// up to its first top node's height.
#include "diagrams/LineGeometry.h"
#include "diagrams/PlateMembers.h"
#include "diagrams/SolidElements.h"
#include "host/HoxEntities.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"

namespace kvq::diagrams {

void DrawWallSolids(const LineScene& scene, const CPWA& wall) {
  if (!wall.solid) return;
  kvq::model::Axis3f x{}, y{}, normal{};
  float deviation = 0.0f;
  wall.LocalAxes(x, y, normal, deviation);
  const bool slabLayer = wall.solid->solidAux != 0;
  for (const SolidElementFaces& element : SolidElementsOf(scene.store, *wall.solid, wall.id)) {
    const Point3f& base = element.first;
    Point3f top = element.firstTop;
    gePlane3d plane = gePlane3d::FromAxes(At(base), {normal[0], normal[1], normal[2]}, {y[0], y[1], y[2]});
    if (slabLayer) {
      plane = HorizontalPlaneAt(base);
      top.x = base.x;
      top.y = base.y;
    }
    GraphicFunc::AddExtrude(hoxExtrude(InPlane(plane, element.bottom), {0, 0}, At(base), At(top), kSolidElementStyle));
  }
}

void DrawSlabSolids(const LineScene& scene, const CPSB& slab) {
  if (!slab.solid) return;
  for (const SolidElementFaces& element : SolidElementsOf(scene.store, *slab.solid, slab.id)) {
    const Point3f& base = element.first;
    double bottom = 0.0;
    for (const Point3f& point : element.bottom) bottom += point.z;
    if (!element.bottom.empty()) bottom /= static_cast<double>(element.bottom.size());
    GraphicFunc::AddExtrude(hoxExtrude(InPlane(HorizontalPlaneAt(base), element.bottom), {0, 0},
                                       {base.x, base.y, bottom}, {base.x, base.y, element.firstTop.z},
                                       kSolidElementStyle));
  }
}

}  // namespace kvq::diagrams
