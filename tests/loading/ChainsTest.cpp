// Infill-wall chains and wall chains on one row of joints: chains bounded by walls and columns,
// infill walls that start no chain, walls across the row, arcs, and walls that do not join.
#include "LoadingFixture.h"

#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/WallChains.h"
#include "model/Wall.h"

#include <cmath>
#include <utility>
#include <vector>

using namespace loadingtest;
using kvq::model::MemberEnd;

namespace {

// One storey of 3600: joints 1 to 6 along y = 0, 3000 apart from x = 0, joint 7 at (6000, 3000)
// across the row from joint 3; grids 1 to 5 join neighbours along the row (grid k from joint k to
// k + 1) and grid 6 runs from joint 3 to joint 7. Beam 13xx on grid k carries infill walls; wall
// sections 1 (200 mm) and 2 (300 mm).
json RowDocument() {
  json joints = json::array(), grids = json::array(), beams = json::array();
  for (int j = 0; j < 6; ++j) joints.push_back({{"id", 1001 + j}, {"x", 3000 * j}, {"y", 0}});
  joints.push_back({{"id", 1007}, {"x", 6000}, {"y", 3000}});
  for (int g = 1; g <= 5; ++g) {
    grids.push_back({{"id", 1100 + g}, {"i", g}, {"j", g + 1}});
    beams.push_back({{"id", 1300 + g}, {"sect", 1}, {"grid", g}});
  }
  grids.push_back({{"id", 1106}, {"i", 3}, {"j", 7}});
  return {{"format", "kvq-building-model"},
          {"version", 1},
          {"naturalFloors", {{{"std", 1}, {"height", 3600}, {"base", 0.0}}}},
          {"parameters", {{"680", {{"int", 1}}}}},
          {"columnSections", {{{"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}}}},
          {"beamSections", {{{"type", 1}, {"material", 6}, {"b", 250}, {"h", 600}}}},
          {"wallSections", {{{"type", 1}, {"thickness", 200}}, {{"type", 1}, {"thickness", 300}}}},
          {"openingSections", {{{"width", 1000}, {"height", 2000}}}},
          {"standardFloors",
           {{{"hostId", 1},
             {"height", 3600},
             {"joints", joints},
             {"grids", grids},
             {"beams", beams},
             {"columns", json::array()},
             {"walls", json::array()},
             {"infillWalls", json::array()}}}}};
}

json& Floor(json& document) { return document["standardFloors"][0]; }

void AddInfill(json& document, int grid, int include = 1) {
  json& infills = Floor(document)["infillWalls"];
  infills.push_back({{"id", 1700 + static_cast<int>(infills.size()) + 1},
                     {"carrier", 1300 + grid},
                     {"include", include},
                     {"topi", -600},
                     {"topj", -600},
                     {"thickness", 200},
                     {"modulus", 2000},
                     {"poisson", 0.2}});
}

void AddWall(json& document, int grid, int sect = 1, json extra = json::object()) {
  json wall = {{"id", 1400 + grid}, {"sect", sect}, {"grid", grid}};
  wall.update(extra);
  Floor(document)["walls"].push_back(wall);
}

void AddColumn(json& document, int joint) {
  Floor(document)["columns"].push_back({{"id", 1200 + joint}, {"sect", 1}, {"joint", joint}});
}

std::pair<int, int> End(const MemberEnd& end) { return {end.member, end.side}; }

using Links = std::vector<std::pair<int, int>>;

}  // namespace

class ChainsTest : public LoadingTest {
 protected:
  // The wall chains of the document's standard floor, built on their own.
  std::map<int, Links> WallChains(const json& document) {
    Install(document);
    Get()->ReadModel();
    Get()->ReadFlr(1);
    std::map<int, Links> chains;
    CPProcSS pipeline(&store);
    BuildWallChains(pipeline, 1, chains);
    return chains;
  }
};

TEST_F(ChainsTest, AnInfillBetweenTwoColumnsIsAChainOfOneWithColumnEnds) {
  json document = RowDocument();
  AddColumn(document, 2);
  AddColumn(document, 3);
  AddInfill(document, 2);
  Load(document);
  ASSERT_EQ(store.infillSprings.size(), 1u);
  const auto& chain = store.infillSprings[0];
  EXPECT_EQ(chain.floor, 1);
  EXPECT_EQ(chain.infillWalls, (std::vector<int32_t>{1}));
  EXPECT_EQ(End(chain.endA), std::make_pair(1, 0));  // column 1 (at joint 2)
  EXPECT_EQ(End(chain.endB), std::make_pair(2, 0));
  EXPECT_EQ(chain.direction, (std::array<float, 3>{1.0f, 0.0f, 0.0f}));
}

// Walls on grids 1 and 5, infill walls on grids 2, 3 and 4: joint 2 is the second joint of wall 1,
// joint 5 the first of wall 2.
TEST_F(ChainsTest, CollinearInfillsBetweenTwoWallsMakeOneChainWithWallEnds) {
  for (int firstInclude : {1, 0}) {
    json document = RowDocument();
    AddWall(document, 1);
    AddWall(document, 5);
    AddInfill(document, 2, firstInclude);
    AddInfill(document, 3);
    AddInfill(document, 4);
    CPDataSS fresh;
    Load(document, fresh);
    // An infill that does not count starts no chain, but the chain from the next one takes it in.
    ASSERT_EQ(fresh.infillSprings.size(), 1u) << firstInclude;
    const auto& chain = fresh.infillSprings[0];
    EXPECT_EQ(chain.infillWalls, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(End(chain.endA), std::make_pair(1, 2));
    EXPECT_EQ(End(chain.endB), std::make_pair(2, 1));
  }
}

TEST_F(ChainsTest, AWallAcrossTheChainDoesNotEndIt) {
  json document = RowDocument();
  AddWall(document, 6);  // from joint 3 across the row
  AddInfill(document, 2);
  AddInfill(document, 3);
  Load(document);
  ASSERT_EQ(store.infillSprings.size(), 1u);
  EXPECT_EQ(store.infillSprings[0].infillWalls, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(End(store.infillSprings[0].endA), std::make_pair(0, 0));
  EXPECT_EQ(End(store.infillSprings[0].endB), std::make_pair(0, 0));
}

// Grid 3 on an arc about joint 7: the infill on it looks for no neighbour past a joint without a
// wall or column.
TEST_F(ChainsTest, AnInfillOnAnArcEndsAtTheFirstJointWithoutABoundingMember) {
  json document = RowDocument();
  Floor(document)["axes"] = {{{"centre", 7}, {"j", 3}}};
  Floor(document)["grids"][2]["axis"] = 1;
  AddColumn(document, 4);
  AddInfill(document, 3);
  AddInfill(document, 2);
  Load(document);
  ASSERT_EQ(store.infillSprings.size(), 2u);
  EXPECT_EQ(store.infillSprings[0].infillWalls, (std::vector<int32_t>{1}));
  EXPECT_EQ(End(store.infillSprings[0].endA), std::make_pair(0, 0));
  EXPECT_EQ(End(store.infillSprings[0].endB), std::make_pair(1, 0));
}

TEST_F(ChainsTest, InfillWallsBecomeWallsWithAMaterialOfTheirOwn) {
  json document = RowDocument();
  AddWall(document, 2);
  AddInfill(document, 2);  // on the wall's grid line: the wall keeps its place
  AddInfill(document, 3);
  Load(document);
  EXPECT_EQ(store.walls.Size(), 3u);
  const CPWA* wall = store.walls.Find(FloorId(1, 2));
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->hostEntityId, 1402);
  int infills = 0;
  for (const auto& [id, stored] : store.walls) {
    if (stored.numberOnFloor >= 0) continue;
    ++infills;
    EXPECT_EQ(stored.thickness, 200);
    ASSERT_NE(stored.material, nullptr);
    EXPECT_EQ(stored.material->kind, CPMat::kUserDefined);
    ASSERT_EQ(stored.material->properties.size(), 11u);
    // The record's modulus and Poisson's ratio are what the material answers.
    EXPECT_EQ(stored.material->ElasticModulus(), 2000.0f);
    EXPECT_EQ(stored.material->PoissonRatio(), 0.2f);
    // The top 600 below the storey top, the bottom on the base.
    EXPECT_EQ(store.FindNode(stored.corners[3])->z, 3000.0f);
    EXPECT_EQ(store.FindNode(stored.corners[0])->z, 0.0f);
  }
  EXPECT_EQ(infills, 2);
}

TEST_F(ChainsTest, InfillWallsStayOutWithoutTheirParameter) {
  json document = RowDocument();
  document["parameters"]["680"] = {{"int", 0}};
  AddInfill(document, 2);
  Load(document);
  EXPECT_TRUE(store.infillSprings.empty());
  EXPECT_TRUE(store.walls.IsEmpty());
}

TEST_F(ChainsTest, CollinearWallsOfOneKindMakeOneChain) {
  json document = RowDocument();
  for (int grid : {1, 2, 3}) AddWall(document, grid);
  AddWall(document, 6);  // across the row at joint 3: a chain of its own
  EXPECT_EQ(WallChains(document), (std::map<int, Links>{{1, {{1, 0}, {2, 0}, {3, 0}}}, {2, {{4, 0}}}}));
}

// Wall 2 (grid 2, 3000 long) has a 1000 wide opening: 40 from its start leaves no pier at its
// first end, 1000 from it leaves a pier at both ends.
TEST_F(ChainsTest, ALargeOpeningCutsTheChainIntoPiers) {
  json document = RowDocument();
  AddWall(document, 2, 1, {{"openings", {{{"id", 1501}, {"sect", 1}, {"position", 40}}}}});
  AddWall(document, 3);
  EXPECT_EQ(WallChains(document), (std::map<int, Links>{{1, {{1, 2}, {2, 0}}}}));
  Floor(document)["walls"][0]["openings"][0]["position"] = 1000;
  EXPECT_EQ(WallChains(document), (std::map<int, Links>{{1, {{1, 1}}}, {2, {{1, 2}, {2, 0}}}}));
  // Walking into a wall with a large opening takes only its pier on the near side.
  Floor(document)["walls"].insert(Floor(document)["walls"].begin(), json{{"id", 1401}, {"sect", 1}, {"grid", 1}});
  EXPECT_EQ(WallChains(document), (std::map<int, Links>{{1, {{1, 0}, {2, 1}}}, {2, {{2, 2}, {3, 0}}}}));
}

TEST_F(ChainsTest, WallsUnlikeTheirNeighbourDoNotJoin) {
  const auto apart = std::map<int, Links>{{1, {{1, 0}}}, {2, {{2, 0}}}};
  json thicker = RowDocument();
  AddWall(thicker, 1);
  AddWall(thicker, 2, 2);
  EXPECT_EQ(WallChains(thicker), apart);
  json sloping = RowDocument();
  AddWall(sloping, 1, 1, {{"topj", -51}});
  AddWall(sloping, 2);
  EXPECT_EQ(WallChains(sloping), apart);
  json loaded = RowDocument();
  AddWall(loaded, 1);
  AddWall(loaded, 2);
  loaded["loadDefs"] = {{{"type", 75}, {"r", {1}}}};
  loaded["memberLoads"] = {{{"kind", 1}, {"std", 1}, {"no", 2}, {"case", 1}, {"def", 1}}};
  EXPECT_EQ(WallChains(loaded), apart);
  json arc = RowDocument();
  Floor(arc)["axes"] = {{{"centre", 7}, {"j", 2}}};
  Floor(arc)["grids"][1]["axis"] = 1;
  AddWall(arc, 1);
  AddWall(arc, 2);
  AddWall(arc, 3);
  EXPECT_EQ(WallChains(arc), (std::map<int, Links>{{1, {{1, 0}}}, {2, {{2, 0}}}, {3, {{3, 0}}}}));
}

// The middle wall of three in a row is tested against the wall before it and the one after it:
// standing 50 mm above them it joins both, 60 mm above them neither.
TEST_F(ChainsTest, AMiddleWallJoinsBothNeighboursOrNeither) {
  const struct {
    int bottom;
    std::map<int, Links> chains;
  } cases[] = {{50, {{1, {{1, 0}, {2, 0}, {3, 0}}}}}, {60, {{1, {{1, 0}}}, {2, {{2, 0}}}, {3, {{3, 0}}}}}};
  for (const auto& c : cases) {
    json document = RowDocument();
    AddWall(document, 1);
    AddWall(document, 2, 1, {{"bottom", c.bottom}});
    AddWall(document, 3);
    EXPECT_EQ(WallChains(document), c.chains) << "middle wall bottom " << c.bottom;
  }
}

namespace {

// Wall 2 on grid 2 (x 3000 to 6000) with the openings of `openings` (position, section), between
// plain walls 1 and 3 on grids 1 and 3; opening section 1 is 1000 wide, section 2 500 wide.
json RowWithSplitWall(const std::vector<std::pair<int, int>>& openings) {
  json document = RowDocument();
  document["openingSections"].push_back({{"width", 500}, {"height", 1000}});
  json places = json::array();
  for (const auto& [position, section] : openings)
    places.push_back({{"id", 1500 + static_cast<int>(places.size()) + 1}, {"sect", section}, {"position", position}});
  AddWall(document, 1);
  AddWall(document, 2, 1, {{"openings", places}});
  AddWall(document, 3);
  return document;
}

}  // namespace

// The split wall's end piers join the walls beside it as any wall's do; each pier between two of
// its openings (the stretch after one panel's opening and before the next one's) is a chain of its
// own, after the others, when it is 50 mm long or more.
TEST_F(ChainsTest, EachPierBetweenTheOpeningsOfASplitWallIsAChainOfItsOwn) {
  const Links endsJoined1 = {{1, 0}, {2, 1}}, endsJoined2 = {{2, 2}, {3, 0}};
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> openings;
    std::map<int, Links> chains;
  } cases[] = {
      // 200-1200 and 1800-2800, cut at 1500: a pier of 300 + 300.
      {"two openings", {{200, 1}, {1800, 1}}, {{1, endsJoined1}, {2, endsJoined2}, {3, {{2, 3}}}}},
      // 200-1200 and 1240-2240: a pier of 40 between them is none.
      {"a pier under 50", {{200, 1}, {1240, 1}}, {{1, endsJoined1}, {2, endsJoined2}}},
      // 200-700, 1200-1700, 2200-2700, listed out of order, cut at 950 and 1950: two piers of 500.
      {"three openings", {{1200, 2}, {200, 2}, {2200, 2}}, {{1, endsJoined1}, {2, endsJoined2}, {3, {{2, 3}}}, {4, {{2, 4}}}}},
  };
  for (const auto& c : cases) {
    CPDataSS fresh;
    Install(RowWithSplitWall(c.openings), fresh);
    CPProcSS pipeline(&fresh);
    pipeline.ReadStructure();
    ASSERT_EQ(pipeline.wallChainsByStdFloor.size(), 1u) << c.name;
    EXPECT_EQ(pipeline.wallChainsByStdFloor[0], c.chains) << c.name;
  }
}

// Infill walls on grids 1 and 3 end their chains at the first and at the second joint of wall 1 on
// grid 2, split at 1500 between its openings: each chain's end names the panel that touches that
// joint (x 3000 to 4500, 4500 to 6000).
TEST_F(ChainsTest, AnInfillChainEndingAtASplitWallNamesThePanelAtThatEnd) {
  json document = RowDocument();
  AddWall(document, 2, 1, {{"openings", {{{"id", 1501}, {"sect", 1}, {"position", 200}},
                                         {{"id", 1502}, {"sect", 1}, {"position", 1800}}}}});
  AddInfill(document, 1);
  AddInfill(document, 3);
  Load(document);
  std::map<float, int32_t> panelAt;  // x of the panel's top-i corner → wall id
  for (const auto& [id, wall] : store.walls)
    if (wall.numberOnFloor == 1) panelAt[store.FindNode(wall.corners[kvq::model::kTopI])->x] = id;
  ASSERT_EQ(panelAt.size(), 2u);
  ASSERT_EQ(store.infillSprings.size(), 2u);
  EXPECT_EQ(End(store.infillSprings[0].endB), std::make_pair(1, 1));
  EXPECT_EQ(End(store.infillSprings[1].endA), std::make_pair(1, 2));

  CPProcSS pipeline(&store);
  pipeline.ApplyInfillWallStiffness();
  EXPECT_EQ(store.infillSprings[0].endB.member, panelAt.at(3000.0f));
  EXPECT_EQ(store.infillSprings[1].endA.member, panelAt.at(4500.0f));
}
