// The export entry: one shape for every exporter (a writer over a run's product, or a dialog), one
// table by command, and the export commands that run a transfer generation and hand its product on.
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "export/common/Export.h"
#include "generation/Generation.h"
#include "generation/driver/CPProcSS.h"
#include "generation/driver/GenerationDriver.h"
#include "host/CommandFunc.h"
#include "model/DataStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using kvq::exporter::ExportStatus;

// What the stub writer and dialog were handed.
struct Handed {
  const kvq::gen::RunResult* run = nullptr;
  int extractOption = -1;
  std::filesystem::path output;
  int writes = 0;
  int dialogs = 0;
};
Handed& Seen() {
  static Handed seen;
  return seen;
}

ExportStatus StubWriter(const kvq::gen::RunResult& run, const kvq::exporter::ExportOptions& options,
                        const std::filesystem::path& output) {
  Seen().run = &run;
  Seen().extractOption = options.extractOption;
  Seen().output = output;
  ++Seen().writes;
  return ExportStatus::kWritten;
}

ExportStatus StubDialog(const kvq::gen::RunResult& run) {
  Seen().run = &run;
  ++Seen().dialogs;
  return ExportStatus::kCancelled;
}

// A pipeline whose run leaves a model of so many floors and nothing else.
class FloorsOnly : public CPProcSS {
 public:
  FloorsOnly(CPDataSS* store, int floors) : CPProcSS(store), floors_(floors) {}
  void LoadModel() override { data->floorCount = floors_; }
  void ModelAdjust() override {}
  void GenCalcInfo() override {}
  void ModelCheck() override {}

 private:
  int floors_;
};

class ExportEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Seen() = {};
    kvqhost::InstallBuildingModel({}, project.path());
  }
  void TearDown() override { kvq::gen::SetPipelineFactory({}); }
  static void GenerationLeaves(int floors) {
    kvq::gen::SetPipelineFactory(
        [floors](CPDataSS* store) -> std::unique_ptr<CPProcSS> { return std::make_unique<FloorsOnly>(store, floors); });
  }

  kvqtest::TempFolder project{true};
};

TEST_F(ExportEntryTest, AWriterGetsTheProductItsOptionsAndTheOutputFolder) {
  auto store = std::make_shared<CPDataSS>();
  store->floorCount = 2;
  const kvq::gen::RunResult product(store, kvq::gen::RunOptions::Transfer(),
                                    std::make_shared<const kvq::gen::RunHandoff>());
  const kvq::exporter::ExportEntry entry{L"stub", &StubWriter, nullptr};
  kvq::exporter::ExportOptions options;
  options.extractOption = 3;

  EXPECT_EQ(kvq::exporter::RunExport(entry, product, options, "out"), ExportStatus::kWritten);
  EXPECT_EQ(Seen().run, &product);
  EXPECT_EQ(Seen().extractOption, 3);
  EXPECT_EQ(Seen().output, std::filesystem::path("out"));

  // With a dialog the engineer decides: the dialog runs and the writer is not called by the entry.
  const kvq::exporter::ExportEntry withDialog{L"stub", &StubWriter, &StubDialog};
  EXPECT_EQ(kvq::exporter::RunExport(withDialog, product, options, "out"), ExportStatus::kCancelled);
  EXPECT_EQ(Seen().dialogs, 1);
  EXPECT_EQ(Seen().writes, 1);
}

TEST_F(ExportEntryTest, EveryExportCommandHasAnEntryOfOneShape) {
  for (const wchar_t* command : {L"staad", L"perform3d", L"opensees"}) {
    const kvq::exporter::ExportEntry* entry = kvq::exporter::FindExportEntry(command);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->writer, nullptr);
    EXPECT_EQ(entry->dialog, nullptr);
  }
  // The programs that ask the engineer first can also be written without asking.
  for (const wchar_t* command : {L"sap2000", L"etabs", L"midas", L"abaqus"}) {
    const kvq::exporter::ExportEntry* entry = kvq::exporter::FindExportEntry(command);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->writer, nullptr);
    EXPECT_NE(entry->dialog, nullptr);
  }
  const kvq::exporter::ExportEntry* automatic = kvq::exporter::FindExportEntry(L"autoabaqus");
  ASSERT_NE(automatic, nullptr);
  EXPECT_EQ(automatic->writer, kvq::exporter::FindExportEntry(L"abaqus")->writer);
  EXPECT_EQ(automatic->dialog, nullptr);
  EXPECT_EQ(kvq::exporter::FindExportEntry(L"nosuchprogram"), nullptr);
  EXPECT_EQ(kvq::exporter::Commands().size(), 6u);
}

TEST_F(ExportEntryTest, AnExportCommandHandsTheTransferRunsProductToTheEntry) {
  const kvq::exporter::ExportEntry* kept = kvq::exporter::FindExportEntry(L"staad");
  ASSERT_NE(kept, nullptr);
  const kvq::exporter::ExportEntry original = *kept;
  kvq::exporter::RegisterExportEntry({L"staad", &StubWriter, nullptr});

  GenerationLeaves(0);
  EXPECT_EQ(kvq::exporter::RunExportCommand(L"staad"), ExportStatus::kNoModel);
  EXPECT_EQ(Seen().writes, 0);

  GenerationLeaves(3);
  EXPECT_EQ(kvq::exporter::RunExportCommand(L"staad"), ExportStatus::kWritten);
  ASSERT_EQ(Seen().writes, 1);
  // The writer saw the transfer run's model, which is also the module's model after the run.
  EXPECT_EQ(Seen().output, std::filesystem::current_path());
  EXPECT_FALSE(std::filesystem::exists(project / "fea.dat"));
  EXPECT_EQ(GetAnalysisData().floorCount, 3);

  kvq::exporter::RegisterExportEntry(original);
  EXPECT_EQ(kvq::exporter::RunExportCommand(L"nosuchprogram"), ExportStatus::kNotAvailable);
}

TEST_F(ExportEntryTest, TheCommonWritersRefuseAModelTheirTablesCannotHold) {
  GenerationLeaves(300);
  EXPECT_EQ(kvq::exporter::RunExportCommand(L"staad"), ExportStatus::kFailed);
  bool told = false;
  for (const std::wstring& line : kvqhost::CommandLineLines())
    told = told || line.find(L"模型有300层") != std::wstring::npos;
  EXPECT_TRUE(told);

  // A model that fits reaches the writer, which writes a file without elements.
  GenerationLeaves(299);
  EXPECT_EQ(kvq::exporter::RunExportCommand(L"staad"), ExportStatus::kWritten);
}

// Every writer puts its program's folder into the output folder it is given; the project folder
// gets nothing of it.
TEST_F(ExportEntryTest, EveryWriterWritesIntoTheOutputFolderItIsGiven) {
  auto store = std::make_shared<CPDataSS>();
  store->floorCount = 2;
  const kvq::gen::RunResult product(store, kvq::gen::RunOptions::Transfer(),
                                    std::make_shared<const kvq::gen::RunHandoff>());
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"staad", "STAAD文件"}, {L"opensees", "OpenSEES文件"}, {L"perform3d", "PERFORM-3D文件"}, {L"sap2000", "SAP2000文件"},
      {L"midas", "GEN文件"}, {L"etabs", "Etabs文件"}};
  const std::filesystem::path output = project / "elsewhere";
  std::filesystem::create_directory(output);
  for (const auto& [command, folder] : cases) {
    SCOPED_TRACE(folder);
    const kvq::exporter::ExportEntry* entry = kvq::exporter::FindExportEntry(command);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->writer, nullptr);
    const kvq::exporter::ExportEntry writerOnly{command, entry->writer, nullptr};
    EXPECT_EQ(kvq::exporter::RunExport(writerOnly, product, {}, output), ExportStatus::kWritten);
    EXPECT_TRUE(std::filesystem::is_directory(output / folder));
    EXPECT_FALSE(std::filesystem::is_empty(output / folder));
    EXPECT_FALSE(std::filesystem::exists(project / folder));
  }
}

}  // namespace
