// Construction steps of members and nodes, floor-level marks of nodes and tower numbers of nodes.
#include "CalcInfoFixture.h"

#include "building/ModelRelationData.h"
#include "geometry/GeSect.h"
#include "model/Brace.h"
#include "model/CPSect.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <memory>

using namespace calcinfotest;

namespace {

// Two storeys of 3000 mm; the second standard floor is spatial when asked.
kvqhost::BuildingModel TwoStoreys(bool upperSpatial) {
  kvqhost::BuildingModel model;
  model.standardFloors.resize(2);
  model.standardFloors[0].hostId = 10;
  model.standardFloors[0].height = 3000;
  model.standardFloors[1].hostId = upperSpatial ? -11 : 11;
  model.standardFloors[1].height = 3000;
  model.naturalFloors = {{1, 3000, 0.0}, {2, 3000, 3.0}};
  return model;
}

class StepsMarksTowersTest : public CalcInfoTest {
 public:
  StepsMarksTowersTest() { Store().floorCount = 2; }

  // A 6000 mm square of nodes first … first + 3 at height z, bounded by grid lines first + 100 …
  CPSB& SquareSlab(int32_t first, float z, int32_t kind) {
    const float xy[4][2] = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}};
    for (int k = 0; k < 4; ++k) AddNode(first + k, xy[k][0], xy[k][1], z);
    std::vector<int32_t> lines;
    for (int k = 0; k < 4; ++k) lines.push_back(AddLine(first + 100 + k, first + k, first + (k + 1) % 4).id);
    return AddSlab(first + 200, kind, 0, lines);
  }
  // A mesh over the listed nodes.
  static void Mesh(CPPlate& plate, const std::vector<int32_t>& nodes) {
    plate.mesh = std::make_shared<CPSup>();
    for (const int32_t id : nodes) plate.mesh->points.push_back({id, 0, 0, 0, 0, 0});
  }
  CPWA& AddWall(int32_t id, std::array<int32_t, 4> corners, const std::vector<int32_t>& boundary) {
    CPWA wall;
    wall.id = id;
    wall.floor = id / 1000000;
    wall.tower = 1;
    wall.corners = corners;
    wall.boundary = boundary;
    Store().AddWall(wall);
    return *Store().walls.Find(id);
  }
  const CPJD& Node(int32_t id) { return *Store().FindNode(id); }
};

// ---- Construction steps ----------------------------------------------------------------------

TEST_F(StepsMarksTowersTest, MembersWithoutAStepTakeTheirFloorsEntryAndKeepAStepOfTheirOwn) {
  kvqSetPvelTable(602, std::vector<int32_t>{2, 7, 9});
  AddNode(1000001, 0, 0, 3000);
  AddNode(1000002, 6000, 0, 3000);
  AddNode(1, 0, 0, 0);
  CPBE& own = AddBeam(1000050, 1000001, 1000002);
  own.constructionStage = 4;
  AddBeam(2000050, 1000001, 1000002).floor = 2;
  CPCL& column = AddColumn(1000060, 1000001, 1);

  pipeline.FillConstructionSteps();

  EXPECT_EQ(own.constructionStage, 4);
  EXPECT_EQ(Store().beams.Find(2000050)->constructionStage, 9);
  EXPECT_EQ(column.constructionStage, 7);
  // The beams' segments build their ends at the latest step: 9 over 4; the column's bottom at 7.
  EXPECT_EQ(Node(1000001).constructionStage, 9);
  EXPECT_EQ(Node(1).constructionStage, 7);
}

TEST_F(StepsMarksTowersTest, AMeshedSlabIsBuiltWithTheLatestBeamOnItsBoundary) {
  kvqSetPvelTable(602, std::vector<int32_t>{1, 8});
  CPSB& slab = SquareSlab(1000001, 3000, 3);
  Mesh(slab, {1000001, 1000002, 1000003, 1000004});
  AddBeam(1000100, 1000001, 1000002).constructionStage = 3;
  AddBeam(1000101, 1000002, 1000003).constructionStage = 5;
  // An unmeshed slab keeps its floor's step.
  CPSB& plain = SquareSlab(1000011, 3000, 0);
  AddBeam(1000110, 1000011, 1000012).constructionStage = 2;

  pipeline.FillConstructionSteps();

  EXPECT_EQ(slab.constructionStage, 5);
  EXPECT_EQ(plain.constructionStage, 8);
  // Slab first (5), then the beams raise their ends: max(5, 3) and max(5, 5).
  EXPECT_EQ(Node(1000001).constructionStage, 5);
  EXPECT_EQ(Node(1000004).constructionStage, 5);
  // The plain slab's corners: its step 8 first, then its beam's max(8, 2).
  EXPECT_EQ(Node(1000011).constructionStage, 8);
}

TEST_F(StepsMarksTowersTest, NodeStepsComeFromSlabsFirstThenBarsAndWallsTakeTheEarliest) {
  // Slab of step 4 and beam of step 2 at one node: 4. Beam of step 6 and slab of step 4: 6.
  CPSB& slab = SquareSlab(1000001, 3000, 0);
  slab.constructionStage = 4;
  AddBeam(1000100, 1000001, 1000002).constructionStage = 2;
  AddBeam(1000101, 1000003, 1000004).constructionStage = 6;
  // A node of walls of steps 3 and 2 only.
  AddNode(1000020, 0, 9000, 3000);
  AddNode(1000021, 6000, 9000, 3000);
  AddNode(20, 0, 9000, 0);
  AddNode(21, 6000, 9000, 0);
  AddNode(22, 12000, 9000, 0);
  AddNode(1000022, 12000, 9000, 3000);
  AddWall(1000300, {20, 21, 1000021, 1000020}, {AddLine(1000301, 1000020, 1000021).id, AddLine(301, 20, 21).id})
      .constructionStage = 3;
  AddWall(1000310, {21, 22, 1000022, 1000021}, {AddLine(1000311, 1000021, 1000022).id, AddLine(311, 21, 22).id})
      .constructionStage = 2;

  pipeline.FillConstructionSteps();

  EXPECT_EQ(Node(1000001).constructionStage, 4);
  EXPECT_EQ(Node(1000003).constructionStage, 6);
  EXPECT_EQ(Node(1000021).constructionStage, 2);
  EXPECT_EQ(Node(21).constructionStage, 2);
  EXPECT_EQ(Node(1000020).constructionStage, 3);
}

TEST_F(StepsMarksTowersTest, ASkinSlabFollowsTheColumnsThatCarryItAndTakesTheirTower) {
  kvqSetPvelTable(602, std::vector<int32_t>{1, 8});
  CPSB& skin = SquareSlab(1000001, 3000, 3);
  Mesh(skin, {1000001, 1000002});
  skin.skinFlag = 1;
  skin.tower = 0;
  skin.constructionStage = 11;  // a skin slab's own step is dropped
  AddNode(1, 0, 0, 0);
  CPCL& column = AddColumn(1000101, 1000002, 1);  // on the slab's first boundary line
  column.constructionStage = 6;
  column.tower = 3;
  CPSB& bare = SquareSlab(1000011, 3000, 3);
  Mesh(bare, {1000011});
  bare.skinFlag = 1;
  bare.constructionStage = 11;

  pipeline.FillConstructionSteps();

  EXPECT_EQ(skin.constructionStage, 6);
  EXPECT_EQ(skin.tower, 3);
  EXPECT_EQ(bare.constructionStage, 8);  // nothing carries it: its floor's step
}

// ---- Floor-level marks -------------------------------------------------------------------------

TEST_F(StepsMarksTowersTest, FlaggedMembersMarkTheNodesTheyPutAtTheirFloorLevel) {
  AddNode(1000001, 0, 0, 3000);
  AddNode(1000002, 6000, 0, 3000);
  AddNode(1, 0, 0, 0);
  AddNode(2, 6000, 0, 0);
  AddColumn(1000060, 1000001, 1).floorLevelFlag = 1;  // marks its top only
  AddBeam(1000050, 1000001, 1000002).floorLevelFlag = 1;
  AddBeam(50, 1, 2);  // not flagged

  pipeline.MarkFloorLevelNodes();

  for (const int32_t id : {1000001, 1000002}) {
    EXPECT_EQ(Node(id).floorLevelMark, 1) << id;
    EXPECT_EQ(Node(id).masterCode, 1) << id;  // carries mass, for the rigid-floor step to group
  }
  EXPECT_EQ(Node(1).floorLevelMark, 0);
  EXPECT_EQ(Node(1).masterCode, 0);
  EXPECT_EQ(Node(2).floorLevelMark, 0);
}

TEST_F(StepsMarksTowersTest, SlabsMarkTheirMeshOrTheirCornersOnTheirOwnFloorOnly) {
  CPSB& rigid = SquareSlab(1000001, 3000, 0);
  rigid.floorLevelFlag = 1;
  AddNode(1000009, 3000, 3000, 3000);
  Mesh(rigid, {1000009});  // a rigid slab's mesh is not marked
  CPSB& elastic = SquareSlab(1000011, 3000, 3);
  elastic.floorLevelFlag = 1;
  AddNode(1000019, 3000, 3000, 3000);
  Mesh(elastic, {1000011, 1000019});
  // An inclined slab whose upper edge lies on floor 2.
  CPSB& inclined = SquareSlab(1000021, 3000, 0);
  inclined.floorLevelFlag = 1;
  Store().nodes[1000023].floor = 2;

  pipeline.MarkFloorLevelNodes();

  EXPECT_EQ(Node(1000001).floorLevelMark, 1);
  EXPECT_EQ(Node(1000009).floorLevelMark, 0);
  EXPECT_EQ(Node(1000019).floorLevelMark, 1);
  EXPECT_EQ(Node(1000012).floorLevelMark, 0);  // a corner of the elastic slab off its mesh
  EXPECT_EQ(Node(1000021).floorLevelMark, 1);
  EXPECT_EQ(Node(1000023).floorLevelMark, 0);
}

TEST_F(StepsMarksTowersTest, WallPanelsMarkTheirBottomEdgeAShellBeamsPanelByItsBeamsFlag) {
  AddNode(1, 0, 0, 0);
  AddNode(2, 6000, 0, 0);
  AddNode(1000001, 0, 0, 3000);
  AddNode(1000002, 6000, 0, 3000);
  AddWall(1000300, {1, 2, 1000002, 1000001},
          {AddLine(1000301, 1000001, 1000002).id, AddLine(301, 1, 2).id, AddLine(302, 1, 1000001).id,
           AddLine(303, 2, 1000002).id})
      .floorLevelFlag = 1;
  // A shell beam's panel with a flag of its own, but its beam unflagged: no marks.
  AddNode(1000005, 0, 6000, 3000);
  AddNode(1000006, 6000, 6000, 3000);
  AddNode(1000007, 0, 6000, 2400);
  AddNode(1000008, 6000, 6000, 2400);
  CPBE& beam = AddBeam(1000400, 1000005, 1000006);
  beam.shellWall = std::make_shared<CPWA>();
  beam.shellWall->id = -1000400;
  beam.shellWall->floorLevelFlag = 1;
  beam.shellWall->corners = {1000007, 1000008, 1000006, 1000005};
  beam.shellWall->boundary = {AddLine(1000401, 1000007, 1000008).id};

  pipeline.MarkFloorLevelNodes();
  EXPECT_EQ(Node(1).floorLevelMark, 1);
  EXPECT_EQ(Node(2).floorLevelMark, 1);
  EXPECT_EQ(Node(1000001).floorLevelMark, 0);
  EXPECT_EQ(Node(1000007).floorLevelMark, 0);

  beam.floorLevelFlag = 1;
  beam.shellWall->floorLevelFlag = 0;
  pipeline.MarkFloorLevelNodes();
  EXPECT_EQ(Node(1000007).floorLevelMark, 1);
  EXPECT_EQ(Node(1000008).floorLevelMark, 1);
}

// ---- Node towers -------------------------------------------------------------------------------

TEST_F(StepsMarksTowersTest, NodesWithoutATowerTakeTheTowerOfAMemberOfTheirFloor) {
  Install(TwoStoreys(false));
  Get()->ReadModel();
  AddNode(1000001, 0, 0, 3000).tower = 0;
  AddNode(1000002, 6000, 0, 3000).tower = 5;  // keeps its own
  AddNode(2000003, 3000, 0, 3000).tower = 0;  // a segment node on a normal floor above
  AddNode(1, 0, 0, 0).tower = 0;              // the column's bottom, on floor 0
  CPBE& beam = AddBeam(1000050, 1000001, 1000002);
  beam.tower = 2;
  CPBeamEle extra;
  extra.id = 1000051;
  extra.nodeI = 1000002;
  extra.nodeJ = 2000003;
  extra.member = &beam;
  Store().AddBeamEle(extra);
  CPCL& column = AddColumn(1000060, 1000001, 1);
  column.tower = 4;

  pipeline.AssignNodeTowers();

  EXPECT_EQ(Node(1000001).tower, 4);  // the column comes before the beam
  EXPECT_EQ(Node(1000002).tower, 5);
  EXPECT_EQ(Node(2000003).tower, 0);
  EXPECT_EQ(Node(1).tower, 0);  // not on the column's floor
}

TEST_F(StepsMarksTowersTest, ASegmentNodeOnASpatialFloorTakesTheBeamsTower) {
  Install(TwoStoreys(true));
  Get()->ReadModel();
  AddNode(1000001, 0, 0, 3000);
  AddNode(2000003, 3000, 0, 4000).tower = 0;
  AddBeam(1000050, 1000001, 2000003).tower = 2;

  pipeline.AssignNodeTowers();

  EXPECT_EQ(Node(2000003).tower, 2);
}

TEST_F(StepsMarksTowersTest, SlabsWithoutHostTakeALineTowerAndLinkedNodesFollowLastOfAll) {
  CPSB& stair = SquareSlab(1000001, 3000, 0);
  stair.tower = 0;
  for (int32_t id = 1000001; id <= 1000004; ++id) Store().nodes[id].tower = 0;
  Store().gridLines[1000101].tower = 3;
  Store().gridLines[1000102].tower = 6;
  CPWA& wall = AddWall(1000300, {}, {1000103});
  wall.tower = 0;  // a wall never takes a line's tower
  // A slave of a rigid link and the first node of a pair on one floor, with towers of their own.
  AddNode(1000010, 0, 0, 3000).tower = 7;
  Store().nodes[1000010].replacementNode = 1000001;
  AddNode(1000011, 0, 0, 3000).tower = 7;
  Store().nodeCouplings[1000011] = {1000002, 0};
  AddNode(12, 0, 0, 0).tower = 7;  // a pair across floors changes nothing
  Store().nodeCouplings[12] = {1000002, 0};

  pipeline.AssignNodeTowers();

  EXPECT_EQ(wall.tower, 0);
  EXPECT_EQ(stair.tower, 3);
  for (int32_t id = 1000001; id <= 1000004; ++id) EXPECT_EQ(Node(id).tower, 3) << id;
  EXPECT_EQ(Node(1000010).tower, 3);
  EXPECT_EQ(Node(1000011).tower, 3);
  EXPECT_EQ(Node(12).tower, 7);
}

}  // namespace

// ---- Beam drops under meshed slabs -------------------------------------------------------------

namespace {

class BeamDropTest : public StepsMarksTowersTest {
 public:
  BeamDropTest() {
    kvqhost::BuildingModel model;
    model.standardFloors.resize(1);
    model.standardFloors[0].hostId = 10;
    model.standardFloors[0].height = 3000;
    model.naturalFloors = {{1, 3000, 0.0}};
    Install(model);
    Get()->ReadModel();
    Store().floorCount = 1;
  }
  // A beam of a rectangular section of the given depth.
  CPBE& DeepBeam(int32_t id, int32_t nodeI, int32_t nodeJ, double depth) {
    CPSect& section = Store().sections[id];
    section.id = id;
    section.kind = CPSect::kBeam;
    section.override = std::make_shared<geSect>(geShape(kShapeRect, {300, depth}));
    CPBE& beam = AddBeam(id, nodeI, nodeJ);
    beam.section = &section;
    return beam;
  }
  // A meshed host slab of the thickness over the boundary lines.
  CPSB& HostSlab(int32_t id, int32_t thickness, const std::vector<int32_t>& boundary) {
    CPSB& slab = AddSlab(id, 3, 0, boundary);
    slab.thickness = thickness;
    slab.hostEntityId = id;
    slab.numberOnFloor = 900;  // no room of the host: no haunches
    slab.mesh = std::make_shared<CPSup>();
    return slab;
  }
};

TEST_F(BeamDropTest, ABeamDropsByTheSmallestHalfOfItsDepthLessEachSlabsThickness) {
  kvqSetPvel(649, 1);
  AddNode(1000001, 0, 0, 3000);
  AddNode(1000002, 6000, 0, 3000);
  CPBE& shared = DeepBeam(1000050, 1000001, 1000002, 600);
  CPBE& shallow = DeepBeam(1000051, 1000001, 1000002, 200);
  CPBE& coupling = DeepBeam(1000052, 1000001, 1000002, 600);
  coupling.couplingBeam = 1;
  HostSlab(1000201, 120, {1000050, 1000051, 1000052});
  HostSlab(1000202, 200, {1000050, 1000051});
  CPSB& special = HostSlab(1000203, 100, {1000050});
  special.specialValue = 5.0f;  // a slab with a special value lowers nothing

  pipeline.SetShellBeamLinksAndBeamDrops();

  EXPECT_FLOAT_EQ(shared.endOffsetI[2], -200.0f);  // min((600 − 120) / 2, (600 − 200) / 2)
  EXPECT_FLOAT_EQ(shared.endOffsetJ[2], -200.0f);
  EXPECT_FLOAT_EQ(shared.segments[0]->offsetI[2], -200.0f);
  EXPECT_FLOAT_EQ(shared.segments[0]->offsetJ[2], -200.0f);
  EXPECT_FLOAT_EQ(shallow.endOffsetI[2], 0.0f);  // shallower than the 200 slab: no drop, never a rise
  EXPECT_FLOAT_EQ(coupling.endOffsetI[2], 0.0f);
}

TEST_F(BeamDropTest, WithoutTheParameterNoBeamDrops) {
  AddNode(1000001, 0, 0, 3000);
  AddNode(1000002, 6000, 0, 3000);
  CPBE& beam = DeepBeam(1000050, 1000001, 1000002, 600);
  HostSlab(1000201, 120, {1000050});

  pipeline.SetShellBeamLinksAndBeamDrops();

  EXPECT_FLOAT_EQ(beam.endOffsetI[2], 0.0f);
  EXPECT_FLOAT_EQ(beam.segments[0]->offsetI[2], 0.0f);
}

}  // namespace
