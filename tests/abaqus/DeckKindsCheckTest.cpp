// The decks of the time-history analyses and of the construction sequence, written whole by the
// export driver for the frame-wall-slab fixture: the deck checker (tools/check_abaqus.py) passes on
// each, the explicit deck checked against the implicit job it imports; and CalculiX runs the linear
// direct-integration step on the written amplitude file.
#include "AbaqusJobFixture.h"
#include "CalculixRun.h"
#include "CommandRun.h"
#include "DeckChecker.h"
#include "FrameWallSlabModel.h"
#include "SvgCheck.h"
#include "building/Parameters.h"
#include "export/abaqus/deck/Accelerograms.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

namespace fs = std::filesystem;
using abaqustest::CheckDeck;

constexpr int kLinear = 0;
constexpr int kImplicitThenExplicit = 3;

class AbaqusDeckKinds : public abaqustest::AbaqusJobTest {
 protected:
  // Writes the fixture's deck of the analysis kind, shaken along X by a 10-sample record of 0.02 s
  // (peak 35 cm/s²), and answers its job folder.
  fs::path WriteDeck(int kind, bool constructionSequence, const std::string& kindFolder) {
    kvqSetPvel(308, 3);      // modes
    kvqSetPvel(801, 25.0f);  // concrete unit weight, kN/m³
    const CString project = model.m_strProjectFolder;
    model = kvqtest::FrameWallSlabModel(0);
    model.m_strProjectFolder = project;
    model.m_nAnalysisKind = kind;
    kvqtest::AddSlabPlateMaterial(model);
    model.m_nDynamicSolver = 1;  // direct integration
    if (constructionSequence) {
      model.m_bConstructSeq = 1;
      model.m_mapConstructStage = {{1, 1}, {2, 1}};
      // The columns and the wall go up first, the beams and the slab second.
      for (auto& [number, bar] : model.m_mapBarElem) bar.stage = bar.section == L"KZ" ? 1 : 2;
      for (auto& [id, shell] : model.m_mapWallShellElem) shell.stage = 1;
      for (auto& [id, slab] : model.m_mapSlab) slab.stage = 2;
    }
    const fs::path folder = JobFolder(kindFolder);
    fs::create_directories(folder);
    kvqtest::WriteBytes(root / "wave.txt", "$ ten samples\r\nD 0.02\r\n0.1\r\n-0.2\r\n0.35\r\n-0.3\r\n0.2\r\n-0.1\r\n"
                                           "0.05\r\n-0.02\r\n0.01\r\n0\r\n");
    kvq::abaqus::AccelerogramRequest request;
    request.outputFolder = CString((kvq::FromFsPath(folder) + L"/").c_str());
    request.waves[0] = {1.0, CString(kvq::FromFsPath(root / "wave.txt").c_str())};
    request.peakAccel = 35;
    EXPECT_TRUE(WriteAccelerogramInp(request, model));
    driver.m_nRunMode = 1;
    EXPECT_TRUE(driver.WriteInfoToAbaqus(0));
    return folder;
  }
};

TEST_F(AbaqusDeckKinds, TheCheckerPassesOnTheTimeHistoryExplicitAndConstructionDecks) {
  {
    SCOPED_TRACE("linear time history");
    const fs::path folder = WriteDeck(kLinear, false, "Linear Elastic");
    const std::string loads = kvqtest::ReadBytes(folder / "demo_Loads+OutPut.inp");
    EXPECT_NE(loads.find("*AMPLITUDE,NAME=AccelerationX,INPUT=AccelerationX.inp"), std::string::npos) << loads;
    const kvqtest::CommandRun check = CheckDeck(folder / "demo.inp");
    EXPECT_EQ(check.status, 0) << check.output;
  }
  {
    SCOPED_TRACE("construction sequence");
    const fs::path folder = WriteDeck(kLinear, true, "Linear Elastic");
    const kvqtest::CommandRun check = CheckDeck(folder / "demo.inp");
    EXPECT_EQ(check.status, 0) << check.output;
  }
  {
    SCOPED_TRACE("implicit then explicit");
    const fs::path folder = WriteDeck(kImplicitThenExplicit, false, "Explicit Elastoplasticity");
    const kvqtest::CommandRun implicit = CheckDeck(folder / "demo.inp");
    EXPECT_EQ(implicit.status, 0) << implicit.output;
    const kvqtest::CommandRun alone = CheckDeck(folder / "demo_xpl.inp");
    EXPECT_EQ(alone.status, 1);
    EXPECT_NE(alone.output.find("*IMPORT without the old job's deck"), std::string::npos) << alone.output;
    const kvqtest::CommandRun explicitDeck = CheckDeck(folder / "demo_xpl.inp", (folder / "demo.inp").string());
    EXPECT_EQ(explicitDeck.status, 0) << explicitDeck.output;
  }
}

// CalculiX takes the model and the direct-integration step alone: no other step, no couplings, and
// the amplitude as a named table that includes the writer's amplitude file. It sizes its arrays by
// the largest element number, so the wall's shells 1000001–1000004 are numbered 201–204 in the
// copy (their set names with them). It takes the base motion as a displacement (it knows no
// TYPE=ACCELERATION), so the run shows that it reads the record and the step, not the response.
TEST_F(AbaqusDeckKinds, CalculixRunsTheLinearDirectIntegrationStepOnTheWrittenRecord) {
  ASSERT_TRUE(kvqtest::ToolInstalled("ccx"))
      << "CalculiX is needed: apt-get install calculix-ccx (scripts/install-deps.sh installs it)";
  const fs::path folder = WriteDeck(kLinear, false, "Linear Elastic");
  const fs::path copy = root / "ccx";
  fs::copy(folder, copy);
  kvqtest::RewriteForCalculix(copy, "demo");
  const fs::path loads = copy / "demo_Loads+OutPut.inp";
  std::string steps = kvqtest::ReadBytes(loads);
  const std::size_t amplitude = steps.find("*AMPLITUDE,NAME=AccelerationX");
  ASSERT_NE(amplitude, std::string::npos) << steps;
  const std::size_t firstStep = steps.find("*STEP");
  // Everything between the model's cards and the amplitude goes: the frequency, static and live
  // steps.
  steps.erase(firstStep, amplitude - firstStep);
  kvqtest::WriteBytes(loads, steps);
  kvqtest::RewriteDeckFile(loads, std::regex("\\*AMPLITUDE,NAME=(\\w+),INPUT=(\\S+)\r\n"),
                           "*AMPLITUDE,NAME=$1\r\n*INCLUDE,INPUT=$2\r\n");
  kvqtest::RewriteDeckFile(copy / "demo_Boundary+Constraint.inp", std::regex("\\*Coupling[^*]*\\*Kinematic\r\n[^*]*"),
                           "");
  for (const fs::directory_entry& file : fs::directory_iterator(copy))
    kvqtest::RewriteDeckFile(file.path(), std::regex("\\b100000([1-4])\\b"), "20$1");
  const kvqtest::CommandRun solved = kvqtest::RunCalculix(copy, "demo");
  EXPECT_NE(solved.output.find("Job finished"), std::string::npos) << solved.output;
  EXPECT_EQ(solved.output.find("*ERROR"), std::string::npos) << solved.output;
  // Ten increments of 0.02 s, one per sample.
  const std::string increments = kvqtest::ReadBytes(copy / "demo.sta");
  EXPECT_NE(increments.find("     1         10     1"), std::string::npos) << increments;
  EXPECT_NE(increments.find("0.200000E+00  0.200000E+00  0.200000E-01"), std::string::npos) << increments;
  const std::string written = kvqtest::ReadBytes(loads);
  EXPECT_EQ(written.find("*FREQUENCY"), std::string::npos) << written;
  EXPECT_EQ(written.find("*Coupling"), std::string::npos);
}

}  // namespace
