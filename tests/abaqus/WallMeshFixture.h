#pragma once
// The wall conversion tests' wall: a plain wall in the XZ plane with its nodes, and its mesh given
// as points, each a node id (0 for a point without a node) and its position in the wall's plane
// (along the wall, height; mm), and faces of one-based point numbers.
#include "LoadedStoreFixture.h"
#include "model/CPMat.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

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

// Wall 1 of floor 1 (tower 1, number 12), 200 mm of C30, in the XZ plane, 4 m long and 3 m high:
// bottom A (0, 0, 0), B (2000, 0, 0), C (4000, 0, 0); top F (0, 0, 3000), E (2000, 0, 3000), D
// (4000, 0, 3000); corners A, C, D, F. The test gives it its mesh, loads and grid lines.
class PlanarWallTest : public ::testing::Test {
 protected:
  static constexpr int A = 1000101, B = 1000102, C = 1000103, D = 1000104, E = 1000105, F = 1000106;

  void SetUp() override {
    loaded.AddNode(A, 0, 0, 0);
    loaded.AddNode(B, 2000, 0, 0);
    loaded.AddNode(C, 4000, 0, 0);
    loaded.AddNode(D, 4000, 0, 3000);
    loaded.AddNode(E, 2000, 0, 3000);
    loaded.AddNode(F, 0, 0, 3000);
    concrete.concreteGrade = 30;
    wall.id = 1;
    wall.floor = 1;
    wall.tower = 1;
    wall.numberOnFloor = 12;
    wall.thickness = 200;
    wall.material = &concrete;
    wall.corners = {A, C, D, F};
  }

  kvqtest::LoadedStore loaded;
  CPMat concrete;
  CPWA wall;
};

}  // namespace kvqtest
