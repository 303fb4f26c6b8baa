// The `perform3d` command's body: the export fixture's folder tree as the reviewers' checker
// (tools/check_perform3d.py) reads it, with the dead loads in balance; a rerun that leaves nothing
// of the run before; files that cannot be written; and a bundled example through the command.
//
// The golden listing follows the export model as the extraction builds it; when a change to it
// changes the files on purpose, regenerate it and review the difference:
//   KVQ_UPDATE_GOLDEN=1 <build>/bin/test_export --gtest_filter='Perform3DExport*'
#include "ExportFixture.h"
#include "FixtureExtraction.h"
#include "GravityLoads.h"
#include "Perform3DChecker.h"
#include "TempFolder.h"
#include "building/HostModel.h"
#include "export/common/ExportText.h"
#include "export/perform3d/Perform3D.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kvq::exporter::ExportStatus;

constexpr char kFolder[] = "PERFORM-3D\xE6\x96\x87\xE4\xBB\xB6";  // PERFORM-3D文件
constexpr wchar_t kPerform3DNotWritten[] = L"打开文件出错！";

// Every file of a folder tree, by its path inside it, in path order, with its bytes.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).generic_string()] = kvqtest::ReadBytes(entry.path());
  return files;
}

std::string Listing(const std::map<std::string, std::string>& files) {
  std::string listing;
  for (const auto& [name, bytes] : files) listing += "== " + name + " ==\r\n" + bytes;
  return listing;
}

// The dead gravity loads of the export model's bars and straight walls, in N; a bar lying on the
// top edge of a wall with an opening carries none into the files.
double ExportedDeadGravity(const kvq::exporter::ExportModel& model) {
  std::vector<std::pair<int, int>> openingEdges;
  double total = 0;
  for (const auto& [id, wall] : model.walls) {
    if (wall.arcCentreNode != 0) continue;
    if (wall.hasOpening == 1) openingEdges.emplace_back(wall.cornerNodes[3], wall.cornerNodes[2]);
    for (const auto& load : wall.memberLoads)
      if (load.caseCode == 0) total += (load.distribution == 0 ? 1000 : 1) * exportfixture::GravityForce(load);
  }
  for (const auto* bars : {&model.beams, &model.columns, &model.braces})
    for (const auto& entry : *bars) {
      const auto& bar = entry.second;
      const bool onEdge = std::any_of(openingEdges.begin(), openingEdges.end(), [&bar](const auto& e) {
        return (e.first == bar.nodeI && e.second == bar.nodeJ) || (e.first == bar.nodeJ && e.second == bar.nodeI);
      });
      if (onEdge) continue;
      for (const auto& load : bar.memberLoads)
        if (load.caseCode == 0) total += (load.distribution == 0 ? 1000 : 1) * exportfixture::GravityForce(load);
    }
  return total;
}

class Perform3DExport : public ::testing::Test {
 protected:
  void SetUp() override { kvqhost::SetProjectName(kvq::FromFsPath(fs::current_path() / "demo")); }

  // The context over the export fixture's model, every bar C30 and 300 x 600. The rigid floors'
  // masters are their storeys' mass centres too, each with its floor's four corner nodes grouped.
  void ExtractFixture() {
    exportfixture::ExtractWithOneGradeAndSection(fixture, context);
    for (int storey : {1, 2}) {
      const int base = storey * exportfixture::kFloorIds;
      context.model->nodes.at(base + 9).forcedMaster = -2;
      for (int n : {1, 2, 3, 4}) context.model->nodes.at(base + n).forcedMaster = base + 9;
    }
  }

  exportfixture::ExportFixture fixture;
  ExportContext context;
};

TEST_F(Perform3DExport, TheFixturesFolderPassesTheCheckerWithItsDeadLoadsInBalance) {
  ExtractFixture();
  ASSERT_EQ(ExportPerform3D(context), ExportStatus::kWritten);
  EXPECT_EQ(context.perform3dModel, nullptr);
  EXPECT_TRUE(kvqhost::MessageBoxes().empty());
  const std::map<std::string, std::string> files = FolderFiles(kFolder);
  const std::string listing = Listing(files);
  const fs::path golden = fs::path(KVQ_FIXTURES_DIR) / "perform3d" / "demo.txt";
  if (std::getenv("KVQ_UPDATE_GOLDEN")) kvqtest::WriteBytes(golden, listing);
  EXPECT_EQ(listing, kvqtest::ReadBytes(golden)) << "regenerate with KVQ_UPDATE_GOLDEN=1 (see the top of this file)";
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    EXPECT_TRUE(kvq::CodePageToWideString(bytes, 936).has_value());
  }

  const exportfixture::Perform3DCheck check = exportfixture::RunPerform3DChecker(kFolder);
  EXPECT_EQ(check.status, 0) << check.output;
  ASSERT_EQ(check.sums.count("JdDeadLoad"), 1u) << check.output;
  const std::vector<double>& dead = check.sums.at("JdDeadLoad");
  ASSERT_EQ(dead.size(), 6u);
  EXPECT_NEAR(dead[2], ExportedDeadGravity(*context.model), 2.0) << check.output;
  EXPECT_NEAR(dead[0], 0, 2.0);
  EXPECT_NEAR(dead[1], 0, 2.0);
  // By hand: the wall's 15 kN/m (upwards as the fixture has it) over 6000 mm, +90000 N; the beam's
  // -10 kN/m over 6000 mm and the arc beam's over its 6000 mm of load, -60000 N each. Live: the
  // wall's 30 kN at its middle and the brace's -6 kN.
  EXPECT_NEAR(dead[2], 90000 - 60000 - 60000, 2.0);
  ASSERT_EQ(check.sums.count("JdLiveLoad"), 1u) << check.output;
  EXPECT_NEAR(check.sums.at("JdLiveLoad")[2], 30000 - 6000, 2.0);
  // The floor-1 master's rotational value: the loaded corner's mass 2.5 times its 4243.3 mm (the
  // master's 3000.7 lies at 3001).
  ASSERT_EQ(check.sums.count("JdMass"), 1u) << check.output;
  EXPECT_EQ(check.sums.at("JdMass")[3], 10608);
}

TEST_F(Perform3DExport, ARerunLeavesNothingOfTheRunBeforeAndWritesTheSameBytes) {
  ExtractFixture();
  ASSERT_EQ(ExportPerform3D(context), ExportStatus::kWritten);
  const std::map<std::string, std::string> first = FolderFiles(kFolder);
  kvqtest::WriteBytes(fs::path(kFolder) / "Element" / "BEAM-OLD.txt", "from an earlier run");
  fs::create_directories(fs::path(kFolder) / "notes");
  kvqtest::WriteBytes(fs::path(kFolder) / "notes" / "mine.txt", "kept nowhere");
  ASSERT_NE(FolderFiles(kFolder), first);
  ASSERT_EQ(ExportPerform3D(context), ExportStatus::kWritten);
  EXPECT_EQ(FolderFiles(kFolder), first);
  EXPECT_FALSE(fs::exists(fs::path(kFolder) / "notes"));
}

TEST_F(Perform3DExport, AModelWithoutElementsWritesAnEmptyNodeAndMassFileOnly) {
  context.model = std::make_unique<kvq::exporter::ExportModel>();
  ASSERT_EQ(ExportPerform3D(context), ExportStatus::kWritten);
  const std::map<std::string, std::string> want{
      {"Masses/JdMass.txt", "PF3D.200 - JdMass\r\n"},
      {"Nodes Only/Node.txt", "PF3D.200 - Node\r\n"},
      {"\xE6\x9C\xAA\xE5\xAF\xBC\xE5\x87\xBA\xE8\x8D\xB7\xE8\xBD\xBD.txt",  // 未导出荷载.txt: nothing left out
       kvq::exporter::EncodeExportText(L"PERFORM-3D文件含模型的全部竖向荷载，无未导出的荷载。\n")}};
  EXPECT_EQ(FolderFiles(kFolder), want);
}

TEST_F(Perform3DExport, AFolderThatCannotBeMadeFailsTheRunWithTheMessage) {
  ExtractFixture();
  kvqtest::WriteBytes(kFolder, "a file where the folder goes");
  EXPECT_EQ(ExportPerform3D(context), ExportStatus::kFailed);
  std::vector<std::wstring> texts;
  for (const auto& box : kvqhost::MessageBoxes()) texts.push_back(box.text);
  EXPECT_EQ(texts, std::vector<std::wstring>{kPerform3DNotWritten});
  EXPECT_EQ(context.perform3dModel, nullptr);
  EXPECT_EQ(kvqtest::ReadBytes(kFolder), "a file where the folder goes");
}

// The command on a bundled example: a transfer run, the export model, the folder beside the
// project, which the checker passes.
TEST_F(Perform3DExport, TheExampleWithAShearWallPassesTheChecker) {
  kvqtest::TempFolder project(true);
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample("frame-shear-wall", project.path()), error)) << error;
  ASSERT_EQ(kvq::exporter::RunExportCommand(L"perform3d"), ExportStatus::kWritten);
  const fs::path folder = project / kFolder;
  ASSERT_TRUE(fs::is_regular_file(folder / "Nodes Only" / "Node.txt"));
  const exportfixture::Perform3DCheck check = exportfixture::RunPerform3DChecker(folder);
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_EQ(check.sums.count("JdDeadLoad"), 1u) << check.output;
}

}  // namespace
