#include "FrameFixture.h"

#include "building/ModelCheck.h"
#include "generation/driver/CPProcSS.h"
#include "generation/driver/GenerationDriver.h"
#include "model/DataStore.h"
#include "plugin/AnalysisStoreLink.h"
#include "plugin/FrameCommands.h"
#include "services/CommandRows.h"
#include "specdef/SpecDef.h"
#include "wind/Wind.h"

#include <stdexcept>

namespace {

// A pipeline whose run leaves a model of so many floors and nothing else, and notes whether the run
// was to write its files.
class FloorsOnly : public CPProcSS {
 public:
  FloorsOnly(CPDataSS* store, int floors, int* writeFiles) : CPProcSS(store), floors_(floors), writeFiles_(writeFiles) {}
  void LoadModel() override {
    data->floorCount = floors_;
    if (writeFiles_ != nullptr) *writeFiles_ = options.writeFiles ? 1 : 0;
  }
  void ModelAdjust() override {}
  void GenCalcInfo() override {}
  void ModelCheck() override {}

 private:
  int floors_;
  int* writeFiles_;
};

class FrameCommandTest : public FrameTest {
 protected:
  void TearDown() override {
    kvq::frame::SetAnalysisStoreHooks({});
    kvq::gen::SetPipelineFactory({});
  }
  void GenerationLeaves(int floors, int* writeFiles = nullptr) {
    kvq::gen::SetPipelineFactory([floors, writeFiles](CPDataSS* store) -> std::unique_ptr<CPProcSS> {
      return std::make_unique<FloorsOnly>(store, floors, writeFiles);
    });
  }
  bool Printed(const std::wstring& text) const {
    for (const auto& line : kvqhost::CommandLineLines())
      if (line.find(text) != std::wstring::npos) return true;
    return false;
  }
};

TEST_F(FrameCommandTest, ExportersRefuseATransferGenerationWithoutFloors) {
  GenerationLeaves(0);
  for (const wchar_t* command : {L"kvqvorn_sap2000", L"kvqvorn_etabs", L"kvqvorn_midas", L"kvqvorn_staad",
                                 L"kvqvorn_perform3d", L"kvqvorn_opensees"}) {
    kvqhost::ClearCommandLine();
    ASSERT_TRUE(CommandFunc::RunCommand(command));
    ASSERT_FALSE(kvqhost::CommandLineLines().empty());
    EXPECT_NE(kvqhost::CommandLineLines().back().find(L"没有楼层"), std::wstring::npos) << command;  // nothing after
  }
  EXPECT_TRUE(kvqhost::ModalDialogs().empty());
}

TEST_F(FrameCommandTest, ExportersRunAfterATransferGenerationWithFloors) {
  GenerationLeaves(2);
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqvorn_staad"));
  EXPECT_FALSE(Printed(L"没有楼层"));
  // The writer ran: its file of a model without elements is written, and it says so.
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"生成STAAD文件成功！");
  kvqhost::ClearMessageBoxes();
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqvorn_etabs"));
  ASSERT_EQ(kvqhost::ModalDialogs().size(), 1u);
  EXPECT_EQ(kvqhost::ModalDialogs()[0].templateId, 1011u);
  // Without answers the dialog converts once with its defaults and is closed: its own message is
  // the only one, the frame adds none.
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"模型转换完毕,导入时间小于1分钟。");
}

TEST_F(FrameCommandTest, TheTransferRunWritesNoFilesAndTheNextRunDoes) {
  int writeFiles = -1;
  GenerationLeaves(1, &writeFiles);
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_GENDATA_TRANS"));
  EXPECT_EQ(writeFiles, 0);
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_gendata"));
  EXPECT_EQ(writeFiles, 1);
}

TEST_F(FrameCommandTest, SmallHostSettings) {
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqvorn_setparacmd_jcgd"));
  EXPECT_EQ(kvq::services::Traced(), (std::vector<std::wstring>{L"kvqSetPvel 618 1"}));
  kvq::services::ClearTrace();
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqvorn_showcheckb"));
  EXPECT_EQ(kvq::services::Traced(), (std::vector<std::wstring>{L"StructModelCheck::ShowCheck 2"}));
  EXPECT_EQ(kvqhost::ModelCheckShownMode(), 2);
  EXPECT_FALSE(kvqhost::ModelCheckErrName(1001).empty());  // the module's error names
  kvq::services::ClearTrace();
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqvorn_exportdata"));
  EXPECT_EQ(kvq::services::Traced(), (std::vector<std::wstring>{L"ModelRelationData::ReadModel", L"kvqExportXPara"}));
  kvq::services::ClearTrace();
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqvorn_loaddata"));
  EXPECT_EQ(kvq::services::Traced(), (std::vector<std::wstring>{L"ModelRelationData::ReadModel", L"kvqLoadXPara"}));
}

TEST_F(FrameCommandTest, ReleasememFreesTheStore) {
  CurrentAnalysisData = &GetAnalysisData();
  CurrentAnalysisData->floorCount = 3;
  EXPECT_EQ(kvq::frame::AnalysisStoreFloorCount(), 3);
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqvorn_releasemem"));
  EXPECT_EQ(CurrentAnalysisData, nullptr);
  EXPECT_EQ(kvq::frame::AnalysisStoreFloorCount(), 0);
}

}  // namespace

namespace {
void StopsWithAFailure() { throw std::runtime_error("the section table is damaged"); }
}  // namespace

// A handler that throws is stopped where the commands are registered: the engineer reads why on
// the command line, the host is told, and it keeps running.
TEST_F(FrameTest, ACommandThatThrowsIsReportedAndTheHostGoesOn) {
  CommandFunc::AddCommand(L"kvqVorn", L"throwing", &kvq::GuardedCommand<&StopsWithAFailure>, 0, L"", nullptr, -1,
                          nullptr);
  EXPECT_TRUE(CommandFunc::RunCommand(L"kvqVorn_throwing"));
  ASSERT_EQ(kvqhost::CommandLineLines().size(), 1u);
  EXPECT_EQ(kvqhost::CommandLineLines()[0], L"命令 kvqVorn_throwing 中止：the section table is damaged");
  EXPECT_EQ(kvqhost::LastCommandFailure(), L"the section table is damaged");
  EXPECT_TRUE(CommandFunc::RunCommand(L"kvqVorn_releasemem"));
  EXPECT_TRUE(kvqhost::LastCommandFailure().empty());
}
