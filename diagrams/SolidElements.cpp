#include "diagrams/SolidElements.h"

#include "diagrams/LineGeometry.h"
#include "model/DataStore.h"
#include "model/solid/SupSolid.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/LogManager.h"

namespace kvq::diagrams {

std::vector<SolidElementFaces> SolidElementsOf(const CPDataSS& store, const CPSupSolid& solid, int32_t member) {
  std::vector<SolidElementFaces> elements;
  for (std::size_t number = 1; number <= solid.bricks.size(); ++number) {
    const kvq::model::SolidBrick& brick = solid.bricks[number - 1];
    const int32_t faceCount = MeshFaceNodeCount(solid, static_cast<int32_t>(number));
    SolidElementFaces faces;
    bool complete = true;
    for (int32_t k = 0; k < 2 * faceCount && complete; ++k) {
      const bool needed = k == 0 || k == faceCount || brick[k] != 0;
      if (!needed) continue;
      const CPJD* node = store.FindNode(brick[k]);
      if (!node) {
        LogWarning(LoadResString(kStrLineSolidNodeMissing), member, static_cast<int>(number), brick[k]);
        complete = false;
        break;
      }
      if (k == 0) faces.first = node->Position();
      if (k == faceCount) faces.firstTop = node->Position();
      if (brick[k] != 0) (k < faceCount ? faces.bottom : faces.top).push_back(node->Position());
    }
    if (complete) elements.push_back(std::move(faces));
  }
  return elements;
}

std::vector<gePoint2d> InPlane(const gePlane3d& plane, const std::vector<Point3f>& points) {
  std::vector<gePoint2d> profile;
  profile.reserve(points.size());
  for (const Point3f& point : points) {
    const gePoint3d local = plane.Pt2UCS(At(point));
    profile.push_back({local.x, local.y});
  }
  return profile;
}

gePlane3d HorizontalPlaneAt(const Point3f& point) {
  return gePlane3d::FromAxes(At(point), geVector3d(1, 0, 0), geVector3d(0, 1, 0));
}

}  // namespace kvq::diagrams
