// The reviewers' .s2k checker (tools/check_s2k.py) on the file of a converted model with frames,
// a coupling of designer and non-prismatic sections, hinges, walls and slabs, and on copies of it
// with the faults it is there to catch.
#include "S2kTestFile.h"
#include "TempFolder.h"
#include "export/common/Export.h"
#include "export/sap2000/SapRun.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace kvq::sap2000;
using namespace kvq::exporter;

constexpr int kCheckFloor1 = 1000000;

using kvqtest::RunS2kChecker;

// A floor of 3000 with a beam and a column of rectangles, a wall panel and a slab, all HRB400.
void SmallBuilding(ExportModel& model) {
  model.floors[1] = {1, 3000, 0};
  ExportFloorMaterial& floor = model.floorMaterials[1];
  floor.columnRebar = floor.beamRebar = floor.wallRebar = floor.slabRebar = floor.braceRebar = 3;
  floor.columnStirrupRebar = floor.beamStirrupRebar = floor.braceStirrupRebar = 3;
  const float xyz[][3] = {{0, 0, 0}, {6000, 0, 0}, {6000, 0, 3000}, {0, 0, 3000}, {6000, 4000, 3000}};
  for (int n = 1; n <= 5; ++n) {
    ExportNode& node = model.nodes[kCheckFloor1 + n];
    node.id = kCheckFloor1 + n;
    node.floor = 1;
    node.x = xyz[n - 1][0];
    node.y = xyz[n - 1][1];
    node.z = xyz[n - 1][2];
  }
  model.nodes.at(kCheckFloor1 + 1).hasSupport = 1;
  model.nodes.at(kCheckFloor1 + 1).restraints = {1, 1, 1, 1, 1, 1};
  ExportMaterial c30;
  c30.id = 1;
  c30.concreteGrade = 30;
  c30.elasticModulus = 30000;
  model.materials[1] = c30;
  ExportSection rectangle;
  rectangle.id = 1;
  rectangle.shapeType = 1;
  rectangle.dims = {1, 300, 600};
  model.sections[1] = rectangle;
  const struct {
    std::map<int, ExportBar>& bars;
    std::map<int, ExportSegment>& segments;
    int id, kind, nodeI, nodeJ;
  } members[] = {{model.beams, model.beamSegments, kCheckFloor1 + 1, 0, kCheckFloor1 + 3, kCheckFloor1 + 5},
                 {model.columns, model.columnSegments, kCheckFloor1 + 2, 1, kCheckFloor1 + 2, kCheckFloor1 + 3}};
  for (const auto& m : members) {
    ExportBar& bar = m.bars[m.id];
    bar.id = m.id;
    bar.floor = 1;
    bar.barKind = m.kind;
    bar.materialId = bar.sectionId = 1;
    bar.nodeI = m.nodeI;
    bar.nodeJ = m.nodeJ;
    bar.length = m.kind == 0 ? 4000.0f : 3000.0f;
    bar.rebarSide1 = bar.rebarSide2 = {BarSideRebar{314, 250, 100, 3}};
    ExportSegment& segment = m.segments[m.id];
    segment.id = segment.parentId = m.id;
    segment.nodeI = m.nodeI;
    segment.nodeJ = m.nodeJ;
    segment.length = bar.length;
  }
  ExportArea& wall = model.walls[1];
  wall.id = 1;
  wall.floor = 1;
  wall.thickness = 200;
  wall.materialId = 1;
  wall.cornerNodes = {kCheckFloor1 + 1, kCheckFloor1 + 2, kCheckFloor1 + 3, kCheckFloor1 + 4};
  wall.cornerXyz = {0, 0, 0, 6000, 0, 0, 6000, 0, 3000, 0, 0, 3000};
  wall.planLength = 6000;
  wall.pieces.resize(1);
  wall.pieces[0].floor = 1;
  wall.pieces[0].nodeIds = {kCheckFloor1 + 1, kCheckFloor1 + 2, kCheckFloor1 + 3, kCheckFloor1 + 4};
  ExportArea& slab = model.slabs[1];
  slab.id = 1;
  slab.floor = 1;
  slab.areaKind = 1;
  slab.slabValue = 2;
  slab.materialId = 1;
  slab.nodeIds = {kCheckFloor1 + 3, kCheckFloor1 + 4, kCheckFloor1 + 5};
}

class S2kCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    kvqhost::ClearMessageBoxes();
  }
  // The file of the small building, with hinges on floor 1 and layered shells in its wall.
  fs::path Convert(void (*addLoads)(ExportModel&) = nullptr, ExportMembers members = ExportMembers::kKept) {
    ExportContext context;
    context.model = std::make_unique<ExportModel>();
    SmallBuilding(*context.model);
    if (addLoads) addLoads(*context.model);
    SapExportSettings settings;
    settings.elastoPlastic = 1;
    settings.hingeFloors = {1};
    settings.backgroundColour = 2;
    EXPECT_EQ(ConvertExportModel(context, settings, [](int, const std::wstring&) {}, members).status, SapRunStatus::kWritten);
    if (members == ExportMembers::kFreed) {
      const ExportModel& left = *context.model;
      EXPECT_TRUE(left.beams.empty() && left.columns.empty() && left.braces.empty() && left.beamSegments.empty() &&
                  left.columnSegments.empty() && left.braceSegments.empty());
      EXPECT_FALSE(left.nodes.empty() || left.walls.empty());
    }
    return project.path() / "SAP2000文件" / "demo-ZJ.s2k";
  }
  fs::path Copy(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    const fs::path copy = project.path() / "copy.s2k";
    kvqtest::WriteBytes(copy, text);
    return copy;
  }
  kvqtest::TempFolder project{true};
};

TEST_F(S2kCheckTest, TheFileOfAConvertedModelPasses) {
  const fs::path file = Convert();
  const kvqtest::CommandRun run = RunS2kChecker(file);
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string text = kvqtest::ReadBytes(file);
  // The model's definitions reach the file: hinges, the wall's layered shell, the slab's section.
  EXPECT_NE(text.find("HingeName=HANG1   Fiber=65 "), std::string::npos);
  EXPECT_NE(text.find("Section=LayShell1   LayerName=BotBar2P"), std::string::npos);
  EXPECT_NE(text.find("Section=T3120C30F   Material=C30F"), std::string::npos);
}

// The export model's loads (kN, kN/m, N at nodes; downward negative) reach the file whole. By hand:
// DEAD 20000 at node 4, 10 kN/m over the beam's 4000 mm = 40000, 5 kN at its middle = 5000 and
// 30 kN down on the column = 30000 (a column's gravity load points down as a beam's does), in all
// 95000 N; LIVE 3000 N at node 5.
void LoadTheBuilding(ExportModel& m) {
  m.nodes.at(kCheckFloor1 + 4).loads = {{0, 1, {0, 0, -20000, 0, 0, 0}}};
  m.nodes.at(kCheckFloor1 + 5).loads = {{1, 1, {0, 0, -3000, 0, 0, 0}}};
  ExportMemberLoad uniform{0, 2, 4, 1, 2, {{{0, -10}, {4000, -10}}}};
  ExportMemberLoad point{0, 0, 4, 1, 1, {{{2000, -5}}}};
  m.beamSegments.at(kCheckFloor1 + 1).memberLoads = {uniform, point};
  ExportMemberLoad onColumn{0, 0, 4, 1, 1, {{{1500, -30}}}};
  m.columnSegments.at(kCheckFloor1 + 2).memberLoads = {onColumn};
}

TEST_F(S2kCheckTest, TheFileOfALoadedBuildingCarriesItsLoadTotals) {
  const fs::path file = Convert(LoadTheBuilding);
  const kvqtest::CommandRun run = RunS2kChecker(file, "--total DEAD=95000 --total LIVE=3000");
  EXPECT_EQ(run.status, 0) << run.output;
}

// A conversion that frees the export model's members as their frames are made (the run that made
// its export model for it) writes the same file, byte for byte, as one that keeps them.
TEST_F(S2kCheckTest, FreeingTheMembersAsTheirFramesAreMadeChangesNoByte) {
  const std::string kept = kvqtest::ReadBytes(Convert(LoadTheBuilding));
  EXPECT_NE(kept.find("FOverLA=10.000000   FOverLB=10.000000"), std::string::npos);
  EXPECT_NE(kept.find("RelDist=0.500   Force=5000.000000"), std::string::npos);
  EXPECT_NE(kept.find("GroupName=ELEMENTFLR001"), std::string::npos);
  EXPECT_EQ(kvqtest::ReadBytes(Convert(LoadTheBuilding, ExportMembers::kFreed)), kept);
}

// A load along a frame's own axis 1 counts by that axis' vertical part: a column's axial load is
// vertical. This fixture's column runs up from joint I to joint J, and its row says 12000 N along
// axis 1: 12000 N up, -12000 in the gravity total; its load along axis 2 is horizontal.
TEST_F(S2kCheckTest, AColumnsAxialLoadCountsInTheGravityTotal) {
  const fs::path file = Convert([](ExportModel& m) {
    ExportMemberLoad axial{0, 0, 0, 1, 1, {{{1500, 12}}}};
    ExportMemberLoad across{0, 0, 1, 1, 1, {{{1500, 7}}}};
    m.columnSegments.at(kCheckFloor1 + 2).memberLoads = {axial, across};
  });
  const std::string text = kvqtest::ReadBytes(file);
  EXPECT_NE(text.find("CoordSys=Local   Type=Force   Dir=1   DistType=RelDist   RelDist=0.500   Force=12000.000000"),
            std::string::npos);
  const kvqtest::CommandRun run = RunS2kChecker(file, "--total DEAD=-12000");
  EXPECT_EQ(run.status, 0) << run.output;
}

// With the floor loads carried to the beams and walls (the default), an elastic slab of a room hands
// its 2 and 1.5 kN/m² to its beams through the floor-load transfer like a rigid one: the file
// carries them there, and nothing is told as left out (telling them would have the engineer add
// 24 and 18 kN twice).
TEST_F(S2kCheckTest, AnElasticSlabOfARoomIsNotToldAsLeftOut) {
  kvqhost::ClearCommandLine();
  Convert([](ExportModel& m) {
    m.slabs.at(1).deadLoad = 2;
    m.slabs.at(1).liveLoad = 1.5f;
  });
  std::vector<std::wstring> told;
  for (const std::wstring& line : kvqhost::CommandLineLines())
    if (line.find(L"kN") != std::wstring::npos) told.push_back(line);
  EXPECT_TRUE(told.empty()) << told.front();
}

// The small building's file with the settings above, byte for byte. Its rows are the ones the
// table tests pin one by one; the golden holds them together in the file's order.
TEST_F(S2kCheckTest, TheSmallBuildingsFileEqualsItsGolden) {
  const std::string written = kvqtest::ReadBytes(Convert());
  EXPECT_EQ(written, kvqtest::ReadBytes(kvqtest::FixtureFile("sap2000/small-building-ZJ.s2k")));
}

TEST_F(S2kCheckTest, TheCheckerFlagsMalformedFieldsUndefinedNamesAndLineEnds) {
  const std::string text = kvqtest::ReadBytes(Convert());
  const struct {
    const char* from;
    const char* to;
    const char* flagged;
  } faults[] = {
      {"UnitMass=", "UnitMass==", "'=='"},
      {"ConcCol=No", "ConcCol = No", "a blank around '='"},
      {"ConcBeam=Yes", "ConcBeam=Yes   ConcBeam=Yes", "key ConcBeam twice"},
      {"Shape=Rectangular", "Shape=Rectangular   Material=C40B", "of no material"},
      {"Section=LayShell1   LayerName=ConcM", "Section=LayShell9   LayerName=ConcM", "names no area section"},
      {"\r\nTABLE:  \"COORDINATE SYSTEMS\"", "\nTABLE:  \"COORDINATE SYSTEMS\"", "a line end other than CR LF"},
      {"TABLE:  \"GRID LINES\"", "TABLE:  \"GRID LINE\"", "unknown table GRID LINE"},
      {"TABLE:  \"PROGRAM CONTROL\"", "\xEF\xBB\xBFTABLE:  \"PROGRAM CONTROL\"", "a byte-order mark"},
      {"CoordType=Cartesian   XorR=", "CoordType=Cartesian   XorR=x", "is not a number"},
  };
  for (const auto& fault : faults) {
    const kvqtest::CommandRun run = RunS2kChecker(Copy(text, fault.from, fault.to));
    EXPECT_EQ(run.status, 1) << fault.to;
    EXPECT_NE(run.output.find(fault.flagged), std::string::npos) << fault.to << "\n" << run.output;
  }
}

// A floor slab of 6000 × 4000 at level 3000 on joints 1 to 4 with an edge beam from joint 1 to 2,
// and gravity loads of every kind the checker sums. By hand, downward in N:
//   DEAD: joint 3 F3 −10000 → 10000; point 5000 on the beam; a piece 0 to 0.5 of 2 and 4 N/mm,
//   mean 3 over 3000 mm → 9000; a GLOBAL Z piece 0.5 to 1 of −1 N/mm over 3000 → 3000; a moment
//   and a local-axis piece → 0; 0.001 N/mm² on the slab of 24e6 mm² → 24000; 0.0005 N/mm² carried
//   to the frames → 12000; in all 63000.
//   LIVE: 0.002 N/mm² along the slab's local axis 3, which points up for joints turning
//   counter-clockwise seen from above → −48000.
class S2kBalanceTest : public kvqtest::S2kTestFile {
 protected:
  void SetUp() override {
    model.settings = kvqtest::Quiet();
    model.settings.staticCases = 1;
    const float xy[][2] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    for (int j = 1; j <= 4; ++j) model.joints[j] = {j, xy[j - 1][0], xy[j - 1][1], 3000, L"No"};
    model.frames[11] = {11, 1, 2, 0, 0, 0, 0, 0};
    model.areas[21] = {1, 2, 3, 4};
    model.jointForces = {{3, L"DEAD", {0, 0, -10000, 0, 0, 0}}};
    // Direction codes: 4 gravity, 3 global X (made Z by Write), 1 local 2.
    model.frameLoadPatterns = {L"DEAD"};
    model.framePointLoads = {{11, 0, 4, false, 0.5f, 0, 5000, 0}};
    model.frameDistributedLoads = {{11, 0, 4, false, 0, 0.5f, 2, 4},
                                   {11, 0, 3, false, 0.5f, 1, -1, -1},
                                   {11, 0, 4, true, 0, 1, 100, 100},
                                   {11, 0, 1, false, 0, 1, 7, 7}};
    model.areaLoads = {{21, L"DEAD", 0.001f}};
    model.areaLoadsToFrames = {{21, L"DEAD", 0.0005f}};
    model.areaLocalLoads = {{21, L"LIVE", 0.002f}};
  }
  // The exporter makes no GLOBAL Z frame load, but the checker reads one: the file's one global X
  // piece is turned into a Z piece.
  void Write() {
    std::string text = kvqtest::S2kTestFile::Write();
    const std::string from = "CoordSys=GLOBAL   Type=Force   Dir=X";
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "CoordSys=GLOBAL   Type=Force   Dir=Z");
    kvqtest::WriteBytes(Path(), text);
  }
};

TEST_F(S2kBalanceTest, TheCheckerSumsEachPatternsGravityLoads) {
  Write();
  const kvqtest::CommandRun run = RunS2kChecker(Path(), "--total DEAD=63000 --total LIVE=-48000");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("total DEAD 63000.000 N"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("total LIVE -48000.000 N"), std::string::npos) << run.output;
  // Joints turning the other way put local axis 3 downward.
  model.areas[21] = {4, 3, 2, 1};
  Write();
  EXPECT_EQ(RunS2kChecker(Path(), "--total LIVE=48000").status, 0);
}

TEST_F(S2kBalanceTest, TheCheckerFlagsAWrongTotalAndNamesNoModelLacks) {
  Write();
  const kvqtest::CommandRun wrong = RunS2kChecker(Path(), "--total DEAD=62000");
  EXPECT_EQ(wrong.status, 1);
  EXPECT_NE(wrong.output.find("load pattern DEAD: gravity total 63000.000 N, expected 62000.000 N"), std::string::npos)
      << wrong.output;
  const struct {
    void (*spoil)(SapModel&);
    const char* flagged;
  } faults[] = {
      {[](SapModel& m) { m.jointForces[0].pattern = L"USER9"; }, "JOINT LOADS - FORCE: LoadPat=USER9 names no load pattern"},
      {[](SapModel& m) { m.areas[21][3] = 9; }, "CONNECTIVITY - AREA: Joint4=9 names no joint"},
      {[](SapModel& m) { m.frames[11].jointJ = 0; }, "CONNECTIVITY - FRAME: JointJ=0 names no joint"},
      {[](SapModel& m) { m.frameSectionAssignments[11] = L"B1"; }, "FRAME SECTION ASSIGNMENTS: AnalSect=B1 names no"},
      {[](SapModel& m) { m.diaphragms[50] = {1}; }, "CONSTRAINT DEFINITIONS - DIAPHRAGM: Name=50 is no joint"},
  };
  const SapModel sound = model;
  for (const auto& fault : faults) {
    model = sound;
    fault.spoil(model);
    Write();
    const kvqtest::CommandRun run = RunS2kChecker(Path());
    EXPECT_EQ(run.status, 1) << fault.flagged;
    EXPECT_NE(run.output.find(fault.flagged), std::string::npos) << fault.flagged << "\n" << run.output;
  }
  // The model names a group in its definition and its assignments alike: an assignment that names
  // another group is made in the file by hand.
  model = sound;
  model.barFloorGroups[1] = {1, {{L"Frame", 11}}};
  Write();
  std::string text = kvqtest::ReadBytes(Path());
  const std::string assigned = "GroupName=BARFLR001   ObjectType";
  const std::size_t at = text.find(assigned);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, assigned.size(), "GroupName=BARFLR009   ObjectType");
  kvqtest::WriteBytes(Path(), text);
  const kvqtest::CommandRun run = RunS2kChecker(Path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("GROUPS 2 - ASSIGNMENTS: GroupName=BARFLR009 names no group"), std::string::npos) << run.output;
}

}  // namespace
