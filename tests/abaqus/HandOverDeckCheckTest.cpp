// The decks of the elasto-plastic hand-over (analysis kind 5), written whole by the export driver
// for the shear-wall example (walls, wall beams and columns, meshed and rigid slabs) after a
// transfer run: the deck checker (tools/check_abaqus.py) passes on the master deck with every part
// file it includes, and on the explicit deck checked against the implicit job it imports.
#include "DeckChecker.h"
#include "SvgCheck.h"
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/RcDesignLibrary.h"
#include "export/abaqus/driver/MailControl.h"
#include "generation/Generation.h"
#include "generation/RunProduct.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;

// The number of files the checker read, from its count line.
int CheckedFiles(const std::string& output) {
  std::smatch counts;
  return std::regex_search(output, counts, std::regex("files (\\d+), nodes")) ? std::stoi(counts[1]) : -1;
}

// The export model as the export model for sibling modules sets it up from its parameter file
// (kind 5, bars as steel, no elastic first step, no named sets or hidden-column trusses; units N,
// mm, t; the initial load factors 1.0 and 0.5), with the rigid-floor mode given. The mode comes
// from the file's "楼板表述" (0 or 1 give 3, 2 gives 1); 2 is the interface dialogs' shell slabs.
kvq::abaqus::DataModel HandOverModel(const fs::path& project, int rigidFloorMode) {
  kvq::abaqus::DataModel model;
  model.m_strProjectFolder = kvq::FromFsPath(project).c_str();
  model.m_nAnalysisKind = 5;
  model.m_bBarRebarAsSteel = 1;
  model.m_bRebarAsSteelWall = 0;
  model.m_bInitStepElastic = 0;
  model.m_nBeamLoadMode = 0;
  model.m_nHiddenColumnRebar = 0;
  model.m_bBasementFixed = 0;
  model.m_dLengthUnit = 1;
  model.m_dForceUnit = 1;
  model.m_dMassUnit = 0.001;
  model.m_fDeadFactor = 1.0f;
  model.m_fLiveFactor = 0.5f;
  model.m_nRigidFloorMode = rigidFloorMode;
  return model;
}

TEST(AbaqusHandOverDecks, TheCheckerPassesOnEveryDeckTheHandOverWritesForTheShearWallExample) {
  for (const int rigidFloorMode : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "rigid-floor mode " << rigidFloorMode);
    kvqtest::TempFolder project(true);
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample("frame-shear-wall", project.path()), error)) << error;
    const std::shared_ptr<const kvq::gen::RunResult> run = GenerateAnalysisModel(kvq::gen::RunOptions::Transfer());
    // The design library's go-ahead for the bars, and the design results' mass summary the
    // material cards read.
    std::ofstream(kvqhost::RcDesignFile(project.path()), std::ios::binary)
        << R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})";
    fs::create_directories(project.path() / "设计结果");
    kvqtest::WriteBytes(project.path() / "设计结果" / "wmass.out", "Total mass\r\n");
    kvq::abaqus::DataModel model = HandOverModel(project.path(), rigidFloorMode);
    kvq::abaqus::MailControl control;
    control.SetModelData(&model);
    control.m_nRunMode = 1;
    control.m_nCpus = 4;
    control.CreateAbaFile(run->Store(), nullptr);
    ASSERT_FALSE(model.m_mapWallShellElem.empty());
    ASSERT_FALSE(model.m_mapSlab.empty());
    // The model goes on to the elasto-plastic library whole: its beams keep their load entries.
    EXPECT_TRUE(std::any_of(model.m_mapBarElem.begin(), model.m_mapBarElem.end(),
                            [](const auto& bar) { return !bar.second.loads.empty(); }));

    // The hand-over writes its decks into the project folder itself.
    const fs::path master = project.path() / "frame-shear-wall.inp";
    const fs::path explicitDeck = project.path() / "frame-shear-wall_xpl.inp";
    int decks = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(project.path()))
      if (file.path().extension() == ".inp" && file.path() != explicitDeck) ++decks;
    const kvqtest::CommandRun check = abaqustest::CheckDeck(master);
    EXPECT_EQ(check.status, 0) << check.output;
    // Every other deck file is one of the master's includes.
    EXPECT_EQ(CheckedFiles(check.output), decks) << check.output;
    // The explicit deck and the boundary file it includes, over the imported model.
    const kvqtest::CommandRun imported = abaqustest::CheckDeck(explicitDeck, master.string());
    EXPECT_EQ(imported.status, 0) << imported.output;
    EXPECT_EQ(CheckedFiles(imported.output), 2) << imported.output;
  }
}

}  // namespace
