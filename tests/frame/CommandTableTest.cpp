#include "FrameFixture.h"

#include "TempFolder.h"
#include "plugin/CommandTable.h"
#include "services/Pending.h"
#include "win/CodePage.h"

#include <algorithm>
#include <cwctype>
#include <sstream>

using kvq::frame::ThePluginEntry;

namespace {

std::vector<kvqhost::RegisteredCommand> Snapshot() { return kvqhost::Commands(); }

TEST_F(FrameTest, RegistrationHolds301CommandsInGroupWithTheirFlags) {
  ThePluginEntry().m_nCurFloor = 7;
  ThePluginEntry().UnregisterCommands();
  ThePluginEntry().RegisterCommands();
  const auto& commands = kvqhost::Commands();
  ASSERT_EQ(commands.size(), 301u);
  EXPECT_EQ(ThePluginEntry().m_nCurFloor, 0);
  int plain = 0, extended = 0;
  for (const auto& c : commands) {
    EXPECT_EQ(c.group, L"kvqVorn");
    EXPECT_NE(c.handler, nullptr) << c.name;
    plain += c.flags == 0x1000000;
    extended += c.flags == 0x1800000;
  }
  EXPECT_EQ(plain, 204);
  EXPECT_EQ(extended, 97);
}

TEST_F(FrameTest, CommandsComeInTheListedOrder) {
  const auto& commands = kvqhost::Commands();
  ASSERT_EQ(commands.size(), 301u);
  // The first and last command of each block of the table.
  const std::pair<size_t, const wchar_t*> landmarks[] = {
      {0, L"TOWER_AUTO"},           {3, L"TOWER_3D"},          {34, L"TOWER_ENVCLEAR"},  {35, L"paradlg"},
      {36, L"SPEC_SWITCHDRAWMODE"}, {37, L"SPECBEAM_NTF"},     {69, L"SPECBEAM_LLGBBH"}, {70, L"SPECCOLUMN_JIAO"},
      {221, L"SPEC_FLOORCOPY"},     {222, L"SPEC_PICKSINGLE"}, {223, L"SPWINDAUTO"},     {226, L"WIND_AUTO+X"},
      {244, L"WIND_CUSTDIR"},       {245, L"CLMU_CLCY"},       {270, L"LLCO_CLEARALL"},  {271, L"gendata"},
      {274, L"gendata_trans"},      {283, L"autoabaqus"},      {291, L"loaddata"},       {294, L"entervorn"},
      {295, L"releasemem"},         {300, L"slabpre"},
  };
  for (const auto& [index, name] : landmarks) EXPECT_EQ(commands[index].name, name) << "at " << index;
}

// The whole table, name by name and flag by flag, against the listed commands.
TEST_F(FrameTest, TheTableIsTheListedCommandsInTheirOrderWithTheirFlags) {
  std::istringstream listed(kvqtest::ReadBytes(std::filesystem::path(KVQ_FIXTURES_DIR) / "frame" / "commands.txt"));
  std::vector<std::pair<std::wstring, unsigned>> expected;
  for (std::string line; std::getline(listed, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, flags;
    fields >> name >> flags;
    expected.emplace_back(kvq::Utf8ToWide(name), static_cast<unsigned>(std::stoul(flags, nullptr, 16)));
  }
  ASSERT_EQ(expected.size(), 301u);
  const auto& commands = kvqhost::Commands();
  ASSERT_EQ(commands.size(), expected.size());
  for (size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i].name, expected[i].first) << "at " << i;
    EXPECT_EQ(commands[i].flags, expected[i].second) << commands[i].FullName();
  }
}

TEST_F(FrameTest, FlagsOfTheExceptionsInEachBlock) {
  const std::pair<const wchar_t*, unsigned> cases[] = {
      {L"TOWER_AUTO", 0x1800000},        {L"TOWER_TOWH", 0x1000000},
      {L"TOWER_ENVCOMPDEL", 0x1000000},  {L"TOWER_ENVCLEAR", 0x1800000},
      {L"paradlg", 0x1800000},           {L"SPEC_SWITCHDRAWMODE", 0x1800000},
      {L"SPECBEAM_NTF", 0x1000000},      {L"SPECBEAM_SETCOMBBEAMAUTO", 0x1800000},
      {L"SPECDEL_CUSTOMDEL", 0x1800000}, {L"SPEC_FLOORCOPY", 0x1800000},
      {L"SPEC_PICKSINGLE", 0x1000000},   {L"WIND_AUTO-Y", 0x1800000},
      {L"WIND_ROOMMU", 0x1000000},       {L"WIND_BZDEL", 0x1800000},
      {L"CLMU_CLCY", 0x1000000},         {L"SHOWLCS", 0x1800000},
      {L"LLCO_CLEARALL", 0x1800000},     {L"slabpre", 0x1800000},
  };
  for (const auto& [name, flags] : cases) {
    const wchar_t* wanted = name;
    auto it = std::find_if(kvqhost::Commands().begin(), kvqhost::Commands().end(),
                           [&wanted](const auto& c) { return c.name == wanted; });
    ASSERT_NE(it, kvqhost::Commands().end()) << "missing command";
    EXPECT_EQ(it->flags, flags);
  }
}

TEST_F(FrameTest, UnregisterThenRegisterGivesTheSameTableAndRebindsTheFloorHook) {
  auto before = Snapshot();
  EXPECT_EQ(ThePluginEntry().UnregisterCommands(), 301u);
  EXPECT_TRUE(kvqhost::Commands().empty());
  ThePluginEntry().RegisterCommands();
  auto after = Snapshot();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].FullName(), before[i].FullName());
    EXPECT_EQ(after[i].handler, before[i].handler);
    EXPECT_EQ(after[i].flags, before[i].flags);
  }
  ThePluginEntry().m_nCurFloor = 4;
  EXPECT_EQ(CPModuleInterface::GetCurFloor(), 4);
}

TEST_F(FrameTest, CommandNamesAreDistinctWithoutRegardToCase) {
  std::vector<std::wstring> names;
  for (const auto& c : kvqhost::Commands()) {
    std::wstring lower = c.FullName();
    for (auto& ch : lower) ch = static_cast<wchar_t>(std::towlower(ch));
    names.push_back(lower);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// A pending command, typed in another case, is named on the command line as it was typed.
TEST_F(FrameTest, CommandOfAnUnbuiltSubsystemSaysSoOnTheCommandLine) {
  const auto& table = kvq::frame::ModuleCommandTable();
  const auto pending = std::find_if(table.begin(), table.end(),
                                    [](const kvq::CommandRow& row) { return kvq::IsPending(row.handlerName); });
  if (pending == table.end()) return;  // every command is built
  std::wstring typed = L"KVQVORN_" + std::wstring(pending->name);
  for (std::size_t i = 8; i < typed.size(); ++i) typed[i] = static_cast<wchar_t>(std::towlower(typed[i]));
  ASSERT_TRUE(CommandFunc::RunCommand(typed.c_str()));
  ASSERT_EQ(kvqhost::CommandLineLines().size(), 1u);
  EXPECT_NE(kvqhost::CommandLineLines()[0].find(typed), std::wstring::npos);
}

}  // namespace
