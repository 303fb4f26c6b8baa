// Arc walls as chains of plane pieces: the step, the division vertices and the corners moved onto
// chords, the names, the opening's pieces, and the top loads shared among the pieces.
#include "AnalysisStoreBuilder.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsArcWalls.h"
#include "export/etabs/EtabsWalls.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace etabs_arc_walls {

using kvq::etabs::EtabsArea;
using kvq::etabs::EtabsModel;
using kvqtest::StoreId;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

TEST(EtabsArcSteps, DivisionsStepsCellsAndChords) {
  EXPECT_EQ(kvq::etabs::ArcDivisions(10000, 1000), 62) << "π / atan2(500, 10000) = 62.9";
  EXPECT_DOUBLE_EQ(kvq::etabs::ArcStep(10000, kPi / 2, 62), 2 * kPi / 62);
  EXPECT_DOUBLE_EQ(kvq::etabs::ArcStep(3000, kPi / 2, 19), kPi / 12) << "a quarter circle of 3 m: 15°";
  EXPECT_DOUBLE_EQ(kvq::etabs::ArcStep(3000, 20 * kDegree, 19), 2 * kPi / 19) << "20° is no more than 30°";
  EXPECT_EQ(kvq::etabs::ArcDivisions(3000, 0), 1) << "a length of 0 is not divided by";
  const auto [low, high] = kvq::etabs::AngleCell(0.1, 62);
  EXPECT_DOUBLE_EQ(low, 0);
  EXPECT_DOUBLE_EQ(high, 2 * kPi / 62);
  EXPECT_DOUBLE_EQ(kvq::etabs::AngleCell(-0.05, 62).first, -2 * kPi / 62);
  const auto [x, y] = kvq::etabs::ProjectOntoChord({1000 * std::cos(kPi / 4), 1000 * std::sin(kPi / 4)}, 0, kPi / 2, 1000,
                                                   {0, 0});
  EXPECT_NEAR(x, 500, 1e-9);
  EXPECT_NEAR(y, 500, 1e-9);
}

// An arc wall about node 9 at the origin, on floor 3 (story 3, from 6000 to 9000), number 7 on its
// floor; its top grid line runs from the top corner above its first end.
class EtabsArcWallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::InstallBuildingModel({}, folder.path());
    kvqSetPvel(113, 0);
    concrete = &builder.Material(1, CPMat::kConcrete, 30);
    for (int story = 0; story <= 3; ++story) model.floors[story] = {story, 3000, 3000.0 * story, {1}};
    model.floorStory[3] = 3;
    model.floorTable = {{2, 500}, {3, 500}};
    model.options.arcSegmentLength = 1000;
    Node(StoreId(3, 9), 0, 0, 6000, 3);
  }

  void Node(int id, double x, double y, float z, int story) {
    builder.Node(id, static_cast<float>(x), static_cast<float>(y), z);
    kvq::etabs::NodeRec& rec = model.allNodes[id];
    rec.id = id;
    rec.x = static_cast<float>(x);
    rec.y = static_cast<float>(y);
    rec.z = z;
    rec.floor = story;
  }

  // The wall of radius r from angle a1 (its first end) to a2, degrees.
  CPWA& Wall(double r, double a1, double a2) {
    const int c1 = StoreId(2, 1), c2 = StoreId(2, 2), c3 = StoreId(3, 2), c4 = StoreId(3, 1);
    Node(c1, r * std::cos(a1 * kDegree), r * std::sin(a1 * kDegree), 6000, 2);
    Node(c2, r * std::cos(a2 * kDegree), r * std::sin(a2 * kDegree), 6000, 2);
    Node(c3, r * std::cos(a2 * kDegree), r * std::sin(a2 * kDegree), 9000, 3);
    Node(c4, r * std::cos(a1 * kDegree), r * std::sin(a1 * kDegree), 9000, 3);
    builder.GridLine(kTopLine, c4, c3, StoreId(3, 9));
    CPWA wall;
    wall.id = StoreId(3, 307);
    wall.floor = 3;
    wall.numberOnFloor = 7;
    wall.thickness = 200;
    wall.material = concrete;
    wall.corners = {c1, c2, c3, c4};
    wall.boundary = {kTopLine};
    wall.wallColumnKeys = {3, 4};
    wall.wallBeamKeys1[0] = 7;
    wall.wallBeamKeys2[0] = 8;
    return builder.Store().walls.Put(wall.id, wall);
  }

  // A fresh model over the same stories.
  void Reset() {
    model = EtabsModel();
    SetUp();
  }

  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    for (const EtabsArea& area : model.areas) names.push_back(area.readingName + L" " + area.pierSpandrel);
    return names;
  }
  double AngleOf(int node) const {
    const kvq::etabs::NodeRec& rec = model.allNodes.at(node);
    return std::atan2(rec.y, rec.x) / kDegree;
  }
  double RadiusOf(int node) const {
    const kvq::etabs::NodeRec& rec = model.allNodes.at(node);
    return std::hypot(rec.x, rec.y);
  }

  static constexpr int kTopLine = 3009001;
  kvqtest::TempFolder folder{true};
  kvqtest::AnalysisStoreBuilder builder;
  EtabsModel model;
  CPMat* concrete = nullptr;
};

// R = 3000, a quarter circle from 0° to 90°: vertices every 15°, six pieces from the first end.
TEST_F(EtabsArcWallsTest, AQuarterCircleInFifteenDegreePieces) {
  const CPWA& wall = Wall(3000, 0, 90);
  kvq::etabs::ReadArcWall(model, builder.Store(), wall);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"W300007S1 WC3", L"W300007S2 WC3", L"W300007S3 WC3", L"W300007S4 WC3",
                                                 L"W300007S5 WC3", L"W300007S6 WC3"}));
  for (std::size_t k = 0; k < model.areas.size(); ++k) {
    const EtabsArea& piece = model.areas[k];
    // Bottom from the first end's side, then back along the top, each vertex on the arc.
    EXPECT_NEAR(AngleOf(piece.nodes[0]), 15.0 * static_cast<double>(k), 1e-3) << k;
    EXPECT_NEAR(AngleOf(piece.nodes[1]), 15.0 * static_cast<double>(k + 1), 1e-3) << k;
    EXPECT_NEAR(AngleOf(piece.nodes[2]), 15.0 * static_cast<double>(k + 1), 1e-3) << k;
    EXPECT_NEAR(RadiusOf(piece.nodes[1]), 3000, 1e-2) << k;
    EXPECT_FLOAT_EQ(model.allNodes.at(piece.nodes[2]).z, 9000) << k;
    EXPECT_EQ(piece.segmentIndex, static_cast<int>(k));
    EXPECT_EQ(piece.number, 300000 + static_cast<int>(k) + 1);
    EXPECT_EQ(piece.property, L"W200C30");
    EXPECT_EQ(piece.story, 3);
    EXPECT_EQ(piece.arcSegment, 1);
    EXPECT_EQ(piece.sourceWall, wall.id);
    EXPECT_EQ(piece.constructionStep, 3) << "the wall's floor, not step 0";
  }
  EXPECT_EQ(model.areas[0].nodes[0], wall.corners[0]);
  EXPECT_EQ(model.areas[5].nodes[1], wall.corners[1]);
  EXPECT_EQ(model.areas[5].nodes[2], wall.corners[2]);
  EXPECT_EQ(model.areas[0].nodes[3], wall.corners[3]);
  // A division node on the bottom is on the story below.
  EXPECT_EQ(model.allNodes.at(model.areas[0].nodes[1]).floor, 2);
}

// An arc given from its higher angle end (c1 at 90°, c2 at 0°) runs from c2: the pieces still go
// from c1's side to c2's; one across angle 0 (c2 at 350°, c1 at 10°) spans its own 20°.
TEST_F(EtabsArcWallsTest, ArcsFromTheirHigherEndAndAcrossAngleZero) {
  const CPWA& wall = Wall(3000, 90, 0);
  kvq::etabs::ReadArcWall(model, builder.Store(), wall);
  ASSERT_EQ(model.areas.size(), 6u);
  // The chain starts at c2: its first piece ends there, its last starts at c1, each piece's bottom
  // running from c1's side.
  EXPECT_EQ(model.areas[0].nodes[1], wall.corners[1]);
  EXPECT_NEAR(AngleOf(model.areas[0].nodes[0]), 15, 1e-3);
  EXPECT_EQ(model.areas[5].nodes[0], wall.corners[0]);

  Reset();
  const CPWA& across = Wall(3000, 10, -10);
  kvq::etabs::ReadArcWall(model, builder.Store(), across);
  // 20° is under the 30° that a 15° step needs: 2π/19 steps (18.95°), one vertex, at 0°.
  ASSERT_EQ(model.areas.size(), 2u);
  EXPECT_EQ(model.areas[0].nodes[1], across.corners[1]);
  EXPECT_NEAR(AngleOf(model.areas[0].nodes[0]), 0, 1e-3);
  EXPECT_EQ(model.areas[1].nodes[0], across.corners[0]);
  EXPECT_NEAR(AngleOf(model.areas[1].nodes[1]), 0, 1e-3);
}

// A span under one step is one piece, both corners moved onto the one chord; a division point
// 150 mm from a corner is no vertex.
TEST_F(EtabsArcWallsTest, ShortSpansAndDivisionPointsNearACorner) {
  const double step = 360.0 / 62;  // R = 10000, segments of 1000
  const CPWA& wall = Wall(10000, 1, 4);
  kvq::etabs::ReadArcWall(model, builder.Store(), wall);
  ASSERT_EQ(model.areas.size(), 1u);
  EXPECT_EQ(model.areas[0].readingName, L"W300007S1");
  // Both corners lie on the chord between 0° and one step: at R cos(step / 2) from the centre along
  // their own perpendicular.
  for (const int corner : {wall.corners[0], wall.corners[1]}) {
    const kvq::etabs::NodeRec& rec = model.allNodes.at(corner);
    const double across = rec.x * std::cos(step / 2 * kDegree) + rec.y * std::sin(step / 2 * kDegree);
    EXPECT_NEAR(across, 10000 * std::cos(step / 2 * kDegree), 1e-2);
    EXPECT_EQ(rec.planMoved, 1);
  }

  Reset();
  const double start = step - 150.0 / 10000 / kDegree;  // 150 mm before the first division
  const CPWA& near = Wall(10000, start, 20);
  kvq::etabs::ReadArcWall(model, builder.Store(), near);
  ASSERT_EQ(model.areas.size(), 3u) << "vertices at 2 and 3 steps only";
  EXPECT_NEAR(AngleOf(model.areas[0].nodes[1]), 2 * step, 1e-3);
  EXPECT_NEAR(AngleOf(model.areas[1].nodes[1]), 3 * step, 1e-3);
}

// The opening from 2000 to 3000 mm along the quarter circle (38.2° to 57.3°): its start is a new
// vertex, its end is taken by the vertex at 60° 141 mm away; under and over pieces between.
TEST_F(EtabsArcWallsTest, AnOpeningsPiecesUnderAndOverAndTheSillThatMakesThem) {
  for (const int sill : {10, 11}) {
    Reset();
    CPWA& wall = Wall(3000, 0, 90);
    wall.openingStart = 2000;
    wall.openingWidth = 1000;
    wall.openingSill = static_cast<int16_t>(sill);
    wall.openingHeight = 2000;
    kvq::etabs::ReadArcWall(model, builder.Store(), wall);
    std::vector<std::wstring> expected{L"W300007S1 WC3", L"W300007S2 WC3", L"W300007S3 WC3"};
    if (sill == 11) expected.push_back(L"W300007S4A WB8");
    expected.push_back(L"W300007S4B WB7");
    if (sill == 11) expected.push_back(L"W300007S5A WB8");
    expected.insert(expected.end(), {L"W300007S5B WB7", L"W300007S6 WC4", L"W300007S7 WC4"});
    EXPECT_EQ(Names(), expected) << sill;
    const EtabsArea& over = model.areas[sill == 11 ? 4 : 3];
    EXPECT_FLOAT_EQ(model.allNodes.at(over.nodes[0]).z, 6000 + static_cast<float>(sill) + 2000);
    EXPECT_NEAR(AngleOf(over.nodes[0]), 2000.0 / 3000 / kDegree, 0.5) << "the opening's start, on its chord";
  }
}

// Dead: two distributed loads of 10 and 5 kN/m over the whole top (added: 15) and 3 kN at 0.5 m;
// live: 20 kN at 1 m and 8 kN at 3 m, each on its own piece.
TEST_F(EtabsArcWallsTest, TopLoadsAddedAndSharedAmongThePieces) {
  CPWA& wall = Wall(3000, 0, 90);
  kvq::model::LineLoadList& top = wall.lineLoads[kTopLine];
  builder.LineLoad(top, 1, 3, 2, {{0, -10}, {-1, -10}});
  builder.LineLoad(top, 1, 3, 2, {{0, -5}, {-1, -5}});
  builder.LineLoad(top, 1, 1, 2, {{0.5f, -3}});
  builder.LineLoad(top, 2, 1, 2, {{1, -20}});
  builder.LineLoad(top, 2, 1, 2, {{3, -8}});
  const kvq::etabs::ArcTopLoads loads = kvq::etabs::CollectArcTopLoads(model, builder.Store(), wall);
  EXPECT_NEAR(loads.at(L"DEAD").intensity, 15, 1e-3);
  ASSERT_EQ(loads.at(L"LIVE").points.size(), 2u) << "the second concentrated load is kept";

  kvq::etabs::ReadArcWall(model, builder.Store(), wall);
  ASSERT_EQ(model.areas.size(), 6u);
  const double length = kPi / 2 * 3000;           // mm along the top
  const double chord = 2 * 3000 * std::sin(7.5 * kDegree) / 1000;  // m
  // 3 kN at 0.5 m (9.5°) joins piece 1's 15 kN/m as 3 / chord more.
  EXPECT_NEAR(model.areas[0].topLoads.at(L"DEAD").at(0.0f), 15 + 3 / chord, 1e-3);
  EXPECT_NEAR(model.areas[1].topLoads.at(L"DEAD").at(1.0f), 15, 1e-3);
  // 20 kN at 1 m: 19.1°, on piece 2 at (19.1 − 15) / 15; 8 kN at 3 m: 57.3°, on piece 4.
  const double at1 = (1000 / length * 90 - 15) / 15, at3 = (3000 / length * 90 - 45) / 15;
  ASSERT_EQ(model.areas[1].topLoads.at(L"LIVE").size(), 1u);
  EXPECT_NEAR(model.areas[1].topLoads.at(L"LIVE").begin()->first, at1, 1e-4);
  EXPECT_FLOAT_EQ(model.areas[1].topLoads.at(L"LIVE").begin()->second, 20);
  EXPECT_NEAR(model.areas[3].topLoads.at(L"LIVE").begin()->first, at3, 1e-4);
  // Live totals the wall's 28 kN; dead is 15 kN/m on every chord, plus the 3 kN.
  double live = 0, dead = 0;
  for (const EtabsArea& piece : model.areas) {
    if (const auto found = piece.topLoads.find(L"LIVE"); found != piece.topLoads.end())
      for (const auto& [place, force] : found->second) live += force;
    dead += piece.topLoads.at(L"DEAD").at(0.0f) * chord;
  }
  EXPECT_NEAR(live, 28, 1e-4);
  EXPECT_NEAR(dead, 15 * 6 * chord + 3, 1e-3);
}

}  // namespace etabs_arc_walls
