/*
 * Checks what the host sees of the plugin: the registry call that gives name and version stamps,
 * the entry point that answers numbered events, and the resource instance and texts behind them.
 * The plugin entry is one shared object, so a change made through an event shows in its fields and
 * in the host's command list.
 */
#include "plugin/PluginEntry.h"

#include "host/CommandFunc.h"
#include "host/PluginBase.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

using kvq::frame::TheApp;
using kvq::frame::ThePluginEntry;
using kvq::res::KvqModuleInstance;

namespace {

TEST(PluginRegistry, AnswersNameAndStamps) {
  int version = -1, reserved = -1;
  const wchar_t* name = nullptr;
  ASSERT_EQ(kvqPluginRegistry(&version, &reserved, &name), 0u);
  EXPECT_EQ(version, 20110130);
  EXPECT_EQ(reserved, 0);
  EXPECT_STREQ(name, L"kvqVorn");
  const wchar_t* again = nullptr;
  int version2 = -1, reserved2 = -1;
  ASSERT_EQ(kvqPluginRegistry(&version2, &reserved2, &again), 0u);
  EXPECT_EQ(again, name);  // the same static text, valid after the call
  EXPECT_EQ(version2, version);
  EXPECT_EQ(reserved2, reserved);
  EXPECT_EQ(kvqVMCL(), 20180101);
}

// Each round leaves out a different one of the three pointers. The other two outputs must keep
// their values, so all pointers have to be checked before the first write.
TEST(PluginRegistry, AnyNullPointerIsRefusedAndNothingWritten) {
  for (int missing = 0; missing < 3; ++missing) {
    int version = 11, reserved = 22;
    const wchar_t* name = L"untouched";
    unsigned long rc = kvqPluginRegistry(missing == 0 ? nullptr : &version, missing == 1 ? nullptr : &reserved,
                                         missing == 2 ? nullptr : &name);
    EXPECT_EQ(rc, 0x20000007u) << "missing pointer " << missing;
    EXPECT_EQ(version, 11);
    EXPECT_EQ(reserved, 22);
    EXPECT_STREQ(name, L"untouched");
  }
}

TEST(PluginEntryPoint, ForwardsToTheBaseDispatcher) {
  kvqhost::TextAnswer answer;
  EXPECT_EQ(kvqEntryPoint(kvqhost::kEventGetPluginName, &answer), 0u);
  EXPECT_STREQ(answer.text, L"kvqVorn");
  EXPECT_EQ(kvqEntryPoint(kvqhost::kEventGetVersion, nullptr), 20110130u);
  EXPECT_EQ(kvqEntryPoint(kvqhost::kEventHostQuery, nullptr), 0u);
  EXPECT_EQ(kvqEntryPoint(9999, nullptr), kvqhost::kUnknownEvent);
  // A value other than 0 is set first, to show that registering the commands puts the floor back
  // to 0.
  ThePluginEntry().m_nCurFloor = 5;
  kvqEntryPoint(kvqhost::kEventRegisterCommands, nullptr);
  EXPECT_EQ(ThePluginEntry().m_nCurFloor, 0);
  kvqEntryPoint(kvqhost::kEventUnregisterCommands, nullptr);
  for (const auto& command : kvqhost::Commands()) EXPECT_NE(command.group, L"kvqVorn");
}

// The language number makes no difference: 0 and 2052 give the same instance.
TEST(PluginEntryPoint, ResourceInstanceIsTheModulesWhateverTheLanguage) {
  EXPECT_EQ(ThePluginEntry().GetResourceInstance(0), KvqModuleInstance());
  EXPECT_EQ(ThePluginEntry().GetResourceInstance(2052), KvqModuleInstance());
  EXPECT_EQ(TheApp().m_hInstance, KvqModuleInstance());
  EXPECT_EQ(ThePluginEntry().GetSelf(), &ThePluginEntry());
}

TEST(ResourceStrings, LoadsTextsAndGivesEmptyForMissingIds) {
  // The text comes back as stored, with its %d still to be filled in by the caller.
  EXPECT_EQ(LoadResString(1466), L"第%d标准层");
  EXPECT_EQ(LoadResString(1464), L"杆件重合");
  EXPECT_EQ(LoadResString(999999), L"");
  EXPECT_TRUE(kvq::res::DuplicateIds().empty());
}

}  // namespace
