// A member's line load handed to the pieces of its node chain: uniform and trapezoidal loads over
// pieces, point loads at cuts and ends, fractions on arcs, temperatures copied, the plan or true
// length by the kind of load, and per-node offsets.
#include "LoadsFixture.h"

#include "generation/loads/SplitLineLoad.h"

#include <cmath>

using namespace loadstest;

namespace {

class SplitLineLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A straight level member along x, with nodes every metre; a sloping one rising 3 m over 4 m;
    // a quarter circle of 6 m radius about node 100, with a node at 30 degrees.
    for (int k = 0; k <= 6; ++k) AddNode(k + 1, 1000.0f * k, 0, 0);
    AddNode(11, 0, 0, 0);
    AddNode(12, 4000, 0, 3000);
    AddNode(100, 0, 0, 0);
    AddNode(101, 6000, 0, 0);
    AddNode(102, 6000 * std::cos(kPi / 6), 6000 * std::sin(kPi / 6), 0);
    AddNode(103, 0, 6000, 0);
  }
  void AddNode(int32_t id, float x, float y, float z) {
    CPJD& node = store.nodes[id];
    node.id = id;
    node.x = x, node.y = y, node.z = z;
  }
  std::vector<std::pair<int, CPLoadLn>> Split(const CPLoadLn& load, const std::vector<int32_t>& chain,
                                              int32_t arcCentre = 0, const std::vector<Point3f>* offsets = nullptr) {
    std::vector<std::pair<int, CPLoadLn>> pieces{{9, CPLoadLn()}};
    SplitLineLoad(pipeline, load, arcCentre, chain, pieces, offsets);
    return pieces;
  }

  static constexpr double kPi = 3.14159265358979323846;
  CPDataSS store;
  CPProcSS pipeline{&store};
};

CPLoadLn Line(int32_t distribution, std::vector<std::array<float, 2>> points, int32_t coordFlag = 0,
              int32_t origin = 0) {
  CPLoadLn load;
  load.distribution = distribution;
  load.coordFlag = coordFlag;
  load.origin = origin;
  load.direction = 2;
  load.pointCount = static_cast<int32_t>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    load.points[k][0] = points[k][0];
    load.points[k][1] = points[k][1];
  }
  return load;
}

// (piece, points) of each output load.
using Pieces = std::vector<std::pair<int, std::vector<std::array<float, 2>>>>;

void ExpectPieces(const std::vector<std::pair<int, CPLoadLn>>& pieces, const CPLoadLn& load, const Pieces& expected) {
  ASSERT_EQ(pieces.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(pieces[k].first, expected[k].first);
    ExpectShape(pieces[k].second, {load.distribution, load.coordFlag, load.direction, expected[k].second});
  }
}

}  // namespace

TEST_F(SplitLineLoadTest, LoadsOnAStraightMemberGoToThePiecesTheyOverlap) {
  struct Case {
    const char* name;
    CPLoadLn load;
    std::vector<int32_t> chain;
    Pieces expected;
  };
  const Case cases[] = {
      {"uniform over three pieces of 2 m",
       Line(3, {{0, -4}, {-1, -4}}),
       {1, 3, 5, 7},
       {{0, {{0, -4}, {2, -4}}}, {1, {{0, -4}, {2, -4}}}, {2, {{0, -4}, {2, -4}}}}},
      {"trapezoid split at 3 m",
       Line(3, {{1, -10}, {5, -30}}),
       {1, 4, 7},
       {{0, {{1, -10}, {3, -20}}}, {1, {{0, -20}, {2, -30}}}}},
      {"a segment ending at a piece's start", Line(3, {{0, -5}, {3, -5}}), {1, 4, 7}, {{0, {{0, -5}, {3, -5}}}}},
      {"one pair per segment of a three-point load",
       Line(3, {{0, 0}, {2, -6}, {6, 0}}),
       {1, 4, 7},
       {{0, {{0, 0}, {2, -6}}}, {0, {{2, -6}, {3, -4.5f}}}, {1, {{0, -4.5f}, {3, 0}}}}},
      {"a point load at 4 m", Line(1, {{4, -8}}), {1, 4, 7}, {{1, {{1, -8}}}}},
      {"a point load at the cut", Line(1, {{3, -8}}), {1, 4, 7}, {{1, {{0, -8}}}}},
      {"a point load at the member's end", Line(2, {{-1, 5}}), {1, 4, 7}, {{1, {{-1, 5}}}}},
      {"a point load beyond the end goes onto it", Line(1, {{6.5f, -8}}), {1, 4, 7}, {{1, {{-1, -8}}}}},
      {"a fraction beyond the end goes onto it", Line(1, {{-1.2f, -8}}), {1, 4, 7}, {{1, {{-1, -8}}}}},
      {"every point of a two-point concentrated load",
       Line(1, {{1, -2}, {5, -3}}),
       {1, 4, 7},
       {{0, {{1, -2}}}, {1, {{2, -3}}}}},
      {"a chain of one node", Line(3, {{0, -4}, {-1, -4}}), {1}, {}},
      {"a load type of no shape", Line(0, {{0, -4}}), {1, 4, 7}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPieces(Split(c.load, c.chain), c.load, c.expected);
  }
}

// Only a point that passes the member's end by more than a millimetre is reported moved.
TEST_F(SplitLineLoadTest, APointPastTheEndIsReportedMoved) {
  std::vector<std::pair<int, CPLoadLn>> pieces;
  const std::vector<int32_t> chain{1, 4, 7};
  EXPECT_TRUE(SplitLineLoad(pipeline, Line(1, {{6.5f, -8}}), 0, chain, pieces));
  EXPECT_TRUE(SplitLineLoad(pipeline, Line(2, {{2, 1}, {6.002f, -8}}), 0, chain, pieces));
  EXPECT_FALSE(SplitLineLoad(pipeline, Line(1, {{6.0005f, -8}}), 0, chain, pieces));
  EXPECT_FALSE(SplitLineLoad(pipeline, Line(1, {{-1, -8}}), 0, chain, pieces));
  EXPECT_FALSE(SplitLineLoad(pipeline, Line(3, {{0, -4}, {7, -4}}), 0, chain, pieces));
}

TEST_F(SplitLineLoadTest, OnAnArcPositionsAreFractionsOfEachPiece) {
  // Pieces of π and 2π m; a uniform load, and a point load at the middle (3π / 2 from the start).
  const CPLoadLn uniform = Line(3, {{0, -2}, {-1, -2}});
  ExpectPieces(Split(uniform, {101, 102, 103}, 100), uniform, {{0, {{0, -2}, {-1, -2}}}, {1, {{0, -2}, {-1, -2}}}});
  const CPLoadLn point = Line(1, {{-0.5f, -6}});
  ExpectPieces(Split(point, {101, 102, 103}, 100), point, {{1, {{-0.25f, -6}}}});
  // A segment ending beyond the first piece is cut at the piece's end: never below -1.
  const CPLoadLn partial = Line(3, {{0, -2}, {4, -2}});
  ExpectPieces(Split(partial, {101, 102, 103}, 100), partial,
               {{0, {{0, -2}, {-1, -2}}}, {1, {{0, -2}, {-(4 - float(kPi)) / (2 * float(kPi)), -2}}}});
}

TEST_F(SplitLineLoadTest, TemperatureLoadsAreCopiedWholeToEveryPiece) {
  for (const CPLoadLn& load : {Line(3, {{0, 20}}, 1, 5), Line(3, {{0.3f, 10}, {0.5f, -10}}, 1, 5)}) {
    SCOPED_TRACE(load.pointCount);
    const auto pieces = Split(load, {1, 4, 7});
    ASSERT_EQ(pieces.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(pieces[k].first, k);
      EXPECT_TRUE(kvq::model::SameLoad(pieces[k].second, load));
    }
  }
}

TEST_F(SplitLineLoadTest, GravityLoadsRunAlongThePlanSelfWeightsAndLocalLoadsAlongTheMember) {
  // The sloping member is 4 m in plan and 5 m long; its middle node lies at half of both.
  AddNode(13, 2000, 0, 1500);
  const CPLoadLn gravity = Line(1, {{3, -1}});
  ExpectPieces(Split(gravity, {11, 13, 12}), gravity, {{1, {{1, -1}}}});
  const CPLoadLn weight = Line(1, {{3, -1}}, 0, 3);
  ExpectPieces(Split(weight, {11, 13, 12}), weight, {{1, {{0.5f, -1}}}});
  const CPLoadLn local = Line(1, {{3, -1}}, 1);
  ExpectPieces(Split(local, {11, 13, 12}), local, {{1, {{0.5f, -1}}}});
}

TEST_F(SplitLineLoadTest, OffsetsMoveTheNodesOnlyWhenThereIsOneForEachNode) {
  // Offsets of 500 mm inward at both ends: the member measures 5 m, its cut stays at 3 m.
  const std::vector<Point3f> offsets = {{500, 0, 0}, {0, 0, 0}, {-500, 0, 0}};
  const CPLoadLn load = Line(3, {{0, -4}, {-1, -4}});
  ExpectPieces(Split(load, {1, 4, 7}, 0, &offsets), load, {{0, {{0, -4}, {2.5f, -4}}}, {1, {{0, -4}, {2.5f, -4}}}});
  const std::vector<Point3f> tooFew = {{500, 0, 0}};
  ExpectPieces(Split(load, {1, 4, 7}, 0, &tooFew), load, {{0, {{0, -4}, {3, -4}}}, {1, {{0, -4}, {3, -4}}}});
}
