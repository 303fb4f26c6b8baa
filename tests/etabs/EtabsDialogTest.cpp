// The ETABS dialog: its fresh state, how its controls hold each other, the explanation under the
// mouse, the options it hands to a conversion, and the runs that end early.
#include "E2kCheck.h"
#include "E2kReader.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "core/HostScript.h"
#include "export/etabs/Etabs.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "model/DataStore.h"
#include "win/Paths.h"
#include "win/Shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using D = DlgKvqToEtabs;

// Each test starts from this fixture's temporary project and its parameter values. The dialogs are
// locals of the test bodies, so the store they are built on outlives them.
class EtabsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    // All parameters are set before Open(), because the dialog fills its edits while it
    // initialises. The value in metres becomes whole millimetres with the fraction dropped: 1234.5
    // gives 1234 for wall columns, and half of it, 617.25, gives 617 for wall beams.
    kvqSetPvel(605, 1.2345f);  // wall mesh 1.2345 m: 617 and 1234 mm, the integer parts
    kvqSetPvel(637, 0.8f);
    // A staged method, so the construction-order box is usable by default and can be expected
    // enabled with the rest of its group. A test that needs another method overwrites this before
    // opening its dialog.
    kvqSetPvel(601, 60105);
  }
  // A dialog shown and initialised, waiting for the engineer.
  std::unique_ptr<D> Open() {
    auto dialog = std::make_unique<D>(store);
    dialog->Create(D::kTemplateId);
    return dialog;
  }
  // Only builds the path. The folder does not have to exist, and the overwrite test creates it
  // before putting a file there.
  fs::path File(const char* name) const { return project.path() / "Etabs文件" / name; }

  kvqtest::TempFolder project{true};
  CPDataSS store;
};

// Caption and text of the boxes shown so far, oldest first. Comparing the whole list also pins the
// number of boxes and their order. The button type is left out and has to be checked separately.
std::vector<std::pair<std::wstring, std::wstring>> Boxes() {
  std::vector<std::pair<std::wstring, std::wstring>> boxes;
  for (const kvqhost::ShownMessageBox& box : kvqhost::MessageBoxes()) boxes.emplace_back(box.caption, box.text);
  return boxes;
}

enum class What { kChecked, kEnabled, kReadOnly, kText };
// One expected property of one control. Every property is compared as text, so a single table can
// mix ticks, enabled states and edit contents.
struct Expect {
  UINT control;
  What what;
  std::wstring value;  // "1"/"0" for the states
};

// A control the dialog does not have reads as a default-constructed one, so a wrong id ends in a
// comparison rather than a null dereference.
std::wstring StateOf(const D& dialog, const Expect& e) {
  const DialogControl* control = dialog.FindControl(e.control);
  const DialogControl none;
  const DialogControl& c = control ? *control : none;
  switch (e.what) {
    // The raw check value is printed, not reduced to 1 or 0, so an unexpected value such as 2
    // would show up in the failure.
    case What::kChecked: return std::to_wstring(c.check);
    case What::kEnabled: return c.enabled ? L"1" : L"0";
    case What::kReadOnly: return c.readOnly ? L"1" : L"0";
    case What::kText: return c.text;
  }
  // Reached only by a value outside the enumerators; it gives the function a result on every path.
  return L"";
}

// The controls enabled and disabled together with the static case. The static box itself is not
// among them, because it can be ticked and greyed while these stay enabled, as the Etabs mass case
// shows.
constexpr UINT kGroup[] = {D::kFloorLoadsToMembers, D::kFloorLoadsOnSlabs, D::kWallLoadsOnBeams,
                           D::kWallLoadsAsNodal,    D::kWindSame,          D::kWindEtabs,
                           D::kConstructionOrder};

void AddGroup(std::vector<Expect>& expects, const wchar_t* enabled) {
  for (UINT control : kGroup) expects.push_back({control, What::kEnabled, enabled});
}

// Nothing is clicked here, so these are the values set by initialisation alone. Note that the
// coupling model is ticked while static is on and its group enabled, a combination that a click on
// the same model would change.
TEST_F(EtabsDialogTest, AFreshDialogShowsItsDefaults) {
  auto dialog = Open();
  std::vector<Expect> expects = {
      {D::kBasicModel, What::kChecked, L"0"},   {D::kCouplingModel, What::kChecked, L"1"},
      {D::kRigidFloorModel, What::kChecked, L"0"}, {D::kSeismic, What::kChecked, L"1"},
      {D::kStatic, What::kChecked, L"1"},       {D::kStatic, What::kEnabled, L"1"},
      {D::kMassEtabs, What::kChecked, L"1"},    {D::kWindEtabs, What::kChecked, L"1"},
      {D::kFloorLoadsOnSlabs, What::kChecked, L"1"}, {D::kWallLoadsAsNodal, What::kChecked, L"1"},
      {D::kSlabRegions, What::kChecked, L"1"},  {D::kWallWhole, What::kChecked, L"1"},
      {D::kWallBeamWhole, What::kChecked, L"0"}, {D::kWallColumnWhole, What::kChecked, L"0"},
      {D::kSlabWhole, What::kChecked, L"0"},    {D::kConstructionOrder, What::kChecked, L"0"},
      {D::kArcSegment, What::kText, L"1000"},   {D::kWallBeamSize, What::kText, L"617"},
      {D::kWallColumnSize, What::kText, L"1234"}, {D::kSlabSize, What::kText, L"800"},
  };
  AddGroup(expects, L"1");
  for (const Expect& e : expects) EXPECT_EQ(StateOf(*dialog, e), e.value) << "control " << e.control;
  const DialogControl& version = dialog->Control(D::kVersion);
  EXPECT_EQ(version.items, (std::vector<std::wstring>{L"9.X.X", L"201X"}));
  EXPECT_EQ(version.selection, 0);
}

// Each case opens its own dialog, so clicks never carry over from one case to the next and every
// sequence starts from the fresh state.
TEST_F(EtabsDialogTest, TheControlsHoldEachOtherAsTheEngineerClicks) {
  struct Case {
    const char* what;
    // A 0 is a marker, not a control: it unticks static without running its handler. With
    // {kVersion, 1, kVersion, 0} item 1 is chosen, then item 0; the last 0 is consumed as an item
    // index and so is not taken for the marker.
    std::vector<UINT> clicks;  // a combo id stands for choosing the item given after it
    std::vector<Expect> expects;
  };
  std::vector<Expect> basic = {{D::kSeismic, What::kChecked, L"0"}, {D::kStatic, What::kChecked, L"1"},
                               {D::kStatic, What::kEnabled, L"1"}};
  AddGroup(basic, L"1");
  // Differs from the fresh dialog although the coupling model is already ticked there: the click
  // itself turns static off and disables the group.
  std::vector<Expect> coupling = {{D::kSeismic, What::kChecked, L"1"}, {D::kStatic, What::kChecked, L"0"},
                                  {D::kStatic, What::kEnabled, L"1"}};
  AddGroup(coupling, L"0");
  std::vector<Expect> staticOff = {{D::kStatic, What::kChecked, L"0"}};
  AddGroup(staticOff, L"0");
  std::vector<Expect> staticOn = {{D::kStatic, What::kChecked, L"1"}};
  AddGroup(staticOn, L"1");
  // Static has to be unticked behind the dialog's back for this case. A real click on it would
  // disable the group, and the construction-order box with it.
  std::vector<Expect> order = {{D::kStatic, What::kChecked, L"1"}, {D::kConstructionOrder, What::kChecked, L"1"}};
  AddGroup(order, L"1");  // the group stays as it was
  // The coupling click comes first to turn static off and disable the group, so this proves that
  // the mass choice really switches both back on.
  std::vector<Expect> massEtabs = {{D::kStatic, What::kChecked, L"1"}, {D::kStatic, What::kEnabled, L"0"}};
  AddGroup(massEtabs, L"1");
  const Case cases[] = {
      {"基本模型 after 连梁: seismic off, static on, the group back", {D::kCouplingModel, D::kBasicModel}, basic},
      {"连梁刚度折减模型", {D::kCouplingModel}, coupling},
      {"强制刚性楼板模型 changes nothing else", {D::kRigidFloorModel}, {{D::kSeismic, What::kChecked, L"1"},
                                                                      {D::kStatic, What::kChecked, L"1"},
                                                                      {D::kCouplingModel, What::kChecked, L"0"}}},
      {"静力 off", {D::kStatic}, staticOff},
      {"静力 off and on", {D::kStatic, D::kStatic}, staticOn},
      {"施工模拟次序 ticks 静力 (unticked without its click, 0 below)", {0, D::kConstructionOrder}, order},
      {"Etabs自算 mass forces 静力 on and greys it", {D::kCouplingModel, D::kMassEtabs}, massEtabs},
      {"同KVQ mass makes 静力 editable, its state kept",
       {D::kMassEtabs, D::kMassSame},
       {{D::kStatic, What::kChecked, L"1"}, {D::kStatic, What::kEnabled, L"1"}}},
      {"不划分 makes its edit read-only",
       {D::kWallBeamWhole, D::kSlabWhole},
       {{D::kWallBeamSize, What::kReadOnly, L"1"}, {D::kSlabSize, What::kReadOnly, L"1"},
        {D::kWallColumnSize, What::kReadOnly, L"0"}}},
      {"不划分 twice: editable again", {D::kWallColumnWhole, D::kWallColumnWhole},
       {{D::kWallColumnSize, What::kReadOnly, L"0"}, {D::kWallColumnWhole, What::kChecked, L"0"}}},
      {"slab mesh", {D::kSlabMesh}, {{D::kSlabWhole, What::kChecked, L"1"}, {D::kSlabSize, What::kEnabled, L"0"}}},
      {"slab mesh, then regions", {D::kSlabMesh, D::kSlabRegions},
       {{D::kSlabWhole, What::kChecked, L"0"}, {D::kSlabSize, What::kEnabled, L"1"}}},
      {"slab mesh, then pieces", {D::kSlabMesh, D::kSlabPieces},
       {{D::kSlabWhole, What::kChecked, L"0"}, {D::kSlabSize, What::kEnabled, L"1"}}},
      {"wall mesh", {D::kWallMesh},
       {{D::kWallBeamWhole, What::kChecked, L"1"}, {D::kWallColumnWhole, What::kChecked, L"1"},
        {D::kWallBeamSize, What::kEnabled, L"0"}, {D::kWallColumnSize, What::kEnabled, L"0"}}},
      {"wall mesh, then whole walls", {D::kWallMesh, D::kWallWhole},
       {{D::kWallBeamWhole, What::kChecked, L"0"}, {D::kWallColumnWhole, What::kChecked, L"0"},
        {D::kWallBeamSize, What::kEnabled, L"1"}, {D::kWallColumnSize, What::kEnabled, L"1"}}},
      {"201X copies the wall-column size", {D::kVersion, 1},
       {{D::kWallBeamSize, What::kEnabled, L"0"}, {D::kWallBeamSize, What::kText, L"1234"},
        {D::kWallColumnLabel, What::kText, L"墙"}}},
      {"9.X.X again resets the wall-beam size to 500", {D::kVersion, 1, D::kVersion, 0},
       {{D::kWallBeamSize, What::kEnabled, L"1"}, {D::kWallBeamSize, What::kText, L"500"},
        {D::kWallColumnLabel, What::kText, L"墙柱"}}},
  };
  for (const Case& c : cases) {
    auto dialog = Open();
    for (std::size_t i = 0; i < c.clicks.size(); ++i) {
      if (c.clicks[i] == 0) {
        dialog->CheckDlgButton(D::kStatic, 0);  // the state alone, as a program would set it
      } else if (c.clicks[i] == D::kVersion) {
        // The item is stored first and the notification sent by hand afterwards, so that the
        // handler finds the new selection. The pre-increment steps over the index, which the loop
        // must not read as a click.
        dialog->Control(D::kVersion).selection = static_cast<int>(c.clicks[++i]);
        dialog->NotifyControl(D::kVersion, ControlEvent::kSelect);
      } else {
        dialog->ClickControl(c.clicks[i]);
      }
    }
    for (const Expect& e : c.expects) EXPECT_EQ(StateOf(*dialog, e), e.value) << c.what << ": control " << e.control;
  }
}

// The box depends on two conditions, the analysis method and the state of the static-load group.
// The second half of the loop checks that restoring the group does not override the method.
TEST_F(EtabsDialogTest, TheConstructionOrderIsOfferedOnlyForAStagedAnalysisMethod) {
  const std::pair<int, bool> cases[] = {{60101, false}, {60102, false}, {60103, true}, {60105, true}};
  for (const auto& [method, offered] : cases) {
    kvqSetPvel(601, method);
    auto dialog = Open();
    EXPECT_EQ(dialog->IsControlUsable(D::kConstructionOrder), offered) << method;
    // Choosing 基本模型 enables the static-load group, but not a box the method forbids.
    dialog->ClickControl(D::kCouplingModel);
    // The coupling click has just disabled the group, so this one has to enable it again.
    dialog->ClickControl(D::kBasicModel);
    EXPECT_EQ(dialog->IsControlUsable(D::kConstructionOrder), offered) << method;
    // A group member without a condition on the method. It shows that the group did come back, so
    // an unusable construction-order box is due to the method alone.
    EXPECT_TRUE(dialog->IsControlUsable(D::kWindSame));
  }
}

TEST_F(EtabsDialogTest, TheMouseOverAControlShowsItsExplanation) {
  auto dialog = Open();
  dialog->OnHover(D::kArcSegment);
  const std::wstring arc =
      L"控制弧形墙段剖分成直墙段时每个直墙段的长度。如果弧形墙段的圆心小于5000并且弧度大于PI/2，"
      L"程序将自动根据PI/12对弧形墙段进行剖分。";
  EXPECT_EQ(dialog->Control(D::kExplanation).text, arc);
  // This label has no text of its own and falls back to the general hint. Hovering it after the
  // arc edit also shows that the earlier explanation is replaced.
  dialog->OnHover(D::kWallColumnLabel);
  EXPECT_EQ(dialog->Control(D::kExplanation).text, L"鼠标悬停ETABS接口按钮点击F1可查看帮助文档。");
  EXPECT_EQ(kvq::etabs::ParameterHelpText(D::kMassSame),
            L"质量以节点附加质量的方式施加,质量源来自于指定的质量,ETABS中各种材料的密度与重度均置为0。");
  EXPECT_EQ(kvq::etabs::ParameterHelpText(D::kVersion), L"鼠标悬停ETABS接口按钮点击F1可查看帮助文档。");

  // From the host's script: the mouse rests over 1190, then the engineer closes the dialog.
  kvqhost::DialogAnswer answer{D::kTemplateId, {{kvqhost::ControlSetting::kHover, D::kBasicModel, L""}}, IDCANCEL};
  // The answer must be queued before DoModal(), which plays the hover and then closes with
  // IDCANCEL.
  kvqhost::Script().AddDialog(answer);
  D modal(store);
  EXPECT_EQ(modal.DoModal(), IDCANCEL);
  // Read from the member string rather than from the control, as the modal run is over by now.
  EXPECT_EQ(modal.explanation.GetString(), std::wstring(L"主要用于静荷载工况分析。"));
}

TEST_F(EtabsDialogTest, TheOptionsFollowTheControls) {
  auto dialog = Open();
  dialog->ClickControl(D::kRigidFloorModel);
  // The tick wins over the number in the edit: the size is gathered as 0, not 617.
  dialog->ClickControl(D::kWallBeamWhole);  // its edit still holds 617
  dialog->ClickControl(D::kSlabPieces);
  dialog->ClickControl(D::kMassSame);
  dialog->ClickControl(D::kWallLoadsOnBeams);
  dialog->SetDlgItemText(D::kArcSegment, L"1500");
  // Set without a notification, so the handler that copies the wall-column size into the wall-beam
  // edit does not run. Only the gathered version changes.
  dialog->Control(D::kVersion).selection = 1;
  // UpdateData(TRUE) moves the control contents into the dialog's members, so it has to come
  // before GatherOptions().
  ASSERT_TRUE(dialog->UpdateData(TRUE));
  ASSERT_TRUE(dialog->GatherOptions());
  kvq::etabs::EtabsOptions expected;
  expected.massSource = 0;
  expected.floorLoadMode = 1;
  expected.windMode = 1;
  // The rigid-floor model gives 100, where the coupling model of a fresh dialog gives 10. The case
  // code stays 11, as both seismic and static are still ticked.
  expected.modelCode = 100;
  expected.caseCode = 11;
  expected.wallBeamMeshSize = 0;
  expected.wallColumnMeshSize = 1234;
  expected.slabMeshSize = 800;
  expected.wallLoadMode = 0;
  expected.slabMode = 1;
  expected.arcSegmentLength = 1500;
  expected.wallMode = 0;
  expected.version = 1;
  EXPECT_EQ(dialog->options, expected);
}

// The writer without the dialog converts with what a fresh dialog confirmed at once gathers.
TEST_F(EtabsDialogTest, AConversionWithoutTheDialogTakesTheOptionsOfAFreshDialog) {
  auto dialog = Open();
  ASSERT_TRUE(dialog->UpdateData(TRUE));
  ASSERT_TRUE(dialog->GatherOptions());
  // The mesh sizes of 1.2345 m walls (half of it for the wall beams) and 0.8 m slabs in whole mm.
  const kvq::etabs::EtabsOptions expected{.massSource = 1, .floorLoadMode = 1, .windMode = 1, .modelCode = 10,
                                          .caseCode = 11, .wallBeamMeshSize = 617, .wallColumnMeshSize = 1234,
                                          .slabMeshSize = 800, .wallLoadMode = 1, .slabMode = 0,
                                          .arcSegmentLength = 1000, .wallMode = 0, .version = 0};
  EXPECT_EQ(dialog->options, expected);
  // Ties the two paths together: a default changed in the dialog but not in the request, or the
  // other way round, fails here.
  EXPECT_EQ(kvq::etabs::DefaultEtabsRequest().options, expected);
  // The construction order is not part of the options, so the comparison above does not cover it.
  EXPECT_EQ(kvq::etabs::DefaultEtabsRequest().constructionOrder, dialog->constructionOrder);
}

// The whole text has to be a number greater than zero: "12x" is refused for its tail, while the
// blanks around 750 do no harm.
TEST_F(EtabsDialogTest, AnArcSegmentThatIsNoPositiveNumberIsRefused) {
  const std::pair<const wchar_t*, bool> cases[] = {{L"abc", false}, {L"0", false},   {L"-500", false},
                                                   {L"", false},    {L"12x", false}, {L" 750 ", true}};
  for (const auto& [text, taken] : cases) {
    // Shown boxes accumulate in the host, so they are cleared to make the count below belong to
    // this text alone.
    kvqhost::ClearMessageBoxes();
    auto dialog = Open();
    dialog->SetDlgItemText(D::kArcSegment, text);
    // The transfer succeeds even for "abc". The refusal, with its one message box, comes from
    // GatherOptions().
    ASSERT_TRUE(dialog->UpdateData(TRUE));
    EXPECT_EQ(dialog->GatherOptions(), taken) << testing::PrintToString(std::wstring(text));
    EXPECT_EQ(kvqhost::MessageBoxes().size(), taken ? 0u : 1u);
  }
}

TEST_F(EtabsDialogTest, WithoutAModelOrACaseNothingIsWritten) {
  struct Case {
    const char* what;
    std::vector<UINT> uncheck;
    std::wstring message;
  };
  const Case cases[] = {
      {"no model", {D::kCouplingModel}, L"请选择输出模型"},
      {"no case", {D::kSeismic, D::kStatic}, L"请选择工况内容"},
      {"neither: the model is asked for first", {D::kCouplingModel, D::kSeismic, D::kStatic}, L"请选择输出模型"},
  };
  for (const Case& c : cases) {
    kvqhost::ClearMessageBoxes();
    auto dialog = Open();
    // Unticked without a click, since clicking would run the handlers that change other controls,
    // and the case would no longer be the one described.
    for (UINT control : c.uncheck) dialog->CheckDlgButton(static_cast<int>(control), 0);
    dialog->PressButton(IDOK);
    EXPECT_EQ(Boxes(), (std::vector<std::pair<std::wstring, std::wstring>>{{L"Etabs模型转换", c.message}})) << c.what;
    EXPECT_EQ(dialog->FilesWritten(), 0);
    // The coupling model is the one a fresh dialog would convert, so its file is the one that
    // would appear if the run did not stop.
    EXPECT_FALSE(fs::exists(File("连梁刚度折减模型.e2k"))) << c.what;
  }
}

// The same dialog is confirmed twice, which also shows that a declined run leaves it usable for
// another.
TEST_F(EtabsDialogTest, AnOverwriteDeclinedLeavesTheOldFileAndAcceptedReplacesIt) {
  fs::create_directories(project.path() / "Etabs文件");
  kvqtest::WriteBytes(File("强制刚性楼板模型.e2k"), "an old model\r\n");
  auto dialog = Open();
  dialog->ClickControl(D::kRigidFloorModel);
  // Queued before the press, because the overwrite question is asked and answered inside
  // PressButton().
  kvqhost::Script().AddMessageBox(IDCANCEL);
  dialog->PressButton(IDOK);
  EXPECT_EQ(kvqtest::ReadBytes(File("强制刚性楼板模型.e2k")), "an old model\r\n");
  EXPECT_EQ(Boxes(), (std::vector<std::pair<std::wstring, std::wstring>>{{L"提示", L"强制刚性楼板模型已存在，是否覆盖"}}));
  // The low four bits hold the button set; the mask drops icon and other flags.
  EXPECT_EQ(kvqhost::MessageBoxes()[0].type & 0xF, MB_OKCANCEL);
  EXPECT_EQ(dialog->FilesWritten(), 0);

  kvqhost::ClearMessageBoxes();
  kvqhost::Script().AddMessageBox(IDOK);
  dialog->PressButton(IDOK);
  EXPECT_NE(kvqtest::ReadBytes(File("强制刚性楼板模型.e2k")), "an old model\r\n");
  // Different bytes alone would also fit a broken or empty file, so the new one is read back and
  // each finding is reported as its own failure.
  for (const kvqtest::e2k::E2kFinding& finding :
       kvqtest::e2k::AllE2kFindings(kvqtest::e2k::ReadE2kFile(File("强制刚性楼板模型.e2k"))))
    ADD_FAILURE() << kvqtest::e2k::DescribeFinding(finding);
  EXPECT_EQ(dialog->FilesWritten(), 1);
  // The overwrite question and then the completion message. The assertion stops the test before
  // index 1 is read from a shorter list.
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 2u);
  EXPECT_EQ(kvqhost::MessageBoxes()[1].text, L"模型转换完毕,导入时间小于1分钟。");
}

// The test creates no folder itself and converts nothing, so the directory found afterwards comes
// from the button. The open request is only recorded by the host, where it can be inspected.
TEST_F(EtabsDialogTest, TheFolderButtonMakesTheFilesFolderAndOpensIt) {
  auto dialog = Open();
  dialog->PressButton(D::kOpenFolder);
  EXPECT_TRUE(fs::is_directory(project.path() / "Etabs文件"));
  // Must stop the test when it fails, as the lines below index the first request.
  ASSERT_EQ(kvqhost::ShellRequests().size(), 1u);
  EXPECT_EQ(kvqhost::ShellRequests()[0].verb, L"open");
  EXPECT_EQ(kvqhost::ShellRequests()[0].file, kvq::FromFsPath(project.path() / "Etabs文件"));
  EXPECT_EQ(kvqhost::ShellRequests()[0].showCommand, SW_SHOWNORMAL);
  EXPECT_EQ(dialog->FilesWritten(), 0);
}

}  // namespace
