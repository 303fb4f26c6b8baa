// The base stiffness line, the base hand-over files and the slab hand-over file.
#include "FeaTestSupport.h"

#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "core/Utf8.h"
#include "host/CommandFunc.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

using kvqtest::Crlf;

// What vorntobase.dat holds without any base node. The wall and column blocks are appended to this
// head, so the other tests build their expected text on it.
const std::string kEmptyBaseNodesFile = Crlf("\t\t\t//***KVQ Software***\\\\\n\n*TOTAL\nVERSION=20110929\n");

// Four natural floors: 1 and 3 start a stack each (a basement and a podium tower), 2 stands on 1
// and 4 on both 2 and 3.
kvqhost::BuildingModel TwoStacks() {
  kvqhost::BuildingModel model;
  model.standardFloors.resize(1);
  model.standardFloors[0].height = 3000;
  // The fourth value of a floor, 101 to 104, is the floor number that the slab file gives for a
  // node, in place of the floor's position 1 to 4.
  model.naturalFloors = {{1, 3000, 0.0, 101}, {1, 3000, 3.0, 102}, {1, 3000, 6.0, 103}, {1, 3000, 9.0, 104}};
  model.relations.floorsBelow = {{1, {}}, {2, {1}}, {3, {}}, {4, {2, 3}}};
  return model;
}

class HandOverTest : public kvqtest::FeaTest {
 protected:
  HandOverTest() : FeaTest(TwoStacks()) {
    // Must follow the base constructor, which installs the model that is read here.
    Get()->ReadModel();
    CurrentAnalysisData = &store;
  }
  ~HandOverTest() override { CurrentAnalysisData = nullptr; }

  // A rectangular wall over corners bottom-i, bottom-j, top-j, top-i, bounded by four lines whose
  // ids start at firstLine (the top one is firstLine + 2).
  CPWA& AddWall(int id, int floor, int number, std::array<int32_t, 4> corners, int firstLine) {
    // AddLine sets the ends of a line anew if the id is already there. Tests that let two walls
    // share a line therefore change the boundary afterwards instead of passing overlapping ids.
    AddLine(firstLine, corners[0], corners[1]);
    AddLine(firstLine + 1, corners[1], corners[2]);
    AddLine(firstLine + 2, corners[2], corners[3]);
    AddLine(firstLine + 3, corners[3], corners[0]);
    CPWA& wall = store.walls.FindOrInsert(id);
    wall.id = id;
    wall.floor = floor;
    wall.numberOnFloor = number;
    wall.corners = corners;
    wall.boundary = {firstLine, firstLine + 1, firstLine + 2, firstLine + 3};
    return wall;
  }
  std::string SlabFile() {
    writer.WriteSlabHandover();
    return kvqtest::ReadBytes(project / "vorntoslab.dat");
  }
};

std::string Int32s(std::initializer_list<std::int32_t> values) {
  std::string bytes;
  // Four bytes for each value, lowest first, whatever the machine's own order: 20131119 becomes 2f
  // 2d 33 01. The cast to unsigned keeps negative values well defined in the shift.
  for (std::int32_t value : values)
    for (int shift = 0; shift < 32; shift += 8)
      bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xff);
  return bytes;
}

TEST_F(HandOverTest, AModelWithoutBaseNodesHandsOverOnlyTheHeads) {
  AddNode(1000001);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteBaseHandover), Crlf("\n*BASE_STIFF R=0,0,1,1,1,0 RUN=0\n"));
  EXPECT_EQ(kvqtest::ReadBytes(project / "vorntobase.dat"), kEmptyBaseNodesFile);
  EXPECT_EQ(kvqtest::ReadBytes(project / "vorntobase2.dat"), "0\r\n");
  const std::string slab = SlabFile();
  // The length 8 has to be given, because a plain literal would end at the first zero byte. The
  // content is the head number and a count of 0.
  EXPECT_EQ(slab, std::string("\x2f\x2d\x33\x01\0\0\0\0", 8));
}

// Each stack starts from its own lowest floor, here 1 and 3. Depth 1 names just these two; depth 2
// adds floor 2 above 1 and floor 4 above 3. Depth 0 leaves out the whole AE= key.
TEST_F(HandOverTest, TheStoreyListFollowsEveryStackUpwardsWithinTheDepth) {
  // Parameter 618 turns RUN=0 into RUN=1, and parameter 116 below is the depth.
  kvqSetPvel(618, 1);
  const struct {
    int depth;
    const char* line;
  } cases[] = {
      {0, "*BASE_STIFF R=0,0,1,1,1,0 RUN=1"},
      {1, "*BASE_STIFF R=0,0,1,1,1,0 RUN=1 AE=S1,S3"},
      {2, "*BASE_STIFF R=0,0,1,1,1,0 RUN=1 AE=S1,S2,S3,S4"},
  };
  for (const auto& c : cases) {
    kvqSetPvel(116, c.depth);
    EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteBaseHandover), Crlf(std::string("\n") + c.line + "\n")) << c.depth;
  }
}

TEST_F(HandOverTest, BaseCornersColumnsAndWallMeshNodesAreHandedOver) {
  AddNode(1000001, 0, 0).kind = kSupportNode;  // bottom-i of the wall, base
  AddNode(1000002, 4000, 0);                   // bottom-j, free
  AddNode(1000003, 4000, 0, 3000);
  AddNode(1000004, 0, 0, 3000);
  AddNode(1000005, 2000, 0).kind = kWallBottomSupportNode;  // a mesh node on the wall's bottom
  AddNode(1000006, 8000, 500.5f).kind = kSupportNode;       // the column's base
  AddNode(1000007, 8000, 500.5f, 3000);
  AddWall(1000001, 1, 7, {1000001, 1000002, 1000003, 1000004}, 1000001);
  // None of its corners is a support node, so the wall must not show up in the file, although its
  // corner 1000002 is also a bottom corner of the first wall.
  AddWall(1000002, 1, 8, {1000002, 1000003, 1000003, 1000002}, 1000011);  // no base corner: left out
  auto mesh = std::make_shared<CPSup>();
  // The mesh list mixes two base nodes, the free node 1000003, a 0 that stands for no node, and a
  // repeat. Only 1000001 and 1000005 may remain, once each and in order of id: hence the count 2
  // and the points at x = 0 and 2000.
  for (int node : {1000005, 1000001, 1000003, 0, 1000005}) mesh->points.push_back({node});
  store.walls.Find(1000001)->mesh = mesh;
  CPCL& column = store.columns.FindOrInsert(1000001);
  column.id = 1000001;
  column.floor = 1;
  column.numberOnFloor = 3;
  // The line runs from the top node to the base node, so BNODE= has to be found by the kind of
  // node and not by taking the first end.
  column.gridLine = &AddLine(1000021, 1000007, 1000006);

  // The returned text does not matter here; the call is made for the two files it writes beside
  // the section.
  Section(&kvq::output::FeaWriter::WriteBaseHandover);
  EXPECT_EQ(kvqtest::ReadBytes(project / "vorntobase.dat"),
            kEmptyBaseNodesFile + Crlf("\n*WALLBASENODE\nFLR=1\tNO=7\tBCOR=1000001,0\tC1=0,0\tC2=4000,0\n"
                                       "\n*COLUMNBASENODE\nFLR=1\tNO=3\tBNODE=1000006\tC=8000,500.5\n"));
  // The free bottom corner keeps its place as 0 in BCOR=, with its coordinates still given in C2=.
  // This second file lists wall mesh nodes only, so the column's base is not in it.
  EXPECT_EQ(kvqtest::ReadBytes(project / "vorntobase2.dat"), Crlf("2\n0,0,0\n2000,0,0\n"));
}

TEST_F(HandOverTest, SlabEdgeNodesNameTheBeamOrElseTheWallBelow) {
  // Slab 1 is bounded by line 11 (a beam over the top of wall 2), line 102 (the top of wall 1),
  // line 13 (nothing below) and line 14 (a beam without node list); slab 2 by line 15, which shares
  // node 5 with line 11.
  AddWall(1000001, 1, 1, {1000001, 1000002, 1000003, 1000004}, 1000100);
  AddWall(1000002, 1, 2, {1000001, 1000002, 1000005, 1000004}, 1000200);
  store.walls.Find(1000002)->boundary[2] = AddLine(1000011, 1000005, 1000004).id;
  store.walls.Find(1000001)->hostEntityId = 612;
  for (int line : {1000011, 1000014, 1000015}) {
    CPBE& beam = store.beams.FindOrInsert(line);
    beam.id = line;
    beam.floor = line == 1000015 ? 2 : 1;
    // Gives host ids that can be read back to the line: 1000011 becomes 511 and 1000015 becomes
    // 515.
    beam.hostEntityId = line - 1000000 + 500;
  }
  handoff.memberDivisionNodes = {{1000011, {1000005, 1000030, 1000004}},
                                  {1000102, {1000003, 1000031, 1000004}},
                                  {1000013, {1000040}},
                                  {1000015, {1000005, 1000006}}};
  const auto meshed = [] {
    auto mesh = std::make_shared<CPSup>();
    // One face with nothing in it is enough for a slab to count as meshed.
    mesh->faces.resize(1);
    return mesh;
  };
  for (int id : {1, 2, 3}) {
    CPSB& slab = store.slabs.FindOrInsert(id);
    slab.id = id;
    if (id != 3) slab.mesh = meshed();
  }
  store.slabs.Find(1)->boundary = {1000011, 1000102, 1000013, 1000014};
  store.slabs.Find(2)->boundary = {1000015};
  store.slabs.Find(3)->boundary = {1000013};  // without elements: takes no part

  EXPECT_EQ(SlabFile(), Int32s({20131119, 6,         //
                                1000003,  101, 612,  // the wall's top line
                                1000004,  101, 511,  // line 11 came first
                                1000005,  101, 511,  // slab 1 before slab 2
                                1000006,  102, 515,  //
                                1000030,  101, 511,  //
                                1000031,  101, 612}));
}

TEST_F(HandOverTest, ASlabEdgeOnTheTopOfTwoWallsNamesTheWallOfTheHigherId) {
  // The wall with the higher id goes in first, so the result cannot come from taking the wall
  // added last.
  AddWall(1000002, 1, 2, {1000001, 1000002, 1000003, 1000004}, 1000100);
  AddWall(1000001, 1, 1, {1000001, 1000002, 1000003, 1000004}, 1000200);
  store.walls.Find(1000001)->boundary[2] = 1000102;  // both walls' top line
  store.walls.Find(1000001)->hostEntityId = 611;
  store.walls.Find(1000002)->hostEntityId = 612;
  handoff.memberDivisionNodes = {{1000102, {1000003, 1000004}}};
  CPSB& slab = store.slabs.FindOrInsert(1);
  slab.id = 1;
  slab.mesh = std::make_shared<CPSup>();
  slab.mesh->faces.resize(1);
  slab.boundary = {1000102};
  EXPECT_EQ(SlabFile(), Int32s({20131119, 2, 1000003, 101, 612, 1000004, 101, 612}));
}

// The option moves all three files into the $QT3D folder; none of them may also appear in the
// project folder.
TEST_F(HandOverTest, TheQt3dRunHandsOverInItsWorkFolder) {
  options.qt3d = true;
  Section(&kvq::output::FeaWriter::WriteBaseHandover);
  writer.WriteSlabHandover();
  options.qt3d = false;
  for (const char* name : {"vorntobase.dat", "vorntobase2.dat", "vorntoslab.dat"}) {
    EXPECT_TRUE(fs::exists(project / "$QT3D" / name)) << name;
    EXPECT_FALSE(fs::exists(project / name)) << name;
  }
}

TEST_F(HandOverTest, AHandOverFileThatCannotBeWrittenIsReported) {
  // A folder with content takes the name of the file, so the file can be neither opened nor put in
  // its place.
  fs::create_directories(project / "vorntobase.dat" / "in the way");
  fs::create_directories(project / "vorntoslab.dat" / "in the way");
  // The line in the calculation file is written even though the hand-over file failed.
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteBaseHandover), Crlf("\n*BASE_STIFF R=0,0,1,1,1,0 RUN=0\n"));
  writer.WriteSlabHandover();
  // Once the first base file fails, the second is not written and is not reported on its own: the
  // list below holds two entries and not three.
  EXPECT_FALSE(fs::exists(project / "vorntobase2.dat"));
  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 2u);
  EXPECT_EQ(kvqhost::FilesNotWritten()[0].file, L"vorntobase.dat");
  EXPECT_EQ(kvqhost::FilesNotWritten()[1].file, L"vorntoslab.dat");
}

}  // namespace
