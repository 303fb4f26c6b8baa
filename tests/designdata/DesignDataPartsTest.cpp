// Building the design data of the parts beside the bars: links of braces and nodes, slabs with
// sub-elements and sub-regions, design walls with their panels, and the link node pairs.
#include "DesignDataTestSupport.h"

#include "building/HostModel.h"
#include "building/Parameters.h"
#include "model/AnalysisIds.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"
#include "output/designdata/CToQelmData.h"
#include "output/designdata/DesignDataBuild.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

using PartIds = std::vector<int32_t>;

// Two natural floors of one standard floor; nodes 1 to 4 of each floor at the corners of a 6 m
// square, and a node 9 without floor.
class DesignDataPartsTest : public ::testing::Test {
 protected:
  // Both natural floors share standard floor 1, so a change to that one standard floor reaches
  // both. The store's floor count must agree with the two floors of the model.
  DesignDataPartsTest() {
    kvqhost::BuildingModel model;
    model.projectName = L"demo";
    model.naturalFloors.resize(2);
    for (auto& floor : model.naturalFloors) floor.standardFloor = 1;
    model.standardFloors.resize(1);
    kvqhost::InstallBuildingModel(std::move(model), std::filesystem::current_path());
    store.floorCount = 2;
    // The build code also reaches the data through this global pointer, so it has to point at the
    // fixture's store before a test builds anything.
    CurrentAnalysisData = &store;
    const float corners[4][2] = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}};
    // Ids carry the floor: node 3 of floor 2 becomes 2000003 and lies at (6000, 6000, 6000) in
    // millimetres.
    for (int floor = 1; floor <= 2; ++floor)
      for (int n = 1; n <= 4; ++n)
        AddNode(floor * kIdsPerFloor + n, corners[n - 1][0], corners[n - 1][1], 3000.0f * floor);
    AddNode(9, 3000, 3000, 0).floor = 0;
  }
  // The store dies with the fixture; clearing the global keeps the next test from reaching a
  // destroyed store.
  ~DesignDataPartsTest() override { CurrentAnalysisData = nullptr; }

  // Floor and number come out of the id by division and remainder, so 2000003 gives floor 2 and
  // number 3. An id below kIdsPerFloor, such as 9, gives floor 0.
  CPJD& AddNode(int32_t id, float x, float y, float z) {
    CPJD& node = store.nodes[id];
    node.id = id;
    node.floor = id / kIdsPerFloor;
    node.numberOnFloor = id % kIdsPerFloor;
    node.tower = 1;
    node.SetPosition({x, y, z});
    return node;
  }
  CPWG& AddLine(int32_t id, int32_t nodeI, int32_t nodeJ) {
    CPWG& line = store.gridLines[id];
    line.id = id;
    line.floor = id / kIdsPerFloor;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    return line;
  }
  // The grid line gets the brace's own id, so that id must not be in use for another line. The
  // host number ties the brace to a special definition put under the same number, such as 801. The
  // stored brace is looked up again because the local one ends with the call.
  CPBR& AddBrace(int32_t id, int32_t nodeI, int32_t nodeJ, int32_t host) {
    CPBR brace = designdatatest::NumberedMember<CPBR>(id, 1, host);
    brace.gridLine = &AddLine(id, nodeI, nodeJ);
    store.AddBrace(brace);
    return *store.braces.Find(id);
  }
  // Returns the stored wall, not the local one, so a test can go on to set its boundary or
  // material through the reference.
  CPWA& AddWall(int32_t id, int32_t host, std::array<int32_t, 4> corners) {
    CPWA wall;
    wall.id = id;
    wall.floor = id / kIdsPerFloor;
    wall.tower = 1;
    wall.numberOnFloor = id % kIdsPerFloor;
    wall.hostEntityId = host;
    wall.corners = corners;
    return store.walls.Put(id, wall);
  }
  // A slab on the floor's four nodes, bounded by four grid lines of ids id + 1 to id + 4.
  CPSB& AddSlab(int32_t id, int floorOfNodes) {
    CPSB slab;
    slab.id = id;
    slab.floor = id / kIdsPerFloor;
    slab.tower = 1;
    // The node floor is given apart from the id so that a slab of floor 0, such as 300, can still
    // lie on the nodes of a real floor.
    const int32_t base = floorOfNodes * kIdsPerFloor;
    for (int n = 1; n <= 4; ++n) {
      AddLine(id + n, base + n, base + n % 4 + 1);
      slab.boundary.push_back(id + n);
    }
    store.AddSlab(slab);
    return *store.slabs.Find(id);
  }
  // Each call builds a new set from the present state of the store and the maps, so a test can
  // change either and build again. The former set is destroyed, and references taken from it must
  // not be used after the next call.
  CToQelmData& Build(bool qt3dRun = false) {
    set = std::make_unique<CToQelmData>(&store);
    // The maps have to be in the set before BuildToQelmData runs, as the build takes the link,
    // element and sub-region numbers from them.
    set->LinkBraceMap = linkBraces;
    set->LinkNodeMap = linkNodes;
    set->NodeLinkSrcMap = nodeLinkSources;
    set->SlabElemNoMap = slabElements;
    set->SubRegionNoMap = subRegions;
    BuildToQelmData(*set, qt3dRun);
    return *set;
  }

  // Declared before the set, which is given a pointer to it: members are destroyed in reverse
  // order, so the set goes first.
  CPDataSS store;
  std::unique_ptr<CToQelmData> set;
  // The pipeline's maps, as the calculation-data writer hands them over.
  std::map<int32_t, int32_t> linkBraces, linkNodes, nodeLinkSources;
  std::map<int32_t, std::vector<int32_t>> slabElements;
  // The key is the slab or wall id and the region's index, the value the region's number. The
  // map's order keeps the regions of one part together, sorted by index.
  std::map<std::pair<int32_t, int32_t>, int32_t> subRegions;
};

TEST_F(DesignDataPartsTest, LinksOfBracesAndNodesJoinTheirFloorsGroupAndANodeWithoutFloorTheFirst) {
  SpecialDefine::SNLProp damper;
  damper.linkType = 2;
  damper.dofActive[0] = 1;
  PutSNLProp(801, damper);
  AddBrace(2000021, 2000001, 2000003, 801);
  // The first entry comes back as the link's Kind, 4, and the coupling set next supplies its
  // second node, 2000004.
  store.nodeConstraints[2000002] = {4, 0, 1, 1, 1, 0, 0, 0};
  store.nodeCouplings[2000002] = {2000004, 0};
  store.nodeConstraints[9] = {0, 0, 1, 1, 1, 1, 1, 1};
  linkBraces = {{1, 2000021}};
  linkNodes = {{2, 2000002}, {3, 9}};
  nodeLinkSources = {{5, 9}, {6, 1000001}};  // node 1000001 has no entry in the node table

  const CToQelmData& built = Build();
  // Link 1 takes its floor from brace 2000021 and link 2 from node 2000002, both on floor 2, hence
  // index 1. Link 3 hangs on node 9 of floor 0 and falls to the first group.
  EXPECT_EQ(built.FloorGroups[1].Links, (PartIds{1, 2}));
  EXPECT_EQ(built.FloorGroups[0].Links, (PartIds{3}));
  EXPECT_EQ(built.FloorGroups[0].NodeLinks, (PartIds{5}));
  const DsdLink& brace = built.LinkMap.at(1);
  EXPECT_EQ((PartIds{brace.Id, brace.Id2, brace.Floor, brace.BraceId, brace.NodeI, brace.NodeJ, brace.Kind}),
            (PartIds{1, 1, 2, 2000021, 2000001, 2000003, 2}));
  const DsdLink& node = built.LinkMap.at(2);
  EXPECT_EQ((PartIds{node.BraceId, node.NodeI, node.NodeJ, node.Kind, node.FloorNo}),
            (PartIds{0, 2000002, 2000004, 4, 2}));
  EXPECT_EQ(built.NodeLinkMap.at(5).Kind, 1);
  EXPECT_EQ(built.NodeLinkMap.count(6), 0u);
  // Node pairs: the store's couplings, then the end nodes of link braces.
  EXPECT_EQ(built.LinkNodePairs, (std::vector<std::pair<int32_t, int32_t>>{{2000002, 2000004}, {2000001, 2000003}}));
}

TEST_F(DesignDataPartsTest, OnlySlabsWithSubDataAreBuiltAndASlabOfNoFloorOnceInTheFreeGroup) {
  CPSB& level = AddSlab(1000100, 1);
  level.mesh = std::make_shared<CPSup>();
  // The level of a sub-element is the mean over its face's points: (3000 + 3000 + 3600) / 3 = 3200
  // mm, expected below as 3.2 m.
  for (float z : {3000.0f, 3000.0f, 3600.0f}) level.mesh->points.push_back({0, 0, 0, 0, z, 0});
  kvq::model::MeshFace face;
  face.pointCount = 3;
  // Point numbers count from 1; the 0 in fourth place marks a triangle.
  face.points = {1, 2, 3, 0};
  level.mesh->faces.push_back(face);
  AddSlab(1000200, 1);  // no sub data
  AddSlab(300, 2);      // floor 0, with sub-regions
  slabElements = {{1000100, {7}}};
  // Entered with index 1 first on purpose: the regions must come out by index, 40 before 41.
  subRegions = {{{300, 1}, 41}, {{300, 0}, 40}};

  const CToQelmData& built = Build();
  EXPECT_EQ(built.FloorGroups[0].Slabs, (PartIds{1000100}));
  // Slab 300 lies on the nodes of floor 2, yet its own floor 0 decides: it must not turn up in
  // that floor's group as well.
  EXPECT_TRUE(built.FloorGroups[1].Slabs.empty());
  EXPECT_EQ(built.FreeGroup.Slabs, (PartIds{300}));
  EXPECT_EQ(built.SlabMap.count(1000200), 0u);
  const DsdSlab& slab = built.SlabMap.at(1000100);
  EXPECT_EQ(slab.Nodes, (PartIds{1000001, 1000002, 1000003, 1000004}));
  EXPECT_EQ(slab.SubNo, (PartIds{7}));
  EXPECT_EQ(slab.SubPoints[0], (std::array<float, 4>{1, 2, 3, 0}));
  EXPECT_FLOAT_EQ(slab.SubLevel[0], 3.2f);
  // A level slab: the plan frame at its first node's level.
  EXPECT_EQ(slab.AxisX, (std::array<float, 3>{1, 0, 0}));
  EXPECT_EQ(slab.AxisZ, (std::array<float, 3>{0, 0, 1}));
  EXPECT_FLOAT_EQ(slab.OriginX, 0.0f);
  EXPECT_FLOAT_EQ(slab.OriginZ, 3.0f);
  const DsdSlab& free = built.SlabMap.at(300);
  EXPECT_EQ(free.HasSubRegions, 1);
  ASSERT_EQ(free.SubRegions.size(), 2u);
  EXPECT_EQ(free.SubRegions[0].Id, 40);
  EXPECT_EQ(free.SubRegions[1].Id, 41);
}

TEST_F(DesignDataPartsTest, ADesignWallTakesTheEndValuesOfItsFirstPanelsSideAndItsPanelsTheirCornersAndSubRegions) {
  SpecialDefine::SWall definition;
  // Left and right values differ throughout, so the results show which side was read.
  definition.shortPierLeft = 1;
  definition.shortPierRight = 0;
  definition.dualLimbRight = -1;
  definition.importanceLeft = 1.1f;
  definition.importanceRight = 1.3f;
  definition.verticalRebarRatio = 0.4f;
  PutSWall(901, definition);
  AddWall(1000101, 901, {1000001, 1000002, 1000002, 1000001});
  AddWall(1000102, 902, {1000002, 1000003, 1000003, 1000002});
  // A design wall's id numbers its chain on the floor; it is no wall's id.
  WallColumnRecord& record = store.wallColumns[1000007];
  record.values = {6000, 200, 3000};
  // Each piece is a wall id and a side code, 1 for the left and 2 for the right. The first piece
  // decides the end values, here the right side of wall 1000101.
  record.wallPieces = {{1000101, 2}, {1000102, 1}};
  record.topNodes = {1000001, 1000002};
  subRegions = {{{1000101, 0}, 17}};
  kvqSetPvel(1501, 1);

  const CToQelmData& built = Build();
  EXPECT_EQ(built.FloorGroups[0].Walls, (PartIds{1000007}));
  EXPECT_EQ(built.EnvWalls.count(1000007), 1u);
  const DsdWall& wall = built.WallMap.at(1000007);
  EXPECT_EQ(wall.SeqNo, 1);
  EXPECT_EQ(wall.PanelWall, (PartIds{1000101, 1000102}));
  EXPECT_EQ(wall.PanelSide, (PartIds{2, 1}));
  // The panel number is the wall's number on its floor: 1000101 leaves 101.
  EXPECT_EQ(wall.PanelNo, (PartIds{101, 102}));
  EXPECT_FLOAT_EQ(wall.Dim1, 6.0f);
  EXPECT_FLOAT_EQ(wall.Dim4, 3.0f) << "the third dimension when the fourth is none";
  EXPECT_EQ(wall.EndFlag, 0) << "side 2 of wall 1000101: its right pier is not short";
  EXPECT_EQ(wall.EndFlag2, 1);
  EXPECT_FLOAT_EQ(wall.EndValue, 1.3f);
  EXPECT_FLOAT_EQ(wall.SpecF16, 0.4f);
  EXPECT_EQ(wall.HasSubRegions, 1);
  EXPECT_EQ(wall.List1, (PartIds{1000001, 1000002}));
  EXPECT_EQ(built.PanelMap.at(1000102).Corners, (std::array<int32_t, 4>{1000002, 1000003, 1000003, 1000002}));
  ASSERT_EQ(built.PanelMap.at(1000101).SubRegions.size(), 1u);
  EXPECT_EQ(built.PanelMap.at(1000101).SubRegions[0].Id, 17);

  // The first piece now names side 1, so the left values must appear. The Build below replaces the
  // set, which ends the use of the references taken above.
  store.wallColumns[1000007].wallPieces = {{1000101, 1}, {1000102, 2}};
  const DsdWall& left = Build().WallMap.at(1000007);
  EXPECT_EQ(left.EndFlag, 1) << "side 1 of wall 1000101: its left pier is short";
  EXPECT_FLOAT_EQ(left.EndValue, 1.1f);

  // Sub-regions of the walls on either side of the first panel's wall are none of its own.
  AddWall(1000103, 902, {1000003, 1000004, 1000004, 1000003});
  // In the ordered map the regions of 1000101 and 1000103 are the direct neighbours of where those
  // of 1000102 would stand, so a lookup that doesn't compare the wall id would take one of them.
  store.wallColumns[1000007].wallPieces = {{1000102, 1}};
  subRegions = {{{1000101, 0}, 17}, {{1000103, 0}, 18}};
  EXPECT_EQ(Build().WallMap.at(1000007).HasSubRegions, 0);
  // Wall 1000102 has no region with index 0, so a search for exactly that key would miss index 3.
  subRegions = {{{1000101, 0}, 17}, {{1000102, 3}, 19}, {{1000103, 0}, 18}};
  EXPECT_EQ(Build().WallMap.at(1000007).HasSubRegions, 1) << "a region numbered from 3 is a region still";
}

}  // namespace

namespace {

// Two design walls of floor 1: the whole wall 1000101, on whose top line a coupling beam lies, with
// bottom nodes; and the stretch before the opening of wall 1000102, with a frame beam on its top
// line and no bottom nodes. A band with walls above and below it, and one with only the wall below.
TEST_F(DesignDataPartsTest, TheWallFieldsNoPartDefinesFollowTheirRulings) {
  SpecialDefine::SWall definition;
  definition.importanceLeft = 1.1f;
  definition.importanceRight = 1.3f;
  PutSWall(901, definition);
  AddWall(1000101, 901, {1000001, 1000002, 1000002, 1000001}).boundary = {1000201};
  AddWall(1000102, 902, {1000002, 1000003, 1000003, 1000002}).boundary = {1000202};
  SpecialDefine::SBeam coupling;
  coupling.couplingBeam = 1;
  PutSBeam(801, coupling);
  // Host 802 gets no definition, which leaves its beam a frame beam. Both lines join the same two
  // nodes, so only the line id tells which beam belongs to which wall.
  for (const auto& [id, host] : {std::pair{1000201, 801}, std::pair{1000202, 802}}) {
    CPBE beam = designdatatest::NumberedMember<CPBE>(id, 1, host);
    beam.gridLine = &AddLine(id, 1000001, 1000002);
    store.AddBeam(beam);
  }
  store.wallColumns[1000007].wallPieces = {{1000101, 0}};
  store.wallColumns[1000007].bottomNodes = {1000001};
  store.wallColumns[1000008].wallPieces = {{1000102, 1}};
  AddWall(2000101, 901, {2000001, 2000002, 2000002, 2000001});
  // The second walls lie below the band, the first walls above it. Band 1000101 has only a wall
  // below, band 1000102 has both.
  store.wallBeams[1000101].secondWalls.Append(1000101);
  store.wallBeams[1000102].firstWalls.Append(2000101);
  store.wallBeams[1000102].secondWalls.Append(1000101);

  const CToQelmData& built = Build();
  const DsdWall& whole = built.WallMap.at(1000007);
  EXPECT_EQ(whole.PanelSide, (PartIds{0})) << "the whole wall keeps its own code";
  EXPECT_FLOAT_EQ(whole.EndValue, 1.1f) << "and takes the left-end values";
  EXPECT_EQ(whole.EdgeBeamFlag, 1);
  EXPECT_EQ(whole.HasList2Data, 1);
  EXPECT_FLOAT_EQ(whole.FloorWallValue, 30.0f) << "the floor gives no wall grade";
  const DsdWall& stretch = built.WallMap.at(1000008);
  EXPECT_EQ(stretch.PanelSide, (PartIds{1}));
  // Host 902 has no definition put for it, so the default of -1 must show and not the 1.1 of host
  // 901.
  EXPECT_FLOAT_EQ(stretch.EndValue, -1.0f) << "its wall's own (default) definition, not the wall's before it";
  EXPECT_EQ(stretch.EdgeBeamFlag, 0) << "a frame beam on its line";
  EXPECT_EQ(stretch.HasList2Data, 0);
  EXPECT_EQ(built.WallBeamMap.at(1000101).BothSides, 0);
  EXPECT_EQ(built.WallBeamMap.at(1000102).BothSides, 1);

  // The beam's definition decides the mark: 1 or -1 marks a coupling beam, any other entry does not.
  for (const auto& [entry, flag] : {std::pair{-1, 1}, std::pair{3, 0}, std::pair{0, 0}, std::pair{1, 1}}) {
    // Putting the definition again under 801 replaces the former entry, and each pass builds anew
    // to pick it up.
    coupling.couplingBeam = entry;
    PutSBeam(801, coupling);
    EXPECT_EQ(Build().WallMap.at(1000007).EdgeBeamFlag, flag) << "coupling-beam entry " << entry;
  }

  kvqhost::BuildingModel model = kvqhost::OpenModel();
  // The expected 45 is the second entry, 450, divided by ten. The first entry would give 30, the
  // same as the value without a grade, and so could not be mistaken for a pass.
  model.standardFloors[0].layerPara = {300, 450};
  kvqhost::InstallBuildingModel(std::move(model), std::filesystem::current_path());
  EXPECT_FLOAT_EQ(Build().WallMap.at(1000007).FloorWallValue, 45.0f);
}

TEST_F(DesignDataPartsTest, ALintelWithoutAWallAboveLiesInTheWallBelow) {
  AddWall(1000101, 901, {1000001, 1000002, 1000002, 1000001});
  AddWall(2000101, 901, {2000001, 2000002, 2000002, 2000001});
  store.wallBeams[1000101].secondWalls.Append(1000101);  // the top floor's window: nothing above
  store.wallBeams[1000102].firstWalls.Append(2000101);   // a band with the wall of floor 2 above
  store.wallBeams[1000102].secondWalls.Append(1000101);
  const CToQelmData& built = Build();
  EXPECT_EQ(built.FloorGroups[0].WallBeams, (PartIds{1000101}));
  // The wall above decides when there is one: the band goes to floor 2 although its own id is
  // numbered on floor 1.
  EXPECT_EQ(built.FloorGroups[1].WallBeams, (PartIds{1000102}));
}

TEST_F(DesignDataPartsTest, TheQt3dRunBuildsNoCouplingBeamOrDesignWallOfAFixedModulusWall) {
  CPMat& fixed = store.materials[1];
  fixed.id = 1;
  fixed.kind = 4;
  // The wall keeps a pointer to the material in the store, and kind 4 is what makes it a
  // fixed-modulus wall for the build.
  AddWall(1000101, 901, {1000001, 1000002, 1000002, 1000001}).material = &fixed;
  store.wallBeams[1].firstWalls.Append(1000101);
  store.wallColumns[2].wallPieces = {{1000101, 1}};
  // The ordinary run comes first, to show that the band and the design wall are built from this
  // same data and that only the run mode removes them.
  EXPECT_EQ(Build().FloorGroups[0].WallBeams, (PartIds{1}));
  EXPECT_EQ(set->FloorGroups[0].Walls, (PartIds{2}));
  const CToQelmData& built = Build(true);
  EXPECT_TRUE(built.WallBeamMap.empty());
  EXPECT_TRUE(built.WallMap.empty());
  EXPECT_EQ(built.PanelMap.count(1000101), 1u) << "panels of every wall";
}

}  // namespace
