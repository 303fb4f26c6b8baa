// The MIDAS Gen entry of the export table: the script's parameter handed back to the host, the
// dialog over the run's store, and what the entry says of the run.
#include "TempFolder.h"
#include "building/Parameters.h"
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "export/common/Export.h"
#include "generation/RunProduct.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "model/DataStore.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

class MidasEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo")); }
  kvq::exporter::ExportStatus Export(const std::wstring& script) {
    std::wstring error;
    EXPECT_TRUE(kvqhost::Script().Parse(script, error));
    const kvq::exporter::ExportEntry* entry = kvq::exporter::FindExportEntry(L"midas");
    EXPECT_NE(entry, nullptr);
    const kvq::gen::RunResult run = kvq::gen::RunResult::Lent(store, handoff, kvq::gen::RunOptions::Transfer());
    return kvq::exporter::RunExport(*entry, run, {}, project.path());
  }
  static std::vector<std::wstring> CallsStarting(const std::wstring& prefix) {
    std::vector<std::wstring> calls;
    for (const std::wstring& call : kvqhost::RecordedCalls())
      if (call.rfind(prefix, 0) == 0) calls.push_back(call);
    return calls;
  }

  kvqtest::TempFolder project{true};
  CPDataSS store;
  kvq::gen::RunHandoff handoff;
};

TEST_F(MidasEntryTest, TheEntrySaysWhetherAnyConversionWroteTheFile) {
  EXPECT_EQ(Export(L"dialog 1028 cancel\n"), kvq::exporter::ExportStatus::kCancelled);
  EXPECT_FALSE(std::filesystem::exists(project / "GEN文件" / "demo.mgt"));
  EXPECT_EQ(Export(L"dialog 1028 ok\ndialog 1028 cancel\n"), kvq::exporter::ExportStatus::kWritten);
  EXPECT_TRUE(std::filesystem::exists(project / "GEN文件" / "demo.mgt"));
}

TEST_F(MidasEntryTest, TheFirstElementOfTheScriptsParameterGoesBackToTheHost) {
  Export(L"param \"  ,first second\" \ndialog 1028 cancel\n");
  EXPECT_EQ(CallsStarting(L"AmendString"), std::vector<std::wstring>{L"AmendString first"});

  // Without a parameter, or with one that holds no element, the host is not asked to amend.
  kvqhost::ClearRecordedCalls();
  Export(L"dialog 1028 cancel\n");
  Export(L"param \" , \"\ndialog 1028 cancel\n");
  EXPECT_TRUE(CallsStarting(L"AmendString").empty());
  EXPECT_EQ(CallsStarting(L"GetScriptParamString").size(), 1u);
}

TEST(ScriptParameter, GetElementTakesTheFirstElementOffTheText) {
  struct Case {
    std::wstring text;
    int place;
    std::wstring element, rest;
  };
  const Case cases[] = {
      {L"a b", 0, L"a", L" b"},
      {L"  ,\tGEN2 x,y", 4, L"GEN2", L" x,y"},
      {L"last", 0, L"last", L""},
      {L" , ", -1, L"", L" , "},
      {L"", -1, L"", L""},
  };
  for (const Case& c : cases) {
    std::wstring text = c.text, element;
    EXPECT_EQ(CommandFunc::GetElement(text, element), c.place) << c.text;
    EXPECT_EQ(element, c.element);
    EXPECT_EQ(text, c.rest);
  }
}

}  // namespace
