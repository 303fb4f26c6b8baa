// The abaqus, autoabaqus and elastoplasticity commands in the host program on the bundled examples:
// the linear deck that a script chooses passes the deck checker and CalculiX solves the frame's
// with base reactions that balance the written loads; without a default wave the automatic
// command reports an error, and the elasto-plastic dialog writes its parameter file.
#include "AbaqusDeckCheck.h"
#include "CalculixRun.h"
#include "CommandRun.h"
#include "Corehost.h"
#include "DeckChecker.h"
#include "FeaDatTotals.h"
#include "SvgCheck.h"
#include "building/RcDesignLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The design library's go-ahead for the bars and the design results' mass summary, which the
// material cards read.
void PrepareDesignResults(const fs::path& project) {
  std::ofstream(kvqhost::RcDesignFile(project), std::ios::binary)
      << R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})";
  fs::create_directories(project / "设计结果");
  kvqtest::WriteBytes(project / "设计结果" / "wmass.out", "Total mass\r\n");
}

// The total of the forces at nodes other than those left out.
std::array<double, 3> Total(const std::vector<kvqtest::NodeForce>& forces, const std::vector<int>& leftOut = {}) {
  std::array<double, 3> total{};
  for (const kvqtest::NodeForce& f : forces)
    if (std::find(leftOut.begin(), leftOut.end(), f.node) == leftOut.end())
      for (std::size_t i = 0; i < 3; ++i) total[i] += f.force[i];
  return total;
}

TEST(AbaqusCommandRun, TheLinearDeckOfEachExamplePassesTheCheckerAndCalculixBalancesItsLoads) {
  ASSERT_TRUE(kvqtest::ToolInstalled("ccx"))
      << "CalculiX is needed: apt-get install calculix-ccx (scripts/install-deps.sh installs it)";
  for (const std::string example : {"frame-2storey", "frame-shear-wall"}) {
    SCOPED_TRACE(example);
    kvqtest::TempFolder project;
    kvqtest::CopyExample(example, project.path());
    PrepareDesignResults(project.path());
    const fs::path script = project / "answers.txt";
    // Three modes; linear elastic, end hinges ignored (CalculiX takes no connectors), then close
    // the window.
    kvqtest::WriteBytes(script,
                        "dialog 30001 text:308=3 ok\ndialog 1027 check:1033=1 check:1031=1 ok\ndialog 1027 cancel\n");
    std::string output;
    ASSERT_EQ(
        kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "paradlg", "abaqus"}, output), 0)
        << output;
    EXPECT_NE(output.find("[message] 生成ABAQUS数据完毕!"), std::string::npos) << output;
    const fs::path folder = project / "AbaqusInpFiles" / "Linear Elastic";
    const fs::path master = folder / (example + ".inp");
    const kvqtest::CommandRun check = abaqustest::CheckDeck(master);
    EXPECT_EQ(check.status, 0) << check.output;
    const kvqtest::AbaqusDeck deck = kvqtest::CheckAbaqusDeck(master);
    EXPECT_TRUE(deck.findings.empty()) << deck.findings.front();

    // CalculiX reads the frame; the shear-wall example is outside what it reads (an I section, a
    // node link as a connector).
    if (example != "frame-2storey") continue;
    const fs::path ccx = project / "ccx";
    fs::copy(folder, ccx);
    kvqtest::RewriteForCalculix(ccx, example);
    const kvqtest::CommandRun solved = kvqtest::RunCalculix(ccx, example);
    EXPECT_NE(solved.output.find("Job finished"), std::string::npos) << solved.output;
    EXPECT_EQ(solved.output.find("*ERROR"), std::string::npos) << solved.output;
    // CalculiX's reactions leave out the loads put on the supports themselves.
    const auto loads = Total(kvqtest::WrittenNodeLoads(kvqtest::ReadBytes(ccx / (example + "_Loads+OutPut.inp"))),
                             deck.nodeSets.at("BASENODESET"));
    const auto reactions = Total(kvqtest::BaseReactions(kvqtest::ReadBytes(ccx / (example + ".dat"))));
    EXPECT_LT(loads[2], 0);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(reactions[i] + loads[i], 0, 1e-5 * std::fabs(loads[2])) << i;
  }
}

// CalculiX solves the linear deck as the window writes it with its defaults (end hinges kept): on
// the shear-wall example its grounded link, its rigid node ties, its I section and its shells
// numbered from 1,000,001 included; the copy's rewrite changes card names and element types, not
// the model (RewriteModelCardsForCalculix). Each case alone (its nodal loads only): the base
// reactions equal its vertical loads within 0.5 %, and those loads equal the case's total in the
// same run's fea.dat. The shear-wall example's deck is still short of fea.dat by a load no exporter
// carries yet (the engineer's check lists it as a known gap for every program), so there the
// comparison with fea.dat is the engineer's check's.
TEST(AbaqusCommandRun, CalculixBalancesEachCaseOfTheDefaultLinearDeck) {
  ASSERT_TRUE(kvqtest::ToolInstalled("ccx"))
      << "CalculiX is needed: apt-get install calculix-ccx (scripts/install-deps.sh installs it)";
  struct Case {
    std::string name;
    const char* folder;  // under the repository
    bool modelCardsToRewrite;
    bool equalsFeaDat;
  };
  const Case cases[] = {
      {"frame-shear-wall", "examples/frame-shear-wall", true, false},
      {"stair-frame", "tests/fixtures/export/stair-frame", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kvqtest::TempFolder project;
    fs::copy_file(fs::path(KVQ_SOURCE_DIR) / c.folder / (c.name + ".building.json"),
                  project / (c.name + ".building.json"));
    PrepareDesignResults(project.path());
    const fs::path script = project / "answers.txt";
    kvqtest::WriteBytes(script, "dialog 30001 text:308=3 ok\ndialog 1027 check:1033=1 ok\ndialog 1027 cancel\n");
    std::string output;
    ASSERT_EQ(kvqtest::RunCorehost(
                  {"--script", script.string(), project.path().string(), "gendata", "paradlg", "abaqus"}, output),
              0)
        << output;
    const kvqtest::FeaDatTotals fea = kvqtest::ReadFeaDatTotals(kvqtest::ReadBytes(project / "fea.dat"));
    const fs::path folder = project / "AbaqusInpFiles" / "Linear Elastic";
    if (c.modelCardsToRewrite) {
      // What the profile without connectors and I sections left out is in this deck.
      const std::string elements = kvqtest::ReadBytes(folder / (c.name + "_Elements.inp"));
      EXPECT_NE(elements.find("type=CONN3D2"), std::string::npos);
      EXPECT_NE(kvqtest::ReadBytes(folder / (c.name + "_Sections.inp")).find("SECTION=I\r\n"), std::string::npos);
      EXPECT_TRUE(std::regex_search(elements, std::regex("\r\n[1-9][0-9]{6},")));
    }
    const kvqtest::AbaqusDeck deck = kvqtest::CheckAbaqusDeck(folder / (c.name + ".inp"));
    for (const auto& [loadCase, feaCase] : {std::pair{"DL", 1}, std::pair{"LL", 2}}) {
      SCOPED_TRACE(loadCase);
      const fs::path ccx = project / (std::string("ccx-") + loadCase);
      fs::copy(folder, ccx);
      kvqtest::RewriteForCalculix(ccx, c.name);
      kvqtest::RewriteModelCardsForCalculix(ccx, c.name);
      kvqtest::KeepOneLoadCase(ccx / (c.name + "_Loads+OutPut.inp"), loadCase);
      const kvqtest::CommandRun solved = kvqtest::RunCalculix(ccx, c.name);
      ASSERT_NE(solved.output.find("Job finished"), std::string::npos) << solved.output;
      EXPECT_EQ(solved.output.find("*ERROR"), std::string::npos) << solved.output;
      const std::string written = kvqtest::ReadBytes(ccx / (c.name + "_Loads+OutPut.inp"));
      const auto loads = Total(kvqtest::WrittenNodeLoads(written), deck.nodeSets.at("BASENODESET"));
      const auto reactions = Total(kvqtest::BaseReactions(kvqtest::ReadBytes(ccx / (c.name + ".dat"))));
      EXPECT_LT(loads[2], 0);
      EXPECT_NEAR(reactions[2] + loads[2], 0, 0.005 * std::fabs(loads[2]));
      if (!c.equalsFeaDat) continue;
      // The deck's loads of the case (all nodes, N, before the case's factor) against fea.dat's (kN).
      double factor = 0;
      const std::size_t marker = written.rfind("**", written.find(std::string(" x ") + loadCase + "**"));
      std::sscanf(written.c_str() + marker, "**%lf", &factor);
      ASSERT_GT(factor, 0);
      ASSERT_TRUE(fea.vertical.count(feaCase));
      EXPECT_NEAR(Total(kvqtest::WrittenNodeLoads(written))[2] / factor / 1000.0, fea.vertical.at(feaCase),
                  0.005 * std::fabs(fea.vertical.at(feaCase)));
    }
  }
}

// The bytes of every file below a folder, by path.
std::map<fs::path, std::string> FolderBytes(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path()] = kvqtest::ReadBytes(entry.path());
  return files;
}

// An input the export cannot do without stops it before it writes anything: the command says
// which input, the check report holds it as an error (status 1), no "done" is shown, and the export made before stays whole,
// byte for byte (no part file emptied, no log replaced).
TEST(AbaqusCommandRun, AMissingInputStopsTheExportWithAnErrorAndLeavesThePreviousExportWhole) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  PrepareDesignResults(project.path());
  const fs::path script = project / "answers.txt";
  kvqtest::WriteBytes(script,
                      "dialog 30001 text:308=3 ok\ndialog 1027 check:1033=1 check:1031=1 ok\ndialog 1027 cancel\n");
  std::string output;
  ASSERT_EQ(
      kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "paradlg", "abaqus"}, output), 0)
      << output;
  const fs::path exports = project / "AbaqusInpFiles";
  const std::map<fs::path, std::string> before = FolderBytes(exports);
  ASSERT_FALSE(before.empty());

  struct Case {
    const char* what;
    const char* designFile;  // the design library's answers
    bool massSummary;        // 设计结果/wmass.out present
    const char* error;
  };
  const Case cases[] = {
      {"no design data of the bars", R"({"format": "kvq-rcdesign", "version": 1, "beamData": 0})", true,
       "ABAQUS数据：设计库未给出梁、柱、支撑的设计数据"},
      {"no mass summary", R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})", false,
       "wmass.out（ABAQUS 6.12以前的版本需要其中的结构总质量），转换中止，未写出文件"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(kvqhost::RcDesignFile(project.path()), std::ios::binary) << c.designFile;
    const fs::path summary = project / "设计结果" / "wmass.out";
    if (c.massSummary)
      kvqtest::WriteBytes(summary, "Total mass\r\n");
    else
      fs::remove(summary);
    EXPECT_EQ(
        kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "paradlg", "abaqus"}, output), 1)
        << output;
    EXPECT_NE(output.find(c.error), std::string::npos) << output;
    EXPECT_EQ(output.find("生成ABAQUS数据完毕"), std::string::npos) << output;
    EXPECT_TRUE(FolderBytes(exports) == before) << output;
  }
}

// The project folder's own name is taken as it is: a backslash in it separates nothing, and a line
// break in it stays in the master deck's comment line, where it cannot start an *INCLUDE of its own.
TEST(AbaqusCommandRun, AProjectFolderWithABackslashAndALineBreakInItsNameGetsItsDeckInside) {
  kvqtest::TempFolder sandbox;
  const fs::path project = sandbox / "a\\b\n*INCLUDE, INPUT=evil.inp";
  fs::create_directories(project);
  kvqtest::CopyExample("frame-2storey", project);
  PrepareDesignResults(project);
  const fs::path script = sandbox / "answers.txt";
  kvqtest::WriteBytes(script,
                      "dialog 30001 text:308=3 ok\ndialog 1027 check:1033=1 check:1031=1 ok\ndialog 1027 cancel\n");
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({"--script", script.string(), project.string(), "paradlg", "abaqus"}, output), 0)
      << output;
  const fs::path master = project / "AbaqusInpFiles" / "Linear Elastic" / "frame-2storey.inp";
  ASSERT_TRUE(fs::is_regular_file(master)) << output;
  EXPECT_FALSE(fs::exists(sandbox / "a"));
  std::istringstream lines(kvqtest::ReadBytes(master));
  for (std::string line; std::getline(lines, line);) {
    if (line.find("evil.inp") != std::string::npos) {
      EXPECT_EQ(line.rfind("**File ", 0), 0u) << line;
    }
  }
  const kvqtest::AbaqusDeck deck = kvqtest::CheckAbaqusDeck(master);
  EXPECT_TRUE(deck.findings.empty()) << deck.findings.front();
}

TEST(AbaqusCommandRun, WithoutADefaultWaveTheAutomaticCommandReportsAnErrorAndTheElastoPlasticDialogWritesItsFile) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  PrepareDesignResults(project.path());
  std::string output;
  // No installation, so no default wave: no deck, an error in the check report (status 1).
  EXPECT_EQ(kvqtest::RunCorehost({"--print-check-report", project.path().string(), "autoabaqus"}, output), 1) << output;
  EXPECT_NE(output.find("[ERRO] ABAQUS自动转换：没有可用的地震波"), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(project / "AbaqusInpFiles" / "Explicit Elastoplasticity" / "frame-2storey_xpl.inp"));

  const fs::path script = project / "answers.txt";
  kvqtest::WriteBytes(script, "dialog 1045 ok\nmessagebox ok\nmessagebox yes\n");
  EXPECT_EQ(kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "elastoplasticity"}, output),
            0)
      << output;
  // The elasto-plastic dialog's defaults: own wall element, shell slabs, B31, explicit (5).
  const std::string para = kvqtest::ReadBytes(project / "frame-2storey.para");
  EXPECT_EQ(para.substr(0, 12), "1\r\n2\r\n1\r\n5\r\n") << para;
}

}  // namespace
