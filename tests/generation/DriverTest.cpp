// One generation run: a fresh store, the check report, the host's state after a full run, the
// transfer run, the elastic-slab variant before the normal run, and the command bindings.
#include "GenerationFixture.h"

#include "building/ModelCheck.h"
#include "building/Parameters.h"
#include "generation/Generation.h"
#include "host/HostApp.h"
#include "plugin/PluginEntry.h"
#include "services/CommandRows.h"

#include <filesystem>

using kvq::frame::ThePluginEntry;

namespace {

// A pipeline that only notes the run mode and the stages it runs, leaving the division nodes given.
class ModeRecorder : public CPProcSS {
 public:
  struct Log {
    std::vector<int> esbRuns;
    std::vector<std::string> stages;
  };
  ModeRecorder(CPDataSS* store, Log& log, std::map<int, std::vector<int>> divisions) : CPProcSS(store), log_(log) {
    memberDivisionNodes = std::move(divisions);
  }
  void LoadModel() override { log_.esbRuns.push_back(options.elasticSlabs ? 1 : 0); }
  void ModelAdjust() override {}
  void GenCalcInfo() override {}
  void ModelCheck() override {}
  void WriteFea() override { log_.stages.push_back("WriteFea"); }
  void WriteFeaStiff() override { log_.stages.push_back("WriteFeaStiff"); }

 private:
  Log& log_;
};

void RecordRuns(ModeRecorder::Log& log, std::map<int, std::vector<int>> divisions = {}) {
  kvq::gen::SetPipelineFactory(
      [&log, divisions](CPDataSS* store) { return std::make_unique<ModeRecorder>(store, log, divisions); });
}

bool Recorded(const std::wstring& call) {
  const auto& calls = kvqhost::RecordedHostCalls();
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace

TEST_F(GenerationTest, ARunWritesItsReportAndLeavesTheHostAndTheLogAsAFullRunShould) {
  GenerateAnalysisModel(0);

  std::string bytes = kvqtest::ReadBytes(project / "设计结果" / "check.out");
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
  EXPECT_TRUE(GetLogManager()->Handlers().empty());
  EXPECT_EQ(GetLogManager()->m_nFilterLevel, KVQLogNS::INFO);

  EXPECT_EQ(kvqhost::ModelCheckMode(), 2);
  EXPECT_TRUE(std::filesystem::exists(project / "modelcheck.txt"));
  const auto& calls = kvqhost::RecordedHostCalls();
  auto state = std::find(calls.begin(), calls.end(), L"kvqSetModuleDataState(2000)");
  ASSERT_NE(state, calls.end());
  ASSERT_NE(state + 1, calls.end());
  EXPECT_EQ(*(state + 1), L"kvqJzbzc(0,0)");

  EXPECT_EQ(kvqhost::MonitorSectionDepth(), 0);
  EXPECT_EQ(CurrentAnalysisData, &GetAnalysisData());
  const auto& progress = kvqhost::ProgressCalls();
  ASSERT_GE(progress.size(), 3u);
  EXPECT_EQ(progress.front(), (kvqhost::ProgressCall{L"Start", L"", 0, 0}));
  EXPECT_EQ(progress[1], (kvqhost::ProgressCall{L"SetMode", L"", 1, 0}));
  EXPECT_FALSE(VornProc()->Running());
  EXPECT_EQ(VornProc()->Text(), L"计算模型数据生成结束，可开始计算!");
  EXPECT_EQ(VornProc()->Caption(), L"");
}

TEST_F(GenerationTest, EachRunStartsFromAnEmptyStoreAndHandsItsTablesOverInItsProduct) {
  ModeRecorder::Log log;
  RecordRuns(log, {{5000001, {5000002, 5000003}}});
  const auto first = GenerateAnalysisModel(kvq::gen::RunOptions{});
  GetAnalysisData().nodes[1] = CPJD();
  EXPECT_EQ(first->Handoff().memberDivisionNodes,
            (std::map<int, std::vector<int>>{{5000001, {5000002, 5000003}}}));

  RecordRuns(log, {{7000001, {7000002}}});
  const auto second = GenerateAnalysisModel(kvq::gen::RunOptions{});
  EXPECT_TRUE(GetAnalysisData().nodes.empty());
  EXPECT_EQ(&second->Store(), &GetAnalysisData());
  EXPECT_EQ(second->Handoff().memberDivisionNodes, (std::map<int, std::vector<int>>{{7000001, {7000002}}}));
  // The earlier product still holds its own model.
  EXPECT_EQ(first->Store().nodes.size(), 1u);
}

TEST_F(GenerationTest, TheTransferRunKeepsTheModelInMemoryAndSumsNothingUp) {
  ModeRecorder::Log log;
  RecordRuns(log);
  GenFEAModel_Trans();

  EXPECT_EQ(CurrentAnalysisData, &GetAnalysisData());
  EXPECT_FALSE(std::filesystem::exists(project / "demo.pmd"));
  // Its report is its own: the generation's check report and the output stamp are not its files.
  EXPECT_TRUE(std::filesystem::exists(project / "设计结果" / "export-check.out"));
  EXPECT_FALSE(std::filesystem::exists(project / "设计结果" / "check.out"));
  EXPECT_FALSE(std::filesystem::exists(project / "outputs.stamp"));
  EXPECT_FALSE(Recorded(L"kvqSetModuleDataState(2000)"));
  EXPECT_TRUE(kvqhost::CommandLineLines().empty());
  EXPECT_FALSE(VornProc()->Running());
  EXPECT_EQ(log.stages, (std::vector<std::string>{"WriteFea", "WriteFeaStiff"}));

  // What the run generated is still there for the exporter that asked for it.
  struct OneNode : CPProcSS {
    using CPProcSS::CPProcSS;
    void LoadModel() override { data->nodes[1000001].id = 1000001; }
  };
  kvq::gen::SetPipelineFactory([](CPDataSS* store) { return std::make_unique<OneNode>(store); });
  GenFEAModel_Trans();
  EXPECT_EQ(GetAnalysisData().nodes.count(1000001), 1u);
  EXPECT_FALSE(std::filesystem::exists(project / "demo.pmd"));
}

TEST_F(GenerationTest, Parameter660RunsTheElasticSlabVariantBeforeTheNormalRun) {
  ModeRecorder::Log log;
  RecordRuns(log);
  OnCmdGenData();
  EXPECT_EQ(log.esbRuns, std::vector<int>{0});

  log = {};
  kvqSetPvel(660, 1);
  OnCmdGenData();
  EXPECT_EQ(log.esbRuns, (std::vector<int>{1, 0}));
  EXPECT_EQ(log.stages, (std::vector<std::string>{"WriteFea", "WriteFea", "WriteFeaStiff"}));
}

// The report cannot be made when a file takes the place of its folder: the run says that the report
// is missing and never that the check found no problem.
TEST_F(GenerationTest, AReportThatCannotBeWrittenIsReportedMissing) {
  kvqtest::WriteBytes(project / "设计结果", "not a folder");
  ModeRecorder::Log log;
  RecordRuns(log);
  for (bool fullRun : {true, false}) {
    kvqhost::ClearCommandLine();
    kvq::gen::RunOptions options;
    options.writeFiles = fullRun;
    GenerateAnalysisModel(options);
    const std::wstring report = fullRun ? L"check.out" : L"export-check.out";
    EXPECT_EQ(CommandLinesWith(L"数检报告 设计结果\\" + report + L" 无法写入"), 1) << fullRun;
    EXPECT_EQ(CommandLinesWith(L"未发现问题"), 0) << fullRun;
    EXPECT_TRUE(GetLogManager()->Handlers().empty());
  }
}

TEST_F(GenerationTest, TheCommandTableRunsTheGenerationHandlers) {
  ThePluginEntry().UnregisterCommands();
  ThePluginEntry().RegisterCommands();
  const auto* gendata = kvqhost::FindCommand(L"kvqVorn_gendata");
  const auto* genCheck = kvqhost::FindCommand(L"kvqVorn_gen_check");
  ASSERT_TRUE(gendata && genCheck);
  EXPECT_EQ(gendata->handler, &kvq::GuardedCommand<&OnCmdGenData>);
  EXPECT_EQ(genCheck->handler, &kvq::GuardedCommand<&OnCmdGenCheck>);
}
