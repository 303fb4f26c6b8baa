// The `staad` command's body: the export fixture's file against its golden copy and the reviewers'
// checker (tools/check_staad.py), with its joints where the fixture's nodes are and its dead loads
// in balance; the checker's own catches; a file that cannot be written; a bundled example.
//
// The golden file follows the export model as the extraction builds it; when a change to it changes
// the file on purpose, regenerate it and review the difference:
//   KVQ_UPDATE_GOLDEN=1 <build>/bin/test_export --gtest_filter='StaadExport*'
#include "CommandRun.h"
#include "Corehost.h"
#include "ExportFixture.h"
#include "FixtureExtraction.h"
#include "GravityLoads.h"
#include "Python.h"
#include "SvgCheck.h"
#include "TempFolder.h"
#include "export/staad/Staad.h"
#include "export/staad/StaadModel.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kvq::exporter::ExportStatus;

constexpr char kFile[] = "STAAD\xE6\x96\x87\xE4\xBB\xB6/demo.std";  // STAAD文件/demo.std

struct StaadCheck : kvqtest::CommandRun {
  std::map<int, double> verticalTotals;  // by LOAD number
};

// The checker on a file; with a points file, it also checks that every point is a joint.
StaadCheck RunStaadChecker(const fs::path& file, const fs::path& points = {}) {
  const fs::path checker = fs::path(KVQ_SOURCE_DIR) / "tools" / "check_staad.py";
  const std::string nodes = points.empty() ? "" : " --nodes '" + points.string() + "'";
  StaadCheck run{kvqtest::RunCommandLine(kvqtest::Python3() + " '" + checker.string() + "' '" + file.string() + "'" + nodes + " 2>&1"), {}};
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string load, direction;
    int number = 0;
    double total = 0;
    if (fields >> load >> number >> direction >> total && load == "LOAD" && direction == "GY") run.verticalTotals[number] = total;
  }
  return run;
}

// The JOINT COORDINATES of a written file, by joint number.
std::map<int, std::array<double, 3>> FileJoints(const std::string& bytes) {
  std::map<int, std::array<double, 3>> joints;
  std::istringstream lines(bytes);
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("JOINT COORDINATES")) {
      inside = true;
      continue;
    }
    if (!inside) continue;
    int number = 0;
    std::array<double, 3> at{};
    char semicolon = 0;
    std::istringstream fields(line);
    if (!(fields >> number >> at[0] >> at[1] >> at[2] >> semicolon)) break;
    joints[number] = at;
  }
  return joints;
}

// The dead loads the file must carry, kN: the joints' vertical loads and the gravity loads of
// beams, columns and walls (braces carry none into the file).
double StaadDeadGravity(const kvq::exporter::ExportModel& model) {
  double total = 0;
  for (const auto& [id, node] : model.nodes)
    for (const auto& load : node.loads)
      if (load.caseCode == 0 && load.loadType != 2) total += load.values[2] / 1000.0;
  const auto add = [&total](const std::vector<kvq::exporter::ExportMemberLoad>& loads) {
    for (const auto& load : loads)
      if (load.caseCode == 0) total += load.distribution == 0 ? exportfixture::GravityForce(load)
                                                               : exportfixture::GravityForce(load) / 1000.0;
  };
  for (const auto* bars : {&model.beams, &model.columns})
    for (const auto& [id, bar] : *bars) add(bar.memberLoads);
  for (const auto& [id, wall] : model.walls) add(wall.memberLoads);
  return total;
}

class StaadExport : public ::testing::Test {
 protected:
  void SetUp() override { kvqhost::SetProjectName(kvq::FromFsPath(fs::current_path() / "demo")); }

  exportfixture::ExportFixture fixture;
  ExportContext context;
};

TEST_F(StaadExport, TheFixturesFileMatchesItsGoldenCopyAndPassesTheChecker) {
  exportfixture::ExtractWithOneGradeAndSection(fixture, context);
  // Clamped to the arc beam's 6000 mm chord, its load is -60 kN like the straight beam's.
  const double expected = StaadDeadGravity(*context.model);
  ASSERT_FALSE(context.model->beamSegments.empty());
  ASSERT_EQ(ExportStaad(context), ExportStatus::kWritten);
  EXPECT_EQ(context.staadModel, nullptr);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"生成STAAD文件成功！");
  const std::string bytes = kvqtest::ReadBytes(kFile);
  const fs::path golden = fs::path(KVQ_FIXTURES_DIR) / "staad" / "demo.std";
  if (std::getenv("KVQ_UPDATE_GOLDEN")) kvqtest::WriteBytes(golden, bytes);
  EXPECT_EQ(bytes, kvqtest::ReadBytes(golden)) << "regenerate with KVQ_UPDATE_GOLDEN=1 (see the top of this file)";
  EXPECT_TRUE(bytes.ends_with("FINISH\r\n"));
  EXPECT_TRUE(kvq::CodePageToWideString(bytes, 936).has_value());

  // The command extracts no segments (the file is made from the bars): the same bytes without them.
  ExportContext withoutSegments;
  exportfixture::ExtractWithOneGradeAndSection(fixture, withoutSegments, {.segments = false});
  ASSERT_TRUE(withoutSegments.model->beamSegments.empty() && withoutSegments.model->columnSegments.empty());
  ASSERT_EQ(ExportStaad(withoutSegments), ExportStatus::kWritten);
  EXPECT_EQ(kvqtest::ReadBytes(kFile), bytes);

  // Every joint of a node stands at the node's (y, z, x) / 1000.
  ExportContext again;
  exportfixture::ExtractWithOneGradeAndSection(fixture, again);
  kvq::staad::StaadModel model;
  kvq::staad::BuildStaadModel(*again.model, model);
  const auto joints = FileJoints(bytes);
  ASSERT_EQ(joints.size(), model.joints.size());
  std::string points;
  for (const auto& [node, joint] : model.jointOfNode) {
    SCOPED_TRACE(node);
    const auto& n = again.model->nodes.at(node);
    const auto& at = joints.at(joint);
    EXPECT_NEAR(at[0], n.y / 1000.0, 0.0005);
    EXPECT_NEAR(at[1], n.z / 1000.0, 0.0005);
    EXPECT_NEAR(at[2], n.x / 1000.0, 0.0005);
    points += std::to_string(n.x) + " " + std::to_string(n.y) + " " + std::to_string(n.z) + "\n";
  }
  kvqtest::WriteBytes("nodes.txt", points);

  const StaadCheck check = RunStaadChecker(kFile, "nodes.txt");
  EXPECT_EQ(check.status, 0) << check.output;
  ASSERT_EQ(check.verticalTotals.count(1), 1u) << check.output;
  EXPECT_NEAR(check.verticalTotals.at(1), expected, 0.01) << check.output;
  // By hand: the wall's 10 to 20 kN/m over 6 m on its top member, +90; the beam's and the arc beam's
  // -10 kN/m over 6 m, -60 each; the loaded node's dead -10 kN.
  EXPECT_NEAR(check.verticalTotals.at(1), 90 - 60 - 60 - 10, 0.01) << check.output;
}

// Each change breaks the fixture's file in one way the checker must catch.
TEST_F(StaadExport, TheCheckerCatchesWhatABrokenFileGetsWrong) {
  const std::string good = kvqtest::ReadBytes(fs::path(KVQ_FIXTURES_DIR) / "staad" / "demo.std");
  struct Case {
    const char *from, *to, *problem;
  } cases[] = {
      {"JOINT COORDINATES\r\n1 ", "JOINT COORDINATES\r\n99 ", "joint 1 is not defined"},
      {"POISSON", "POSSION", "a bad material line"},
      {"FINISH\r\n", "", "does not end with FINISH"},
      {"LOAD 2 LOADTYPE", "LOAD 1 LOADTYPE", "LOAD 1 defined twice"},
      {"ISOTROPIC C30\r\n", "ISOTROPIC C35\r\n", "material C30 is not defined"},
      {"MEMBER INCIDENCES\r\n1 ", "MEMBER INCIDENCES\r\n77 ", "member 1 is not defined"},
      {"UNIT METER KN\r\n", "UNIT METER KN\n", "a line end other than CR LF"},
      {"SUPPORTS\r\n", "SUPPORTS\r\n5 PINNED\r\n", "a bad support"},
  };
  // A point that is no joint.
  kvqtest::WriteBytes("nodes.txt", "0 0 3000\n6000 0 3000\n1234 0 0\n");
  const StaadCheck points = RunStaadChecker(fs::path(KVQ_FIXTURES_DIR) / "staad" / "demo.std", "nodes.txt");
  EXPECT_EQ(points.status, 1) << points.output;
  EXPECT_NE(points.output.find("no joint at the point 1234 0 0"), std::string::npos) << points.output;
  EXPECT_EQ(points.output.find("no joint at the point 0 0 3000"), std::string::npos) << points.output;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const std::size_t at = good.find(c.from);
    ASSERT_NE(at, std::string::npos);
    std::string broken = good;
    broken.replace(at, std::string(c.from).size(), c.to);
    kvqtest::WriteBytes("broken.std", broken);
    const StaadCheck check = RunStaadChecker("broken.std");
    EXPECT_EQ(check.status, 1) << check.output;
    EXPECT_NE(check.output.find(c.problem), std::string::npos) << check.output;
  }
}

// A load along a member's own X axis (from its first joint to its second) counts by that axis' GY
// part: a column's axial load is vertical. On the golden file's dead case (-40 kN by hand, above):
// column 3 runs up from joint 5 to joint 1, so 50 kN along X is 50 up and -4 kN/m over its 3 m is
// 12 down; member 4 from joint 6 to joint 7 rises 3 m over its 6.708 m, so 10 kN along X is 4.472
// up; a load along a column's own Z is horizontal.
TEST_F(StaadExport, TheCheckerCountsTheVerticalPartOfLoadsAlongAMembersAxis) {
  const std::string good = kvqtest::ReadBytes(fs::path(KVQ_FIXTURES_DIR) / "staad" / "demo.std");
  const std::string deadLoads = "LOAD 1 LOADTYPE Dead TITLE DeadLOAD\r\n";
  const std::size_t dead = good.find(deadLoads);
  ASSERT_NE(dead, std::string::npos);
  const std::size_t memberLoads = good.find(" MEMBER LOAD\r\n", dead);
  ASSERT_NE(memberLoads, std::string::npos);
  std::string axial = good;
  axial.insert(memberLoads + std::string(" MEMBER LOAD\r\n").size(),
               "3 CON X 50.000000 1.000000 \r\n3 UNI X -4.000000 0.000000 3.000000 \r\n"
               "3 CON Z 7.000000 1.000000 \r\n4 CON X 10.000000 1.000000 \r\n");
  kvqtest::WriteBytes("axial.std", axial);
  const StaadCheck check = RunStaadChecker("axial.std");
  EXPECT_EQ(check.status, 0) << check.output;
  ASSERT_EQ(check.verticalTotals.count(1), 1u) << check.output;
  EXPECT_NEAR(check.verticalTotals.at(1), -40 + 50 - 12 + 10 * 3 / std::sqrt(45.0), 1e-5) << check.output;
}

TEST_F(StaadExport, AFileThatCannotBeWrittenKeepsNoSuccessAndSaysSo) {
  exportfixture::ExtractWithOneGradeAndSection(fixture, context);
  fs::create_directories(kFile);  // a folder where the file goes
  EXPECT_EQ(ExportStaad(context), ExportStatus::kFailed);
  std::vector<std::wstring> texts;
  for (const auto& box : kvqhost::MessageBoxes()) texts.push_back(box.text);
  EXPECT_EQ(texts, std::vector<std::wstring>{L"打开文件出错,请检查是否文件被占用！"});
  EXPECT_EQ(context.staadModel, nullptr);
  EXPECT_TRUE(fs::is_directory(kFile));
}

TEST_F(StaadExport, SlabLoadsTheFileCannotCarryAreTold) {
  context.model = std::make_unique<kvq::exporter::ExportModel>();
  auto& model = *context.model;
  for (int id = 1; id <= 4; ++id) {
    auto& node = model.nodes[id];
    node.id = id;
    node.x = id == 2 || id == 3 ? 6000.0f : 0.0f;
    node.y = id > 2 ? 6000.0f : 0.0f;
    node.z = 3000;
  }
  auto& slab = model.slabs[1];
  slab.id = 1;
  slab.slabValue = 2;
  slab.nodeIds = {1, 2, 3, 4};
  slab.deadLoad = 5;
  ASSERT_EQ(ExportStaad(context), ExportStatus::kWritten);
  bool told = false;
  for (const std::wstring& line : kvqhost::CommandLineLines())
    told = told || line.find(L"1个板单元上的恒、活荷载未导出") != std::wstring::npos;
  EXPECT_TRUE(told);
}

// The command in the host program on a bundled example: a transfer run, the export model, the file
// beside the project, which the checker passes.
TEST_F(StaadExport, TheHostProgramsCommandOnAnExampleWritesAFileThatPassesTheChecker) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-shear-wall", project.path());
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({project.path().string(), "staad"}, output), 0) << output;
  EXPECT_NE(output.find("[message] 生成STAAD文件成功！"), std::string::npos) << output;
  const fs::path file = project / "STAAD\xE6\x96\x87\xE4\xBB\xB6" / "frame-shear-wall.std";
  ASSERT_TRUE(fs::is_regular_file(file));
  const StaadCheck check = RunStaadChecker(file);
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.verticalTotals.count(1), 1u) << check.output;
}

}  // namespace
