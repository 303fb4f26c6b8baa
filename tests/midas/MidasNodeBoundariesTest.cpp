// The node boundary steps of the MIDAS build: springs or elastic links, displacements, rigid links
// and the buckling settings.
#include "AnalysisStoreBuilder.h"
#include "building/Parameters.h"
#include "export/midas/MidasBuild.h"

#include <gtest/gtest.h>

namespace {

using kvq::midas::MidasBuildContext;
using kvq::midas::MidasModel;
using Axes = std::array<std::array<double, 3>, 3>;
using Six = std::array<double, 6>;

constexpr Axes kGlobal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

TEST(MidasElasticLinks, TheNodeSpringsActAlongTheLinkAxes) {
  const Six springs{1, 2, 3, 4, 5, 6};
  // A node turned 90 degrees about Z: its first axis is global Y, its second minus X.
  const Axes turned{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}};
  struct Case {
    const char* what;
    std::array<double, 3> to;
    Axes nodeAxes;
    Six stiffness;
  };
  const Case cases[] = {
      {"vertical: x is Z, z is X", {0, 0, 3000}, kGlobal, {3, 2, 1, 6, 5, 4}},
      {"along X", {3000, 0, 0}, kGlobal, {1, 2, 3, 4, 5, 6}},
      {"along Y: y is minus X", {0, 3000, 0}, kGlobal, {2, 1, 3, 5, 4, 6}},
      {"45 degrees in plan share X and Y", {3000, 3000, 0}, kGlobal, {1.5, 1.5, 3, 4.5, 4.5, 6}},
      {"shorter than 1 mm: taken as vertical", {0.5, 0, 0.5}, kGlobal, {3, 2, 1, 6, 5, 4}},
      {"a turned node along X", {3000, 0, 0}, turned, {2, 1, 3, 5, 4, 6}},
  };
  for (const Case& c : cases) {
    const Six got = kvq::midas::ElasticLinkStiffness(springs, c.nodeAxes, kvq::midas::ElasticLinkAxes({0, 0, 0}, c.to));
    for (int d = 0; d < 6; ++d) EXPECT_NEAR(got[d], c.stiffness[d], 1e-9) << c.what << " component " << d;
  }
}

// Node 1 (springs, partner 2 above it, DZ linked), node 3 (springs, no partner), node 4 (a pinned
// support with a partner), node 5 (partner, no flag), node 6 (partner 2, flags 1 1 0 0 0 1).
struct BoundaryStore {
  kvqtest::AnalysisStoreBuilder builder;
  BoundaryStore() {
    builder.Node(1, 0, 0, 0).floor = 2;
    builder.Node(2, 0, 0, 3000);
    builder.Node(3, 5000, 0, 0).constructionStage = 4;
    builder.Node(4, 6000, 0, 0, kBasementNode);
    builder.Node(5, 7000, 0, 0);
    builder.Node(6, 8000, 0, 0);
    CPDataSS& store = builder.Store();
    store.nodeSprings[1] = {10, 20, 30, 40, 50, 60};
    store.nodeSprings[3] = {1, 1, 1, 0, 0, 0};
    store.nodeConstraints[1] = {2, 0, 0, 0, 1, 0, 0, 0};
    store.nodeConstraints[4] = {2, 0, 1, 1, 1, 1, 1, 1};
    store.nodeConstraints[5] = {2, 0, 0, 0, 0, 0, 0, 0};
    store.nodeConstraints[6] = {2, 0, 1, 1, 0, 0, 0, 1};
    store.nodeDofValues[3] = {-9999, -9999, -5, -9999, -9999, -9999};
    store.nodeDofValues[99] = {1, 1, 1, 1, 1, 1};  // no such node
  }
};

TEST(MidasNodeBoundaries, SpringsPartnersAndFlagsDecideSpringsElasticLinksAndRigidLinks) {
  BoundaryStore fixture;
  const CPDataSS& store = fixture.builder.Store();
  MidasBuildContext context;
  MidasModel model;
  kvq::midas::AddStoreNodes(context, model, store);
  context.linkCounter = 7;
  kvq::midas::AddNodeSprings(context, model, store);
  kvq::midas::AddSpecifiedDisplacements(context, model, store);
  kvq::midas::AddElasticLinks(context, model, store);
  kvq::midas::AddRigidLinks(context, model, store);

  // Node 1 has a partner: an elastic link, no spring. Node 3 has none: a spring.
  EXPECT_EQ(model.springNodes, std::vector<int>{3});
  EXPECT_EQ(model.nodes[3].springs, (std::vector<double>{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(model.displacedNodes, std::vector<int>{3});
  EXPECT_EQ(model.nodes[3].displacements[2], -5);

  ASSERT_EQ(model.elasticLinks.size(), 1u);
  const kvq::midas::MidasElasticLink& link = model.elasticLinks[0];
  EXPECT_EQ(link.number, 7);
  EXPECT_EQ(link.nodeI, 1);
  EXPECT_EQ(link.nodeJ, 2);
  // Vertical: SDx takes the spring along Z, which DZ's flag zeroes; then Y, X, and about Z, Y, X.
  EXPECT_EQ(link.stiffness, (Six{0, 20, 10, 60, 50, 40}));
  EXPECT_EQ(model.stages.count(2), 1u);  // node 1's floor

  // Node 1: flag DZ; node 4 is a support; node 5 has no flag; node 6 links X, Y and about Z.
  ASSERT_EQ(model.rigidLinks.size(), 2u);
  EXPECT_EQ(model.rigidLinks[0].slave, 1);
  EXPECT_EQ(model.rigidLinks[0].linked, (std::array<bool, 6>{false, false, true, false, false, false}));
  EXPECT_EQ(model.rigidLinks[1].master, 2);
  EXPECT_EQ(model.rigidLinks[1].slave, 6);
  EXPECT_EQ(model.rigidLinks[1].linked, (std::array<bool, 6>{true, true, false, false, false, true}));
  EXPECT_EQ(model.rigidLinks[1].number, 8);  // the counter is not advanced by rigid links
  EXPECT_EQ(context.linkCounter, 8);
}

TEST(MidasNodeBoundaries, ANodeWithALocalAxisKeepsItsLinkAlongTheLinkAxes) {
  BoundaryStore fixture;
  fixture.builder.NodeAxes(1, {0, 1, 0}, {-1, 0, 0});
  CPDataSS& store = fixture.builder.Store();
  store.nodeConstraints[1] = {2, 0, 0, 0, 0, 0, 0, 0};
  MidasBuildContext context;
  MidasModel model;
  kvq::midas::AddStoreNodes(context, model, store);
  kvq::midas::AddElasticLinks(context, model, store);
  ASSERT_EQ(model.elasticLinks.size(), 1u);
  // The node's third axis is Z, so the vertical link still takes 30 along x; its z (global X) is
  // the node's second axis (minus X): 20; its y (minus Y) the first: 10.
  EXPECT_EQ(model.elasticLinks[0].stiffness, (Six{30, 10, 20, 60, 40, 50}));
}

TEST(MidasBuckling, SettingsReadFromTheFactorTableWithinItsLength) {
  struct Case {
    const char* what;
    int on;
    std::vector<float> table;
    int modes;
    float dead, live;
  };
  const Case cases[] = {
      {"off: nothing read", 0, {0, 2, 1, 1, 1.2f}, 0, 0, 0},
      {"two rows of code 1: the second wins", 1, {0, 2, 3, 1, 1.2f, 2, 1.4f, 1, 1.35f}, 6, 1.35f, 1.4f},
      {"columns read as value + 0.001", 1, {0, 2.9999f, 1, 2, 0.5f, 7}, 6, 0, 0.5f},
      {"other codes ignored", 1, {0, 2, 1, 3, 9}, 6, 0, 0},
      {"rows past the table's end are not read", 1, {0, 2, 5, 1, 1.1f, 2}, 6, 1.1f, 0},
      {"a table of one column gives no factor", 1, {0, 1, 2, 1, 2}, 6, 0, 0},
  };
  for (const Case& c : cases) {
    kvqSetPvel(654, c.on);
    kvqSetPvel(655, 6);
    kvqSetPvelTable(656, c.table);
    kvqtest::AnalysisStoreBuilder builder;
    MidasBuildContext context;
    MidasModel model;
    kvq::midas::ReadBucklingSettings(context, model, builder.Store());
    EXPECT_EQ(model.bucklingModes, c.modes) << c.what;
    EXPECT_EQ(model.bucklingDeadFactor, c.dead) << c.what;
    EXPECT_EQ(model.bucklingLiveFactor, c.live) << c.what;
  }
  kvqSetPvel(654, 0);
}

}  // namespace
