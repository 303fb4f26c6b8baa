#pragma once
// A wall's mesh for the wall conversion tests: its points, each a node id (0 for a point without a
// node) and its position in the wall's plane (along the wall, height; mm), and its faces as
// one-based point numbers.
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace kvqtest {

inline void SetWallMesh(CPWA& wall, const std::vector<std::array<float, 3>>& points,
                        const std::vector<std::vector<int16_t>>& faces) {
  wall.mesh = std::make_shared<CPSup>();
  for (const auto& [node, s, t] : points) {
    kvq::model::MeshPoint point;
    point.nodeId = static_cast<int>(node);
    point.x = s;
    point.y = t;
    wall.mesh->points.push_back(point);
  }
  for (const std::vector<int16_t>& corners : faces) {
    kvq::model::MeshFace face;
    face.pointCount = static_cast<int16_t>(corners.size());
    std::copy(corners.begin(), corners.end(), face.points.begin());
    wall.mesh->faces.push_back(face);
  }
}

}  // namespace kvqtest
