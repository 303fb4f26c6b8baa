// Moving loads: one record per floor with the definition's values, each point on the beam it lies
// on (or the joint with a column it is next to), and, with automatic combination, a node on the
// beam at each point inside it.
#include "LoadsFixture.h"

#include "win/CodePage.h"

using namespace loadingtest;
using namespace loadstest;

namespace {

// Points on beam 1 at its middle and its end, next to joint 2 on beam 4, and on beam 2 at a third.
json MovingLoadFrame() {
  json document = FrameDocument(2);
  const int definition = AddDefinition(document, 0, {5, 2, 3.9, 4.1, 6});
  document["standardFloors"][0]["movingLoads"] = {
      {{"def", definition}, {"points", {{3000, 0}, {6000, 0}, {6000, 20}, {2000, 6000}}}}};
  return document;
}

// The free nodes at (x, y) of floor 1, at the floor's top.
int NodesAt(const CPDataSS& store, float x, float y) {
  int found = 0;
  for (const auto& [id, node] : store.nodes)
    if (node.floor == 1 && node.x == x && node.y == y && node.z == 3600.0f && node.hostEntityId == 0 &&
        node.kind == kFreeNode && node.loads.empty())
      ++found;
  return found;
}

std::vector<double> Targets(const kvq::model::MovingLoadRecord& record) {
  std::vector<double> targets;
  for (const auto& point : record.points) targets.push_back(point[0]);
  return targets;
}

}  // namespace

TEST_F(LoadingTest, MovingLoadPointsFindTheirBeamsAndSplitThemWhenCombinedAutomatically) {
  Load(MovingLoadFrame());
  ASSERT_EQ(store.movingLoads.size(), 2u);
  for (int32_t number : {1, 2}) {
    const kvq::model::MovingLoadRecord& record = store.movingLoads.at(number);
    EXPECT_EQ(record.number, number);
    EXPECT_EQ(record.floor, number);
    EXPECT_EQ(record.definition, (std::array<float, 4>{5, 2, 5, 0}));
    EXPECT_EQ(record.counts, (std::array<int32_t, 3>{3, 4, 6}));
    EXPECT_EQ(Targets(record), (std::vector<double>{1301, 1301, 1304, 1302}));
    EXPECT_EQ(record.points[3], (std::array<double, 4>{1302, 2000, 6000, 0}));
  }
  // Nodes inside beams 1 and 2; none at the end of beam 1, and the point 20 mm from joint 2 finds
  // its node.
  EXPECT_EQ(NodesAt(store, 3000, 0), 1);
  EXPECT_EQ(NodesAt(store, 2000, 6000), 1);
  EXPECT_EQ(store.nodes.size(), 12u + 4u);
}

TEST_F(LoadingTest, WithoutAutomaticCombinationAPointNextToAColumnActsOnItsJoint) {
  kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n移动荷载与吊车荷载自动组合=0\r\n"));
  Load(MovingLoadFrame());
  ASSERT_EQ(store.movingLoads.size(), 2u);
  EXPECT_EQ(Targets(store.movingLoads.at(1)), (std::vector<double>{1301, -1002, -1002, 1302}));
  EXPECT_EQ(store.nodes.size(), 12u);
}
