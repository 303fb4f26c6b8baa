// Heights of wall piers over several storeys: two stacked piers become one member where nothing
// holds their junction, and heights entered per wall win over what the search finds.
#include "CalcInfoFixture.h"

#include "coefficients/ColumnCalcLengthCoef.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <cmath>
#include <functional>
#include <numbers>

using namespace calcinfotest;

namespace {

constexpr int32_t kUpperPier = 2, kLowerPier = 1;
// Both piers list these two nodes, the lower one as its top and the upper one as its bottom, so
// whatever the cases attach here acts on the joint between them.
constexpr int32_t kJunctionI = 1000001, kJunctionJ = 1000002;
constexpr const wchar_t* kAutoHeightOn = L"自动计算越层墙高度=1";

class StackedPiersTest : public CalcInfoTest {
 public:
  StackedPiersTest() {
    kvqhost::BuildingModel model;
    // The 307 of the first storey is also the first half of the key under which the entered-height
    // test stores its heights, so the two must change together.
    model.naturalFloors = {{1, 3000, 0.0, 101, 307, 1}, {1, 3000, 3.0, 102, 308, 2}};
    Install(std::move(model));
    Piers();
  }

  // A 3000 mm pier on each of two storeys, along x; the upper one's bottom is the lower one's top.
  void Piers() {
    // Kept apart from the constructor because the case table calls it again after each Fresh().
    Store().floorCount = 2;
    AddNode(2000001, 0, 0, 6000);
    AddNode(2000002, 3000, 0, 6000);
    AddNode(kJunctionI, 0, 0, 3000);
    AddNode(kJunctionJ, 3000, 0, 3000);
    AddNode(1, 0, 0, 0);
    AddNode(2, 3000, 0, 0);
    Pier(kUpperPier, {2000001, 2000002}, {kJunctionI, kJunctionJ});
    Pier(kLowerPier, {kJunctionI, kJunctionJ}, {1, 2});
  }
  WallColumnRecord& Pier(int32_t id, std::vector<int32_t> top, std::vector<int32_t> bottom) {
    // Indexing creates the record when the id is new, and the reference returned is to the stored
    // record itself.
    WallColumnRecord& record = Store().wallColumns[id];
    record.values[2] = 3000.0f;
    record.topNodes = std::move(top);
    record.bottomNodes = std::move(bottom);
    return record;
  }
  // A beam from the junction's end i at the given angle to the wall, in degrees.
  void BeamAtJunction(double degrees) {
    // The angle is measured from +x, the direction of the wall, about junction node i at (0, 0):
    // 90 puts the far node at (0, 2000) and 180 at (-2000, 0), on the wall's axis but away from
    // it.
    const double radians = degrees * std::numbers::pi / 180.0;
    AddNode(1000009, static_cast<float>(2000.0 * std::cos(radians)), static_cast<float>(2000.0 * std::sin(radians)),
            3000);
    AddBeam(1000020, kJunctionI, 1000009);
  }
  std::pair<float, float> Heights() {
    // The upper pier comes first, which matters where the two expected heights differ.
    return {Store().wallColumns.at(kUpperPier).multiStoreyHeight, Store().wallColumns.at(kLowerPier).multiStoreyHeight};
  }
};

TEST_F(StackedPiersTest, PiersStackWhereNothingHoldsTheirJunction) {
  using Pair = std::pair<float, float>;
  // Joined piers both carry the sum of the two storeys, 3000 + 3000 = 6000; zero means the search
  // gave no height.
  const Pair stacked{6000.0f, 6000.0f}, apart{0.0f, 0.0f};
  // Each entry changes the fresh model and returns the heights expected for it.
  const std::pair<const char*, std::function<Pair(StackedPiersTest&)>> cases[] = {
      {"free junction", [&](StackedPiersTest&) { return stacked; }},
      {"both junction nodes in a rigid floor",
       [&](StackedPiersTest& t) {
         t.Store().FindNode(kJunctionI)->rigidFloor = 1000050;
         t.Store().FindNode(kJunctionJ)->rigidFloor = 1000050;
         return apart;
       }},
      {"one junction node in a rigid floor",
       [&](StackedPiersTest& t) {
         t.Store().FindNode(kJunctionI)->rigidFloor = 1000050;
         return stacked;
       }},
      {"both on the edge of a meshed slab",
       [&](StackedPiersTest& t) {
         // The slab is a triangle with one side running from junction node to junction node; its
         // mesh holds no points, so having a mesh at all is what counts here.
         t.AddNode(1000003, 3000, 3000, 3000);
         t.AddLine(1000031, kJunctionI, kJunctionJ);
         t.AddLine(1000032, kJunctionJ, 1000003);
         t.AddLine(1000033, 1000003, kJunctionI);
         t.AddSlab(1000040, 2, 0, {1000031, 1000032, 1000033}).mesh = std::make_shared<CPSup>();
         return apart;
       }},
      {"a beam across the wall",
       [&](StackedPiersTest& t) {
         t.BeamAtJunction(90.0);
         return apart;
       }},
      {"a beam at 31 degrees",
       [&](StackedPiersTest& t) {
         // Together with the next case this brackets the limit between 29 and 31 degrees from the
         // wall's line.
         t.BeamAtJunction(31.0);
         return apart;
       }},
      {"a beam at 29 degrees",
       [&](StackedPiersTest& t) {
         t.BeamAtJunction(29.0);
         return stacked;
       }},
      {"a beam along the wall",
       [&](StackedPiersTest& t) {
         // The beam points opposite to the wall's direction yet still counts as parallel, so the
         // angle has to be taken between lines, not directed vectors.
         t.BeamAtJunction(180.0);
         return stacked;
       }},
      {"a second pier ending at the junction",
       [&](StackedPiersTest& t) {
         t.AddNode(1000005, 0, 3000, 3000);
         // Sharing a single junction node is enough to part the stack; bottom nodes 7 and 8 are
         // not added by this test.
         t.Pier(5, {kJunctionI, 1000005}, {7, 8});
         return apart;
       }},
  };
  for (const auto& [name, arrange] : cases) {
    SCOPED_TRACE(name);
    Fresh();
    Piers();
    SetKeys({kAutoHeightOn});
    // The arrangement must follow Piers(), since it dereferences junction nodes that have to exist
    // already.
    const Pair expected = arrange(*this);
    pipeline.CalcMultiStoreyWallHeight();
    EXPECT_EQ(Heights(), expected);
  }
}

TEST_F(StackedPiersTest, WithTheKeyOffOnlyEnteredHeightsCount) {
  // No key is set and no height entered, so even the free junction that would give 6000 leaves
  // both at zero.
  pipeline.CalcMultiStoreyWallHeight();
  EXPECT_EQ(Heights(), std::make_pair(0.0f, 0.0f));
}

TEST_F(StackedPiersTest, AnEnteredHeightWinsOverTheStackAndTheSecondOneActsAfterTheOpening) {
  CPWA& wall = Store().walls.FindOrInsert(1000100);
  wall.id = 1000100;
  wall.floor = 1;
  wall.hostEntityId = 55;
  // The key pairs the storey's 307 with the wall's hostEntityId 55, and the heights are in metres
  // while the results are in millimetres.
  ColumnCalcLengthCoef::GetColMuStore()->wallColHeights[{307, 55}] = {3.6f, 4.2f};
  Store().wallColumns.at(kLowerPier).wallPieces = {{1000100, 0}};
  // The second number of a piece picks the height: 0 on the lower pier gives 3.6 m, or 3600, and 2
  // here gives 4.2 m, or 4200.
  Store().wallColumns.at(kUpperPier).wallPieces = {{1000100, 2}, {1000999, 1}};  // a missing wall is passed
  SetKeys({kAutoHeightOn});
  pipeline.CalcMultiStoreyWallHeight();
  EXPECT_EQ(Heights(), std::make_pair(4200.0f, 3600.0f));
}

TEST_F(StackedPiersTest, APierWithNothingBelowGetsNoHeightFromTheSearch) {
  Store().wallColumns.erase(kLowerPier);
  SetKeys({kAutoHeightOn});
  pipeline.CalcMultiStoreyWallHeight();
  // Heights() can't be used here, because its at() would throw for the erased lower pier.
  EXPECT_EQ(Store().wallColumns.at(kUpperPier).multiStoreyHeight, 0.0f);
}

}  // namespace
