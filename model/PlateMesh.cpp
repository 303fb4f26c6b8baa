/*
 * Computes plan figures for single mesh faces and rounds values to the whole numbers a mesh
 * stores. Both face measures first resolve the face's point numbers to mesh points, so they treat
 * bad numbers alike: an unknown face has no points, and an unknown point is dropped.
 */
#include "model/PlateMesh.h"

#include "services/GeometryHelpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

using namespace kvq::model;

namespace {

// The points of a face that name a point of the mesh, in face order; none for a number outside the
// faces. A face has at most four, so they are held in place.
struct FaceCorners {
  // These point into the mesh's own list, so they hold only while that list is neither changed nor
  // destroyed.
  std::array<const MeshPoint*, 4> points{};
  std::size_t count = 0;
  const MeshPoint* const* begin() const { return points.data(); }
  const MeshPoint* const* end() const { return points.data() + count; }
};

FaceCorners FacePoints(const CPSup& mesh, int faceNumber) {
  const std::vector<MeshFace>& faces = mesh.faces;
  const std::vector<MeshPoint>& points = mesh.points;
  FaceCorners found;
  if (faceNumber < 1 || faceNumber > static_cast<int>(faces.size())) return found;
  const MeshFace& face = faces[static_cast<size_t>(faceNumber - 1)];
  // The stored count is held to 0..4, so neither the face's array nor the four places in found can
  // be overrun.
  const int count = std::clamp<int>(face.pointCount, 0, static_cast<int>(face.points.size()));
  for (int i = 0; i < count; ++i) {
    const int number = face.points[static_cast<size_t>(i)];
    if (number >= 1 && number <= static_cast<int>(points.size()))
      found.points[found.count++] = &points[static_cast<size_t>(number - 1)];
  }
  return found;
}

}  // namespace

bool CPSup::HasSpringDirection() const {
  return std::any_of(springDirection.begin(), springDirection.end(), [](int32_t v) { return v != 0; });
}

int32_t MeshWholeNumber(double value) {
  if (std::isnan(value)) return 0;
  // Clamping comes before rounding so that the result fits even a 32-bit long. Halves round away
  // from zero: 2.5 gives 3 and -2.5 gives -3.
  return static_cast<int32_t>(std::lround(std::clamp(value, -2147483648.0, 2147483647.0)));
}

void MeshFaceCentroid(const CPSup& mesh, int faceNumber, float& x, float& y) {
  x = 0.0f;
  y = 0.0f;
  const FaceCorners corners = FacePoints(mesh, faceNumber);
  // Leaves x and y at 0 and avoids dividing by a zero count.
  if (corners.count == 0) return;
  for (const MeshPoint* corner : corners) {
    x += corner->x;
    y += corner->y;
  }
  x /= static_cast<float>(corners.count);
  y /= static_cast<float>(corners.count);
}

float MeshFaceArea(const CPSup& mesh, int faceNumber) {
  const FaceCorners corners = FacePoints(mesh, faceNumber);
  std::array<float, 4> x{}, y{};
  for (std::size_t i = 0; i < corners.count; ++i) {
    x[i] = corners.points[i]->x;
    y[i] = corners.points[i]->y;
  }
  // The absolute value makes the area independent of whether the face runs clockwise or
  // anticlockwise.
  return std::fabs(PolygonSignedAreaF(static_cast<int>(corners.count), x.data(), y.data()));
}
