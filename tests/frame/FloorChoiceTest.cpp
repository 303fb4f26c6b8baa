// The host's floor list chosen from the script ("floor N") before a command, between picks and
// after a command has ended ("after NAME"), and the previous command the host answers.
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

void DrawsWithoutPicking() {}

void RunsTheViewCommand() { CommandFunc::RunCommand(L"kvqVorn_TESTVIEW"); }

// A view command that waits for no pick: the floor choices after its mark are made once it has
// ended, not before it runs; the entries after them stay for what follows. The mark names the
// command as typed or by its full name, in any case.
TEST_F(FloorChoice, EntriesAfterACommandsMarkAreMadeWhenThatCommandHasEnded) {
  CommandFunc::AddCommand(L"kvqVorn", L"TESTVIEW", DrawsWithoutPicking, 0, L"", nullptr, 0, nullptr);
  for (const wchar_t* mark : {L"after TESTVIEW\n", L"after testview\n", L"after kvqVorn_TestView\n"}) {
    SCOPED_TRACE(kvq::WideToUtf8(mark));
    kvqhost::ChooseFloorEntry(0);
    Script(std::wstring(mark) + L"floor 3\npick nothing\n");
    ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_TESTVIEW"));
    EXPECT_EQ(kvqhost::FloorComboCurSel(), 2);
    EXPECT_EQ(CPModuleInterface::GetCurFloor(), 4) << "the module is told";
    g_floorsSeen.clear();
    ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_TESTFLOOR"));
    EXPECT_EQ(g_floorsSeen, (std::vector<int>{4, 4})) << "the pick after the floor choice is still the script's";
  }
}

// Behind a mark nothing is taken before its command has ended: a command run before it picks
// nothing (its pick ends) and chooses no floor; a command that another command runs does not
// reach the mark. A mark whose command never ends leaves its entries unmade.
TEST_F(FloorChoice, NothingBehindAMarkIsTakenBeforeItsCommandHasEnded) {
  CommandFunc::AddCommand(L"kvqVorn", L"TESTVIEW", DrawsWithoutPicking, 0, L"", nullptr, 0, nullptr);
  CommandFunc::AddCommand(L"kvqVorn", L"TESTOUTER", RunsTheViewCommand, 0, L"", nullptr, 0, nullptr);
  kvqhost::ChooseFloorEntry(0);
  Script(L"after TESTVIEW\nfloor 2\npick nothing\n");
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_TESTFLOOR"));
  EXPECT_EQ(g_floorsSeen, (std::vector<int>{1})) << "the pick ended at once on the floor chosen before";
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_TESTOUTER"));
  EXPECT_EQ(kvqhost::FloorComboCurSel(), 0) << "the view command ran inside another";
  ASSERT_EQ(kvqhost::Script().PendingAfterCommands().size(), 1u);
  EXPECT_EQ(kvqhost::Script().PendingAfterCommands()[0].line, 1);
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_TESTVIEW"));
  EXPECT_EQ(kvqhost::FloorComboCurSel(), 1);
  EXPECT_TRUE(kvqhost::Script().PendingAfterCommands().empty());
}

TEST_F(FloorChoice, AMarkNeedsOneCommandName) {
  for (const wchar_t* line : {L"after\n", L"after jsjtplan jsjt3d\n"}) {
    std::wstring error;
    EXPECT_FALSE(kvqhost::Script().Parse(line, error)) << kvq::WideToUtf8(line);
    EXPECT_NE(error.find(L"line 1: after needs"), std::wstring::npos) << kvq::WideToUtf8(error);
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
