#include "model/PlateMesh.h"

#include <algorithm>
#include <cmath>

std::vector<const MeshPoint*> CPSup::FacePoints(int faceNumber) const {
  std::vector<const MeshPoint*> found;
  if (faceNumber < 1 || faceNumber > static_cast<int>(faces.size())) return found;
  const MeshFace& face = faces[static_cast<size_t>(faceNumber - 1)];
  const int count = std::clamp<int>(face.pointCount, 0, static_cast<int>(face.points.size()));
  for (int i = 0; i < count; ++i) {
    const int number = face.points[static_cast<size_t>(i)];
    if (number >= 1 && number <= static_cast<int>(points.size())) found.push_back(&points[static_cast<size_t>(number - 1)]);
  }
  return found;
}

void CPSup::MeshFaceCentroid(int faceNumber, float& x, float& y) const {
  x = 0.0f;
  y = 0.0f;
  const std::vector<const MeshPoint*> corners = FacePoints(faceNumber);
  if (corners.empty()) return;
  for (const MeshPoint* corner : corners) {
    x += corner->x;
    y += corner->y;
  }
  x /= static_cast<float>(corners.size());
  y /= static_cast<float>(corners.size());
}
