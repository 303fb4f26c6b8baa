#pragma once
// Wall 7 of floor 1 for the tests of wall surface loads: it stands on the x axis from node 1
// (0, 0, 0) to node 2 (6000, 0, 0), 3000 high; its mesh points are nodes 1 … 6: 1, 3, 5 up the
// i-end side at heights 0, 1500, 3000, and 2, 4, 6 above each other at the j end. Cells and their
// loads are added by the tests.
#include "LineFixture.h"
#include "model/CPLoad.h"

#include <deque>
#include <utility>
#include <vector>

namespace walltest {

class WallLoadsFixture : public linetest::LineDiagramTest {
 protected:
  void SetUp() override {
    LineDiagramTest::SetUp();
    for (int32_t k = 0; k < 3; ++k) {
      Node(1 + 2 * k, 1, 0, 0, 1500.0f * k);
      Node(2 + 2 * k, 1, 6000, 0, 1500.0f * k);
    }
    CPWA& wall = Wall(7, 1, {1, 2, 6, 5});
    wall.mesh = Mesh({{0, 0}, {6000, 0}, {0, 1500}, {6000, 1500}, {0, 3000}, {6000, 3000}}, {});
    for (int32_t k = 0; k < 6; ++k) wall.mesh->points[static_cast<std::size_t>(k)].nodeId = k + 1;
  }

  static CPWA& TheWall() { return *Store().walls.Find(7); }

  // A cell of the wall's mesh (wall 7 unless given) on the mesh points, carrying the loads.
  void Cell(std::vector<int16_t> points, std::vector<std::pair<int, CPLoadPn*>> loads, CPWA& wall = TheWall()) {
    kvq::model::MeshFace face;
    face.pointCount = static_cast<int16_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) face.points[k] = points[k];
    face.loads = std::make_shared<kvq::model::FaceLoadList>();
    for (const auto& [loadCase, load] : loads) face.loads->push_back({loadCase, load});
    wall.mesh->faces.push_back(face);
  }

  // A load of distribution 1 (four values) in the direction with one value per corner.
  CPLoadPn* Load(std::vector<float> values, int32_t direction = 1) {
    CPLoadPn& load = loads_.emplace_back();
    load.distribution = 1;
    load.direction = direction;
    for (std::size_t k = 0; k < values.size(); ++k) load.values[k] = values[k];
    return &load;
  }

  std::deque<CPLoadPn> loads_;
};

}  // namespace walltest
