// The reviewers' .s2k checker (tools/check_s2k.py) on the file of a converted model with frames,
// a coupling of designer and non-prismatic sections, hinges, walls and slabs, and on copies of it
// with the faults it is there to catch.
#include "CommandRun.h"
#include "TempFolder.h"
#include "export/common/Export.h"
#include "export/sap2000/SapRun.h"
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

kvqtest::CommandRun RunS2kChecker(const fs::path& file) {
  const fs::path checker = fs::path(KVQ_SOURCE_DIR) / "tools" / "check_s2k.py";
  return kvqtest::RunCommandLine("python3 '" + checker.string() + "' '" + file.string() + "' 2>&1");
}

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
  fs::path Convert() {
    ExportContext context;
    context.model = std::make_unique<ExportModel>();
    SmallBuilding(*context.model);
    SapExportSettings settings;
    settings.elastoPlastic = 1;
    settings.hingeFloors = {1};
    settings.backgroundColour = 2;
    EXPECT_EQ(ConvertExportModel(context, settings, [](int, const std::wstring&) {}).status, SapRunStatus::kWritten);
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
  };
  for (const auto& fault : faults) {
    const kvqtest::CommandRun run = RunS2kChecker(Copy(text, fault.from, fault.to));
    EXPECT_EQ(run.status, 1) << fault.to;
    EXPECT_NE(run.output.find(fault.flagged), std::string::npos) << fault.to << "\n" << run.output;
  }
}

}  // namespace
