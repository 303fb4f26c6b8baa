#include "model/PlateMesh.h"

#include "services/GeometryHelpers.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

namespace {

// The points of a face that name a point of the mesh, in face order; none for a number outside the
// faces.
std::vector<const MeshPoint*> FacePoints(const CPSup& mesh, int faceNumber) {
  const std::vector<MeshFace>& faces = mesh.faces;
  const std::vector<MeshPoint>& points = mesh.points;
  std::vector<const MeshPoint*> found;
  if (faceNumber < 1 || faceNumber > static_cast<int>(faces.size())) return found;
  const MeshFace& face = faces[static_cast<size_t>(faceNumber - 1)];
  const int count = std::clamp<int>(face.pointCount, 0, static_cast<int>(face.points.size()));
  for (int i = 0; i < count; ++i) {
    const int number = face.points[static_cast<size_t>(i)];
    if (number >= 1 && number <= static_cast<int>(points.size()))
      found.push_back(&points[static_cast<size_t>(number - 1)]);
  }
  return found;
}

}  // namespace

bool CPSup::HasSpringDirection() const {
  return std::any_of(springDirection.begin(), springDirection.end(), [](int32_t v) { return v != 0; });
}

int32_t MeshWholeNumber(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::lround(std::clamp(value, -2147483648.0, 2147483647.0)));
}

void MeshFaceCentroid(const CPSup& mesh, int faceNumber, float& x, float& y) {
  x = 0.0f;
  y = 0.0f;
  const std::vector<const MeshPoint*> corners = FacePoints(mesh, faceNumber);
  if (corners.empty()) return;
  for (const MeshPoint* corner : corners) {
    x += corner->x;
    y += corner->y;
  }
  x /= static_cast<float>(corners.size());
  y /= static_cast<float>(corners.size());
}

float MeshFaceArea(const CPSup& mesh, int faceNumber) {
  const std::vector<const MeshPoint*> corners = FacePoints(mesh, faceNumber);
  std::vector<float> x, y;
  for (const MeshPoint* corner : corners) {
    x.push_back(corner->x);
    y.push_back(corner->y);
  }
  return std::fabs(PolygonSignedAreaF(static_cast<int>(corners.size()), x.data(), y.data()));
}
