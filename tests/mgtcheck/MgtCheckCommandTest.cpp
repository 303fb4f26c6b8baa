// The reviewers' command kvq_mgtcheck: its findings, totals and exit statuses on files and a
// project written here.
#include "CommandRun.h"
#include "Corehost.h"
#include "MgtFixtures.h"
#include "TempFolder.h"

#include "core/Utf8.h"
#include "host/Project.h"
#include "win/CodePage.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/GridLine.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Node.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace kvqtest::mgt {
namespace {

CommandRun RunCommand(const std::string& arguments) {
  return RunCommandLine(std::string(KVQ_MGTCHECK_COMMAND) + " " + arguments + " 2>&1");
}

TEST(MgtCheckCommand, CleanFileExitsZeroWithItsTotals) {
  TempFolder folder;
  WriteBytes(folder / "clean.mgt", MgtBytes(kSixtyFiveUnderDeadMgt));
  const CommandRun run = RunCommand((folder / "clean.mgt").string());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("  DEAD       FX        0.000  FY        0.000  FZ      -65.000 kN"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("0 findings"), std::string::npos) << run.output;
}

TEST(MgtCheckCommand, FindingExitsOneAndNamesFileAndLine) {
  TempFolder folder;
  const std::string text =
      ReplacedOnce(kSixtyFiveUnderDeadMgt, "      2, BEAM, 1, 1, 2, 3, 0", "      2, BEAM, 1, 7, 2, 3, 0");
  WriteBytes(folder / "faulty.mgt", MgtBytes(text));
  const CommandRun run = RunCommand((folder / "faulty.mgt").string());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find((folder / "faulty.mgt").string() + ": line 7: section 7 is not defined"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("1 finding\n"), std::string::npos) << run.output;
}

TEST(MgtCheckCommand, UsageErrorsExitTwo) {
  for (const char* arguments : {"", "a.mgt --project", "a.mgt --projects b", "a.mgt b c d"}) {
    EXPECT_EQ(RunCommand(arguments).status, 2) << arguments;
  }
  TempFolder empty;
  TempFolder folder;
  WriteBytes(folder / "clean.mgt", MgtBytes(kSixtyFiveUnderDeadMgt));
  const CommandRun run = RunCommand((folder / "clean.mgt").string() + " --project " + empty.path().string());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("holds no .pmd archive"), std::string::npos) << run.output;
}

// The file against the store it stands for: the same −65 kN agree; a store with 10 kN more does not.
TEST(MgtCheckCommand, ProjectStoreTotalsAreComparedWithTheFile) {
  for (const float extra : {0.0f, -10.0f}) {
    TempFolder project(true);
    kvqhost::SetProjectName(kvq::Utf8ToWide((project / "frame").string()));
    {
      CPDataSS store;
      for (const int id : {1, 2, 3}) {
        CPJD node;
        node.id = id;
        node.x = 3000.0f * static_cast<float>(id - 1);
        node.z = 3000;
        store.nodes[id] = node;
      }
      CPLoadLn uniform;
      uniform.distribution = kvq::model::kDistributedForce;
      uniform.pointCount = 2;
      uniform.points[0][CPLoadLn::kValue] = -10;
      uniform.points[1][CPLoadLn::kPosition] = -1;
      uniform.points[1][CPLoadLn::kValue] = -10;
      CPLoadLn& stored = store.loads.LineLoadAt(store.loads.AddLoad(1, uniform));
      for (const int id : {1, 2}) {
        CPWG line;
        line.id = id;
        line.nodeI = id;
        line.nodeJ = id + 1;
        store.gridLines[id] = line;
        CPBE beam;
        beam.id = id;
        beam.gridLine = &store.gridLines.at(id);
        store.AddBeam(beam);
        CPBeamEle element;
        element.member = store.beams.Find(id);
        element.id = id;
        element.nodeI = id;
        element.nodeJ = id + 1;
        element.lineLoads.push_back({1, &stored});
        store.AddBeamEle(element);
      }
      CPLoadJD point;
      point.components = {0, 0, -5 + extra, 0, 0, 0};
      store.nodes.at(2).loads.push_back({1, &store.loads.NodalLoadAt(store.loads.AddLoad(1, point))});
      store.floorCount = 1;
      store.Save();
    }
    TempFolder files;
    WriteBytes(files / "frame.mgt", MgtBytes(kSixtyFiveUnderDeadMgt));
    const CommandRun run = RunCommand((files / "frame.mgt").string() + " --project " + project.path().string());
    kvqhost::SetProjectName(L"");
    if (extra == 0.0f) {
      EXPECT_EQ(run.status, 0) << run.output;
    } else {
      EXPECT_EQ(run.status, 1) << run.output;
      EXPECT_NE(run.output.find("load case DEAD: FZ totals -65.000 kN in the file, -75.000 kN in the store"),
                std::string::npos)
          << run.output;
    }
  }
}

// An example as a user exports it, with the unit weights of concrete and steel (801, 803) set
// to 0 so that no self weight is at stake (the archive cannot weigh every member): the .mgt of a
// MIDAS export agrees with the store the generation saved, case by case, with no finding: its
// column's top load, which the archive keeps on the column only, and its stair's sloping flights.
TEST(MgtCheckCommand, TheExamplesFileAgreesWithItsProject) {
  const std::string name = "frame-shear-wall";
  TempFolder project;
  const std::string document = name + ".building.json";
  nlohmann::json model =
      nlohmann::json::parse(ReadBytes(std::filesystem::path(KVQ_SOURCE_DIR) / "examples" / name / document));
  for (const char* unitWeight : {"801", "803"}) model["parameters"][unitWeight] = {{"float", 0.0}};
  WriteBytes(project / document, model.dump(1));
  WriteBytes(project / "answers.txt", "dialog 1028 ok\ndialog 1028 cancel\n");
  std::string output;
  ASSERT_EQ(RunCorehost({"--script", (project / "answers.txt").string(), project.path().string(), "gendata", "midas"},
                        output),
            0)
      << output;
  const CommandRun run =
      RunCommand((project / "GEN文件" / (name + ".mgt")).string() + " --project " + project.path().string());
  EXPECT_EQ(run.status, 0) << run.output;
  // The user case the file has no case for: a point load of 20 kN on a beam of standard floor 2, on
  // two storeys, is told with its force beside the file.
  const std::optional<std::wstring> report =
      kvq::CodePageToWideString(ReadBytes(project / "GEN文件" / "未导出荷载.txt"), 936);
  ASSERT_TRUE(report);
  EXPECT_NE(report->find(L"工况设备荷载，竖向合力40.0 kN"), std::wstring::npos) << kvq::WideToUtf8(*report);
}

}  // namespace
}  // namespace kvqtest::mgt
