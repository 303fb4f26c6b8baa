// The merge map's one way in, and the joint map that relates host joints to nodes.
#include "NodeMergeFixture.h"

namespace mergetest {
namespace {

using kvq::gen::NodeMergeMap;

class MergeNodeIntoCases : public NodeMergeTest {};

TEST_F(MergeNodeIntoCases, CyclesRepeatsCollinearTargetsAndTriangles) {
  // Node 1 (a) at the origin, 2 (b) and 3 (c) placed per case; a → c is recorded before a → b.
  const std::vector<std::tuple<const char*, float, float, float, NodeMergeMap>> cases = {
      // name, b.x, c.x, c.y, map after merging a into b with a → c recorded first
      {"c between a and b: both go to b", 300.0f, 100.0f, 0.0f, {{1, 2}, {3, 2}}},
      {"b between a and c: both go to c", 100.0f, 300.0f, 0.0f, {{1, 3}, {2, 3}}},
      {"c 9 mm off the line still counts", 300.0f, 100.0f, 9.0f, {{1, 2}, {3, 2}}},
      {"triangle: the new request is dropped", 300.0f, 100.0f, 40.0f, {{1, 3}}},
  };
  for (const auto& [name, bx, cx, cy, expected] : cases) {
    store.nodes.clear();
    Node(1, 0.0f, 0.0f, 0.0f);
    Node(2, bx, 0.0f, 0.0f);
    Node(3, cx, cy, 0.0f);
    NodeMergeMap map{{1, 3}};
    MergeNodeInto(pipeline, map, 1, 2);
    EXPECT_EQ(map, expected) << name;
  }
}

TEST_F(MergeNodeIntoCases, NeverRecordsATwoNodeCycleAndRepeatsAreHarmless) {
  Node(1, 0.0f, 0.0f, 0.0f);
  Node(2, 100.0f, 0.0f, 0.0f);
  NodeMergeMap map{{2, 1}};
  MergeNodeInto(pipeline, map, 1, 2);
  EXPECT_EQ(map, (NodeMergeMap{{2, 1}}));
  MergeNodeInto(pipeline, map, 2, 1);
  EXPECT_EQ(map, (NodeMergeMap{{2, 1}}));
}

class JointNodeMapBuild : public NodeMergeTest {};

TEST_F(JointNodeMapBuild, TheHighestNodeOfAJointWinsAndLargeJointNumbersStayApart) {
  // Joint 5 of floor 1 at two heights, and twice at one height: the highest, then the larger id.
  Node(OnFloor(1, 5), 0.0f, 0.0f, 3000.0f);
  store.nodes.at(Node(OnFloor(1, 600), 0.0f, 0.0f, 2000.0f)).numberOnFloor = 5;
  Node(OnFloor(2, 5), 0.0f, 0.0f, 6000.0f);
  store.nodes.at(Node(OnFloor(2, 700), 0.0f, 0.0f, 6000.0f)).numberOnFloor = 5;
  // Joints 4464 and 70000 (= 4464 + 65536) of one floor are two joints.
  Node(OnFloor(1, 4464), 0.0f, 0.0f, 3000.0f);
  Node(OnFloor(1, 70000), 100.0f, 0.0f, 3000.0f);
  // Nodes of floor 0 and nodes without a joint number have no key.
  Node(5, 0.0f, 0.0f, 0.0f);
  store.nodes.at(Node(OnFloor(1, 800), 0.0f, 0.0f, 0.0f)).numberOnFloor = 0;

  const kvq::gen::JointNodeMap joints = kvq::gen::BuildJointNodeMap(store);
  const kvq::gen::JointNodeMap expected{{{5, 1}, OnFloor(1, 5)},
                                        {{5, 2}, OnFloor(2, 700)},
                                        {{4464, 1}, OnFloor(1, 4464)},
                                        {{70000, 1}, OnFloor(1, 70000)}};
  EXPECT_EQ(joints, expected);
}

}  // namespace
}  // namespace mergetest
