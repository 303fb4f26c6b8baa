/*
 * Runs short command lists through corehost::RunCommands and checks what ran, what was printed and
 * where a failure stops the list. The fixture registers three functions under the group kvqrun,
 * and a command is called as group, underscore, name. Counts notes the running command's name in
 * g_ran, which outlives a test and so is cleared before each.
 */
#include "CommandRunner.h"

#include "host/CommandFunc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

std::vector<std::wstring> g_ran;

void Counts() { g_ran.push_back(kvqhost::RunningCommand()); }
void Fails() { throw std::runtime_error("the model has no floors"); }
// An int has no what(), so the runner has to catch it apart from std::exception and print a fixed
// reason.
void FailsOddly() { throw 42; }

std::string Text(std::FILE* file) {
  std::rewind(file);
  std::string text;
  // c is an int so that EOF stays distinct from a byte 0xFF.
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

class CommandRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ran.clear();
    CommandFunc::AddCommand(L"kvqrun", L"counts", &Counts, 0, L"", nullptr, -1, nullptr);
    CommandFunc::AddCommand(L"kvqrun", L"fails", &Fails, 0, L"", nullptr, -1, nullptr);
    CommandFunc::AddCommand(L"kvqrun", L"failsoddly", &FailsOddly, 0, L"", nullptr, -1, nullptr);
  }
  void TearDown() override {
    CommandFunc::RemoveCmdGroup(L"kvqrun");
    std::fclose(out);
    std::fclose(err);
  }
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
};

TEST_F(CommandRunnerTest, RunsTheCommandsInOrder) {
  EXPECT_TRUE(corehost::RunCommands({L"kvqrun_counts", L"KVQRUN_COUNTS"}, out, err));
  // Both spellings reach Counts: the lookup ignores case, while the running name keeps the case it
  // was called with.
  EXPECT_EQ(g_ran, (std::vector<std::wstring>{L"kvqrun_counts", L"KVQRUN_COUNTS"}));
  EXPECT_EQ(Text(out), "> kvqrun_counts\n> KVQRUN_COUNTS\n");
  EXPECT_EQ(Text(err), "");
}

TEST_F(CommandRunnerTest, ACommandThatFailsStopsTheRunWithItsReason) {
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"kvqrun_fails", "corehost: the command kvqrun_fails stopped: the model has no floors\n"},
      {L"kvqrun_failsoddly", "corehost: the command kvqrun_failsoddly stopped: an unknown failure\n"},
  };
  for (const auto& [failing, message] : cases) {
    g_ran.clear();
    // A new stream for each case, so that the text compared holds one message.
    std::FILE* errors = std::tmpfile();
    EXPECT_FALSE(corehost::RunCommands({L"kvqrun_counts", failing, L"kvqrun_counts"}, out, errors));
    EXPECT_EQ(g_ran.size(), 1u);  // nothing after the failing command
    EXPECT_EQ(Text(errors), message);
    EXPECT_EQ(kvqhost::RunningCommand(), L"");  // no command is left marked as running
    std::fclose(errors);
  }
}

}  // namespace
