#include "FrameFixture.h"

#include "TempFolder.h"
#include "host/CommandFunc.h"
#include "win/CodePage.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace {

class FloorDialog : public CDialog {
 public:
  FloorDialog() : CDialog(1004) {}
  int floor = 3;
  float factor = 1.5f;
  int allFloors = 0;
  CString name = L"默认";

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, 1001, floor);
    DDX_Text(dx, 1002, factor);
    DDX_Check(dx, 1003, allFloors);
    DDX_Text(dx, 1005, name);
  }
};

TEST_F(FrameTest, ModalDialogWithoutAnAnswerEndsWithOkAndItsInitialValues) {
  FloorDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.floor, 3);
  EXPECT_EQ(dialog.factor, 1.5f);
  EXPECT_EQ(dialog.name, L"默认");
  EXPECT_EQ(dialog.FindControl(1002)->text, L"1.5");
}

TEST_F(FrameTest, ScriptedDialogAnswersSetControlsAndPressAButton) {
  std::wstring error;
  ASSERT_TRUE(
      kvqhost::Script().Parse(L"dialog 9999 cancel\n"
                              L"dialog 1004 text:1001=7 text:1002=\" 2.25 \" check:1003=1 text:1005=\"A B\" ok\n"
                              L"dialog 1004 cancel\n",
                              error))
      << error;
  FloorDialog first;
  EXPECT_EQ(first.DoModal(), IDOK);
  EXPECT_EQ(first.floor, 7);
  EXPECT_EQ(first.factor, 2.25f);
  EXPECT_EQ(first.allFloors, 1);
  EXPECT_EQ(first.name, L"A B");
  FloorDialog second;
  EXPECT_EQ(second.DoModal(), IDCANCEL);
  EXPECT_EQ(second.floor, 3);
  ASSERT_EQ(kvqhost::ModalDialogs().size(), 2u);
  EXPECT_EQ(kvqhost::ModalDialogs()[1].endCode, IDCANCEL);
}

TEST_F(FrameTest, TextThatIsNotANumberRefusesOkWithAMessage) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(L"dialog 1004 text:1002=abc ok\ndialog 1004 text:1002=4 ok\n", error));
  FloorDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.factor, 4.0f);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"请输入一个数字。");

  // With no other answer, the engineer gives up: Cancel, values untouched.
  ASSERT_TRUE(kvqhost::Script().Parse(L"dialog 1004 text:1001=x ok\n", error));
  FloorDialog refused;
  EXPECT_EQ(refused.DoModal(), IDCANCEL);
  EXPECT_EQ(refused.floor, 3);
}

// A number that does not fit its field is refused as text that is no number is: never wrapped
// (99999999999 once became 1215752191) nor taken as an infinity.
TEST_F(FrameTest, NumbersOutOfTheFieldsRangeRefuseOkWithAMessage) {
  const struct {
    const wchar_t* setting;
    const wchar_t* message;
  } cases[] = {
      {L"text:1001=99999999999", L"请输入一个整数。"},  {L"text:1001=2147483648", L"请输入一个整数。"},
      {L"text:1001=-2147483649", L"请输入一个整数。"},  {L"text:1001=99999999999999999999", L"请输入一个整数。"},
      {L"text:1002=1e39", L"请输入一个数字。"},         {L"text:1002=1e999", L"请输入一个数字。"},
      {L"text:1002=inf", L"请输入一个数字。"},          {L"text:1002=nan", L"请输入一个数字。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(kvq::WideToUtf8(c.setting));
    kvqhost::ClearMessageBoxes();
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(L"dialog 1004 " + std::wstring(c.setting) + L" ok\n", error))
        << kvq::WideToUtf8(error);
    FloorDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.floor, 3);
    EXPECT_EQ(dialog.factor, 1.5f);
    ASSERT_FALSE(kvqhost::MessageBoxes().empty());
    for (const auto& box : kvqhost::MessageBoxes()) EXPECT_EQ(box.text, c.message);
  }
  // The ends of the range fit.
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(L"dialog 1004 text:1001=-2147483648 text:1002=3e38 ok\n", error));
  FloorDialog edge;
  EXPECT_EQ(edge.DoModal(), IDOK);
  EXPECT_EQ(edge.floor, -2147483647 - 1);
  EXPECT_EQ(edge.factor, 3e38f);
}

TEST_F(FrameTest, MessageBoxesTakeTheScriptedButtonOrTheirDefault) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(L"messagebox no\nmessagebox retry\n", error));
  EXPECT_EQ(AfxMessageBox(L"删除?", MB_YESNO), IDNO);
  EXPECT_EQ(AfxMessageBox(L"只有确定", MB_OK), IDOK);  // "retry" is not a button of this box
  EXPECT_EQ(AfxMessageBox(L"默认", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(AfxMessageBox(L"默认", MB_OKCANCEL), IDOK);
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 4u);
}

// The host's script message box and the module's boxes take their answers in the order shown.
TEST_F(FrameTest, TheHostsScriptMessageBoxTakesTheScriptedAnswersToo) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(L"messagebox cancel\nmessagebox ok\n", error));
  EXPECT_EQ(CommandFunc::ScriptMessageBox(L"继续?", MB_OKCANCEL, 0), IDCANCEL);
  EXPECT_EQ(AfxMessageBox(L"继续?", MB_OKCANCEL), IDOK);
  EXPECT_EQ(CommandFunc::ScriptMessageBox(L"没有答案", 0, 0), IDOK);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 3u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"继续?");
}

TEST_F(FrameTest, PicksFromTheScriptEndWhenTheScriptRunsOut) {
  hoxEntityId a = AddMember(12, 1), b = AddMember(12, 2);
  std::wstring error;
  ASSERT_TRUE(
      kvqhost::Script().Parse(L"# two passes\n"
                              L"pick " +
                                  std::to_wstring(a) + L" " + std::to_wstring(b) +
                                  L" at 0 0 10 5\n"
                                  L"pick nothing\npick end\npick 999\n",
                              error));
  hoxSelection first;
  hoxPoint3d p1, p2;
  EXPECT_EQ(CommandFunc::GetEntitiesC(first, L"", &p1, &p2), 0);
  EXPECT_EQ(first.ids(), (std::vector<hoxEntityId>{a, b}));
  EXPECT_EQ(p2.x, 10);
  EXPECT_EQ(p2.y, 5);
  hoxSelection none;
  EXPECT_EQ(CommandFunc::GetEntitiesC(none, L""), -1);
  EXPECT_EQ(CommandFunc::GetEntitiesC(none, L""), 1);
  EXPECT_EQ(CommandFunc::GetEntitiesM(none, L""), -1);  // id 999 is not in the drawing
  EXPECT_EQ(CommandFunc::GetEntitiesM(none, L""), 1);
}

TEST_F(FrameTest, ATreeSettingTakesThePathUpToTheLastEqualsSign) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(L"dialog 1009 \"tree:节点属性/支座位移:=1\" tree:特殊梁=0 ok\n", error));
  const auto answer = kvqhost::Script().TakeDialog(1009);
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->settings.size(), 2u);
  EXPECT_EQ(answer->settings[0].kind, kvqhost::ControlSetting::kTree);
  EXPECT_EQ(answer->settings[0].value, L"节点属性/支座位移:");
  EXPECT_EQ(answer->settings[0].row, 1);
  EXPECT_EQ(answer->settings[1].value, L"特殊梁");
  EXPECT_EQ(answer->settings[1].row, 0);
}

TEST_F(FrameTest, BadScriptLinesAreRefusedWithTheirLineAndNothingIsTaken) {
  const wchar_t* bad[] = {L"pick",
                          L"pick -3",
                          L"pick 1 at 0 0 1",
                          L"monitor hover 1",
                          L"dialog x ok",
                          L"dialog 12",
                          L"dialog 12 ok cancel",
                          L"dialog 12 text:a=1 ok",
                          L"dialog 12 tick:1019= ok",
                          L"dialog 12 hover:x ok",
                          L"dialog 12 hover:0 ok",
                          L"messagebox maybe",
                          L"panel",
                          L"panel 1181",
                          L"panel =3",
                          L"panel 1181 rate",
                          L"panel 1181 check:0=1",
                          L"panel select:5=x",
                          L"panel check:5=1",
                          L"polygon 0 0 10 0",
                          L"polygon 0 0 10 0 10",
                          L"polygon 0 0 10 0 10 nan",
                          L"points",
                          L"points end 1 2",
                          L"line 0 0 0 1 1",
                          L"line 0 0 0 1 1 x",
                          L"dialog 12 cell:1021:2=x ok",
                          L"dialog 12 cell:1021:-1:2=x ok",
                          L"dialog 12 item:1010:3=2 ok",
                          L"dialog 12 item:1010=1 ok",
                          L"dialog 12 tree:=1 ok",
                          L"dialog 12 tree:a/b=2 ok",
                          L"dialog 12 tree:a/b= ok",
                          L"click 3"};
  for (const wchar_t* line : bad) {
    std::wstring error;
    EXPECT_FALSE(kvqhost::Script().Parse(std::wstring(L"pick end\n") + line + L"\n", error)) << line;
    EXPECT_EQ(error.rfind(L"line 2: ", 0), 0u) << error;
    EXPECT_TRUE(kvqhost::Script().empty());
  }
}

// Long scripts of repeated units are read in full and in time that grows with their length: 200,000
// lines, a pick of 200,000 ids, a dialog of 100,000 settings, 200,000 quoted words.
TEST_F(FrameTest, LongScriptsOfRepeatedUnitsAreReadInFull) {
  constexpr int kUnits = 200000;
  std::wstring lines, ids, settings, quoted;
  for (int i = 0; i < kUnits; ++i) {
    lines += L"messagebox yes\n";
    ids += L" 7";
    quoted += L" \"a b\"";
    if (i % 2 == 0) settings += L" text:1001=3";
  }
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(lines + L"pick" + ids + L"\ndialog 1004" + settings + L" ok\n", error)) << error;
  EXPECT_EQ(kvqhost::Script().TakePick().entities.size(), static_cast<std::size_t>(kUnits));
  EXPECT_EQ(kvqhost::Script().TakeDialog(1004)->settings.size(), static_cast<std::size_t>(kUnits / 2));
  int boxes = 0;
  while (kvqhost::Script().TakeMessageBox()) ++boxes;
  EXPECT_EQ(boxes, kUnits);
  EXPECT_FALSE(kvqhost::Script().Parse(L"pick" + quoted + L"\n", error));
  EXPECT_EQ(error.rfind(L"line 1: an entity id must be a whole number", 0), 0u);
}

// Numbers beyond what their field holds are refused with their line instead of wrapping into it
// (dialog 4294967303 answered template 7), and so are corners that are not finite.
TEST_F(FrameTest, NumbersBeyondTheirRangeAreRefusedWithTheirLine) {
  std::vector<std::wstring> bad = {L"dialog 4294967296 ok",       L"dialog 1 text:4294967296=x ok",
                                   L"dialog 1 button:4294967296", L"dialog 1 check:5=2147483648 ok",
                                   L"dialog 1 select:5=many ok",  L"pick 9223372036854775808",
                                   L"pick 1 at 0 0 1 nan",        L"pick 1 at 0 0 -inf 1",
                                   L"pick 1 at 1e999 0 1 1"};
  std::wistringstream reproducer(
      kvq::Utf8ToWide(kvqtest::ReadBytes(kvqtest::FixtureFile("frame/out-of-range-numbers.script"))));
  for (std::wstring line; std::getline(reproducer, line);) bad.push_back(line);
  for (const std::wstring& line : bad) {
    std::wstring error;
    EXPECT_FALSE(kvqhost::Script().Parse(L"pick end\n" + line + L"\n", error)) << kvq::WideToUtf8(line);
    EXPECT_EQ(error.rfind(L"line 2: ", 0), 0u) << kvq::WideToUtf8(error);
    EXPECT_TRUE(kvqhost::Script().empty());
  }
  std::wstring error;
  EXPECT_TRUE(
      kvqhost::Script().Parse(L"dialog 4294967295 check:4294967295=-2147483648 button:4294967295\n"
                              L"pick 9223372036854775807 at -0 0 1e-400 1\n",
                              error))
      << kvq::WideToUtf8(error);
}

TEST_F(FrameTest, DrawingDumpListsEntitiesLayersAndExtendedData) {
  AddMember(12, 5);
  DrawingEntity text;
  text.type = L"text";
  text.layer = L"标注";
  text.text = L"梁";
  text.coords = {1, 2, 0};
  CurrentDrawing().Add(text);
  auto dump = nlohmann::json::parse(CurrentDrawing().DumpJson());
  ASSERT_EQ(dump["entities"].size(), 2u);
  EXPECT_EQ(dump["entities"][0]["xdata"]["QOTAR"], nlohmann::json::array({12, 5}));
  EXPECT_EQ(dump["entities"][1]["text"], "梁");
  EXPECT_EQ(dump["layers"].size(), 2u);
  GraphicFunc::ClearCurrentMdl();
  EXPECT_TRUE(nlohmann::json::parse(CurrentDrawing().DumpJson())["entities"].empty());
}

}  // namespace
