// Full runs end with the archive: its name, its bytes from run to run, and the report beside it.
#include "GenerationFixture.h"
#include "TempFolder.h"

#include "building/Parameters.h"
#include "generation/Generation.h"

#include <filesystem>

namespace {

// A pipeline whose check stage finds two errors.
class TwoErrors : public CPProcSS {
 public:
  using CPProcSS::CPProcSS;
  // Replaces the pipeline's check stage with two logged errors. The summary at the end of the run
  // is therefore bound to count exactly these two, whatever the model holds.
  void ModelCheck() override {
    LogError(L"first error");
    LogError(L"second error");
  }
};

class ArchiveRun : public GenerationTest {
 protected:
  // The bundled two-storey example as the open project.
  void OpenExample() {
    // The copied example replaces the fixture's empty model, so archives take the example's name
    // instead of demo. A failed ASSERT here returns from OpenExample alone; the calling test goes
    // on.
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample("frame-2storey", project.path()), error)) << error;
  }
};

}  // namespace

TEST_F(ArchiveRun, AnEmptyProjectIsSavedAndChecksWithoutProblem) {
  GenerateAnalysisModel(0);
  EXPECT_TRUE(std::filesystem::exists(project / "demo.pmd"));
  std::wstring report = ReportText();
  EXPECT_EQ(report.front(), L'\xFEFF');
  // One line break means the no-problem line is all the report holds. Any further logged message
  // would add a second one.
  EXPECT_EQ(std::count(report.begin(), report.end(), L'\n'), 1) << kvq::WideToUtf8(report);
  EXPECT_TRUE(Contains(report, L"[INFO] [")) << kvq::WideToUtf8(report);
  EXPECT_TRUE(Contains(report, L"]:数检未发现问题\r\n")) << kvq::WideToUtf8(report);
  EXPECT_TRUE(kvqhost::CommandLineLines().empty());
}

TEST_F(ArchiveRun, AStageThatLogsTwoErrorsMakesTheSummaryCountTwoErrors) {
  // The factory has to be in place before the run, which builds its pipeline through it.
  kvq::gen::SetPipelineFactory([](CPDataSS* store) { return std::make_unique<TwoErrors>(store); });
  GenerateAnalysisModel(0);
  // Comparing the whole vector also rules out a second printed line, and the text has no warning
  // or other part because those counts are 0.
  EXPECT_EQ(kvqhost::CommandLineLines(), std::vector<std::wstring>{L"注意：数检报告中共有 2个错误"});
  std::wstring report = ReportText();
  EXPECT_TRUE(Contains(report, L"[ERRO] second error\r\n"));
  EXPECT_TRUE(Contains(report, L"[INFO] 提示："));
}

TEST_F(ArchiveRun, GenerationTwiceGivesTheSameArchive) {
  OpenExample();
  OnCmdGenData();
  // Both runs write to the same path, so the first archive is read into memory before the second
  // run replaces it.
  std::string first = kvqtest::ReadBytes(project / "frame-2storey.pmd");
  OnCmdGenData();
  // Two empty results would compare equal, so the first archive must hold bytes for the comparison
  // to mean anything.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(kvqtest::ReadBytes(project / "frame-2storey.pmd"), first);
}

TEST_F(ArchiveRun, TheElasticSlabVariantHasAnArchiveOfItsOwn) {
  // With parameter 660 set, one command makes two runs, the elastic-slab variant and then the
  // normal one. The suffix _esb keeps the second from overwriting the archive of the first.
  kvqSetPvel(660, 1);
  OnCmdGenData();
  EXPECT_TRUE(std::filesystem::exists(project / "demo_esb.pmd"));
  EXPECT_TRUE(std::filesystem::exists(project / "demo.pmd"));
}
