// The SAP2000 entry of the export table: what it answers after its dialog, and the files it leaves.
#include "TempFolder.h"
#include "core/HostScript.h"
#include "export/common/Export.h"
#include "generation/RunProduct.h"
#include "host/Project.h"
#include "model/DataStore.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SapEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo")); }
  kvq::exporter::ExportStatus ExportWith(const std::wstring& script) {
    std::wstring error;
    EXPECT_TRUE(kvqhost::Script().Parse(script, error));
    const kvq::exporter::ExportEntry* entry = kvq::exporter::FindExportEntry(L"sap2000");
    EXPECT_NE(entry, nullptr);
    const kvq::gen::RunResult run = kvq::gen::RunResult::Lent(store, handoff, kvq::gen::RunOptions::Transfer());
    return kvq::exporter::RunExport(*entry, run, {}, project.path());
  }

  kvqtest::TempFolder project{true};
  CPDataSS store;
  kvq::gen::RunHandoff handoff;
};

// A conversion that wrote its file makes the entry answer "written", so that the export's files are
// put in place; closing the dialog without converting answers "cancelled" and leaves nothing.
TEST_F(SapEntryTest, TheEntrySaysWhetherAnyConversionWroteTheFile) {
  EXPECT_EQ(ExportWith(L"dialog 1044 cancel\n"), kvq::exporter::ExportStatus::kCancelled);
  EXPECT_EQ(kvqtest::FilesUnder(project.path()), std::vector<std::string>{});
  EXPECT_EQ(ExportWith(L"dialog 1044 select:1089=0 button:1\ndialog 1044 cancel\n"),
            kvq::exporter::ExportStatus::kWritten);
  EXPECT_EQ(kvqtest::FilesUnder(project.path()), (std::vector<std::string>{"SAP2000文件", "SAP2000文件/demo-JB.s2k"}));
}

}  // namespace
