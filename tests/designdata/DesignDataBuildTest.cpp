// Building the design data from a hand-made data store: floor groups and sequence numbers, the
// free group, the envelope and stair rules, the tower sums, grades and rebar codes, merged coupling
// beams, beam forces and the basement towers.
#include "DesignDataTestSupport.h"
#include "LogRecorder.h"

#include "building/BeamForces.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "core/Utf8.h"
#include "model/AnalysisIds.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/CPLoad.h"
#include "model/CPMat.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"
#include "output/designdata/CToQelmData.h"
#include "output/designdata/DesignDataBuild.h"
#include "output/designdata/Encoding.h"
#include "output/provider/Translations.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Ids = std::vector<int32_t>;

constexpr int32_t kBeamDefaultRebar = 81103;    // analysis parameter 808
constexpr int32_t kColumnDefaultRebar = 81104;  // analysis parameter 809
constexpr int32_t kWallDefaultRebar = 81105;    // analysis parameter 810

// Floor parameters: the concrete grades and the steel grade value only.
const std::vector<int32_t> kGradesOnly = {300, 350, 400, 300, 400, 345};
// The grades, then the rebar levels: beams 3 and 7 (81104, 81107), columns and braces 4 and 1
// (81105, 81102), walls 2 and 8 (81103, 81108).
const std::vector<int32_t> kWithRebarLevels = {300,  350,  400, 300,  400,  345,  1000, 3, 4,    1000,
                                               1000, 1000, 2,   1000, 1000, 1000, 1,    7, 1000, 8};

// Three natural floors: floor 1 of standard floor 1, floors 2 and 3 of standard floor 2.
class DesignDataBuildTest : public ::testing::Test {
 protected:
  DesignDataBuildTest() {
    InstallFloors({});
    store.floorCount = 3;
    CurrentAnalysisData = &store;
    GetTowerData()->m_vFlrTow.resize(3);
  }
  ~DesignDataBuildTest() override { CurrentAnalysisData = nullptr; }

  // The three floors, with the floor relations given and the parameters of each standard floor; the
  // project's default rebar and seismic grades.
  void InstallFloors(kvqhost::FloorRelations relations,
                     const std::vector<std::vector<int32_t>>& layerPara = {kGradesOnly, kGradesOnly}) {
    kvqhost::BuildingModel model;
    model.projectName = L"demo";
    for (int standard : {1, 2, 2}) {
      kvqhost::NaturalFloor floor;
      floor.standardFloor = standard;
      floor.height = 3000;
      model.naturalFloors.push_back(floor);
    }
    model.standardFloors.resize(2);
    for (std::size_t i = 0; i < model.standardFloors.size(); ++i) model.standardFloors[i].layerPara = layerPara[i];
    model.relations = std::move(relations);
    kvqhost::InstallBuildingModel(std::move(model), fs::current_path());
    kvqSetPvel(808, kBeamDefaultRebar);
    kvqSetPvel(809, kColumnDefaultRebar);
    kvqSetPvel(810, kWallDefaultRebar);
    kvqSetPvel(701, 70103);  // concrete members
    kvqSetPvel(702, 70104);  // steel members
    kvqSetPvel(703, 70102);  // walls and coupling beams
  }

  CPJD& Node(int32_t id, float x, float y, int32_t tower = 1) {
    CPJD& node = store.nodes[id];
    node.id = id;
    node.floor = id / kIdsPerFloor;
    node.numberOnFloor = id % kIdsPerFloor;
    node.tower = tower;
    node.SetPosition({x, y, 0.0f});
    return node;
  }
  CPWG& Line(int32_t id, int32_t nodeI, int32_t nodeJ) {
    CPWG& line = store.gridLines[id];
    line.id = id;
    line.floor = id / kIdsPerFloor;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    return line;
  }
  // A beam on a grid line of its own id; host entity `host` (0 none).
  CPBE& Beam(int32_t id, int32_t nodeI, int32_t nodeJ, int32_t host, int32_t tower = 1) {
    CPBE beam = designdatatest::NumberedMember<CPBE>(id, tower, host);
    beam.gridLine = &Line(id, nodeI, nodeJ);
    store.AddBeam(beam);
    return *store.beams.Find(id);
  }
  CPCL& Column(int32_t id, int32_t top, int32_t bottom, int32_t host) {
    CPCL column = designdatatest::NumberedMember<CPCL>(id, 1, host);
    column.gridLine = &Line(id, top, bottom);
    store.AddColumn(column);
    return *store.columns.Find(id);
  }
  CPWA& Wall(int32_t id, const std::array<int32_t, 4>& corners) {
    CPWA wall = designdatatest::NumberedMember<CPWA>(id, 1, 0);
    wall.corners = corners;
    return store.walls.Put(id, wall);
  }
  StructureTowerInfo::STow& Tower(int floor, int number) {
    StructureTowerInfo::STow& tower = GetTowerData()->m_vFlrTow[floor - 1][number];
    tower.nFlr = floor;
    tower.nTow = number;
    return tower;
  }
  void SetKey(const std::wstring& line) {
    std::ofstream(fs::current_path() / "dsnctrl.ini", std::ios::binary)
        << kvq::WideToAnsi(L"[Vorn]\r\n" + line + L"\r\n");
  }
  void NodalLoad(CPJD& node, int32_t loadCase, float x, float y, float z) {
    CPLoadJD load;
    load.components = {x, y, z, 0, 0, 0};
    const int32_t id = store.loads.AddLoad(loadCase, load);
    node.loads.push_back({loadCase, &store.loads.NodalLoadAt(id)});
  }
  CToQelmData& Build() {
    set = std::make_unique<CToQelmData>(&store);
    BuildToQelmData(*set, false);
    return *set;
  }

  CPDataSS store;
  std::unique_ptr<CToQelmData> set;
};

// Two beams on floor 1, one on floor 2 and one on floor 3, a generated beam (no host number) on
// floor 2, and a column on floor 1.
class DesignDataGroupsTest : public DesignDataBuildTest {
 protected:
  DesignDataGroupsTest() {
    for (int floor = 1; floor <= 3; ++floor) {
      Node(floor * kIdsPerFloor + 1, 0, 0);
      Node(floor * kIdsPerFloor + 2, 6000, 0);
      Node(floor * kIdsPerFloor + 3, 6000, 6000);
      Tower(floor, 1);
    }
    Beam(1000002, 1000002, 1000003, 502);
    Beam(1000001, 1000001, 1000002, 501);
    Beam(2000001, 2000001, 2000002, 601);
    Beam(3000001, 3000001, 3000002, 601);  // the same host beam on the other floor of standard floor 2
    CPBE& generated = Beam(2000005, 2000002, 2000003, 0);
    generated.numberOnFloor = -1;
    Column(1000011, 2000001, 1000001, 701);
  }
};

TEST_F(DesignDataGroupsTest, FloorGroupsListTheirBeamsInIdOrderAndAGeneratedBeamOnceInTheFreeGroup) {
  const CToQelmData& built = Build();
  ASSERT_EQ(built.FloorGroups.size(), 3u);
  EXPECT_EQ(built.FloorGroups[0].Beams, (Ids{1000001, 1000002}));
  EXPECT_EQ(built.FloorGroups[1].Beams, (Ids{2000001}));
  EXPECT_EQ(built.FloorGroups[2].Beams, (Ids{3000001}));
  EXPECT_EQ(built.FreeGroup.Beams, (Ids{2000005}));
  EXPECT_EQ(built.FloorGroups[0].Columns, (Ids{1000011}));
  EXPECT_EQ(built.BeamMap.at(1000001).SeqNo, 1);
  EXPECT_EQ(built.BeamMap.at(1000002).SeqNo, 2);
  EXPECT_EQ(built.BeamMap.at(2000005).SeqNo, 1);
  EXPECT_EQ(built.BeamMap.at(1000002).NodeI, 1000002);
  EXPECT_EQ(built.BeamMap.at(1000002).FloorNo, 2);
  EXPECT_FLOAT_EQ(built.BeamMap.at(1000001).Length, 6.0f);
  EXPECT_EQ(built.NodeMap.size(), 9u);
  EXPECT_FLOAT_EQ(built.NodeMap.at(1000002).X, 6.0f);
}

// The writer that encodes the node, bar, design wall and panel records as they are made writes the
// bytes of the set built whole and written, also where ids do not follow the floors, with adjusted node
// positions, with the basement towers given and with a design wall without lists after one with
// them; the set it builds keeps none of those records.
TEST_F(DesignDataGroupsTest, TheWriteThatStreamsTheRecordsGivesTheFileOfTheSetBuiltWhole) {
  store.adjustedCoords[1000002] = {6500.0f, 0.0f, 0.0f};
  Beam(1000007, 1000001, 1000003, 503).floor = 3;
  Wall(1000101, {1000001, 1000002, 1000002, 1000001});
  Wall(1000102, {1000002, 1000003, 1000003, 1000002});
  Wall(3000101, {3000001, 3000002, 3000002, 3000001});
  store.wallColumns[5].wallPieces = {{3000101, 0}};
  WallColumnRecord& listed = store.wallColumns[1000007];
  listed.wallPieces = {{1000101, 1}, {1000102, 2}};
  listed.topNodes = {1000001, 1000002, 1000003};
  listed.bottomNodes = {1000001};
  store.wallColumns[1000008].wallPieces = {{1000101, 0}};
  store.wallBeams[1000003].firstWalls.Append(1000102);
  WallBeamRecord& lintel = store.wallBeams[1000002];
  lintel.secondWalls.Append(1000101);
  lintel.nodes = {1000001, 1000002};
  store.wallBeams[1000004].secondWalls.Append(1000101);
  store.wallBeams[1000004].sourceKey = 1000002;
  Tower(2, 1).vPoly = {{-1, -1}, {7000, -1}, {7000, 7000}, {-1, 7000}};
  Tower(1, 1).vUpTow = {{2, 1}};
  kvqSetPvel(104, 1);
  const std::string whole = kvq::output::EncodedDesignData(Build());
  ASSERT_EQ(Build().BeamMap.at(1000001).BaseTower, 1) << "the fixture's basement beam takes a tower";

  CToQelmData streamed(&store);
  const fs::path file = fs::current_path() / "streamed.2ds";
  ASSERT_TRUE(BuildAndWriteDesignData(streamed, false, file).Succeeded());
  std::ifstream in(file, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written, whole);
  EXPECT_TRUE(streamed.NodeMap.empty() && streamed.BeamMap.empty() && streamed.ColumnMap.empty());
  EXPECT_TRUE(streamed.WallBeamMap.empty() && streamed.WallMap.empty() && streamed.PanelMap.empty());
  EXPECT_EQ(streamed.FloorGroups[0].WallBeams, (Ids{1000002, 1000003}));
  EXPECT_EQ(streamed.FloorGroups[2].Beams, (Ids{1000007, 3000001}));
  EXPECT_EQ(streamed.FloorGroups[0].Walls, (Ids{1000007, 1000008}));
  EXPECT_EQ(streamed.FloorGroups[2].Walls, (Ids{5}));
  fs::remove(file);
}

// The part numbers of walls and slabs handed to the streamed write land in the file where the set's
// own tables would, from where they are: the set stays without them. Without a source store the set
// takes the tables given (replacing its own) and is written with them; a table not given leaves the
// set's.
TEST_F(DesignDataGroupsTest, PartNumberTablesGivenToTheWriteAreWrittenAsTheSetsOwn) {
  Wall(1000101, {1000001, 1000002, 1000002, 1000001});
  const std::map<int32_t, int32_t> walls{{1000101, 3}, {2000105, 7}};
  const std::map<int32_t, int32_t> slabs{{1000201, 2}};
  const auto fileBytes = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  };
  const fs::path file = fs::current_path() / "numbers.2ds";

  CToQelmData& whole = Build();
  whole.ElemNoMapA.insert(walls.begin(), walls.end());
  whole.ElemNoMapB.insert(slabs.begin(), slabs.end());
  const std::string expected = kvq::output::EncodedDesignData(whole);
  CToQelmData streamed(&store);
  ASSERT_TRUE(BuildAndWriteDesignData(streamed, false, file, {&walls, &slabs}).Succeeded());
  EXPECT_EQ(fileBytes(file), expected);
  EXPECT_TRUE(streamed.ElemNoMapA.empty() && streamed.ElemNoMapB.empty());

  // Without a store: the slab table of the set stays, the wall table given replaces the set's.
  CToQelmData held;
  held.ElemNoMapA = {{5, 50}};
  held.ElemNoMapB = {{6, 60}};
  ASSERT_TRUE(BuildAndWriteDesignData(held, false, file, {&walls, nullptr}).Succeeded());
  EXPECT_EQ(held.ElemNoMapA, (CToQelmData::RecordMap<int32_t, int32_t>{{1000101, 3}, {2000105, 7}}));
  EXPECT_EQ(held.ElemNoMapB, (CToQelmData::RecordMap<int32_t, int32_t>{{6, 60}}));
  EXPECT_EQ(fileBytes(file), kvq::output::EncodedDesignData(held));
  fs::remove(file);
}

// A node's record takes its adjusted position where the store holds one (ids without a node among
// them), else its own.
TEST_F(DesignDataGroupsTest, ANodesRecordTakesItsAdjustedPositionWhereItHasOne) {
  store.adjustedCoords[5] = {1000.0f, 0.0f, 0.0f};
  store.adjustedCoords[1000002] = {5500.0f, 250.0f, 3000.0f};
  store.adjustedCoords[2000004] = {7000.0f, 0.0f, 0.0f};
  store.adjustedCoords[3000003] = {6000.0f, 6500.0f, 0.0f};
  const CToQelmData& built = Build();
  struct Case {
    int32_t node;
    float x, y, z;  // m
  };
  const Case cases[] = {{1000001, 0.0f, 0.0f, 0.0f}, {1000002, 5.5f, 0.25f, 3.0f}, {1000003, 6.0f, 6.0f, 0.0f},
                        {2000003, 6.0f, 6.0f, 0.0f}, {3000003, 6.0f, 6.5f, 0.0f}};
  for (const Case& c : cases) {
    const DsdNode& node = built.NodeMap.at(c.node);
    EXPECT_FLOAT_EQ(node.X, c.x) << c.node;
    EXPECT_FLOAT_EQ(node.Y, c.y) << c.node;
    EXPECT_FLOAT_EQ(node.Z, c.z) << c.node;
  }
  EXPECT_EQ(built.NodeMap.count(2000004), 0u);
}

TEST_F(DesignDataGroupsTest, MaterialKindsAreStoredAsTheMaterialGivesThemAndTranslatedByTheProvider) {
  struct Case {
    int32_t beam;
    int32_t kind;
    float concrete, steel;
    int32_t stored, answered;
  };
  const Case cases[] = {{1000001, 0, 30.0f, 0.0f, 1, 6},
                        {1000002, 0, 0.0f, 345.0f, 2, 5},
                        {2000001, 0, 40.0f, 345.0f, 3, 101},
                        {3000001, 4, 0.0f, 0.0f, 4, 1}};
  int32_t id = 1;
  for (const Case& c : cases) {
    CPMat& material = store.materials[id];
    material.id = id;
    material.kind = c.kind;
    material.concreteGrade = c.concrete;
    material.steelGrade = c.steel;
    store.beams.Find(c.beam)->material = &material;
    ++id;
  }
  const CToQelmData& built = Build();
  for (const Case& c : cases) {
    EXPECT_EQ(built.BeamMap.at(c.beam).MatKind, c.stored) << c.beam;
    EXPECT_EQ(kvq::output::RecordSetMaterialKind(c.stored), c.answered) << c.beam;
  }
  EXPECT_EQ(built.BeamMap.at(2000001).ConcGrade, 40);
  EXPECT_EQ(built.BeamMap.at(2000001).SteelGrade, 345);
}

TEST_F(DesignDataGroupsTest, TheEnvelopeTakesEveryMemberWhenOnWithAnEmptySetElseTheSetsPairsOfStandardFloorAndHost) {
  EXPECT_TRUE(Build().EnvBeams.empty()) << "parameter 1501 off and no set";
  kvqSetPvel(1501, 1);
  EXPECT_EQ(Build().EnvBeams, (std::pmr::set<int32_t>{1000001, 1000002, 2000001, 2000005, 3000001}));
  EXPECT_EQ(set->EnvColumns, (std::pmr::set<int32_t>{1000011}));
  GetTowerData()->m_setEnvGJ = {{2, 601}, {1, 701}};
  Build();
  EXPECT_EQ(set->EnvBeams, (std::pmr::set<int32_t>{2000001, 3000001}));
  EXPECT_EQ(set->EnvColumns, (std::pmr::set<int32_t>{1000011}));
}

TEST_F(DesignDataGroupsTest, WithoutStairMembersABeamWithoutHostEntityIsInNoMapAndNoList) {
  Beam(1000003, 1000001, 1000003, 0);
  kvqSetPvel(1501, 1);
  EXPECT_EQ(Build().FloorGroups[0].Beams, (Ids{1000001, 1000002, 1000003})) << "kept by default";
  SetKey(L"考虑楼梯本身计算=0");
  const CToQelmData& built = Build();
  EXPECT_EQ(built.FloorGroups[0].Beams, (Ids{1000001, 1000002}));
  EXPECT_TRUE(built.FreeGroup.Beams.empty());
  EXPECT_EQ(built.BeamMap.count(1000003), 0u);
  EXPECT_EQ(built.BeamMap.count(2000005), 0u);
  EXPECT_EQ(built.EnvBeams.count(1000003), 0u);
}

TEST_F(DesignDataGroupsTest, FloorRelationsAreFlaggedWhenAFloorStandsOnMoreThanOneFloor) {
  EXPECT_EQ(Build().HasFloorRelations, 0) << "each floor on the one below";
  kvqhost::FloorRelations relations;
  relations.floorsBelow[3] = {1, 2};
  InstallFloors(relations);
  EXPECT_EQ(Build().HasFloorRelations, 1);
}

TEST_F(DesignDataGroupsTest, BeamForcesAreTakenByNumberOnFloorOnlyForTheirStructureKind) {
  kvqhost::SetBeamForces(1, {1.5f, 2.5f}, {3.5f, 4.5f});
  EXPECT_EQ(Build().BeamMap.at(1000002).ForceA, 0.0f);
  kvqSetPvel(101, 10112);
  const CToQelmData& built = Build();
  EXPECT_EQ(built.BeamMap.at(1000001).ForceA, 1.5f);
  EXPECT_EQ(built.BeamMap.at(1000002).ForceA, 2.5f);
  EXPECT_EQ(built.BeamMap.at(1000002).ForceB, 4.5f);
  EXPECT_EQ(built.BeamMap.at(2000001).ForceA, 0.0f) << "floor 2 has no forces";
}

// Floor 1 holds towers 1 and 2; the tower data also lists tower 3, which holds no node.
class DesignDataTowerSumsTest : public DesignDataBuildTest {
 protected:
  DesignDataTowerSumsTest() {
    Tower(1, 1);
    Tower(1, 2);
    Tower(1, 3);
    CPJD& loaded = Node(1000001, 0, 0);
    loaded.deadTotal = 10.0f;
    loaded.liveTotal = 4.0f;
    loaded.liveMassTotal = 2.0f;
    loaded.addedMass = {1.0f, 3.0f, 2.0f};
    NodalLoad(loaded, 411, 1, 2, 3);
    NodalLoad(loaded, 103, 5, 6, 0);
    NodalLoad(loaded, -201, 7, 8, 9);
    NodalLoad(loaded, 101, 10, 20, 30);
    NodalLoad(loaded, 5, 100, 100, 100);  // no case of the sums
    CPJD& massless = Node(1000002, 6000, 0);
    massless.rigidFloor = -1;
    massless.deadTotal = 50.0f;
    massless.addedMass = {0.5f, 0.0f, 0.0f};
    // A rigid floor's master holds the wind of its slaves once more: it is not summed again.
    NodalLoad(massless, 101, 10, 20, 30);
    Node(1000003, 0, 6000, 2);
    // A base node without floor or tower under two columns of tower 1.
    CPJD& base = Node(7, 3000, 3000, 0);
    base.floor = 0;
    base.deadTotal = 20.0f;
    base.addedMass = {5.0f, 0.0f, 0.0f};
    Column(1000011, 1000001, 7, 0);
    Column(1000012, 1000002, 7, 0);
  }
};

TEST_F(DesignDataTowerSumsTest, NodalLoadsWeightsAndTotalsLandInTheirTowerFloorAndABaseNodeCountsOnce) {
  const CToQelmData& built = Build();
  ASSERT_EQ(built.TowerFloors.size(), 3u);
  EXPECT_EQ(built.TowerFloors[0].size(), 2u) << "tower 3 holds no node";
  EXPECT_EQ(built.HasMultiTower, 1);
  const DsdTowerFloor& tower = built.TowerFloors[0].at(1);
  EXPECT_FLOAT_EQ(tower.Case101X, 11.0f);
  EXPECT_FLOAT_EQ(tower.Case101Y, 22.0f);
  EXPECT_FLOAT_EQ(tower.Case103X, 5.0f);
  EXPECT_FLOAT_EQ(tower.Case103Y, 6.0f);
  ASSERT_EQ(tower.CaseCount, 4);
  EXPECT_EQ((Ids{tower.CaseCode[0], tower.CaseCode[1], tower.CaseCode[2], tower.CaseCode[3]}),
            (Ids{411, 103, 201, 101}));
  EXPECT_EQ(tower.CaseSum[2], (std::array<float, 3>{7, 8, 9}));
  EXPECT_EQ(tower.CaseSum[3], (std::array<float, 3>{10, 20, 30}));
  // Totals: 3 (loaded), 0.5 (massless), 5 (base node, once); weights of the loaded and base nodes.
  EXPECT_FLOAT_EQ(tower.TotalMaxSum, 8.5f);
  EXPECT_FLOAT_EQ(tower.Weight1, 3.0f);
  EXPECT_FLOAT_EQ(tower.Weight2, 0.4f);
  EXPECT_FLOAT_EQ(tower.Weight3, 0.2f);
  EXPECT_EQ(built.TowerFloors[0].at(2).CaseCount, 0);
  EXPECT_FLOAT_EQ(built.NodeMap.at(1000001).TotalMax, 3.0f);
  EXPECT_EQ(built.NodeMap.at(7).Floor, 0);
}

TEST_F(DesignDataTowerSumsTest, NodesOfATowerOrFloorTheTowerDataLacksAddToNoTowerFloor) {
  CPJD& stray = Node(1000004, 0, 0, 5);  // tower 5, which the tower data lacks
  stray.addedMass = {40.0f, 0.0f, 0.0f};
  NodalLoad(stray, 101, 100, 100, 100);
  CPJD& after = Node(1000005, 0, 0);  // tower 1 again, after the stray node
  NodalLoad(after, 101, 1, 2, 3);
  CPJD& upper = Node(2000001, 0, 0);  // floor 2, for which the tower data lists no tower
  upper.addedMass = {40.0f, 0.0f, 0.0f};
  NodalLoad(upper, 101, 100, 100, 100);
  const CToQelmData& built = Build();
  EXPECT_EQ(built.TowerFloors[0].size(), 2u) << "towers 1 and 2 only";
  EXPECT_TRUE(built.TowerFloors[1].empty());
  const DsdTowerFloor& tower = built.TowerFloors[0].at(1);
  EXPECT_FLOAT_EQ(tower.TotalMaxSum, 8.5f) << "neither stray node's total";
  EXPECT_FLOAT_EQ(tower.Case101X, 12.0f);
  EXPECT_FLOAT_EQ(tower.Case101Y, 24.0f);
  ASSERT_EQ(tower.CaseCount, 4);
  EXPECT_EQ(tower.CaseSum[3], (std::array<float, 3>{11, 22, 33})) << "case 101 of nodes 1000001 and 1000005";
}

TEST_F(DesignDataTowerSumsTest, MemberLoadsOfTheSumCasesAreResolvedAlongTheirLocalAxisIntoGlobalXAndY) {
  CPBE& beam = Beam(1000021, 1000001, 1000002, 501);  // along global X, 6 m
  const auto addLoad = [&](int32_t loadCase, int32_t direction) {
    CPLoadLn load;
    load.distribution = kvq::model::kDistributedForce;
    load.direction = direction;
    load.pointCount = 2;
    load.points[0][1] = 2.0f;
    load.points[1][0] = -1.0f;  // to the far end, 2 kN/m
    load.points[1][1] = 2.0f;
    const int32_t id = store.loads.AddLoad(loadCase, load);
    beam.lineLoads.push_back({loadCase, &store.loads.LineLoadAt(id)});
  };
  addLoad(101, 1);
  addLoad(411, 1);  // a member load of a case outside 100 to 399 is not summed
  addLoad(250, 1);
  const DsdTowerFloor& tower = Build().TowerFloors[0].at(1);
  EXPECT_FLOAT_EQ(tower.Case101X, 11.0f + 12.0f);
  EXPECT_FLOAT_EQ(tower.Case101Y, 22.0f);
  ASSERT_EQ(tower.CaseCount, 5);
  EXPECT_EQ(tower.CaseCode[4], 250);
  EXPECT_FLOAT_EQ(tower.CaseSum[4][0], 12.0f);
  EXPECT_FLOAT_EQ(tower.CaseSum[3][0], 10.0f + 12.0f) << "case 101 of the node and the beam";
  EXPECT_FLOAT_EQ(tower.CaseSum[0][0], 1.0f) << "case 411 of the node only";
}

TEST_F(DesignDataTowerSumsTest, ListsBeyondTheirHundredEntriesAreCutAndReported) {
  StructureTowerInfo::STow& tower = Tower(1, 1);
  for (int i = 0; i < 103; ++i) tower.vUpTow.push_back({1, 2});
  CPJD& node = store.nodes.at(1000003);
  for (int code = 100; code < 205; ++code) NodalLoad(node, code, 1, 0, 0);
  InstallFloors({}, {kWithRebarLevels, kWithRebarLevels});  // no floor takes the default rebar grades
  kvqtest::LogRecorder log;
  const CToQelmData& built = Build();
  EXPECT_EQ(built.TowerFloors[0].at(1).Rel1Count, 100);
  EXPECT_EQ(built.TowerFloors[0].at(2).CaseCount, 100);
  EXPECT_FLOAT_EQ(built.TowerFloors[0].at(2).CaseSum[99][0], 1.0f);
  ASSERT_EQ(log.warnings.size(), 6u) << "one for the related towers, one per case left out";
  EXPECT_NE(log.warnings[0].find(L"超过 100 项，其余 3 项未记录"), std::wstring::npos)
      << kvq::WideToUtf8(log.warnings[0]);
}

// Beams of tower 1 on floor 1, whose tower data gives main beams 70102 (secondary 70104) and the
// beam rebar codes 81104 and 81103; a beam of tower 5, which the tower data lacks.
class DesignDataGradesTest : public DesignDataBuildTest {
 protected:
  DesignDataGradesTest() {
    Node(1000001, 0, 0);
    Node(1000002, 6000, 0);
    StructureTowerInfo::STow& tower = Tower(1, 1);
    tower.nKZ = {-70103, -70102, -70104, -70101, -70103};
    tower.nKZGZ = {-70103, -70103, -70105, -70101, -70103};
    tower.nRebar = {-81105, -81104, 0, -81105, -81103, 0, 0, 0};
    Beam(1000001, 1000001, 1000002, 501);
    Beam(1000002, 1000001, 1000002, 502);
    Beam(1000003, 1000001, 1000002, 503);
    Beam(1000004, 1000001, 1000002, 504, 5);
  }
};

TEST_F(DesignDataGradesTest, ADefaultGradeTakesTheTowersAndAGradeTheEngineerSetStays) {
  SpecialDefine::SBeam defaults;
  defaults.seismicGrade = -70105;
  PutSBeam(501, defaults);
  SpecialDefine::SBeam set_by_engineer;
  set_by_engineer.seismicGrade = 70104;
  set_by_engineer.detailingSeismicGrade = 70106;
  PutSBeam(502, set_by_engineer);
  SpecialDefine::SBeam secondary;
  secondary.role = 0;
  PutSBeam(503, secondary);
  const CToQelmData& built = Build();
  EXPECT_EQ(built.BeamMap.at(1000001).SeisGrade, 70102);
  EXPECT_EQ(built.BeamMap.at(1000001).SeisGrade2, 70103);
  EXPECT_EQ(built.BeamMap.at(1000002).SeisGrade, 70104);
  EXPECT_EQ(built.BeamMap.at(1000002).SeisGrade2, 70106);
  EXPECT_EQ(built.BeamMap.at(1000003).SeisGrade, 70104) << "a secondary beam";
  EXPECT_EQ(built.BeamMap.at(1000004).SeisGrade, 70103) << "no tower, no definition: the project's (701)";
  EXPECT_EQ(built.BeamMap.at(1000004).SeisGrade2, 70103) << "derived from it";
}

TEST_F(DesignDataGradesTest, RebarCodesComeFromTheTowerOrTheKindsDefaultAndARebarLevelOverridesTheMain) {
  kvqAddLayerPropertyInt(503, L"RebarLevel", 7);
  kvqAddLayerPropertydouble(502, L"RebarLevel", 7.0);  // not an int: no override
  kvqAddLayerPropertyInt(504, L"RebarLevel", -6);
  const CToQelmData& built = Build();
  EXPECT_EQ(built.BeamMap.at(1000001).MainRebar, 81104);
  EXPECT_EQ(built.BeamMap.at(1000001).StirrupRebar, 81103);
  EXPECT_EQ(built.BeamMap.at(1000002).MainRebar, 81104);
  EXPECT_EQ(built.BeamMap.at(1000003).MainRebar, 81107);
  EXPECT_EQ(built.BeamMap.at(1000003).StirrupRebar, 81103);
  EXPECT_EQ(built.BeamMap.at(1000004).MainRebar, 81101);
  EXPECT_EQ(built.BeamMap.at(1000004).StirrupRebar, kBeamDefaultRebar);
  EXPECT_FLOAT_EQ(built.BeamMap.at(1000001).FloorConcGrade, 30.0f);
}

TEST_F(DesignDataGradesTest, AFrameSupportingConcreteColumnInTheBottomZoneTakesTheTowersGradeOneHigher) {
  StructureTowerInfo::STow& tower = Tower(1, 1);
  tower.nKZ[0] = -70102;
  tower.nKZGZ[0] = -70101;
  tower.nSteelKZ[0] = -70103;
  tower.bDBJQ = 1;
  kvqSetPvel(105, 10);
  kvqSetPvel(106, 2);
  CPMat& steel = store.materials[1];
  steel.id = 1;
  steel.steelGrade = 345.0f;
  struct Case {
    int32_t host;
    int32_t transfer;
    int32_t grade;  // the definition's
    bool steel;
    int32_t expected, expected2;
  };
  const Case cases[] = {
      {701, -1, -1, false, 70101, 70101},  // one higher; the second not beyond special grade one
      {702, 0, -1, false, 70102, 70101},   // not frame-supporting
      {703, 1, 70104, false, 70104, 70101},
      // Steel: the steel grade as it stands; the tower gives no second steel grade, which is derived
      // from the first as the default rules derive it.
      {704, -1, -1, true, 70103, 70103},
  };
  int32_t id = 1000011;
  for (const Case& c : cases) {
    SpecialDefine::SColumn definition;
    definition.transferColumn = c.transfer;
    definition.seismicGrade = c.grade;
    PutSColumn(c.host, definition);
    CPCL& column = Column(id++, 1000001, 1000002, c.host);
    if (c.steel) column.material = &steel;
  }
  const CToQelmData& built = Build();
  id = 1000011;
  for (const Case& c : cases) {
    EXPECT_EQ(built.ColumnMap.at(id).SeisGrade, c.expected) << c.host;
    EXPECT_EQ(built.ColumnMap.at(id).SeisGrade2, c.expected2) << c.host;
    ++id;
  }
  kvqSetPvel(105, 4);  // the zone only two floors above the embedding
  EXPECT_EQ(Build().ColumnMap.at(1000011).SeisGrade, 70102);
}

// Beams of floor 1 whose tower gives no grades (its values 0), so that their grades come from their
// definitions or the project.
TEST_F(DesignDataGradesTest, AGradeNoTowerGivesIsTheDefinitionsDefaultCodeElseTheProjectsGrade) {
  StructureTowerInfo::STow& tower = Tower(1, 1);
  tower.nKZ = {};
  tower.nKZGZ = {};
  CPMat& steel = store.materials[1];
  steel.id = 1;
  steel.steelGrade = 345.0f;
  struct Case {
    int32_t host;
    bool stored;
    int32_t grade, detailing;  // the definition's
    int32_t role, coupling;    // the definition's
    bool steel;
    int32_t expected, expected2;
  };
  const Case cases[] = {
      {511, false, -1, -1, 1, -2, false, 70103, 70103},         // no definition: parameter 701, derived
      {512, true, -70105, -70106, 1, -2, false, 70105, 70106},  // the default rules' codes stay
      {513, true, -1, -1, 0, -2, false, 70106, 70106},          // a secondary beam: non-seismic
      {514, true, -1, -1, 1, 1, false, 70102, 70102},           // a coupling beam: parameter 703
      {515, false, -1, -1, 1, -2, true, 70104, 70104},          // steel: parameter 702
  };
  int32_t id = 1000011;
  for (const Case& c : cases) {
    if (c.stored) {
      SpecialDefine::SBeam definition;
      definition.seismicGrade = c.grade;
      definition.detailingSeismicGrade = c.detailing;
      definition.role = static_cast<uint32_t>(c.role);
      definition.couplingBeam = c.coupling;
      PutSBeam(c.host, definition);
    }
    CPBE& beam = Beam(id++, 1000001, 1000002, c.host);
    if (c.steel) beam.material = &steel;
  }
  const CToQelmData& built = Build();
  id = 1000011;
  for (const Case& c : cases) {
    EXPECT_EQ(built.BeamMap.at(id).SeisGrade, c.expected) << c.host;
    EXPECT_EQ(built.BeamMap.at(id).SeisGrade2, c.expected2) << c.host;
    ++id;
  }

  kvqSetPvel(704, -1);  // detailing one grade below the seismic grade
  EXPECT_EQ(Build().BeamMap.at(1000011).SeisGrade2, 70104);
  kvqSetPvel(701, 0);  // the project gives no concrete grade
  kvqtest::LogRecorder log;
  EXPECT_EQ(Build().BeamMap.at(1000011).SeisGrade, 70106);
  EXPECT_EQ(set->BeamMap.at(1000001).SeisGrade, 70106) << "a frame beam of the fixture without a definition";
  ASSERT_EQ(log.warnings.size(), 2u) << "the parameter once, and the floors without rebar levels";
  EXPECT_NE(log.warnings[0].find(L"分析参数 701"), std::wstring::npos) << kvq::WideToUtf8(log.warnings[0]);
}

// Neighbouring beams whose stored definitions are alike but for one part: each record carries its
// own definition, also where its array is the same as the beam's before and only what is stored
// beside it differs, and a beam without a host entity after them takes the default definition.
TEST_F(DesignDataGradesTest, EachBeamTakesItsOwnDefinitionWhereItsNeighboursDifferInOnePart) {
  SpecialDefine::SBeam plain;
  plain.importanceFactor = 1.2f;
  SpecialDefine::SBeam stiff = plain;
  stiff.barRig = std::make_shared<SpecialDefine::SBarRig>();
  stiff.barRig->A = 5.0f;
  SpecialDefine::SBeam important = plain;
  important.importanceFactor = 1.3f;
  PutSBeam(601, plain);
  PutSBeam(602, stiff);
  PutSBeam(603, important);
  PutSBeam(604, plain);
  PutSBeam(605, plain);
  kvqAddLayerPropertyArray(605, L"SpBeam", std::vector<double>(31, 0.0).data(), 31, 1);  // all entries 0
  struct Case {
    int32_t host;
    int32_t barRig;
    float importance;
    int32_t noRedistribution;
  };
  const Case cases[] = {{601, 0, 1.2f, 2}, {602, 1, 1.2f, 2}, {603, 0, 1.3f, 2},
                        {604, 0, 1.2f, 2}, {605, 0, 0.0f, 0}, {0, 0, -1.0f, 2}};
  int32_t id = 1000011;
  for (const Case& c : cases) Beam(id++, 1000001, 1000002, c.host);
  const CToQelmData& built = Build();
  id = 1000011;
  for (const Case& c : cases) {
    const DsdBeam& beam = built.BeamMap.at(id++);
    EXPECT_EQ(beam.HasBarRig, c.barRig) << c.host;
    EXPECT_FLOAT_EQ(beam.SpecF15, c.importance) << c.host;
    EXPECT_EQ(beam.SpecKind, c.noRedistribution) << c.host;
  }
  EXPECT_EQ(built.BeamMap.at(1000012).BarRig.A, 5);
}

// Standard floor 1 (natural floor 1) gives no rebar levels, standard floor 2 (floors 2 and 3) does.
TEST_F(DesignDataBuildTest, FloorRebarLevelsGoToTheMembersOfTheirFloorsAndTheFloorsWithoutAreReported) {
  InstallFloors({}, {kGradesOnly, kWithRebarLevels});
  for (int floor = 1; floor <= 3; ++floor) {
    Node(floor * kIdsPerFloor + 1, 0, 0);
    Node(floor * kIdsPerFloor + 2, 6000, 0);
  }
  Beam(1000001, 1000001, 1000002, 501);
  Beam(2000001, 2000001, 2000002, 601);
  Column(2000011, 2000001, 1000001, 611);
  CPBR brace = designdatatest::NumberedMember<CPBR>(3000021, 1, 621);
  brace.gridLine = &Line(3000021, 3000001, 2000002);
  store.AddBrace(brace);
  // The tower of floor 3 gives only the beams' stirrups; its other values (0) leave the floor's.
  Beam(3000001, 3000001, 3000002, 601);
  Tower(3, 1).nRebar = {0, 0, 0, 0, -81109, 0, 0, 0};
  kvqtest::LogRecorder log;
  const CToQelmData& built = Build();
  const auto codes = [](const auto& record) { return std::pair{record.MainRebar, record.StirrupRebar}; };
  EXPECT_EQ(codes(built.BeamMap.at(1000001)), std::pair(kBeamDefaultRebar, kBeamDefaultRebar));
  EXPECT_EQ(codes(built.BeamMap.at(2000001)), std::pair(81104, 81107));
  EXPECT_EQ(codes(built.ColumnMap.at(2000011)), std::pair(81105, 81102));
  EXPECT_EQ(codes(built.BraceMap.at(3000021)), std::pair(81105, 81102)) << "the columns' levels";
  EXPECT_EQ(codes(built.BeamMap.at(3000001)), std::pair(81104, 81109));
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"标准层 1 的楼层参数未给出梁、柱、墙的钢筋等级"), std::wstring::npos)
      << kvq::WideToUtf8(log.warnings[0]);
}

TEST_F(DesignDataBuildTest, MoreThanNineMergedCouplingBeamsKeepNineInTheMainRecordAndReportTheRest) {
  Node(1000001, 0, 0);
  CPWA wall;
  wall.id = 1000100;
  wall.floor = 1;
  wall.tower = 1;
  wall.numberOnFloor = 1;
  store.walls.Put(wall.id, wall);
  for (int32_t key = 1; key <= 11; ++key) {
    WallBeamRecord& record = store.wallBeams[key];
    record.firstWalls.Append(wall.id);
    record.height = 1000.0f * static_cast<float>(key);
    record.value = 200.0f;
    record.sourceKey = key == 1 ? 0 : 1;
  }
  InstallFloors({}, {kWithRebarLevels, kWithRebarLevels});  // no floor takes the default rebar grades
  kvqtest::LogRecorder log;
  const CToQelmData& built = Build();
  const DsdWallBeam& main = built.WallBeamMap.at(1);
  EXPECT_EQ(main.MergeCount, 9);
  EXPECT_EQ(main.Merged, (std::array<int32_t, 9>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(built.FloorGroups[0].WallBeams, (Ids{1}));
  const DsdWallBeam& merged = built.WallBeamMap.at(11);
  EXPECT_EQ(merged.MergeCount, -1);
  EXPECT_FLOAT_EQ(merged.Length, 11.0f);
  EXPECT_FLOAT_EQ(merged.Depth, 0.2f) << "the main record's values";
  EXPECT_EQ(merged.Merged, (std::array<int32_t, 9>{}));
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"连梁 11 未列入"), std::wstring::npos) << kvq::WideToUtf8(log.warnings[0]);
}

// Walls side by side with their own definitions (one without a host entity), each carrying a
// coupling beam and beginning a design wall. The coupling beams are built first and the design walls
// after them, in another order of walls: each record still takes its own wall's definition.
TEST_F(DesignDataBuildTest, ACouplingBeamAndTheDesignWallOfAWallTakeThatWallsDefinition) {
  SpecialDefine::SWall plain;
  plain.verticalRebarRatio = 0.25f;
  plain.openingBeamRebarForm = 1;
  plain.importanceBeam = 1.1f;
  plain.importanceLeft = 1.2f;
  SpecialDefine::SWall other = plain;
  other.verticalRebarRatio = 0.4f;
  other.openingBeamRebarForm = 2;
  other.importanceBeam = 1.3f;
  other.importanceLeft = 1.4f;
  PutSWall(801, plain);
  PutSWall(802, other);
  struct Case {
    int32_t wall;
    int32_t host;
    int32_t rebarForm;     // the coupling beam's SpecA
    float importanceBeam;  // its SpecB
    float rebarRatio;      // the design wall's SpecF16 (no tower gives one)
    float importance;      // its EndValue, of the first end
  };
  const Case cases[] = {{1000101, 801, 1, 1.1f, 0.25f, 1.2f},
                        {1000102, 802, 2, 1.3f, 0.4f, 1.4f},
                        {1000103, 801, 1, 1.1f, 0.25f, 1.2f},
                        {1000104, 0, 0, 1.0f, 0.0f, -1.0f}};
  Node(1000001, 0, 0);
  Node(1000002, 6000, 0);
  int32_t key = 1000001;
  for (const Case& c : cases) {
    Wall(c.wall, {1000001, 1000002, 1000002, 1000001}).hostEntityId = c.host;
    store.wallBeams[key++].firstWalls.Append(c.wall);
    // The design walls number the walls backwards.
    store.wallColumns[1000105 - c.wall % 100].wallPieces = {{c.wall, 0}};
  }
  const CToQelmData& built = Build();
  key = 1000001;
  for (const Case& c : cases) {
    const DsdWallBeam& wallBeam = built.WallBeamMap.at(key++);
    EXPECT_EQ(wallBeam.SpecA, c.rebarForm) << c.wall;
    EXPECT_FLOAT_EQ(wallBeam.SpecB, c.importanceBeam) << c.wall;
    const DsdWall& wall = built.WallMap.at(1000105 - c.wall % 100);
    EXPECT_FLOAT_EQ(wall.SpecF16, c.rebarRatio) << c.wall;
    EXPECT_FLOAT_EQ(wall.EndValue, c.importance) << c.wall;
  }
}

// A coupling beam takes its thickness from the first of all its walls that has one, and its clear
// height from the first of the walls above its band whose height, less its two margins, is not 0:
// the wall the beam lies in first, then the others in their order.
TEST_F(DesignDataBuildTest, ACouplingBeamTakesThicknessAndClearHeightFromTheFirstWallThatGivesThem) {
  Node(1000001, 0, 0);
  Node(1000002, 6000, 0);
  Node(1000003, 0, 0).SetPosition({0.0f, 0.0f, 3000.0f});
  Node(1000004, 6000, 0).SetPosition({6000.0f, 0.0f, 3000.0f});
  const auto wall = [&](int32_t id, int32_t thickness, float margin1, float margin2) {
    CPWA& made = Wall(id, {1000001, 1000002, 1000004, 1000003});  // 3 m high
    made.thickness = thickness;
    made.auxFloat1 = margin1;
    made.auxFloat2 = margin2;
  };
  const int32_t thin = 1000101, thick = 1000102, plain = 1000103;
  wall(thin, 0, 2000.0f, 1000.0f);    // no thickness, no clear height
  wall(thick, 250, 1000.0f, 500.0f);  // 1.5 m clear
  wall(plain, 300, 0.0f, 0.0f);       // 3 m clear
  struct Case {
    Ids above, below;
    float thickness, clearHeight;
  };
  const Case cases[] = {{{thin, thick}, {}, 0.25f, 1.5f},
                        {{thick, thin}, {}, 0.25f, 1.5f},
                        {{thin}, {plain}, 0.3f, 0.0f},
                        {{}, {thin, plain}, 0.3f, 0.0f}};
  int32_t key = 1;
  for (const Case& c : cases) {
    WallBeamRecord& record = store.wallBeams[key++];
    for (const int32_t id : c.above) record.firstWalls.Append(id);
    for (const int32_t id : c.below) record.secondWalls.Append(id);
  }
  const CToQelmData& built = Build();
  key = 1;
  for (const Case& c : cases) {
    const DsdWallBeam& record = built.WallBeamMap.at(key++);
    EXPECT_FLOAT_EQ(record.Thickness, c.thickness) << "coupling beam " << key - 1;
    EXPECT_FLOAT_EQ(record.ClearHeight, c.clearHeight) << "coupling beam " << key - 1;
  }
}

// Merged coupling beams count in their main record when it was placed on their floor or one
// before, and then carry its values; one merged before its main's floor, or into a beam left out
// or of no record, keeps only its own length.
TEST_F(DesignDataBuildTest, AMergedCouplingBeamCarriesTheValuesOfAMainPlacedOnItsFloorOrBelow) {
  for (const int32_t id : {1000100, 2000100}) Wall(id, {1000001, 1000001, 1000001, 1000001}).hostEntityId = 900;
  Wall(1000200, {1000001, 1000001, 1000001, 1000001});
  SetKey(L"考虑楼梯本身计算=0");  // the wall without a host entity is left out
  struct Case {
    int32_t key;
    int32_t wall;
    int32_t main;  // its source key; 0 for a main record
    float depth;   // the record's Depth: the main's 0.2 where it carries the main's values
    int32_t seqNo;
    int32_t mergeCount;
  };
  const Case cases[] = {
      {1000001, 1000100, 0, 0.2f, 1, 1},               // lists 2000002, merged on the floor above
      {1000002, 1000100, 2000001, 0.0f, 0, -2000001},  // its main is placed on the floor above
      {1000003, 1000100, 1000004, 0.0f, 0, -1000004},  // its main is left out
      {1000004, 1000200, 0, 0.0f, 0, 0},
      {1000005, 1000100, 1000999, 0.0f, 0, -1000999},  // its main has no record
      {2000001, 2000100, 0, 0.2f, 1, 0},
      {2000002, 2000100, 1000001, 0.2f, 1, -1000001},
  };
  for (const Case& c : cases) {
    WallBeamRecord& record = store.wallBeams[c.key];
    record.firstWalls.Append(c.wall);
    record.height = 1000.0f;
    record.value = 200.0f;
    record.sourceKey = c.main;
  }
  const CToQelmData& built = Build();
  EXPECT_FALSE(built.WallBeamMap.contains(1000004));
  EXPECT_EQ(built.FloorGroups[0].WallBeams, (Ids{1000001}));
  EXPECT_EQ(built.FloorGroups[1].WallBeams, (Ids{2000001}));
  for (const Case& c : cases) {
    if (c.key == 1000004) continue;
    const DsdWallBeam& record = built.WallBeamMap.at(c.key);
    EXPECT_EQ(record.Id, c.key);
    EXPECT_FLOAT_EQ(record.Length, 1.0f) << c.key;
    EXPECT_FLOAT_EQ(record.Depth, c.depth) << c.key;
    EXPECT_EQ(record.SeqNo, c.seqNo) << c.key;
    EXPECT_EQ(record.MergeCount, c.mergeCount) << c.key;
  }
  EXPECT_EQ(built.WallBeamMap.at(1000001).Merged, (std::array<int32_t, 9>{2000002}));
  EXPECT_EQ(built.WallBeamMap.at(2000002).Merged, (std::array<int32_t, 9>{})) << "a merged record lists none";
}

// A wall on floor 1 bounded by lines 1000101 (bottom), 1000102 (side j), 1000103 (top) and 1000104
// (side i). The bars come in an order that leaves a wall line, comes back to it and reaches one by
// the line paired with a bar's own line.
TEST_F(DesignDataBuildTest, ABarIsOnAWallLineWhenItsGridLineOrTheLinePairedWithItBoundsAWall) {
  Tower(1, 1);
  for (int32_t k = 1; k <= 4; ++k) Node(1000000 + k, k % 3 == 1 ? 0.0f : 6000.0f, k <= 2 ? 0.0f : 3000.0f);
  const std::array<CPWG*, 4> wallLines = {&Line(1000101, 1000001, 1000002), &Line(1000102, 1000002, 1000003),
                                          &Line(1000103, 1000003, 1000004), &Line(1000104, 1000004, 1000001)};
  CPWA wall;
  wall.id = 1000100;
  wall.floor = wall.tower = wall.numberOnFloor = 1;
  wall.corners = {1000001, 1000002, 1000003, 1000004};
  wall.boundary = {1000101, 1000102, 1000103, 1000104};
  store.walls.Put(wall.id, wall);

  Beam(1000001, 1000003, 1000004, 501).gridLine = wallLines[2];
  Beam(1000002, 1000003, 1000004, 502);
  Beam(1000003, 1000003, 1000004, 503).gridLine = wallLines[2];
  Beam(1000004, 1000001, 1000002, 504).gridLine->pairedLine = 1000102;
  Beam(1000005, 1000001, 1000002, 505);
  Column(1000011, 1000001, 1000004, 701).gridLine = wallLines[3];
  Column(1000012, 1000002, 1000003, 702);

  const CToQelmData& built = Build();
  std::vector<int32_t> beamsOnWallLines;
  for (const auto& [id, beam] : built.BeamMap) beamsOnWallLines.push_back(beam.OnWallLine);
  EXPECT_EQ(beamsOnWallLines, (Ids{1, 0, 1, 1, 0}));
  EXPECT_EQ(built.ColumnMap.at(1000011).OnWallLine, 1);
  EXPECT_EQ(built.ColumnMap.at(1000012).OnWallLine, 0);
}

// A wall whose top is an arc gives its coupling beam and its design wall the arc's centre in
// metres; a straight wall beside it gives neither an arc.
TEST_F(DesignDataBuildTest, TheRecordsOfAWallWithAnArcTopCarryTheArcCentreAndAStraightWallsNone) {
  struct Case {
    int32_t wall;
    int32_t firstNode;
    int32_t firstLine;
    int32_t centre;  // of the top line, 0 for a straight one
    int32_t isArc;
    float arcX, arcY;
  };
  Node(1000009, 3000, -4000);  // the arc's centre
  const Case cases[] = {{1000101, 1000001, 1000101, 1000009, 1, 3.0f, -4.0f},
                        {1000102, 1000005, 1000105, 0, 0, 0.0f, 0.0f}};
  int32_t key = 1000001;
  for (const Case& c : cases) {
    const int32_t n = c.firstNode, l = c.firstLine;
    Node(n, 0, 0);
    Node(n + 1, 6000, 0);
    Node(n + 2, 6000, 0).SetPosition({6000.0f, 0.0f, 3000.0f});
    Node(n + 3, 0, 0).SetPosition({0.0f, 0.0f, 3000.0f});
    Line(l, n, n + 1);
    Line(l + 1, n + 1, n + 2);
    Line(l + 2, n + 2, n + 3).arcCentre = c.centre;  // the top, from top-j to top-i
    Line(l + 3, n + 3, n);
    Wall(c.wall, {n, n + 1, n + 2, n + 3}).boundary = {l, l + 1, l + 2, l + 3};
    store.wallBeams[key++].firstWalls.Append(c.wall);
    store.wallColumns[c.wall - 100].wallPieces = {{c.wall, 0}};
  }
  const CToQelmData& built = Build();
  key = 1000001;
  for (const Case& c : cases) {
    const DsdWallBeam& wallBeam = built.WallBeamMap.at(key++);
    EXPECT_EQ(wallBeam.IsArc, c.isArc) << c.wall;
    EXPECT_FLOAT_EQ(wallBeam.ArcX, c.arcX) << c.wall;
    EXPECT_FLOAT_EQ(wallBeam.ArcY, c.arcY) << c.wall;
    const DsdWall& wall = built.WallMap.at(c.wall - 100);
    EXPECT_EQ(wall.IsArc, c.isArc) << c.wall;
    EXPECT_FLOAT_EQ(wall.ArcX, c.arcX) << c.wall;
    EXPECT_FLOAT_EQ(wall.ArcY, c.arcY) << c.wall;
  }
}

// Floor 1 is the basement below tower 1 of floor 2, whose enclosure is the square 0..6000.
class DesignDataBasementTest : public DesignDataBuildTest {
 protected:
  DesignDataBasementTest() {
    Node(1000001, 1000, 1000);
    Node(1000002, 5000, 1000);
    Node(1000003, 9000, 1000);
    Node(2000001, 1000, 1000);
    Tower(1, 1).vUpTow = {{2, 1}};
    Tower(2, 1).vPoly = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}};
    Tower(2, 1).nTow = 1;
    Beam(1000001, 1000001, 1000002, 501);
    Beam(1000002, 1000002, 1000003, 502);
    Column(1000011, 1000002, 1000003, 701);
    Beam(2000001, 2000001, 2000001, 601);
    // Design walls on the basement floor: their panels' corners all inside, one outside, and a
    // panel of no known wall (which gives a corner no tower was given).
    Wall(1000101, {1000001, 1000002, 1000002, 1000001});
    Wall(1000102, {1000002, 1000003, 1000003, 1000002});
    store.wallColumns[1000007].wallPieces = {{1000101, 0}};
    store.wallColumns[1000008].wallPieces = {{1000101, 1}, {1000102, 2}};
    store.wallColumns[1000009].wallPieces = {{1000101, 1}, {1000999, 2}};
  }
};

TEST_F(DesignDataBasementTest, BasementMembersTakeTheTowerWhoseEnclosureHoldsTheirNodesOnlyWithBasementFloors) {
  EXPECT_EQ(Build().BeamMap.at(1000001).BaseTower, 0) << "parameter 104 is 0";
  EXPECT_EQ(set->WallMap.at(1000007).BaseTower, 0);
  kvqSetPvel(104, 1);
  const CToQelmData& built = Build();
  EXPECT_EQ(built.BeamMap.at(1000001).BaseTower, 1);
  EXPECT_EQ(built.BeamMap.at(1000002).BaseTower, 0) << "one end outside";
  EXPECT_EQ(built.ColumnMap.at(1000011).BaseTower, 1) << "by its first node";
  EXPECT_EQ(built.BeamMap.at(2000001).BaseTower, 0) << "above the basement";
  EXPECT_EQ(built.WallMap.at(1000007).BaseTower, 1) << "by all its panels' corners";
  EXPECT_EQ(built.WallMap.at(1000008).BaseTower, 0) << "a corner of its second panel outside";
  EXPECT_EQ(built.WallMap.at(1000009).BaseTower, 0) << "a panel of no known wall";
}

}  // namespace
