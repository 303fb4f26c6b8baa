// The reviewers' command kvq_e2kcheck: its findings, totals and exit statuses on files and a project
// written here.
#include "CommandRun.h"
#include "E2kFixtures.h"
#include "TempFolder.h"

#include "core/Utf8.h"
#include "host/Project.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Node.h"

#include <gtest/gtest.h>

#include <string>

namespace kvqtest::e2k {
namespace {

// Runs the kvq_e2kcheck command as a child process on files written to temporary folders, and
// checks its exit status and printed text. The statuses pinned here are 0 for agreement, 1 for
// findings or differing totals, and 2 for a call that cannot be carried out. Error output is
// merged into the captured text, so a failed check can print what the command said.
CommandRun RunCommand(const std::string& arguments) {
  return RunCommandLine(std::string(KVQ_E2KCHECK_COMMAND) + " " + arguments + " 2>&1");
}

TEST(E2kCheckCommand, CleanFileExitsZeroWithItsTotals) {
  TempFolder folder;
  WriteBytes(folder / "clean.e2k", MgtBytes(kClean2013));
  const CommandRun run = RunCommand((folder / "clean.e2k").string());
  EXPECT_EQ(run.status, 0) << run.output;
  // The sum is -30000 N on the beam, -72000 N on the floor and -12500 N at point 3. The blanks
  // belong to the match, so a change of column widths fails here too.
  EXPECT_NE(run.output.find("  DEAD       FX        0.000  FY        0.000  FZ  -114500.000 N"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("0 findings"), std::string::npos) << run.output;
}

TEST(E2kCheckCommand, FindingExitsOneAndNamesFileAndLine) {
  TempFolder folder;
  const std::string text = ReplacedOnce(kClean92, "SPANDREL \"WB1\"", "SPANDREL \"\"");
  WriteBytes(folder / "faulty.e2k", MgtBytes(text));
  const CommandRun run = RunCommand((folder / "faulty.e2k").string());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find((folder / "faulty.e2k").string() + ": line " +
                            std::to_string(LineHolding(text, "SPANDREL \"\"")) + ": area \"W2\" has an empty spandrel label"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("1 finding\n"), std::string::npos) << run.output;
}

TEST(E2kCheckCommand, UsageErrorsExitTwo) {
  for (const char* arguments : {"", "a.e2k --project", "a.e2k --projects b", "a.e2k b c d"}) {
    EXPECT_EQ(RunCommand(arguments).status, 2) << arguments;
  }
  TempFolder empty;
  TempFolder folder;
  WriteBytes(folder / "clean.e2k", MgtBytes(kClean92));
  const CommandRun run = RunCommand((folder / "clean.e2k").string() + " --project " + empty.path().string());
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("holds no .pmd archive"), std::string::npos) << run.output;
}

// The 9.2 frame with only its point load of -12500 N against a store with -12.5 kN on a node of floor 1 and
// -100 kN on a base node (which the exporter leaves out): they agree; with -2.5 kN more on the
// floor-1 node they do not.
TEST(E2kCheckCommand, ProjectStoreTotalsAreComparedInNewtons) {
  // Each pass cuts from the start of the match through its line end, which takes out one load
  // line. What stays in DEAD is the point load of -12500 N.
  std::string text(kClean92);
  for (const char* load : {"LINELOAD  \"B1\"  \"STORY1\"  TYPE \"UNIFF\"", "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"TRAPF\"",
                           "LINELOAD  \"B1\"  \"STORY1\"  TYPE \"POINTF\"", "AREALOAD  \"F1\"", "AREALOAD  \"W1\""}) {
    const std::size_t at = text.find(load);
    ASSERT_NE(at, std::string::npos) << load;
    text.erase(at, text.find('\n', at) + 1 - at);
  }
  for (const float extra : {0.0f, -2.5f}) {
    TempFolder project(true);
    kvqhost::SetProjectName(kvq::Utf8ToWide((project / "frame").string()));
    {
      // The inner block ends the store's life before the command opens the same project folder.
      CPDataSS store;
      // Integer division gives the floor: 1 / 1000000 is 0, the base, and 1000001 / 1000000 is 1,
      // at z = 3000.
      for (const int id : {1, 1000001}) {
        CPJD node;
        node.id = id;
        node.floor = id / 1000000;
        node.z = 3000.0f * static_cast<float>(node.floor);
        store.nodes[id] = node;
        CPLoadJD point;
        // Were the base node counted, the first pass would total -112.5 kN and fail. The second
        // gives -12.5 - 2.5 = -15 kN, reported as -15000 N.
        point.components = {0, 0, id == 1 ? -100.0f : -12.5f + extra, 0, 0, 0};
        store.nodes.at(id).loads.push_back({1, &store.loads.NodalLoadAt(store.loads.AddLoad(1, point))});
      }
      store.floorCount = 1;
      store.Save();
    }
    TempFolder files;
    WriteBytes(files / "frame.e2k", MgtBytes(text));
    const CommandRun run = RunCommand((files / "frame.e2k").string() + " --project " + project.path().string());
    // The project name outlives the store, so it is cleared before the temporary folder goes away.
    kvqhost::SetProjectName(L"");
    if (extra == 0.0f) {
      EXPECT_EQ(run.status, 0) << run.output;
    } else {
      EXPECT_EQ(run.status, 1) << run.output;
      EXPECT_NE(run.output.find("load case DEAD: FZ totals -12500.000 N in the file, -15000.000 N in the store"),
                std::string::npos)
          << run.output;
    }
  }
}

}  // namespace
}  // namespace kvqtest::e2k
