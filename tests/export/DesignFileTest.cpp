// The extraction with the design library that the building model's stand-in answers from the
// project's design file: the bars' rows and the wall edge members read as the file gives them, the
// entries the extraction cannot use left out with a warning, and the SAP2000 file that shows them.
#include "ExportFixture.h"
#include "LogRecorder.h"
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/RcDesignLibrary.h"
#include "export/common/Export.h"
#include "export/common/ExportExtraction.h"
#include "export/sap2000/SapAreas.h"
#include "export/sap2000/SapFrames.h"
#include "export/sap2000/SapRun.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

// Bars: the beam (floor 1, number 4) has both parts, the second counting three bars of which the
// file lists one; the brace (floor 2, number 2) has part 1 only; the arc beam (floor 2, number 7)
// has an entry of the ABAQUS converter's beam-top kind 1, which the extraction does not ask for.
// Wall design: wall column 5 with the labels A and B, 6 with none, 7 with C (a spacing of 0), 8
// with D (a layer record of three numbers); wall-beam labels E0 on the floor-1 wall, E1 on the
// floor-2 wall and then the floor-1 wall, E2 with a spacing of 0, E3 with a short design vector
// (and a wall key no wall has), E4 with a grade code no int holds.
constexpr char kDesignFile[] = R"({"format": "kvq-rcdesign", "version": 1,
  "bars": [
    {"kind": 0, "floor": 1, "index": 3, "position": 1, "grade": 3, "count": 2,
     "areas": [314.2, 201.1], "x": [-100, 100], "y": [250, 250]},
    {"kind": 0, "floor": 1, "index": 3, "position": 2, "grade": 2, "count": 3,
     "areas": [113.1], "x": [50], "y": [-250]},
    {"kind": 4, "floor": 2, "index": 1, "position": 1, "grade": 4, "count": 1,
     "areas": [78.5], "x": [30], "y": [-30]},
    {"kind": 1, "floor": 2, "index": 6, "position": 1, "grade": 3, "count": 1,
     "areas": [1], "x": [0], "y": [0]}],
  "wallDesign": {"edgeCounts": [0, 0],
    "wallColumns": [{"wallColumn": 5, "labels": ["A", "B"]}, {"wallColumn": 6, "labels": []},
                    {"wallColumn": 7, "labels": ["C"]}, {"wallColumn": 8, "labels": ["D"]}],
    "labels": [
      {"label": "A", "segments": [1], "layers": [{"values": [10, 8, 200, 100, 0, 3, 3]}]},
      {"label": "B", "segments": [2], "layers": [{"values": [12, 8, 150, 200, 0, 3, 3]},
                                                 {"values": [14, 0, 100, 100, 0, 3, 3]}]},
      {"label": "C", "segments": [], "layers": [{"values": [10, 10, 0, 100, 0, 3, 3]}]},
      {"label": "D", "segments": [], "layers": [{"values": [10, 10, 100]}]},
      {"label": "E0", "segments": [], "wallBeams": [1000032],
       "design": [100, 3, 100, 0, 10, 50, 0, 3, 0, 0, 8, 200, 3, 2]},
      {"label": "E1", "segments": [], "wallBeams": [2000032, 1000032],
       "design": [300, 2, 200, 0, 12, 100, 0, 3, 0, 0, 8, 200, 3, 2]},
      {"label": "E2", "segments": [], "wallBeams": [1000032], "design": [100, 4, 100, 0, 16, 0]},
      {"label": "E3", "segments": [], "wallBeams": [1000032, 999], "design": [1, 1, 1]},
      {"label": "E4", "segments": [], "wallBeams": [1000032], "design": [100, 1e12, 100, 0, 10, 50]}]}})";

class DesignFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::InstallBuildingModel({}, project.path());
    std::ofstream(kvqhost::RcDesignFile(project.path()), std::ios::binary) << kDesignFile;
    CPDataSS& s = fixture.Store();
    s.beams.Find(kBeam)->numberOnFloor = 4;
    s.beams.Find(kArcBeam)->numberOnFloor = 7;
    s.braces.Find(kBrace)->numberOnFloor = 2;
    AddEdgeWalls();
  }

  // Two walls of 3000 height span: 200 thick on floor 1 (first wall-beam key 77) and 250 thick on
  // floor 2 (key 78).
  void AddEdgeWalls() {
    CPDataSS& s = fixture.Store();
    CPWA wall;
    wall.id = kFloorIds + 32;
    wall.floor = 1;
    wall.thickness = 200;
    wall.corners = {kFixedWithRecord, kPlanar, kFloorIds + 2, kFloorIds + 1};
    wall.wallBeamKeys1[0] = 77;
    s.AddWall(wall);
    wall.id = 2 * kFloorIds + 32;
    wall.floor = 2;
    wall.thickness = 250;
    wall.corners = {kFloorIds + 1, kFloorIds + 2, 2 * kFloorIds + 2, 2 * kFloorIds + 1};
    wall.wallBeamKeys1[0] = 78;
    s.AddWall(wall);
  }

  void Extract() {
    ASSERT_TRUE(LoadRcDesignLibrary(model));
    ExtractNodes(fixture.Store(), model);
    ExtractBeams(fixture.Store(), model, true);
    ExtractColumns(fixture.Store(), model, true);
    ExtractBraces(fixture.Store(), model, true);
    ExtractWallEdgeMembers(fixture.Store(), model);
  }

  kvqtest::TempFolder project{true};
  ExportFixture fixture;
  ExportModel model;
  kvqtest::LogRecorder log;
};

// Each row one bar: its area, its two coordinates and the part's grade code.
TEST_F(DesignFileTest, BarRowsAsTheFileGivesThem) {
  Extract();
  const std::vector<BarSideRebar> beam1{{314.2f, -100, 250, 3}, {201.1f, 100, 250, 3}};
  const std::vector<BarSideRebar> beam2{{113.1f, 50, -250, 2}, {0, 0, 0, 2}, {0, 0, 0, 2}};
  const std::vector<BarSideRebar> brace1{{78.5f, 30, -30, 4}};
  const struct {
    const ExportBar& bar;
    std::vector<BarSideRebar> side1, side2;
  } cases[] = {
      {model.beams.at(kBeam), beam1, beam2},
      {model.beams.at(kArcBeam), {}, {}},
      {model.columns.at(kColumn), {}, {}},  // generated: no host member
      {model.braces.at(kBrace), brace1, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.bar.rebarSide1, c.side1) << c.bar.id;
    EXPECT_EQ(c.bar.rebarSide2, c.side2) << c.bar.id;
  }
}

// Hand values, π = 3.14159265358979:
// wall column 5 (labels A and B): S1 = π(10²/4/200 + 12²/4/150 + 14²/4/100) = 2.686061719,
// S2 = π(8²/4/100 + 8²/4/200) = 0.753982237, each over 2 labels; d1 of the last set read 14.
// E0 on the floor-1 wall: (100 + 100 + ⌊200/50⌋ π 10²/4) / 3000 = 0.171386422.
// E1 on the floor-2 wall: (300 + 200 + ⌊250/100⌋ π 12²/4) / 3000 = 0.242064890; its second key,
// the floor-1 wall again, keeps E0's entry.
TEST_F(DesignFileTest, WallEdgeMembersAndTheEntriesTheyCannotUse) {
  Extract();
  ASSERT_EQ(model.wallEdgeMembers2.size(), 1u);
  const WallEdgeReinforcement& member = model.wallEdgeMembers2.at(5);
  EXPECT_EQ(member.cover, 20.0f);
  EXPECT_EQ(member.diameter, 14.0f);
  EXPECT_EQ(member.gradeCode, 3);
  EXPECT_NEAR(member.perHeight, 1.3430308597, 1e-6);
  EXPECT_NEAR(member.perHeight2, 0.3769911184, 1e-6);
  ASSERT_EQ(model.wallEdgeMembers.size(), 2u);
  const struct {
    int key;
    float diameter;
    int grade;
    double perHeight;
  } cases[] = {{77, 10, 3, 0.171386422}, {78, 12, 2, 0.242064890}};
  for (const auto& c : cases) {
    const WallEdgeReinforcement& edge = model.wallEdgeMembers.at(c.key);
    EXPECT_EQ(edge.cover, 20.0f) << c.key;
    EXPECT_EQ(edge.diameter, c.diameter) << c.key;
    EXPECT_EQ(edge.gradeCode, c.grade) << c.key;
    EXPECT_NEAR(edge.perHeight, c.perHeight, 1e-6) << c.key;
    EXPECT_EQ(edge.perHeight2, edge.perHeight) << c.key;
  }
  // Wall columns 6, 7 and 8; E2, E3 (and its key 999, no wall's), E4: one warning each.
  EXPECT_EQ(log.warnings.size(), 7u);
}

// Without a wall design in the file the library has no wall procedure: no edge members.
TEST_F(DesignFileTest, NoEdgeMembersWithoutAWallDesign) {
  std::ofstream(kvqhost::RcDesignFile(project.path()), std::ios::binary)
      << R"({"format": "kvq-rcdesign", "version": 1, "bars": []})";
  Extract();
  EXPECT_TRUE(model.wallEdgeMembers.empty() && model.wallEdgeMembers2.empty());
  EXPECT_TRUE(model.beams.at(kBeam).rebarSide1.empty());
}

// The lines of a written SAP2000 file that hold text.
std::vector<std::string> LinesWith(const std::string& file, const std::string& text) {
  std::istringstream lines(file);
  std::vector<std::string> found;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find(text) != std::string::npos) found.push_back(line);
  }
  return found;
}

// The SAP2000 file of a hinge floor: the beam's first-end hinge takes the file's bars as fibres
// (coordinates (−x, y), area), the wall's layered shell the edge reinforcement of its wall beam
// (offset (200 − 10) × 0.5 − 20 = 75) and the wall column's layered shell that of edge member 5
// (offset (200 − 14) × 0.5 − 20 = 73).
TEST_F(DesignFileTest, Sap2000HingeFibresAndLayeredShellsShowTheFile) {
  Extract();
  kvq::sap2000::SapModel sap;
  sap.settings.elastoPlastic = 1;
  sap.settings.hingeFloors = {1};
  sap.frames[kBeam] = {kBeam, kLoaded, kLoaded + 1};
  kvq::sap2000::AddFrameHinges(model, sap, model.beams.at(kBeam), kBeam);
  EXPECT_EQ(kvq::sap2000::LayeredShellSection(model, sap, 200, L"C30W", 1, 77), L"LayShell1");
  EXPECT_EQ(kvq::sap2000::LayeredShellSection(model, sap, 200, L"C30W", 2, 5), L"LayShell2");
  const std::filesystem::path file = project.path() / "model.s2k";
  ASSERT_TRUE(kvq::sap2000::WriteS2kFile(sap, kvq::FromFsPath(file), [](int, const std::wstring&) {}));
  const std::string text = kvqtest::ReadBytes(file);
  const std::vector<std::string> fibres{
      "   HingeName=HANG1   Fiber=1   Area=314.200012   Coord3=100.000000   Coord2=250.000000   Material=HRB400",
      "   HingeName=HANG1   Fiber=2   Area=201.100006   Coord3=-100.000000   Coord2=250.000000   Material=HRB400",
  };
  EXPECT_EQ(LinesWith(text, "HingeName=HANG1   Fiber="), fibres);
  EXPECT_EQ(LinesWith(text, "HingeName=HANG2   Fiber=").size(), 3u);
  const std::vector<std::string> wallBeamBars = LinesWith(text, "Section=LayShell1   LayerName=TopBar1M");
  ASSERT_EQ(wallBeamBars.size(), 1u);
  EXPECT_NE(wallBeamBars[0].find("Distance=75.000000   Thickness=0.171386"), std::string::npos) << wallBeamBars[0];
  const std::vector<std::string> columnBars = LinesWith(text, "Section=LayShell2   LayerName=TopBar2M");
  ASSERT_EQ(columnBars.size(), 1u);
  EXPECT_NE(columnBars[0].find("Distance=73.000000   Thickness=0.376991"), std::string::npos) << columnBars[0];
}

}  // namespace
