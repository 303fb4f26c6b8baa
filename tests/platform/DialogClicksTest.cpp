// Clicks on check boxes, radio groups and combo boxes, read-only edits, the mouse over a control,
// and what a script makes of them in a modal dialog; the host's message box and a file's status.
#include "TempFolder.h"
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "host/HostApp.h"
#include "mfc/Dialog.h"
#include "mfc/File.h"
#include "mfc/MessageBox.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

namespace dialog_clicks {

constexpr UINT kTemplate = 1300, kBox = 1301, kFirst = 1302, kSecond = 1303, kThird = 1304, kCombo = 1305,
               kEdit = 1306, kLocked = 1307;

// A dialog that writes down every click and choice it is told of, and the control under the mouse.
class ClicksDialog : public CDialog {
 public:
  ClicksDialog() : CDialog(kTemplate) {
    DeclareRadioGroup({kFirst, kSecond, kThird});
    for (UINT id : {kBox, kFirst, kSecond, kThird, kCombo})
      OnButton(id, [this, id] { told.push_back(id); });
  }
  BOOL OnInitDialog() override {
    SetReadOnly(kLocked, TRUE);
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override { DDX_Radio(dx, kFirst, chosen); }
  void OnHover(UINT control) override { hovered.push_back(control); }

  int chosen = 1;
  std::vector<UINT> told;
  std::vector<UINT> hovered;
};

std::vector<int> Checks(const ClicksDialog& dialog) {
  std::vector<int> checks;
  for (UINT id : {kFirst, kSecond, kThird}) {
    const DialogControl* control = dialog.FindControl(id);
    checks.push_back(control ? control->check : -1);
  }
  return checks;
}

TEST(DialogClicks, ARadioButtonClickedClearsTheOthersOfItsGroupAndABoxTurnsOver) {
  ClicksDialog dialog;
  ASSERT_TRUE(dialog.Create(kTemplate));
  EXPECT_EQ(Checks(dialog), (std::vector<int>{0, 1, 0})) << "the exchange shows the chosen button";
  dialog.ClickControl(kThird);
  EXPECT_EQ(Checks(dialog), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(dialog.Control(kFirst).selection, 2);
  dialog.ClickControl(kBox);
  dialog.ClickControl(kBox);
  dialog.ClickControl(kBox);
  EXPECT_EQ(dialog.Control(kBox).check, 1);
  dialog.EnableControl(kSecond, FALSE);
  dialog.ClickControl(kSecond);  // out of reach: nothing happens
  EXPECT_EQ(Checks(dialog), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(dialog.told, (std::vector<UINT>{kThird, kBox, kBox, kBox}));
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.chosen, 2);
}

TEST(DialogClicks, AScriptClicksChoosesHoversAndCannotTypeIntoAReadOnlyEdit) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(L"dialog 1300 check:1301=1 select:1302=2 check:1303=1 select:1305=1 hover:1306 "
                                      L"hover:1307 text:1307=x text:1306=y ok",
                                      error))
      << error;
  ClicksDialog dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.told, (std::vector<UINT>{kBox, kThird, kSecond, kCombo}));
  EXPECT_EQ(dialog.chosen, 1);
  EXPECT_EQ(dialog.Control(kCombo).selection, 1);
  EXPECT_EQ(dialog.hovered, (std::vector<UINT>{kEdit, kLocked}));
  EXPECT_EQ(dialog.Control(kLocked).text, L"");
  EXPECT_EQ(dialog.Control(kEdit).text, L"y");
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), L"dialog 1300 control 1307 is read-only"), calls.end());
}

TEST(DialogClicks, AHoverWithoutAControlIdIsABadLine) {
  for (const wchar_t* line : {L"dialog 1300 hover: ok", L"dialog 1300 hover:0 ok", L"dialog 1300 hover:x ok"}) {
    std::wstring error;
    EXPECT_FALSE(kvqhost::Script().Parse(line, error)) << testing::PrintToString(std::wstring(line));
    EXPECT_NE(error.find(L"hover:ID"), std::wstring::npos);
  }
}

TEST(HostMessageBox, TheHostsBoxIsRecordedWithItsCaptionAndAnsweredFromTheScript) {
  kvqhost::Script().AddMessageBox(IDCANCEL);
  EXPECT_EQ(QMessageBox(nullptr, L"替换吗", L"提示", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(QMessageBox(nullptr, L"完毕", L"转换", MB_OK | MB_TASKMODAL), IDOK);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 2u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].caption, L"提示");
  EXPECT_EQ(kvqhost::MessageBoxes()[1].text, L"完毕");
  EXPECT_EQ(MessageBoxW(nullptr, L"好", L"标题", MB_YESNO), IDYES);
}

TEST(FileStatus, TheSizeOfAFileAndNothingForAMissingOne) {
  kvqtest::TempFolder folder;
  kvqtest::WriteBytes(folder / "模型.e2k", std::string(1234, 'x'));
  CFileStatus status;
  ASSERT_TRUE(CFile::GetStatus(kvq::FromFsPath(folder / "模型.e2k").c_str(), status));
  EXPECT_EQ(status.m_size, 1234u);
  EXPECT_EQ(status.m_attribute, 0);
  ASSERT_TRUE(CFile::GetStatus(kvq::FromFsPath(folder.path()).c_str(), status));
  EXPECT_EQ(status.m_attribute, 0x10);
  status.m_size = 77;
  EXPECT_FALSE(CFile::GetStatus(kvq::FromFsPath(folder / "none.e2k").c_str(), status));
  EXPECT_EQ(status.m_size, 77u) << "left as it was";
}

}  // namespace dialog_clicks
