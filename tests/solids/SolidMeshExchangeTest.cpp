// The exchange with the outside solid mesher: the file of a floor with a wall, a column, a beam and
// a slab; the prepared result read into the flagged members' solids, faces split into lists by
// plane; members the file cannot describe (unknown node numbers, counts past the file's end).
#include "SolidTestModel.h"

#include "core/HostRecord.h"
#include "generation/driver/CPProcSS.h"
#include "generation/solids/SolidMeshExchange.h"
#include "geometry/SolidMesher.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/ElementTypeCode.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <cstdlib>

using namespace kvq::model;
using namespace solidtest;

namespace {

// The analysis host with several members defined as solids.
class SolidEntitiesHost : public modeltest::FakeHost {
 public:
  int SolidElementSetting(int, int hostEntityId) const override {
    return static_cast<int>(entities.count(hostEntityId));
  }
  std::set<int> entities;
};

std::filesystem::path ExchangeFixtures() { return std::filesystem::path(KVQ_FIXTURES_DIR) / "solids"; }

// One floor: joints 1 (0, 0), 2 (6000, 0), 3 (6000, 4000), 4 (0, 4000); a beam on grid 1 (joints
// 1 → 2), a wall on grid 2 (2 → 3), a column at joint 1 and the room over the four joints.
class SolidExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::BuildingModel host = OneFloor({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    kvqhost::StandardFloor& floor = host.standardFloors[0];
    floor.grids.push_back({1, 1, 2, 2001});
    floor.grids.push_back({2, 2, 3, 2002});
    kvqhost::HostBeam hostBeam;
    hostBeam.sect = 1;
    hostBeam.grid = 1;
    hostBeam.id = 9001;
    floor.beams.push_back(hostBeam);
    kvqhost::HostWall hostWall;
    hostWall.grid = 2;
    hostWall.id = 8001;
    floor.walls.push_back(hostWall);
    kvqhost::HostColumn hostColumn;
    hostColumn.sect = 1;
    hostColumn.joint = 1;
    hostColumn.id = 5001;
    floor.columns.push_back(hostColumn);
    model.InstallHost(std::move(host));

    const std::array<std::array<float, 2>, 4> plan{{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}};
    for (int k = 0; k < 4; ++k) {
      model.AddNode(1000001 + k, plan[k][0], plan[k][1], 3000, k < 3 ? k + 1 : 0);  // joint 4's node has none
      model.AddNode(1000011 + k, plan[k][0], plan[k][1], 0);
    }
    std::array<CPWG*, 4> lines{};
    for (int k = 0; k < 4; ++k) lines[k] = model.AddLine(1000001 + k, 1000001 + k, 1000001 + (k + 1) % 4);

    beam.id = 1000001;
    beam.floor = 1;
    beam.numberOnFloor = 1;
    beam.hostEntityId = 9001;
    beam.gridLine = lines[0];
    beam.section = model.AddSection(1, kShapeRect, {300, 600, 0, 0});
    Store().AddBeam(beam);

    CPCL column;
    model.PlaceColumn(column, 1000101, 1000101, 1000001, 1000011);
    column.numberOnFloor = 1;
    column.hostEntityId = 5001;
    column.section = model.AddSection(2, kShapeRect, {500, 500, 0, 0});
    Store().AddColumn(column);

    CPWA wall;
    wall.id = 1000201;
    wall.floor = 1;
    wall.numberOnFloor = 1;
    wall.corners = {1000012, 1000013, 1000003, 1000002};
    wall.thickness = 200;
    wall.openingStart = 1000;
    wall.openingSill = 900;
    wall.openingWidth = 1500;
    wall.openingHeight = 1200;
    Store().AddWall(wall);

    CPSB slab;
    slab.id = 1000301;
    slab.floor = 1;
    slab.numberOnFloor = 1;
    slab.thickness = 120;
    slab.slabKind = 5;
    slab.boundary = {1000001, 1000002, 1000003, 1000004};
    Store().AddSlab(slab);

    groups[{1, kWallTypeCode}] = {Store().walls.Find(1000201)};
    groups[{1, kColumnTypeCode}] = {Store().columns.Find(1000101)};
    groups[{1, kBeamTypeCode}] = {Store().beams.Find(1000001)};
    groups[{1, kSlabTypeCode}] = {Store().slabs.Find(1000301)};
    mesherMembers = {{kWallTypeCode, 1000201}, {kBeamTypeCode, 1000001}, {kSlabTypeCode, 1000301}};
  }
  CPDataSS& Store() { return model.Store(); }
  // The node a solid refers to, as a plan and height triple.
  std::array<float, 3> At(int32_t id) {
    const Point3f p = Store().GetNodeCoord(id);
    return {p.x, p.y, p.z};
  }

  SolidModel model;
  CPProcSS pipeline{&model.Store()};
  CPBE beam;
  kvq::gen::SolidMemberGroups groups;
  kvq::gen::MesherMemberSet mesherMembers;
};

TEST_F(SolidExchangeTest, TheFloorFileListsEveryMemberWithItsFlag) {
  WriteSolidMeshInput(pipeline, groups, mesherMembers, {0, 1});
  EXPECT_EQ(kvqtest::ReadBytes(model.project / "geosolid1.txt"),
            kvqtest::ReadBytes(ExchangeFixtures() / "geosolid1.txt"));
  EXPECT_FALSE(std::filesystem::exists(model.project / "geosolid0.txt"));
  // The mesher was asked, gave no result, and the floor's members keep no solid.
  EXPECT_EQ(kvqhost::RecordedCalls().back(), L"SolidWgWithTrim geosolid1.txt");
  EXPECT_EQ(Store().beams.Find(1000001)->solid, nullptr);
  ASSERT_EQ(model.log.warnings.size(), 1u);
  EXPECT_NE(model.log.warnings[0].find(L"geosolid1res.txt"), std::wstring::npos);
}

TEST_F(SolidExchangeTest, ThePreparedResultIsReadIntoTheFlaggedMembersWithFacesSplitByPlane) {
  kvqhost::SetPreparedSolidMeshResults(ExchangeFixtures());
  WriteSolidMeshInput(pipeline, groups, mesherMembers, {1});

  const CPSupSolid* solid = Store().beams.Find(1000001)->solid.get();
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(solid->solidAux, 1);
  EXPECT_TRUE(modeltest::IsAt(solid->startPoint, 0, 0, 2700));
  EXPECT_TRUE(modeltest::IsAt(solid->bodyEnd, 6000, 0, 2700));
  ASSERT_EQ(solid->bricks.size(), 1u);
  const SolidBrick& brick = solid->bricks[0];
  EXPECT_EQ(At(brick[0]), (std::array<float, 3>{0, 0, 3000}));
  EXPECT_EQ(At(brick[6]), (std::array<float, 3>{6000, 150, 2700}));
  EXPECT_EQ(brick[7], 0);  // node 9 of the file has two numbers only
  EXPECT_EQ(Store().nodes.at(brick[0]).floor, 1);
  // Face kinds are stored one lower; the side group's faces lie in two planes.
  ASSERT_EQ(solid->faces.count(0), 1u);
  ASSERT_EQ(solid->faces.count(2), 2u);
  auto sides = solid->faces.equal_range(2);
  EXPECT_EQ(sides.first->second.size(), 2u);
  EXPECT_EQ(std::next(sides.first)->second.size(), 1u);
  EXPECT_EQ(std::next(sides.first)->second[0][3], 0);
  // The slab's parallel faces start a new list whenever they leave the latest one's plane.
  const CPSupSolid* slabSolid = Store().slabs.Find(1000301)->solid.get();
  ASSERT_NE(slabSolid, nullptr);
  EXPECT_EQ(slabSolid->faces.count(0), 3u);
  EXPECT_TRUE(slabSolid->cutLines.empty());
  // The wall's element names a node the list does not hold: no solid, and the log says why.
  EXPECT_EQ(Store().walls.Find(1000201)->solid, nullptr);
  ASSERT_EQ(model.log.warnings.size(), 1u);
  EXPECT_NE(model.log.warnings[0].find(L"11"), std::wstring::npos);
}

TEST_F(SolidExchangeTest, ByDefaultTheStepSendsSolidBeamsToTheMesherAndWritesColumnsAsSurroundings) {
  SolidEntitiesHost host;
  host.entities = {9001, 5001};
  pipeline.GenSolidElements();
  const std::string file = kvqtest::ReadBytes(model.project / "geosolid1.txt");
  EXPECT_NE(file.find("#COLUMN 1\r\n#1 0.000000 0.000000\r\n0\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("#BEAM 1\r\n#1 0.000000 0.000000 6000.000000 0.000000 1000001_1\r\n0 0 0\r\n1\r\n"),
            std::string::npos)
      << file;
  EXPECT_EQ(file.find("#WALL"), std::string::npos);
  EXPECT_NE(Store().columns.Find(1000101)->solid, nullptr);
  EXPECT_EQ(Store().beams.Find(1000001)->solid, nullptr);  // the mesher gave no result
}

TEST_F(SolidExchangeTest, AMemberWrittenAsSurroundingsGetsNoSolidFromTheResult) {
  kvqhost::SetPreparedSolidMeshResults(ExchangeFixtures());
  mesherMembers.erase({kBeamTypeCode, 1000001});
  WriteSolidMeshInput(pipeline, groups, mesherMembers, {1});
  EXPECT_EQ(Store().beams.Find(1000001)->solid, nullptr);
  EXPECT_NE(Store().slabs.Find(1000301)->solid, nullptr);
}

TEST_F(SolidExchangeTest, CountsAndNumbersBeyondTheFileEndTheReadingWithoutTrustingThem) {
  struct Case {
    const char* name;
    const char* text;
    bool slabSolid;
  };
  const Case cases[] = {
      {"node count past the end", "#1000000000\n#0\n0 0 0\n", false},
      {"no node count", "10\n#0\n", false},
      {"element count past the end", "#1\n#1\n0 0 0\n#SLAB\n#1\n99999999\n1 1 1 1\n", false},
      {"group count that wraps round", "#1\n#1\n0 0 0\n#SLAB\n#1\n0\n9223372036854775807\n1\n1\n", false},
      {"count beyond a long", "#1\n#1\n0 0 0\n#SLAB\n#1\n99999999999999999999999\n", false},
      {"face count past the end", "#1\n#1\n0 0 0\n#SLAB\n#1\n1\n1 1 1 1 1 1 1 1\n1\n1\n-5\n", false},
      {"block without number", "#1\n#1\n0 0 0\n#SLAB\nx\n", false},
      {"huge node number", "#1\n#1\n0 0 0\n#SLAB\n#1\n1\n1e300 1 1 1\n0\n", false},
      {"a whole block", "#1\n#1\n0 0 0\n#SLAB\n#1\n1\n1 1 1 1 1 1 1 1\n0\n", true},
  };
  for (const Case& c : cases) {
    Store().slabs.Find(1000301)->solid.reset();
    model.log.warnings.clear();
    kvqtest::WriteBytes(model.project / "result.txt", c.text);
    kvq::gen::SolidResultIndex index{{{kSlabTypeCode, 1}, 1000301}};
    ReadSolidMeshResult(pipeline, 1, L"result.txt", index);
    EXPECT_EQ(Store().slabs.Find(1000301)->solid != nullptr, c.slabSolid) << c.name;
    EXPECT_EQ(model.log.warnings.size(), c.slabSolid ? 0u : 1u) << c.name;
  }
  // A node line that is not a position defines no node.
  kvqtest::WriteBytes(model.project / "result.txt", "#1\n#1\nnan 0 0\n#SLAB\n#1\n1\n1\n0\n");
  kvq::gen::SolidResultIndex index{{{kSlabTypeCode, 1}, 1000301}};
  ReadSolidMeshResult(pipeline, 1, L"result.txt", index);
  ASSERT_NE(Store().slabs.Find(1000301)->solid, nullptr);
  EXPECT_EQ(Store().slabs.Find(1000301)->solid->bricks.at(0)[0], 0);
}

}  // namespace
