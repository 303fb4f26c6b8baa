// The node reading: floors stretched round the nodes, each node on its story with its offset, mass,
// diaphragm and loads; ties as two-node links; support displacements; links under nodes; nodes
// added by later steps; and the ETABS points of the used nodes.
#include "AnalysisStoreBuilder.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsNodes.h"
#include "export/etabs/EtabsReading.h"
#include "specrecords/SpecialDefinitions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace etabs_nodes {

using kvq::etabs::EtabsModel;
using kvq::etabs::EtabsStory;
using kvq::etabs::NodeRec;
using kvqtest::StoreId;

// Stories 0 to n at the given elevations, every floor its own story.
void PutStories(EtabsModel& model, const std::vector<int>& elevations) {
  for (std::size_t f = 0; f < elevations.size(); ++f) {
    EtabsStory story;
    story.number = static_cast<int>(f);
    story.elevation = elevations[f];
    story.height = f == 0 ? 0 : elevations[f] - elevations[f - 1];
    model.floors[story.number] = story;
    model.floorStory[story.number] = story.number;
  }
}

class EtabsNodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqSetPvel(309, 0.5f);
    kvqSetPvel(106, 0);
    kvqSetPvel(606, 0);
    kvqSetPvel(638, 0);
  }
  const NodeRec& Read(int id) { return model.allNodes.at(id); }

  kvqtest::AnalysisStoreBuilder builder;
  EtabsModel model;
};

TEST_F(EtabsNodesTest, TheTopStoryReachesTheHighestNodeAndTheBaseStaysAtTheLowest) {
  PutStories(model, {0, 27000, 30000});
  builder.Node(StoreId(2, 1), 0, 0, 35000);
  builder.Node(StoreId(1, 1), 0, 0, 0);
  kvq::etabs::ReadNodes(model, 1, builder.Store());
  EXPECT_EQ(model.floors.at(2).height, 8000);
  EXPECT_EQ(model.floors.at(2).elevation, 35000);
  EXPECT_EQ(model.floors.at(0).elevation, 0);

  // A model wholly above +10 m keeps its base where its lowest node is.
  kvqtest::AnalysisStoreBuilder high;
  EtabsModel raised;
  PutStories(raised, {12000, 15000});
  high.Node(StoreId(1, 1), 0, 0, 12000);
  high.Node(StoreId(1, 2), 0, 0, 15000);
  kvq::etabs::ReadNodes(raised, 1, high.Store());
  EXPECT_EQ(raised.floors.at(0).elevation, 12000);
  EXPECT_EQ(raised.floors.at(1).height, 3000);

  // A node below the base lowers it (to its nearest tenth of a millimetre, a position), and the
  // first story grows by as much.
  kvqtest::AnalysisStoreBuilder deep;
  EtabsModel lowered;
  PutStories(lowered, {0, 3000});
  deep.Node(StoreId(1, 1), 0, 0, -1200.7f);
  deep.Node(StoreId(1, 2), 0, 0, 3000);
  kvq::etabs::ReadNodes(lowered, 1, deep.Store());
  EXPECT_EQ(lowered.floors.at(0).elevation, -1200.7);
  EXPECT_EQ(lowered.floors.at(1).height, 4200.7);
}

TEST_F(EtabsNodesTest, EachNodeGoesOnTheStoryWhoseLevelItLiesAtOrUnder) {
  PutStories(model, {0, 3000, 6000, 9000});
  struct Case {
    const char* what;
    int floor;
    float z;
    int story;
    float offset;
  };
  const Case cases[] = {
      {"5 mm above its floor's level stays, offset 0", 1, 3005, 1, 0},
      {"10 mm below stays, offset 0", 1, 2990, 1, 0},
      {"15 mm above goes up a story", 1, 3015, 2, 2985},
      {"4500 mm below: one story down, 1500 under its level", 3, 4500, 2, 1500},
      {"a node at the level of the story below goes down to it", 2, 3000, 1, 0},
      {"200 mm under its level keeps its story", 2, 5800, 2, 200},
  };
  int n = 0;
  for (const Case& c : cases) builder.Node(StoreId(c.floor, ++n), 0, 0, c.z);
  builder.Node(StoreId(3, 99), 0, 0, 9000);  // the top
  builder.Node(StoreId(1, 98), 0, 0, 0);     // the base
  kvq::etabs::ReadNodes(model, 1, builder.Store());
  n = 0;
  for (const Case& c : cases) {
    const NodeRec& node = Read(StoreId(c.floor, ++n));
    EXPECT_EQ(node.floor, c.story) << c.what;
    EXPECT_FLOAT_EQ(node.storyOffset, c.offset) << c.what;
  }
}

TEST_F(EtabsNodesTest, MassesDiaphragmsAndLoadsOfTheNodes) {
  PutStories(model, {0, 3000, 6000});
  CPJD& plain = builder.Node(StoreId(1, 1), 0, 0, 3000);
  plain.deadTotal = 10;
  plain.liveTotal = 5;  // (5 × 0.5 + 10) × 0.1 = 1.25 t
  plain.rigidFloor = -5;
  plain.masterCode = 1;
  plain.rigidFloor = 7;
  CPJD& slave = builder.Node(StoreId(2, 1), 0, 0, 6000);
  slave.deadTotal = 10;
  slave.rigidFloor = -3;  // a node whose rigid floor takes its mass
  slave.masterCode = -8;
  CPJD& negative = builder.Node(StoreId(2, 2), 1000, 0, 6000);
  negative.deadTotal = -4;
  negative.masterCode = kvq::etabs::kUnset;
  builder.NodalLoad(plain, 1, {0, 0, -10, 0, 0, 0});
  builder.NodalLoad(plain, 1, {0, 0, -3, 2, 0, 0});
  builder.NodalLoad(plain, 8, {25, 0, 0, 0, 0, 0});
  builder.NodalLoad(plain, 111, {0, 0, -7, 0, 0, 0});   // no ETABS name: left out
  builder.NodalLoad(plain, 2, {0, 0, -4, 0, 0, 0}, 3);  // self weight: out when ETABS computes masses
  builder.NodalLoad(plain, 2, {0, 0, -6, 0, 0, 0}, 1);  // from slabs: out with the slabs' own loads
  model.options.massSource = 1;
  model.options.floorLoadMode = 1;
  kvq::etabs::ReadNodes(model, 1, builder.Store());

  EXPECT_FLOAT_EQ(Read(StoreId(1, 1)).mass, 1.25f);
  EXPECT_EQ(Read(StoreId(2, 1)).mass, 0.0f);
  EXPECT_EQ(Read(StoreId(2, 2)).mass, 0.0f);
  const kvq::etabs::CaseLoads expected = {{L"DEAD", {{L"FZ", -13.0f}, {L"MX", 2000.0f}}}, {L"TEMPU", {{L"T", 25.0f}}}};
  EXPECT_EQ(Read(StoreId(1, 1)).loads, expected);

  // Diaphragms: the rigid-floor reference, or the forced one in the forced rigid-floor model (1 and
  // the unset value read as none).
  EXPECT_EQ(Read(StoreId(1, 1)).diaphragm, 7);
  EXPECT_EQ(Read(StoreId(2, 1)).diaphragm, -3);
  EtabsModel forced;
  PutStories(forced, {0, 3000, 6000});
  kvq::etabs::ReadNodes(forced, 3, builder.Store());
  EXPECT_EQ(forced.allNodes.at(StoreId(1, 1)).diaphragm, 0);
  EXPECT_EQ(forced.allNodes.at(StoreId(2, 1)).diaphragm, -8);
  EXPECT_EQ(forced.allNodes.at(StoreId(2, 2)).diaphragm, 0);
  // The loads a conversion keeps when the masses are the model's and the floor loads go to members.
  EXPECT_EQ(forced.allNodes.at(StoreId(1, 1)).loads.at(L"LIVE"), (kvq::etabs::ComponentLoads{{L"FZ", -10.0f}}));
}

TEST_F(EtabsNodesTest, MassesAboveTheBaseTotalTheStores) {
  PutStories(model, {0, 3000, 6000});
  float total = 0;
  int n = 0;
  for (int floor : {1, 2})
    for (float dead : {12.5f, 30.0f, 7.25f}) {
      ++n;
      CPJD& node = builder.Node(StoreId(floor, n), 1000.0f * n, 0, 3000.0f * floor);
      node.deadTotal = dead;
      node.liveTotal = 4;
      total += (4 * 0.5f + dead) * 0.1f;
    }
  kvq::etabs::ReadNodes(model, 1, builder.Store());
  float read = 0;
  for (const auto& [id, node] : model.allNodes)
    if (node.floor > 0) read += node.mass;
  EXPECT_FLOAT_EQ(read, total);
  EXPECT_FLOAT_EQ(total, 2 * (1.45f + 3.2f + 0.925f));
}

TEST_F(EtabsNodesTest, ANodeAtAPositionThatIsNoNumberIsLeftOut) {
  PutStories(model, {0, 3000});
  builder.Node(StoreId(1, 1), std::numeric_limits<float>::quiet_NaN(), 0, 3000);
  builder.Node(StoreId(1, 2), 0, 0, 3000);
  kvq::etabs::ReadNodes(model, 1, builder.Store());
  EXPECT_EQ(model.allNodes.count(StoreId(1, 1)), 0u);
  EXPECT_EQ(model.allNodes.count(StoreId(1, 2)), 1u);
}

TEST_F(EtabsNodesTest, TiesBecomeLinksWithLinearPropertiesInTheLinksAxes) {
  PutStories(model, {0, 3000, 6000});
  const int lower = StoreId(1, 1), upper = StoreId(2, 1);
  builder.Node(lower, 0, 0, 3000);
  builder.Node(upper, 0, 0, 6000).tower = 4;
  builder.Store().nodeConstraints[upper] = {lower, 0, 1, 0, 0, 0, 0, 0};  // UX
  // A second pair in UX: the same property; a third coincident pair in UX and RZ.
  builder.Node(StoreId(1, 2), 5000, 0, 3000);
  builder.Node(StoreId(2, 2), 5000, 0, 6000);
  builder.Store().nodeConstraints[StoreId(1, 2)] = {StoreId(2, 2), 0, 1, 0, 0, 0, 0, 0};
  builder.Node(StoreId(2, 3), 9000, 0, 6000);
  builder.Node(StoreId(2, 4), 9000, 0, 6000);
  builder.Store().nodeConstraints[StoreId(2, 4)] = {StoreId(2, 3), 0, 1, 0, 0, 0, 0, 1};
  // A spring tied to another node: its stiffness where the flag is not set.
  builder.Node(StoreId(2, 5), 12000, 0, 6000);
  builder.Node(StoreId(2, 6), 15000, 0, 6000);
  builder.Store().nodeConstraints[StoreId(2, 6)] = {StoreId(2, 5), 0, 0, 1, 0, 0, 0, 0};
  builder.Store().nodeSprings[StoreId(2, 6)] = {500, 0, 0, 0, 0, 0};
  kvq::etabs::ReadNodes(model, 1, builder.Store());

  ASSERT_EQ(model.couplingProps.size(), 3u);
  // Vertical: global X is local 2 (KE 2.8e13 on U2), shared by the two vertical ties.
  EXPECT_EQ(model.couplingProps[0], (std::array<double, 7>{1, 0, 2.8e13, 0, 0, 0, 0}));
  // Coincident: the fixed axes, X → 2 and the rotation about Z → 1 (× 10⁶).
  EXPECT_EQ(model.couplingProps[1], (std::array<double, 7>{2, 0, 2.8e13, 0, 2.8e19, 0, 0}));
  // Horizontal along X from 12000 to 15000: X is local 1, Y local 3 (axis 2 is Z).
  EXPECT_EQ(model.couplingProps[2], (std::array<double, 7>{3, 500, 0, 2.8e13, 0, 0, 0}));
  ASSERT_EQ(model.couplingLinks.size(), 4u);
  // In node order: node 1000002 (the lower end itself) first; the tower is the tied node's own.
  EXPECT_EQ(model.couplingLinks[0], (std::array<int, 7>{1, StoreId(1, 2), StoreId(2, 2), 1, 2, 1, 0}));
  EXPECT_EQ(model.couplingLinks[1], (std::array<int, 7>{2, lower, upper, 1, 2, 1, 4}));
  EXPECT_EQ(model.couplingLinks[2][5], 2);
  EXPECT_EQ(model.couplingLinks[3], (std::array<int, 7>{4, StoreId(2, 5), StoreId(2, 6), 0, 2, 3, 0}));
  // The coincident node rises 100 mm so that the link has a length.
  EXPECT_FLOAT_EQ(Read(StoreId(2, 4)).z, 6100);
  EXPECT_FLOAT_EQ(Read(StoreId(2, 4)).storyOffset, -100);
  EXPECT_FLOAT_EQ(Read(StoreId(2, 3)).z, 6000);
}

TEST_F(EtabsNodesTest, SupportDisplacementsKeepTheirUnsetComponents) {
  PutStories(model, {0, 3000});
  builder.Node(StoreId(1, 1), 0, 0, 0);
  builder.Store().nodeDofValues[StoreId(1, 1)] = {0.01, -9999, 0, 0.001, -9999, 0};
  kvq::etabs::ReadNodes(model, 1, builder.Store());
  const NodeRec& node = Read(StoreId(1, 1));
  EXPECT_EQ(node.hasDisplacement, 1);
  ASSERT_EQ(node.displacements.size(), 6u);
  EXPECT_DOUBLE_EQ(node.displacements[0], 10.0);
  EXPECT_EQ(node.displacements[1], -9999.0);
  EXPECT_DOUBLE_EQ(node.displacements[3], 0.05729578);
  EXPECT_EQ(node.displacements[4], -9999.0);
}

SpecialDefine::SNLProp Link(int type, float ke, float exponent) {
  SpecialDefine::SNLProp link;
  link.linkType = type;
  link.dofActive = {1, 0, 0, 0, 0, 0};
  link.ke = {ke, 99, 99, 99, 99, 99};  // values of unused directions are not taken
  link.ce = {20, 0, 0, 0, 0, 0};
  link.p2 = {300, 0, 0, 0, 0, 0};
  link.p3 = {exponent, 0, 0, 0, 0, 0};
  return link;
}

TEST_F(EtabsNodesTest, LinksUnderNodesShareEqualPropertiesOnly) {
  PutStories(model, {0, 3000});
  for (int n = 1; n <= 4; ++n) builder.Node(StoreId(1, n), 1000.0f * n, 0, 0);
  builder.Store().nodeLinks.Put(StoreId(1, 1), Link(2, 5000, 0.3f));
  builder.Store().nodeLinks.Put(StoreId(1, 2), Link(2, 5000, 1.0f));     // another exponent: its own
  builder.Store().nodeLinks.Put(StoreId(1, 3), Link(2, 5000.0001f, 0.3f));  // the first one
  builder.Store().nodeLinks.Put(StoreId(1, 4), Link(3, 5000, 0.3f));
  model.options.version = 1;
  kvq::etabs::ReadNodes(model, 1, builder.Store());
  EXPECT_EQ(Read(StoreId(1, 1)).linkPropId, 1);
  EXPECT_EQ(Read(StoreId(1, 2)).linkPropId, 2);
  EXPECT_EQ(Read(StoreId(1, 3)).linkPropId, 1);
  EXPECT_EQ(Read(StoreId(1, 4)).linkPropId, 3);
  EXPECT_EQ(Read(StoreId(1, 4)).hasLinkProp, 1);
  EXPECT_EQ(model.linkProps.at(1).typeName, L"DAMPER");
  EXPECT_EQ(model.linkProps.at(3).typeName, L"RUBBER ISOLATOR");
  EXPECT_EQ(model.linkProps.at(1).ke, (std::array<float, 6>{5000, 0, 0, 0, 0, 0}));
  EXPECT_EQ(model.linkProps.at(2).expOrRatio[0], 1.0f);
  EXPECT_EQ(model.linkPropCount, 3);
}

TEST(LinkTypeName, IsolatorsAreNamedForTheVersion) {
  EtabsModel model;
  const std::pair<int, std::wstring> v92[] = {
      {0, L""}, {1, L"LINEAR"}, {2, L"DAMPER"}, {3, L"ISOLATOR1"}, {4, L""}};
  for (const auto& [code, name] : v92) EXPECT_EQ(model.LinkTypeName(code), name) << code;
  model.options.version = 1;
  EXPECT_EQ(model.LinkTypeName(3), L"RUBBER ISOLATOR");
  EXPECT_EQ(model.LinkTypeName(2), L"DAMPER");
}

TEST_F(EtabsNodesTest, ExtraNodesContinueTheirFloorsNumbersAndMergeWithin10Millimetres) {
  PutStories(model, {0, 3000});
  builder.Node(StoreId(1, 3), 0, 0, 3000);
  kvq::etabs::ReadNodes(model, 1, builder.Store());
  const auto add = [&](float x) {
    NodeRec rec;
    rec.x = x;
    rec.z = 3000;
    rec.floor = 1;
    return kvq::etabs::AddExtraNode(model, rec);
  };
  EXPECT_EQ(add(500), StoreId(1, 4));
  EXPECT_EQ(add(509), StoreId(1, 4));  // 9 mm away: the same node
  EXPECT_EQ(add(510), StoreId(1, 5));  // 10 mm away: a node of its own
  EXPECT_EQ(model.addedNodes.size(), 2u);
  EXPECT_EQ(model.usedNodes.count(StoreId(1, 5)), 1u);
  EXPECT_EQ(model.allNodes.at(StoreId(1, 5)).x, 510);
  EXPECT_EQ(kvq::etabs::PointOfNode(model, StoreId(1, 5)), 0);
}

TEST(LinkAxes, AnInclinedLinkHasAHorizontalThirdAxis) {
  NodeRec a, b;
  b.x = 3000;
  b.z = 4000;  // along X and up: e1 = (0.6, 0, 0.8), e3 = (0, -1, 0) after normalising (0, -0.6, 0)
  const kvq::etabs::LinkRows rows = kvq::etabs::LinkAxes(a, b);
  // e2 = e3 × e1 = (-0.8, 0, 0.6).
  EXPECT_FLOAT_EQ(rows.x[0], 0.6f);
  EXPECT_FLOAT_EQ(rows.x[1], -0.8f);
  EXPECT_FLOAT_EQ(rows.x[2], 0.0f);
  EXPECT_FLOAT_EQ(rows.y[2], -1.0f);
  EXPECT_FLOAT_EQ(rows.z[0], 0.8f);
  EXPECT_FLOAT_EQ(rows.z[1], 0.6f);
}

TEST(BuildPoints, PointsRoundToTenthsOfAMillimetreAndNodesAtTheStoryBelowMoveDown) {
  EtabsModel model;
  PutStories(model, {0, 3000, 6000});
  const auto put = [&](int id, float x, float offset, int floor) {
    NodeRec node;
    node.id = id;
    node.x = x;
    node.y = 200;
    node.storyOffset = offset;
    node.floor = floor;
    model.allNodes[id] = node;
    model.usedNodes[id] = node;
  };
  put(1, 100.04f, 0, 1);
  put(2, 99.96f, 0, 2);     // the same plan point on another story: the same point
  put(3, -0.04f, 0, 1);     // 0
  put(4, -0.06f, 0, 1);     // -0.1, not 0 as truncation would give
  put(5, 100, 3000.04f, 2);  // at the level of story 1: moved there, the first point
  put(6, 100, 1500, 2);
  put(7, 100.26f, 0, 1);    // a tenth of its own, no longer merged with the first point
  kvq::etabs::BuildPoints(model);
  EXPECT_EQ(model.nodePoint, (std::map<int, int>{{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 1}, {6, 4}, {7, 5}}));
  const std::map<kvq::etabs::EtabsPointKey, int> points = {
      {{1000, 2000, 0}, 1}, {{0, 2000, 0}, 2}, {{-1, 2000, 0}, 3}, {{1000, 2000, 15000}, 4}, {{1003, 2000, 0}, 5}};
  EXPECT_EQ(model.points, points);
  EXPECT_EQ(model.pointCount, 5);
  EXPECT_EQ(model.allNodes.at(5).floor, 1);
  EXPECT_NEAR(model.allNodes.at(5).storyOffset, 0.04f, 1e-3);
  EXPECT_EQ(kvq::etabs::PointOfNode(model, 6), 4);
}

}  // namespace etabs_nodes
