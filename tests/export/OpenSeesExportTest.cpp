// The `opensees` command's body: the export fixture's script and launcher in the project's OpenSees
// folder, as the checking interpreter (tools/check_opensees.tcl) reads them, with the loads in
// balance; files that cannot be written; and the bundled examples through the command.
//
// The golden scripts follow the export model as the extraction builds it; when a change to it
// changes them on purpose, regenerate them and review the difference:
//   KVQ_UPDATE_GOLDEN=1 <build>/bin/test_export --gtest_filter='OpenSeesExport*'
#include "ExportFixture.h"
#include "FixtureExtraction.h"
#include "GravityLoads.h"
#include "OpenSeesChecker.h"
#include "TempFolder.h"
#include "building/HostModel.h"
#include "export/common/Export.h"
#include "export/common/OwnSlabNodalLoads.h"
#include "export/opensees/OpenSees.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "model/DataStore.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using kvq::exporter::ExportStatus;

constexpr char kScriptFolder[] = "OpenSEES\xE6\x96\x87\xE4\xBB\xB6";  // OpenSEES文件
constexpr wchar_t kWritten[] = L"生成OpenSEES数据成功";
constexpr wchar_t kNotWritten[] = L"打开文件出错！";

std::vector<std::wstring> MessageTexts() {
  std::vector<std::wstring> texts;
  for (const auto& box : kvqhost::MessageBoxes()) texts.push_back(box.text);
  return texts;
}

// Every line ends in CR LF, there is no byte-order mark, and the bytes read as code page 936.
void ExpectCodePageTextWithCrLf(const std::string& bytes) {
  EXPECT_FALSE(bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xEF\xBB\xBF"));
  ASSERT_FALSE(bytes.empty());
  EXPECT_TRUE(bytes.ends_with("\r\n"));
  for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
    ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "a bare line feed at byte " << at;
  EXPECT_TRUE(kvq::CodePageToWideString(bytes, 936).has_value());
}

void ExpectGolden(const std::string& bytes, const std::string& name) {
  const fs::path golden = fs::path(KVQ_FIXTURES_DIR) / "opensees" / name;
  if (std::getenv("KVQ_UPDATE_GOLDEN")) kvqtest::WriteBytes(golden, bytes);
  EXPECT_EQ(bytes, kvqtest::ReadBytes(golden)) << "regenerate with KVQ_UPDATE_GOLDEN=1 (see the top of this file)";
}

// The dead (0) and live (1) vertical loads of the module's current store as its export model holds
// them, in N: the segments' member forces, self weight included, gravity loads as they are and
// loads along a local axis by that axis' vertical part, and the nodal loads.
std::map<int, double> ExportedVerticalLoads() {
  ExportContext context;
  context.analysisData = &GetAnalysisData();
  context.model = std::make_unique<kvq::exporter::ExportModel>();
  ExtractExportModel(context, 0);
  const kvq::exporter::ExportModel& model = *context.model;
  std::map<int, double> totals;
  for (const auto* segments : {&model.beamSegments, &model.columnSegments, &model.braceSegments})
    for (const auto& [id, segment] : *segments) {
      const auto& bars = segment.barKind == 0 ? model.beams : segment.barKind == 1 ? model.columns : model.braces;
      const auto bar = bars.find(segment.parentId);
      if (bar == bars.end()) continue;
      for (const auto& load : segment.memberLoads) {
        const double vertical = load.direction == exportfixture::kGravityDirection ? 1.0
                                : load.direction >= 0 && load.direction <= 2
                                    ? bar->second.axes.DirectionComponents(1, load.direction, 1.0f)[2]
                                    : 0.0;
        const double newtons = load.distribution == 0 ? 1000.0 : 1.0;
        totals[load.caseCode] += newtons * vertical * exportfixture::MemberLoadForce(load);
      }
    }
  for (const auto& [id, node] : model.nodes)
    if (node.forcedMaster >= 0)
      for (const auto& load : node.loads) totals[load.caseCode] += load.values[2];
  // The slabs that carry their own loads hand them to their nodes (the engineer's check compares
  // their totals with fea.dat).
  for (const auto& [node, load] : kvq::exporter::OwnSlabLoadsAtNodes(model, [](int) { return true; }).loads)
    totals[load.caseCode] += load.values[2];
  return totals;
}

class OpenSeesExport : public ::testing::Test {
 protected:
  void SetUp() override { kvqhost::SetProjectName(kvq::FromFsPath(fs::current_path() / "demo")); }

  // The context over the export fixture's model, every bar C30 (with its E) and 300 x 600.
  void ExtractFixture() {
    exportfixture::ExtractWithOneGradeAndSection(fixture, context);
    context.model->materials[exportfixture::kConcreteC30].elasticModulus = 30000;
  }

  exportfixture::ExportFixture fixture;
  ExportContext context;
  const fs::path script = fs::path(kScriptFolder) / "demo.tcl";
  const fs::path launcher = fs::path(kScriptFolder) / "demo.bat";
};

TEST_F(OpenSeesExport, TheFixturesScriptPassesTheCheckerWithItsLoadsInBalance) {
  ExtractFixture();
  ASSERT_EQ(ExportOpenSees(context), ExportStatus::kWritten);
  EXPECT_EQ(context.openSeesModel, nullptr);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{kWritten});
  const std::string bytes = kvqtest::ReadBytes(script);
  ExpectCodePageTextWithCrLf(bytes);
  EXPECT_TRUE(bytes.ends_with(" -dof 1 reaction\r\n"));
  ExpectGolden(bytes, "demo.tcl");
  EXPECT_EQ(kvqtest::ReadBytes(launcher),
            "echo off\r\nPATH %PATH%; D:\\OS\\Win64\\bin\r\nOpenSees.exe demo.tcl\r\npause\r\n");

  if (!exportfixture::HaveTclsh()) GTEST_SKIP() << "tclsh (Debian package tcl) is not installed";
  const exportfixture::OpenSeesCheck check = exportfixture::RunOpenSeesChecker(script);
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_NE(check.output.find("OK\n"), std::string::npos) << check.output;
  // Dead: the beam's -10 kN/m over 6000 mm, the brace's -4 kN/m over its 6708 mm and the loaded
  // node's -10 kN; live: that node's -10 kN. Straight down, in N.
  ASSERT_EQ(check.patterns.size(), 2u) << check.output;
  const std::map<int, double> fz{{1, -60000 - 26832 - 10000}, {2, -10000}};
  for (const auto& [tag, want] : fz) {
    const auto& sums = check.patterns.at(tag);
    EXPECT_NEAR(sums[2], want, 1.0) << "pattern " << tag;
    EXPECT_NEAR(sums[0], 0, 1.0) << "pattern " << tag;
    EXPECT_NEAR(sums[1], 0, 1.0) << "pattern " << tag;
  }
}

TEST_F(OpenSeesExport, AModelWithoutBarsGivesTheHeaderAndTheEigenAnalysisOnly) {
  context.model = std::make_unique<kvq::exporter::ExportModel>();
  ASSERT_EQ(ExportOpenSees(context), ExportStatus::kWritten);
  const std::string bytes = kvqtest::ReadBytes(script);
  EXPECT_TRUE(bytes.starts_with("wipe\r\nputs \"start\"\r\nmodel basic -ndm 3 -ndf 6\r\n")) << bytes;
  EXPECT_TRUE(bytes.ends_with("close $Periods\r\n")) << bytes;
  for (const char* block : {"node", "mass", "pattern", "fix", "geomTransf", "element", "recorder"})
    EXPECT_EQ(bytes.find(std::string("\n") + block + " "), std::string::npos) << block;
  if (!exportfixture::HaveTclsh()) GTEST_SKIP() << "tclsh (Debian package tcl) is not installed";
  const exportfixture::OpenSeesCheck check = exportfixture::RunOpenSeesChecker(script);
  EXPECT_EQ(check.status, 0) << check.output;
}

// The script holds bars only: walls and slabs of the model are not dropped without a word.
TEST_F(OpenSeesExport, WallsAndSlabsLeftOutAreToldWithTheirCounts) {
  context.model = std::make_unique<kvq::exporter::ExportModel>();
  kvqhost::ClearCommandLine();
  ASSERT_EQ(ExportOpenSees(context), ExportStatus::kWritten);
  EXPECT_TRUE(kvqhost::CommandLineLines().empty());

  context.model->walls[1];
  context.model->slabs[1];
  context.model->slabs[2];
  ASSERT_EQ(ExportOpenSees(context), ExportStatus::kWritten);
  ASSERT_EQ(kvqhost::CommandLineLines().size(), 1u);
  EXPECT_NE(kvqhost::CommandLineLines()[0].find(L"1片墙、2块板未导出"), std::wstring::npos);

  // The slabs the extraction only counted are told with the ones it holds.
  context.model = std::make_unique<kvq::exporter::ExportModel>();
  context.model->slabs[1];
  context.model->unheldSlabCount = 3;
  kvqhost::ClearCommandLine();
  ASSERT_EQ(ExportOpenSees(context), ExportStatus::kWritten);
  ASSERT_EQ(kvqhost::CommandLineLines().size(), 1u);
  EXPECT_NE(kvqhost::CommandLineLines()[0].find(L"0片墙、4块板未导出"), std::wstring::npos);
}

// A small model of what the script cannot hold, by hand: a wall with -10 kN/m over 6000 mm (60 kN
// down) and a live point of -5 kN; and a node's -7000 N in the user case 10001 "雪", which has no
// pattern in the script. Two slabs of rooms, one elastic and one rigid, of 6 × 4 m with 2 and
// 1.5 kN/m² are not counted: the floor-load transfer hands their loads to the beams around them.
kvq::exporter::ExportModel ModelWithLoadsLeftOut() {
  using namespace kvq::exporter;
  ExportModel model;
  const float plan[][2] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
  for (int n = 1; n <= 4; ++n) {
    ExportNode& node = model.nodes[n];
    node.id = n;
    node.x = plan[n - 1][0];
    node.y = plan[n - 1][1];
    node.z = 3000;
  }
  model.nodes.at(3).loads.push_back({10001, 0, {0, 0, -7000, 0, 0, 0}});
  model.loadCases[10001] = {L"雪", 10001, 0, 9};
  ExportArea& wall = model.walls[1];
  wall.memberLoads = {{0, 2, 4, 0, 2, {{{0, -10}, {6000, -10}}}}, {1, 0, 4, 0, 1, {{{3000, -5}}}}};
  for (const int kind : {3, 1}) {
    ExportArea& slab = model.slabs[kind];
    slab.areaKind = 1;
    slab.slabValue = kind;
    slab.nodeIds = {1, 2, 3, 4};
    slab.deadLoad = 2;
    slab.liveLoad = 1.5f;
  }
  return model;
}

TEST_F(OpenSeesExport, WhatTheScriptCannotHoldIsToldPerCaseInKiloNewtonsAndWrittenBesideIt) {
  context.model = std::make_unique<kvq::exporter::ExportModel>(ModelWithLoadsLeftOut());
  kvqhost::ClearCommandLine();
  ASSERT_EQ(ExportOpenSees(context), ExportStatus::kWritten);
  const std::vector<std::wstring> expected{
      L"OpenSEES文件未含的荷载：工况DEAD，竖向合力60.0 kN（向下为正），请另行补充。",
      L"OpenSEES文件未含的荷载：工况LIVE，竖向合力5.0 kN（向下为正），请另行补充。",
      L"OpenSEES文件未含的荷载：工况雪，竖向合力7.0 kN（向下为正），请另行补充。"};
  std::vector<std::wstring> told;
  for (const std::wstring& line : kvqhost::CommandLineLines())
    if (line.find(L"kN") != std::wstring::npos) told.push_back(line);
  EXPECT_EQ(told, expected);
  const auto report = kvq::CodePageToWideString(kvqtest::ReadBytes(fs::path(kScriptFolder) / "未导出荷载.txt"), 936);
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(*report, expected[0] + L"\r\n" + expected[1] + L"\r\n" + expected[2] + L"\r\n");

  // Nothing left out: the report says so, and replaces the one before.
  context.model = std::make_unique<kvq::exporter::ExportModel>();
  ASSERT_EQ(ExportOpenSees(context), ExportStatus::kWritten);
  EXPECT_EQ(kvq::CodePageToWideString(kvqtest::ReadBytes(fs::path(kScriptFolder) / "未导出荷载.txt"), 936),
            std::wstring(L"OpenSEES文件含模型的全部竖向荷载，无未导出的荷载。\r\n"));
}

// The dead pattern carries the bars' self weight: the script's elements weigh nothing themselves.
TEST_F(OpenSeesExport, TheDeadPatternCarriesTheBarsSelfWeight) {
  ExtractFixture();
  kvq::exporter::ExportSegment& segment = context.model->beamSegments.begin()->second;
  // 3 kN/m of self weight (load type 2) over the segment.
  segment.memberLoads.push_back({0, 2, 4, 2, 2, {{{0, -3}, {segment.length, -3}}}});
  const float length = segment.length;  // the export lets the segment go once its element is made
  ASSERT_EQ(ExportOpenSees(context), ExportStatus::kWritten);
  if (!exportfixture::HaveTclsh()) GTEST_SKIP() << "tclsh (Debian package tcl) is not installed";
  const exportfixture::OpenSeesCheck check = exportfixture::RunOpenSeesChecker(script);
  ASSERT_EQ(check.status, 0) << check.output;
  EXPECT_NEAR(check.patterns.at(1)[2], -60000 - 26832 - 10000 - 3 * length, 1.0);
}

// No success is told unless both files are in place; what could not be written is told instead.
TEST_F(OpenSeesExport, AFileThatCannotBeWrittenFailsTheRunWithoutSuccess) {
  ExtractFixture();
  kvqtest::WriteBytes(kScriptFolder, "a file where the folder goes");
  EXPECT_EQ(ExportOpenSees(context), ExportStatus::kFailed);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{kNotWritten});
  EXPECT_EQ(context.openSeesModel, nullptr);

  // The script is written, the launcher cannot be put in place.
  fs::remove(kScriptFolder);
  fs::create_directories(launcher);
  kvqhost::ClearMessageBoxes();
  EXPECT_EQ(ExportOpenSees(context), ExportStatus::kFailed);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{kNotWritten});
  EXPECT_TRUE(fs::is_regular_file(script));
  EXPECT_TRUE(fs::is_directory(launcher));
}

// The command on the bundled examples: a transfer run, the export model, the script beside the
// project, which the checker passes with the example's dead and live loads in its patterns, and
// whose linear stiffness is not singular.
TEST_F(OpenSeesExport, TheExamplesScriptsPassTheChecker) {
  for (const char* example : {"frame-2storey", "frame-shear-wall"}) {
    SCOPED_TRACE(example);
    kvqtest::TempFolder project(true);
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample(example, project.path()), error)) << error;
    kvqhost::ClearMessageBoxes();
    kvqhost::ClearCommandLine();
    ASSERT_EQ(kvq::exporter::RunExportCommand(L"opensees"), ExportStatus::kWritten);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{kWritten});
    const fs::path written = project / kScriptFolder / (std::string(example) + ".tcl");
    const std::string bytes = kvqtest::ReadBytes(written);
    ExpectCodePageTextWithCrLf(bytes);
    // The nodes no bar and no rigid floor holds are fixed in all six, and told with their mass:
    // the wall nodes of frame-shear-wall that carry a mass. frame-2storey has none, and its
    // support settling under node 9 (export node 1001) is imposed with the dead loads.
    std::wstring told;
    for (const std::wstring& line : kvqhost::CommandLineLines()) told += line + L"\n";
    const bool walls = std::string(example) == "frame-shear-wall";
    EXPECT_EQ(told.find(L"个节点不在任何杆件或刚性楼板上") != std::wstring::npos, walls) << kvq::WideToCodePageString(told, 65001);
    if (!walls) {
      ExpectGolden(bytes, "frame-2storey.tcl");
      EXPECT_NE(bytes.find("fix 9 1 1 0 1 1 1\r\n"), std::string::npos);
      EXPECT_NE(bytes.find("sp 9 3 -5000\r\n}\r\n"), std::string::npos);
    }
    if (!exportfixture::HaveTclsh()) continue;
    const exportfixture::OpenSeesCheck check = exportfixture::RunOpenSeesChecker(written);
    EXPECT_EQ(check.status, 0) << check.output;
    const std::string missing = exportfixture::StiffnessCheckMissing();
    EXPECT_EQ(missing, "");
    if (missing.empty()) {
      const kvqtest::CommandRun stiffness = exportfixture::RunOpenSeesStiffnessCheck(written);
      EXPECT_EQ(stiffness.status, 0) << stiffness.output;
      EXPECT_TRUE(stiffness.output.ends_with("OK\n")) << stiffness.output;
    }
    // The patterns carry the dead and live loads the export model holds, in N (each load line
    // rounded to six digits).
    std::map<int, double> loads = ExportedVerticalLoads();
    for (const auto& [tag, caseCode] : {std::pair{1, 0}, std::pair{2, 1}}) {
      const double want = loads[caseCode];
      EXPECT_NE(want, 0.0) << "case " << caseCode;
      ASSERT_EQ(check.patterns.count(tag), 1u) << check.output;
      EXPECT_NEAR(check.patterns.at(tag)[2], want, 1.0 + 1e-4 * std::fabs(want)) << "pattern " << tag;
    }
  }
}

}  // namespace
