// The host's floor list chosen from the script ("floor N") before a command and between picks,
// and the previous command the host answers.
#include "FrameFixture.h"

#include "core/Utf8.h"
#include "host/PluginBase.h"

namespace {

std::vector<int> g_floorsSeen;
std::wstring g_previousSeen;

void RecordFloorAtEachPick() {
  g_floorsSeen.push_back(CPModuleInterface::GetCurFloor());
  hoxSelection selection;
  while (CommandFunc::GetEntitiesC(selection, L"") == -1) g_floorsSeen.push_back(CPModuleInterface::GetCurFloor());
}

void RecordPrevious() { g_previousSeen = QGetPreviousCommand(); }

void RunNestedThenRecordPrevious() {
  CommandFunc::RunCommand(L"kvqVorn_TESTPREVIOUS");
  RecordPrevious();
}

class FloorChoice : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    g_floorsSeen.clear();
    for (const wchar_t* text : {L"第1标准层", L"第3标准层", L"第4标准层"}) CommandFunc::FloorComboAddString(text);
    kvqhost::SetFloorChoiceHandler([](int index) {
      kvqhost::FloorArgs args{index};
      kvqEntryPoint(kvqhost::kEventFloorSelected, &args);
    });
    CommandFunc::AddCommand(L"kvqVorn", L"TESTFLOOR", RecordFloorAtEachPick, 0, L"", nullptr, 0, nullptr);
  }
  static void Script(const std::wstring& text) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(text, error)) << kvq::WideToUtf8(error);
  }
};

TEST_F(FloorChoice, AFloorChosenBeforeACommandIsCurrentWhenItRunsAndOneBetweenPicksAtTheNextPick) {
  Script(L"floor 2\npick nothing\nfloor 3\npick nothing\nfloor 9\npick end\n");
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_TESTFLOOR"));
  EXPECT_EQ(g_floorsSeen, (std::vector<int>{3, 3, 4}));
  EXPECT_EQ(kvqhost::FloorComboCurSel(), 2) << "an entry the list does not have changes nothing";
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"floor no entry 9 in the floor list"), 1);
}

TEST_F(FloorChoice, ABadFloorEntryIsABadLine) {
  for (const wchar_t* line : {L"floor\n", L"floor 0\n", L"floor x\n", L"floor 1 2\n"}) {
    std::wstring error;
    EXPECT_FALSE(kvqhost::Script().Parse(line, error)) << line;
    EXPECT_NE(error.find(L"line 1"), std::wstring::npos);
  }
}

TEST_F(FloorChoice, ThePreviousCommandIsTheOneTheEngineerRanBeforeNotOneACommandRan) {
  EXPECT_EQ(std::wstring(QGetPreviousCommand()), L"");
  CommandFunc::AddCommand(L"kvqVorn", L"TESTPREVIOUS", RecordPrevious, 0, L"", nullptr, 0, nullptr);
  CommandFunc::AddCommand(L"kvqVorn", L"TESTNESTING", RunNestedThenRecordPrevious, 0, L"", nullptr, 0, nullptr);
  Script(L"pick end\n");
  CommandFunc::RunCommand(L"kvqVorn_TESTFLOOR");
  CommandFunc::RunCommand(L"kvqvorn_testnesting");
  EXPECT_EQ(g_previousSeen, L"kvqVorn_TESTFLOOR");
  EXPECT_EQ(std::wstring(QGetPreviousCommand()), L"kvqVorn_TESTNESTING") << "between commands: the last one";
}

}  // namespace
