// The ABAQUS and elasto-plastic interface dialogs: what a conversion copies from the controls into
// the export model, damping from two modes, the bar-subdivision check and the regeneration it
// asks for, the three questions of a conversion, the automatic run, the parameter file of the
// elasto-plastic dialog, and the floor and slab-ratio dialogs.
#include "AbaqusJobFixture.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "export/abaqus/Abaqus.h"
#include "export/common/Export.h"
#include "export/abaqus/dialogs/SlabSteelDialog.h"
#include "generation/Generation.h"
#include "building/Parameters.h"
#include "generation/RunProduct.h"
#include "model/DataStore.h"
#include "win/Shell.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace abaqustest;
using kvq::abaqus::DataModel;
using kvq::abaqus::RayleighDamping;


class AbaqusInterfaceDialog : public AbaqusJobTest {
 protected:
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
  // The dialog's transfer runs record the request in effect and give an empty analysis model.
  template <class Dialog>
  Dialog& Recorded(Dialog& dialog) {
    dialog.m_runTransfer = [this] {
      const kvq::gen::BarSubdivisionRequest& r = kvq::gen::PublishedBarSubdivisionRequest();
      transferRuns.push_back({r.wallMesherSwitch, r.beamCode, r.columnCode, r.braceCode});
      return std::make_shared<const kvq::gen::RunResult>(std::make_shared<CPDataSS>(), kvq::gen::RunOptions::Transfer(),
                                                         std::make_shared<const kvq::gen::RunHandoff>());
    };
    return dialog;
  }
  std::vector<std::array<int, 4>> transferRuns;
  static void Answer(const std::wstring& script) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(script, error)) << kvq::WideToUtf8(error);
  }
  // The installation's default wave, and seismic intensity 30203 (peak 310).
  void InstallDefaultWave() {
    const fs::path waves = root / "KVQSoft" / "WaveData" / "UserWaves";
    fs::create_directories(waves);
    kvqtest::WriteBytes(waves / "ELC-3 Elcentro 波 NS，III类场地,Tg(0.64).txt",
                        "PW 1\r\nD 0.02\r\n0.0\r\n0.1\r\n-0.2\r\n0.0\r\n");
    std::string program = (root / "KVQSoft" / "corehost.exe").string();
    std::replace(program.begin(), program.end(), '/', '\\');
    kvqtest::WriteBytes(root / "registry.ini", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\KVQSoft]\r\n@=" + program + "\r\n");
    kvq::SetRegistryFile(root / "registry.ini");
    kvqSetPvel(302, 30203);
  }
  void InstallFloors(int count) {
    kvqhost::BuildingModel building;
    building.projectName = L"demo";
    building.standardFloors.resize(1);
    for (int k = 0; k < count; ++k) building.naturalFloors.push_back(kvqhost::NaturalFloor{1, 3000});
    kvqhost::InstallBuildingModel(std::move(building), root);
  }
};

// F1 asks for the interface's topic in the help file beside the host program.
TEST_F(AbaqusInterfaceDialog, HelpShowsTheInterfacesTopicOfTheHostsHelpFile) {
  kvqhost::ClearShellRequests();
  DlgTransAbaqus dialog;
  Answer(L"dialog 1027 help cancel\n");
  dialog.DoModal();
  const auto& requests = kvqhost::ShellRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].program, L"help");
  const std::wstring topic = L"\\corehost.chm::接口\\ABAQUS\\简介.htm";
  ASSERT_GT(requests[0].file.size(), topic.size());
  EXPECT_EQ(requests[0].file.substr(requests[0].file.size() - topic.size()), topic) << kvq::WideToUtf8(requests[0].file);
}

TEST_F(AbaqusInterfaceDialog, OptionsToModelCopiesEachControlWithTheUnitsOfTheWindowOrOfTheAutomaticRun) {
  DlgTransAbaqus dialog;
  Answer(L"dialog 1027 cancel\n");
  dialog.DoModal();
  dialog.OptionsToModel();
  const DataModel& m = dialog.Model();
  // The defaults: implicit initial load then explicit, characteristic strength, B32, shell slabs,
  // the program's own wall element; N-m.
  EXPECT_EQ(std::vector<int>({m.m_nAnalysisKind, m.m_nStrengthKind, m.m_nBeamElemType, m.m_nRigidFloorMode,
                              m.m_nWallElemKind, m.m_bBarRebarAsSteel, m.m_bConstructSeq, m.m_bGeomNonlinear,
                              m.m_bShortBarB31, m.m_bUseMassDamping, m.m_nDynamicSolver, m.m_bOutputNodeVelocity,
                              m.m_bOutputNodeAccel, m.m_bOutputSlabInnerNode, m.m_bDirectIncrement}),
            std::vector<int>({3, 1, 2, 2, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(m.m_dConstructRatio, 0.005);
  EXPECT_EQ(m.m_dB31LengthLimit, 500.0);
  EXPECT_EQ(m.m_fDeadFactor, 1.0f);
  EXPECT_EQ(m.m_fLiveFactor, 0.5f);
  EXPECT_EQ(m.m_fBulkViscosity, 0.06f);
  EXPECT_EQ(m.m_dExplicitIncrement, 0.00001);
  EXPECT_EQ(std::vector<double>({m.m_dForceUnit, m.m_dLengthUnit, m.m_dMassUnit}), std::vector<double>({1, 0.001, 1}));

  // The linear radio's handler and typed values.
  Answer(L"dialog 1027 check:1033=1 text:1114=1.2 text:1068=0.6 check:1031=1 check:1199=1 text:1107=0.002 cancel\n");
  dialog.DoModal();
  dialog.OptionsToModel();
  EXPECT_EQ(std::vector<int>({m.m_nAnalysisKind, m.m_bSlabElastic, m.m_bBarRebarAsSteel, m.m_bInitStepElastic,
                              m.m_bGeomNonlinear, m.m_bIgnoreEndHinge, m.m_bDirectIncrement}),
            std::vector<int>({0, 1, 0, 1, 0, 1, 1}));
  EXPECT_EQ(m.m_fDeadFactor, 1.2f);
  EXPECT_EQ(m.m_fLiveFactor, 0.6f);
  EXPECT_EQ(m.m_dExplicitIncrement, 0.002);

  // The automatic run reads no control and writes N-mm.
  dialog.m_nAutoRun = 1;
  dialog.Control(DlgTransAbaqus::kLinear).check = 0;
  dialog.OptionsToModel();
  EXPECT_EQ(std::vector<double>({m.m_dForceUnit, m.m_dLengthUnit, m.m_dMassUnit}), std::vector<double>({1, 1, 0.001}));
  EXPECT_EQ(m.m_nAnalysisKind, 0);
}

TEST_F(AbaqusInterfaceDialog, AChosenWaveGoesIntoTheSelectedRowsAndAConnectorWaveShowsItsCheckBox) {
  DlgTransAbaqus dialog;
  Answer(L"dialog 1027 button:1137\n"
         L"dialog 1027 cellselect:1135:2:2=1 cellselect:1135:3:1=1 button:1137\n"
         L"file /waves/ELC-3Elcentro波aba.txt\n"
         L"dialog 1027 cellselect:1135:2:2=0 button:1139\n"
         L"dialog 1027 cancel\n");
  dialog.DoModal();
  // No row selected at the first press.
  EXPECT_EQ(MessageTexts().back(), L"请选择地震波方向!");
  const CGridCtrl& grid = dialog.WaveGrid();
  EXPECT_EQ(grid.GetItemText(1, 2), CString(L""));  // no installation: no default wave
  EXPECT_EQ(grid.GetItemText(2, 2), CString(L"/waves/ELC-3Elcentro波aba.txt"));
  EXPECT_EQ(grid.GetItemText(3, 2), CString(L""));  // chosen, then deleted while still selected
  EXPECT_EQ(grid.GetItemText(2, 1), CString(L"0.85"));
  EXPECT_TRUE(dialog.IsControlUsable(DlgTransAbaqus::kShortBeamConnector));
  const kvq::abaqus::AccelerogramRequest request = dialog.WaveRequest(kvq::abaqus::WaveDialog::kAbaqus, L"out/");
  EXPECT_EQ(request.waves[1].coefficient, 0.85);
  EXPECT_EQ(request.waves[1].path, CString(L"/waves/ELC-3Elcentro波aba.txt"));
  EXPECT_EQ(request.peakAccel, 220.0);
}

TEST_F(AbaqusInterfaceDialog, UnitsIntensitiesAndCpus) {
  const std::array<std::array<double, 3>, 4> units = {{{1, 1, 0.001}, {0.001, 0.001, 0.001}, {1, 0.001, 1}, {0.001, 1, 1}}};
  for (int index = 0; index < 4; ++index) {
    DataModel model;
    kvq::abaqus::SetUnitFactors(index, model);
    EXPECT_EQ((std::array<double, 3>{model.m_dForceUnit, model.m_dLengthUnit, model.m_dMassUnit}),
              units[static_cast<std::size_t>(index)])
        << index;
  }
  for (const auto& [code, peak] : std::vector<std::pair<int, double>>{
           {30201, 125}, {30202, 220}, {30203, 310}, {30204, 400}, {30205, 510}, {30206, 620}, {0, 220}})
    EXPECT_EQ(kvq::abaqus::PeakAccelForIntensity(code), peak) << code;
  EXPECT_EQ(kvq::abaqus::ClampCpuCount(0), 1);
  EXPECT_EQ(kvq::abaqus::ClampCpuCount(-3), 1);
  EXPECT_EQ(kvq::abaqus::ClampCpuCount(8), 8);
  EXPECT_EQ(kvq::abaqus::ClampCpuCount(20), 16);
}

TEST_F(AbaqusInterfaceDialog, RayleighDampingFromOneOrTwoModes) {
  // T1 1 s, T2 0.5 s, 5 % each: ω1 = 2π, ω2 = 4π; alpha = 0.1 ω1 ω2 / (ω1 + ω2) = 0.4188790,
  // beta = 0.1 / (ω1 + ω2) = 0.0053052.
  RayleighDamping both{1.0f, 0.5f, 0.05f, 0.05f, 1, 1, 0, 0};
  kvq::abaqus::UpdateRayleighDamping(both, false);
  EXPECT_NEAR(both.alpha, 0.4188790, 1e-6);
  EXPECT_NEAR(both.beta, 0.0053052, 1e-6);
  // Equal periods: only the clicked box's coefficient, from its own mode (2 × 0.05 × 2π).
  RayleighDamping same{1.0f, 1.0f, 0.05f, 0.04f, 1, 1, 0, 0.7f};
  kvq::abaqus::UpdateRayleighDamping(same, true);
  EXPECT_NEAR(same.alpha, 0.6283185, 1e-6);
  EXPECT_EQ(same.beta, 0.7f);
  // One box: beta = 2 × 0.04 × 4π = 1.0053096; the cleared alpha is 0.
  RayleighDamping beta{1.0f, 0.5f, 0.05f, 0.04f, 0, 1, 0.3f, 0};
  kvq::abaqus::UpdateRayleighDamping(beta, false);
  EXPECT_EQ(beta.alpha, 0.0f);
  EXPECT_NEAR(beta.beta, 1.0053096, 1e-6);
  EXPECT_EQ(kvq::abaqus::AlphaFromFirstMode(0, 0.05f), 0.0f);
  EXPECT_NEAR(kvq::abaqus::AlphaFromFirstMode(1.2345f, 0.05f), 0.5089660, 1e-6);
}

TEST_F(AbaqusInterfaceDialog, BadSubdivisionCellsAreResetAndOnlyAChangedCodeRegeneratesAgain) {
  DlgTransAbaqus dialog;
  Recorded(dialog);
  Answer(L"dialog 1027 cell:1160:1:1=11 cellcheck:1160:2:1=0 cell:1160:2:2=300 cell:1160:3:1=3 cancel\n");
  dialog.DoModal();
  EXPECT_FALSE(dialog.CheckBarSubdivision());
  CGridCtrl& grid = dialog.SubdivisionGrid();
  EXPECT_EQ(grid.GetItemText(1, 1), CString(L"1"));
  EXPECT_EQ(grid.GetItemText(2, 2), CString(L"1500"));
  EXPECT_EQ(dialog.m_nSubdivisionCodes, (std::array<int, 3>{-1, 1500, -3}));
  // The first conversion regenerates with the request, which is withdrawn afterwards.
  dialog.RegenerateIfPending();
  ASSERT_EQ(transferRuns.size(), 1u);
  EXPECT_EQ(transferRuns[0], (std::array<int, 4>{1, -1, 1500, -3}));
  const kvq::gen::BarSubdivisionRequest& after = kvq::gen::PublishedBarSubdivisionRequest();
  EXPECT_EQ((std::array<int, 4>{after.wallMesherSwitch, after.beamCode, after.columnCode, after.braceCode}),
            (std::array<int, 4>{0, 0, 0, 0}));
  // Unchanged: no run; a changed code: one more.
  EXPECT_TRUE(dialog.CheckBarSubdivision());
  dialog.RegenerateIfPending();
  EXPECT_EQ(transferRuns.size(), 1u);
  grid.SetItemText(3, 1, L"4");
  EXPECT_TRUE(dialog.CheckBarSubdivision());
  dialog.RegenerateIfPending();
  ASSERT_EQ(transferRuns.size(), 2u);
  EXPECT_EQ(transferRuns[1], (std::array<int, 4>{1, -1, 1500, -4}));
}

TEST_F(AbaqusInterfaceDialog, AQuestionAnsweredNoWritesNoDeck) {
  struct Case {
    const char* project;
    const wchar_t* script;
    std::size_t messages;
  };
  // The first message of each: the period table is missing (the window opens all the same).
  const Case cases[] = {
      // The project path holds Chinese characters.
      {"演示", L"dialog 1027 check:1033=1 ok\nmessagebox ok\nmessagebox no\ndialog 1027 cancel\n", 2},
      // Kind 3 without a usable wave.
      {"demo", L"dialog 1027 ok\nmessagebox ok\nmessagebox no\ndialog 1027 cancel\n", 2},
      // Going on without a wave, but no column reinforcement.
      {"demo", L"dialog 1027 ok\nmessagebox ok\nmessagebox yes\nmessagebox no\ndialog 1027 cancel\n", 3},
      // Kind 4 (the full explicit radio the window hides) without a usable wave.
      {"demo", L"dialog 1027 check:1194=1 ok\nmessagebox ok\nmessagebox no\ndialog 1027 cancel\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.project);
    UseProjectName(c.project);
    kvqhost::ClearMessageBoxes();
    DlgTransAbaqus dialog;
    Recorded(dialog);
    Answer(c.script);
    dialog.DoModal();
    EXPECT_EQ(MessageTexts().size(), c.messages);
    EXPECT_FALSE(fs::exists(JobFolder("Linear Elastic") / (std::string(c.project) + ".inp")));
    EXPECT_FALSE(fs::exists(JobFolder("Explicit Elastoplasticity") / "demo.inp"));
    EXPECT_FALSE(fs::exists(JobFolder("FullExplicit Elastoplasticity") / "demo.inp"));
  }
}

TEST_F(AbaqusInterfaceDialog, TheAutomaticRunWithoutAUsableWaveReportsAnErrorAndWritesNoDeck) {
  DlgTransAbaqus dialog;
  RunAutoAbaqus(Recorded(dialog));
  ASSERT_EQ(transferRuns.size(), 1u);
  EXPECT_EQ(transferRuns[0], (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(dialog.Model().m_nAnalysisKind, 3);
  EXPECT_EQ(dialog.Model().m_dLengthUnit, 1.0);
  EXPECT_FALSE(fs::exists(JobFolder("Explicit Elastoplasticity") / "demo_xpl.inp"));
  // The error goes into the report of the export's transfer run; the generation's check report is
  // not the export's to change.
  const std::string report = ReadAll(root / "设计结果" / "export-check.out");
  EXPECT_NE(kvq::Utf16LEToWide(report.substr(2)).find(L"没有可用的地震波"), std::wstring::npos);
  EXPECT_FALSE(fs::exists(root / "设计结果" / "check.out"));
}

TEST_F(AbaqusInterfaceDialog, TheAutomaticRunTakesTheInstallationsWaveAndWritesKind3InNmm) {
  InstallDefaultWave();
  DlgTransAbaqus dialog;
  RunAutoAbaqus(Recorded(dialog));
  const DataModel& m = dialog.Model();
  EXPECT_EQ(std::vector<int>({m.m_nAnalysisKind, m.m_bBarRebarAsSteel, m.m_bConstructSeq}), std::vector<int>({3, 1, 1}));
  EXPECT_EQ(std::vector<double>({m.m_dForceUnit, m.m_dLengthUnit, m.m_dMassUnit}), std::vector<double>({1, 1, 0.001}));
  EXPECT_EQ(m.m_dPeakAccel, 310.0);
  const fs::path folder = JobFolder("Explicit Elastoplasticity");
  EXPECT_TRUE(fs::exists(folder / "AccelerationX.inp"));
  EXPECT_TRUE(fs::exists(folder / "demo_xpl.inp"));
  EXPECT_TRUE(MessageTexts().size() <= 3u);  // no message of its own: only those of the readers
  kvq::SetRegistryFile({});
}

// The export table's ABAQUS writer runs the automatic job into the output folder it is given,
// through a staging folder beside the job folder: nothing of it is left once the job is in place,
// and no file of the job names it (the master deck names itself in the job folder).
TEST_F(AbaqusInterfaceDialog, TheTableWriterPutsTheJobBelowItsOutputFolderAndNamesNoStagingFolder) {
  InstallDefaultWave();
  const kvq::exporter::ExportEntry* entry = kvq::exporter::FindExportEntry(L"autoabaqus");
  ASSERT_NE(entry, nullptr);
  const kvq::gen::RunResult product(std::make_shared<CPDataSS>(), kvq::gen::RunOptions::Transfer(),
                                    std::make_shared<const kvq::gen::RunHandoff>());
  const fs::path output = root / "elsewhere";
  fs::create_directory(output);
  for (int run = 0; run < 2; ++run) {  // the second one takes the first one's place
    SCOPED_TRACE(run);
    ASSERT_EQ(entry->writer(product, {}, output), kvq::exporter::ExportStatus::kWritten);
    const fs::path folder = output / "AbaqusInpFiles" / "Explicit Elastoplasticity";
    EXPECT_TRUE(fs::exists(folder / "demo_xpl.inp"));
    EXPECT_TRUE(fs::exists(folder / "AccelerationX.inp"));
    EXPECT_FALSE(fs::exists(root / "AbaqusInpFiles" / "Explicit Elastoplasticity"));
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(output / "AbaqusInpFiles"))
      names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Explicit Elastoplasticity"});
    for (const std::string& name : FileNames(folder))
      EXPECT_EQ(ReadAll(folder / name).find(".tmp"), std::string::npos) << name;
    const std::string master = ReadAll(folder / "demo.inp");
    EXPECT_NE(master.find("**File " + (folder / "demo.inp").string() + " saved"), std::string::npos) << master;
  }
  kvq::SetRegistryFile({});
}

TEST_F(AbaqusInterfaceDialog, TheElastoPlasticDialogWritesItsParameterFile) {
  CDlgElastoPlasticity dialog;
  Recorded(dialog);
  Answer(L"dialog 1045 ok\nmessagebox ok\nmessagebox yes\n");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  std::vector<std::string> lines;
  std::string text = ReadAll(root / "demo.para");
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines[2], "1");  // B31
  EXPECT_EQ(lines[3], "5");  // explicit
  EXPECT_EQ(lines[5], "2");  // mean strength
  // Peaks of X, Y and Z (no usable wave: 0) and the period-analysis flag.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 31, lines.end()),
            (std::vector<std::string>{"0.000000", "0.000000", "0.000000", "0"}));

  // Linear: kind 2, no question; the floors 2 and 5 end the file.
  CDlgElastoPlasticity linear;
  Recorded(linear);
  linear.m_vecMinorFloor = {2, 5};
  kvqhost::ClearMessageBoxes();
  Answer(L"dialog 1045 check:1033=1 check:1199=1 ok\n");
  EXPECT_EQ(linear.DoModal(), IDOK);
  EXPECT_EQ(MessageTexts().size(), 1u);  // the missing period table only
  text = ReadAll(root / "demo.para");
  EXPECT_NE(text.find("\r\n2\r\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\r\n1\r\n2\r\n2\r\n5\r\n")) << text;
}

TEST_F(AbaqusInterfaceDialog, TheFloorTreeAndTheSlabRatioGrid) {
  InstallFloors(3);
  CDlgAbaqusParaSet all(nullptr, CString(L""));
  all.m_floors = {1, 2, 3};
  Answer(L"dialog 1031 tick:1001=全部自然层 ok\n");
  all.DoModal();
  EXPECT_TRUE(all.m_floors.empty());  // the root was ticked with every floor: one click clears all
  CDlgAbaqusParaSet some(nullptr, CString(L""));
  Answer(L"dialog 1031 tick:1001=全部自然层/第3自然层 tick:1001=全部自然层/第1自然层 ok\n");
  some.DoModal();
  EXPECT_EQ(some.m_floors, (std::vector<int>{1, 3}));
  CDlgAbaqusParaSet root(nullptr, CString(L""));
  Answer(L"dialog 1031 tick:1001=全部自然层 ok\n");
  root.DoModal();
  EXPECT_EQ(root.m_floors, (std::vector<int>{1, 2, 3}));

  CDlgSlabSteel slabs;
  Answer(L"dialog 1033 cell:1130:2:1=0.35 button:1036\ndialog 1033 cell:1130:2:1=0.35 ok\n");
  slabs.DoModal();
  EXPECT_EQ(slabs.Grid().GetItemText(1, 1), CString(L"1.00"));
  EXPECT_EQ(slabs.m_ratios, (std::vector<double>{1.0, 0.35, 1.0}));
  CDlgSlabSteel defaults;
  defaults.m_ratios = {0.2, 0.3, 0.4};
  defaults.m_defaultRatios = {0.5, 0.6, 0.7};
  Answer(L"dialog 1033 button:1036\ndialog 1033 ok\n");
  defaults.DoModal();
  EXPECT_EQ(defaults.m_ratios, (std::vector<double>{0.5, 0.6, 0.7}));
}

}  // namespace
