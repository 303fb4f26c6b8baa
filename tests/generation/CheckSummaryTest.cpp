// The summary of a full run's check report: the counts of the findings, or the no-problem line.
#include "GenerationFixture.h"

#include "generation/driver/CheckSummary.h"

namespace {

struct Findings {
  int errors, warnings, others;
  std::wstring line;  // printed on the command line; empty when nothing is
};

// Logs the findings into a report of its own and sums it up.
class Summary : public GenerationTest {
 protected:
  void Summarize(const Findings& findings) {
    KVQLogNS::FileLogHandler report(L"check.out", L"w, ccs=UNICODE", 0);
    GetLogManager()->AddHandler(&report);
    GetLogManager()->m_nFilterLevel = KVQLogNS::INFO;
    for (int i = 0; i < findings.errors; ++i) LogError(L"error %d", i);
    for (int i = 0; i < findings.warnings; ++i) LogWarning(L"warning %d", i);
    for (int i = 0; i < findings.others; ++i) LogInfo(L"note %d", i);
    kvq::gen::SummarizeCheckReport(report);
    GetLogManager()->RemoveHandler(&report);
  }
  std::wstring Report() const { return kvq::Utf16LEToWide(kvqtest::ReadBytes(project / "check.out")); }
};

}  // namespace

// The counts are those of the findings; the hint that follows them is not among them.
TEST_F(Summary, CountsTheFindingsOfEachLevel) {
  const Findings cases[] = {
      {2, 0, 0, L"注意：数检报告中共有 2个错误"},
      {0, 1, 3, L"注意：数检报告中共有 1个警告 3个其他信息"},
      {1, 2, 1, L"注意：数检报告中共有 1个错误 2个警告 1个其他信息"},
  };
  for (const Findings& findings : cases) {
    kvqhost::ClearCommandLine();
    Summarize(findings);
    EXPECT_EQ(kvqhost::CommandLineLines(), std::vector<std::wstring>{findings.line});
    EXPECT_TRUE(Contains(Report(),
                         L"[INFO] 提示：部分数检项目可返回建模菜单，"
                         L"使用[楼层组装->计算数检]功能进行定位查询。\r\n"));
  }
}

TEST_F(Summary, AReportWithoutFindingsSaysSoInTheReportOnly) {
  Summarize({0, 0, 0, L""});
  EXPECT_TRUE(kvqhost::CommandLineLines().empty());
  std::wstring report = Report();
  EXPECT_TRUE(Contains(report, L":数检未发现问题\r\n"));
  EXPECT_FALSE(Contains(report, L"提示"));
}
