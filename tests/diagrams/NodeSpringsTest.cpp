// The basement walls' node springs that the 3D diagram's support symbols show.
#include "diagrams/DiagramState.h"
#include "diagrams/NodeSprings.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace kvq::diagrams;

namespace {

struct MeshPointSpring {
  int32_t node;
  int32_t stiffness;
};

CPWA& SpringWall(CPDataSS& store, int32_t id) {
  CPWA wall;
  wall.id = id;
  return store.walls.Put(id, wall);
}

void GiveMesh(CPWA& wall, std::array<int32_t, 3> direction, std::vector<MeshPointSpring> points) {
  wall.mesh = std::make_shared<CPSup>();
  wall.mesh->springDirection = direction;
  for (const MeshPointSpring& p : points) {
    kvq::model::MeshPoint& point = wall.mesh->points.emplace_back();
    point.nodeId = p.node;
    point.springStiffness = p.stiffness;
  }
}

void GiveSolid(CPWA& wall, std::map<int32_t, std::array<float, 4>> springs) {
  wall.solid = std::make_shared<CPSupSolid>();
  wall.solid->workMap = std::move(springs);
}

// Wall 1's solid springs node 5 along +x (1000) and nodes 8 to 10 at the threshold, under it and
// negative; wall 2's mesh along -x springs node 5 (500, merged with +x), node 6, a point without
// node and one without stiffness; wall 3's mesh along y springs node 5 again (a second entry); wall
// 4 has a solid and a mesh, and only its solid counts; wall 5's mesh has no spring direction.
TEST(NodeSpringsTest, WallSpringsAreMergedPerNodeAndLine) {
  CPDataSS store;
  GiveSolid(SpringWall(store, 1),
            {{5, {1000, 1, 0, 0}}, {8, {0.001f, 0, 0, 1}}, {9, {0.0009f, 0, 0, 1}}, {10, {-50, 0, 0, 1}}});
  GiveMesh(SpringWall(store, 2), {-1, 0, 0}, {{5, 500}, {6, 200}, {0, 900}, {7, 0}});
  GiveMesh(SpringWall(store, 3), {0, 1, 0}, {{5, 300}});
  CPWA& both = SpringWall(store, 4);
  GiveSolid(both, {{11, {50, 0, 0, 1}}});
  GiveMesh(both, {1, 0, 0}, {{12, 400}});
  GiveMesh(SpringWall(store, 5), {0, 0, 0}, {{13, 100}});

  const NodeSpringMap expected = {
      {5, {{1, 0, 0, 1500}, {0, 1, 0, 300}}}, {6, {{-1, 0, 0, 200}}}, {8, {{0, 0, 1, 0.001f}}}, {11, {{0, 0, 1, 50}}}};
  EXPECT_EQ(CollectWallNodeSprings(store), expected);
}

// Directions of one line merge whatever their signs, within 0.001 per component; others append.
TEST(NodeSpringsTest, OnlyDirectionsOfTheSameMagnitudesMerge) {
  NodeSpringMap springs;
  AddNodeSpring(springs, 1, {0.6f, -0.8f, 0, 10});
  AddNodeSpring(springs, 1, {-0.6005f, 0.8f, 0, 5});  // within 0.001: merged
  AddNodeSpring(springs, 1, {0.602f, 0.8f, 0, 7});    // 0.002 off: a new entry
  AddNodeSpring(springs, 1, {0.6f, 0.8f, 0, 1});      // merges into the first entry
  const std::vector<NodeSpring> expected = {{0.6f, -0.8f, 0, 16}, {0.602f, 0.8f, 0, 7}};
  EXPECT_EQ(springs.at(1), expected);
}

// The 3D drawer collects from the module's store at every call, and empties its table first.
TEST(NodeSpringsTest, TheLineDrawerRebuildsItsTableFromTheModuleStore) {
  GiveSolid(SpringWall(GetAnalysisData(), 1), {{5, {1000, 1, 0, 0}}});
  ModuleDiagramSettings().viewKind = kView3DLine;
  auto* drawer = dynamic_cast<PreModelGraph::CDrawing3DLine*>(GetDiagramDrawer());
  ASSERT_NE(drawer, nullptr);
  drawer->CollectNodeSprings();
  EXPECT_EQ(drawer->NodeSprings().size(), 1u);
  GetAnalysisData().walls.Find(1)->solid->workMap = {{6, {20, 0, 1, 0}}};
  drawer->CollectNodeSprings();
  EXPECT_EQ(drawer->NodeSprings(), (NodeSpringMap{{6, {{0, 1, 0, 20}}}}));
}

}  // namespace
