/*
 * Each test writes a small UTF-16LE report with its byte order mark into a temporary project and
 * checks what corehost makes of it: whether it exists, its line counts, its text as UTF-8.
 */
#include "CheckReportStatus.h"

#include "TempFolder.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckReportStatus, CountsTheLinesTaggedAsErrors) {
  kvqtest::TempFolder project;
  auto report = corehost::CheckReportPath(project.path());
  EXPECT_FALSE(corehost::CheckReportTime(report));
  std::filesystem::create_directories(report.parent_path());
  // The third line holds two tags and counts by the first, as a warning alone; so the errors are
  // lines two and four, and the INFO line is the one under others.
  kvqtest::WriteBytes(report, "\xFF\xFE" + kvq::WideToUtf16LE(L" 0:00:00.10 [INFO] 读入模型\r\n"
                                                              L" 0:00:00.20 [ERRO] 梁悬空\r\n"
                                                              L" 0:00:00.30 [WARN] 墙元过长 [ERRO]\r\n"
                                                              L" 0:00:00.40 [ERRO] 杆件重合\r\n"));
  EXPECT_TRUE(corehost::CheckReportTime(report));
  auto counts = corehost::CountReportLines(report);
  EXPECT_EQ(counts.errors, 2);
  EXPECT_EQ(counts.warnings, 1);
  EXPECT_EQ(counts.others, 1);
  // A tag at the very start of a line, with no time before it, counts too.
  kvqtest::WriteBytes(report, "\xFF\xFE" + kvq::WideToUtf16LE(L"[ERRO] only errors\r\n"));
  EXPECT_EQ(corehost::CountReportLines(report).errors, 1);
}

TEST(CheckReportStatus, ReadsTheReportAsUtf8WithoutItsByteOrderMark) {
  kvqtest::TempFolder project;
  auto report = corehost::CheckReportPath(project.path());
  std::string text;
  EXPECT_FALSE(corehost::ReadReportAsUtf8(report, text));
  std::filesystem::create_directories(report.parent_path());
  kvqtest::WriteBytes(report, "\xFF\xFE" + kvq::WideToUtf16LE(L"[ERRO] 梁悬空\r\n"));
  ASSERT_TRUE(corehost::ReadReportAsUtf8(report, text));
  EXPECT_EQ(text, "[ERRO] \xE6\xA2\x81\xE6\x82\xAC\xE7\xA9\xBA\r\n");
}

}  // namespace
