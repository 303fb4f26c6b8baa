/*
 * Checks how log messages travel from LogInfo, LogWarning and LogError through the manager's level
 * filter to the registered handlers, and what a report file then holds. A handler that records in
 * memory shows which messages arrive and with what text, while the FileLogHandler tests read back
 * the bytes on disk. The manager is shared by all the tests, so the fixture restores its filter
 * level, handler list and tick source after each one. Handlers are registered by pointer and
 * belong to the test, so the file reports are removed before they are destroyed.
 */
#include "services/LogManager.h"

#include "TempFolder.h"
#include "win/CodePage.h"
#include "win/Ticks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

// Keeps a copy of each record, so a test can look at level and text after the log call has
// returned.
struct RecordingHandler : KVQLogNS::LogHandleInterface {
  std::vector<KVQLogNS::LogRecord> records;
  void Write(const KVQLogNS::LogRecord& record) override { records.push_back(record); }
};

// Puts the manager back as a fresh run finds it.
class LogManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = GetLogManager()->m_nFilterLevel; }
  void TearDown() override {
    // Walks a copy of the list, because RemoveHandler changes the list itself. A handler
    // registered twice is in the copy twice and so is removed twice.
    for (auto* h : std::vector<KVQLogNS::LogHandleInterface*>(GetLogManager()->Handlers()))
      GetLogManager()->RemoveHandler(h);
    GetLogManager()->m_nFilterLevel = saved_;
    kvq::SetTickSource(nullptr);
  }
  int saved_ = 4;
};

// With the level at WARN the first message is dropped, so record 0 is the warning and record 1 the
// error. The level is looked at for each message: once it is INFO, the next information line
// arrives without registering the handler again.
TEST_F(LogManagerTest, FilterPassesWarningsUntilGenerationLowersIt) {
  RecordingHandler handler;
  GetLogManager()->m_nFilterLevel = KVQLogNS::WARN;
  GetLogManager()->AddHandler(&handler);
  LogInfo(L"info %d", 1);
  LogWarning(L"warn %d", 2);
  LogError(L"error %s", L"三");
  ASSERT_EQ(handler.records.size(), 2u);
  EXPECT_EQ(handler.records[0].level, KVQLogNS::WARN);
  EXPECT_EQ(handler.records[1].text.str(), L"error 三");
  GetLogManager()->m_nFilterLevel = KVQLogNS::INFO;
  LogInfo(L"now %d", 3);
  EXPECT_EQ(handler.records.back().text.str(), L"now 3");
}

// The list keeps duplicates, and one removal takes out one entry. The count goes 0 to 2 for "x",
// to 3 for "y", and stays at 3 for "z", when no entry is left.
TEST_F(LogManagerTest, HandlersRegisteredTwiceHearTwiceAndRemoveDropsOne) {
  RecordingHandler handler;
  GetLogManager()->AddHandler(&handler);
  GetLogManager()->AddHandler(&handler);
  LogError(L"x");
  EXPECT_EQ(handler.records.size(), 2u);
  GetLogManager()->RemoveHandler(&handler);
  LogError(L"y");
  EXPECT_EQ(handler.records.size(), 3u);
  GetLogManager()->RemoveHandler(&handler);
  GetLogManager()->RemoveHandler(&handler);  // not in the list: nothing changes
  LogError(L"z");
  EXPECT_EQ(handler.records.size(), 3u);
}

// A message that cannot be formatted is not lost: the handler still gets a record, with a fixed
// text in its place. The longest text that passes is 1023 characters; one of 1024 is replaced as a
// whole, not cut.
TEST_F(LogManagerTest, BadOrOverlongMessagesArriveAsTheReplacementText) {
  RecordingHandler handler;
  GetLogManager()->AddHandler(&handler);
  LogError(L"%n", nullptr);
  LogError(L"%s", std::wstring(1024, L'a').c_str());
  LogError(L"%s", std::wstring(1023, L'a').c_str());
  ASSERT_EQ(handler.records.size(), 3u);
  EXPECT_EQ(handler.records[0].text.str(), L"非法的日志信息.");
  EXPECT_EQ(handler.records[1].text.str(), L"非法的日志信息.");
  EXPECT_EQ(handler.records[2].text.GetLength(), 1023);
}

TEST(ElapsedTimePrefix, HoursMinutesAndSeconds) {
  // 3725500 ms are 3725.5 s: 3600 for one hour, 120 for two minutes, and 5.50 s remain.
  EXPECT_EQ(KVQLogNS::ElapsedTimePrefix(3725500), L" 1:02:05.50 ");
  EXPECT_EQ(KVQLogNS::ElapsedTimePrefix(0), L" 0:00:00.00 ");
  EXPECT_EQ(KVQLogNS::ElapsedTimePrefix(59999), L" 0:00:60.00 ");
}

TEST_F(LogManagerTest, CheckReportIsUtf16WithCrLfAndCountsItsTags) {
  // The folder and the report are named by relative paths but read back below `project`, so the
  // temporary folder has to be the current one here.
  kvqtest::TempFolder project(true);
  std::filesystem::create_directory("设计结果");
  LogManager* manager = GetLogManager();
  // The prefix counts from the manager's creation, which may lie somewhat before this line. The
  // hour still reads 1 as long as that gap stays under 3474500 ms, about 58 minutes, because two
  // hours are 7200000 ms.
  DWORD now = GetTickCount() + 3725500;  // an hour and more after the manager's creation
  kvq::SetTickSource([&] { return now; });
  {
    KVQLogNS::FileLogHandler report(L"设计结果\\check.out", L"w, ccs=UNICODE", 0);
    ASSERT_TRUE(report.IsOpen());
    manager->AddHandler(&report);
    manager->m_nFilterLevel = KVQLogNS::INFO;
    LogInfo(L"读入模型 %d", 1);
    LogWarning(L"墙元过长");
    LogError(L"梁悬空 %s", L"1001:1层1号");
    LogError(L"杆件重合");
    manager->RemoveHandler(&report);
    EXPECT_EQ(report.m_nInfoCount, 1);
    EXPECT_EQ(report.m_nWarningCount, 1);
    EXPECT_EQ(report.m_nErrorCount, 2);
    report.Close();
  }
  std::string bytes = kvqtest::ReadBytes(project / "设计结果" / "check.out");
  ASSERT_GE(bytes.size(), 2u);
  // The file starts with the UTF-16 little-endian mark, which is cut off before the rest is
  // decoded.
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  std::wstring text = kvq::Utf16LEToWide(bytes.substr(2));
  // Group 1 is the hour, padded with a space or two digits wide; group 2 is the tag. The message
  // part cannot cross a line end, so each match is one whole line.
  std::wregex line(LR"(( \d|\d\d):\d\d:\d\d\.\d\d \[(INFO|WARN|ERRO)\] [^\r\n]*\r\n)");
  int info = 0, warn = 0, erro = 0;
  size_t lines = 0;
  for (std::wsregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
    ++lines;
    std::wstring tag = (*it)[2];
    info += tag == L"INFO";
    warn += tag == L"WARN";
    erro += tag == L"ERRO";
  }
  EXPECT_EQ(lines, 4u) << kvq::WideToUtf8(text);
  // Together with the four matches, these counts show that no stray or doubled line end is in the
  // file.
  EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), 4);
  EXPECT_EQ(std::count(text.begin(), text.end(), L'\r'), 4);
  EXPECT_EQ(info, 1);
  EXPECT_EQ(warn, 1);
  EXPECT_EQ(erro, 2);
  EXPECT_NE(text.find(L"[ERRO] 梁悬空 1001:1层1号\r\n"), std::wstring::npos);
  EXPECT_EQ(text.substr(0, 2), L" 1");
}

TEST_F(LogManagerTest, ErrorsOnlyReportHoldsBareErrorLinesAndCountsNothing) {
  kvqtest::TempFolder folder;
  std::wstring name = kvq::Utf8ToWide((folder / "errors.out").string());
  {
    // The last argument, 1, makes this an errors-only report: the warning is left out, the error
    // has no time prefix, and none of the counters moves. The block ends before the file is read,
    // so the handler is gone by then.
    KVQLogNS::FileLogHandler report(name.c_str(), L"w, ccs=UNICODE", 1);
    GetLogManager()->AddHandler(&report);
    LogWarning(L"w");
    LogError(L"e");
    GetLogManager()->RemoveHandler(&report);
    EXPECT_EQ(report.m_nErrorCount + report.m_nWarningCount + report.m_nInfoCount, 0);
  }
  EXPECT_EQ(kvq::Utf16LEToWide(kvqtest::ReadBytes(folder / "errors.out").substr(2)), L"[ERRO] e\r\n");
}

TEST_F(LogManagerTest, AReportThatCannotBeOpenedSaysSo) {
  KVQLogNS::FileLogHandler report(L"/nonexistent-folder/设计结果\\check.out", L"w, ccs=UNICODE", 0);
  EXPECT_FALSE(report.IsOpen());
  // A report that did not open can still be registered; the error sent to it is neither written
  // nor counted.
  GetLogManager()->AddHandler(&report);
  LogError(L"lost");
  GetLogManager()->RemoveHandler(&report);
  EXPECT_EQ(report.m_nErrorCount, 0);
}

}  // namespace
