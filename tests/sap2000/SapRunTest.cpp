// A conversion of an export model: the refusal of a model with faulty sections, which leaves an
// older file as it was, and the output name of each model type.
#include "FullDisk.h"
#include "TempFolder.h"
#include "export/common/Export.h"
#include "export/sap2000/SapRun.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace kvq::sap2000;

// Every rebar of the model HRB400.
void Hrb400Floor(kvq::exporter::ExportModel& model) {
  kvq::exporter::ExportFloorMaterial& floor = model.floorMaterials[1];
  floor.columnRebar = floor.beamRebar = floor.wallRebar = floor.slabRebar = floor.braceRebar = 3;
  floor.columnStirrupRebar = floor.beamStirrupRebar = floor.braceStirrupRebar = 3;
}

// Two beams of 0-width sections and a column of the second one.
void FaultyBeams(kvq::exporter::ExportModel& model) {
  Hrb400Floor(model);
  for (int n : {1, 2}) {
    kvq::exporter::ExportNode node;
    node.id = 1000000 + n;
    node.floor = 1;
    node.x = 6000.0f * static_cast<float>(n - 1);
    model.nodes[node.id] = node;
  }
  for (int id : {1, 2}) {
    kvq::exporter::ExportSection section;
    section.id = id;
    section.shapeType = 1;
    section.dims = {1, 0, 600.0f * static_cast<float>(id)};
    model.sections[id] = section;
  }
  kvq::exporter::ExportMaterial c30;
  c30.id = 1;
  c30.concreteGrade = 30;
  model.materials[1] = c30;
  for (int id : {1000001, 1000002, 1000003}) {
    kvq::exporter::ExportBar& bar = (id == 1000003 ? model.columns : model.beams)[id];
    bar.id = id;
    bar.floor = 1;
    bar.barKind = id == 1000003 ? 1 : 0;
    bar.materialId = 1;
    bar.sectionId = id == 1000001 ? 1 : 2;
    bar.nodeI = 1000001;
    bar.nodeJ = 1000002;
    kvq::exporter::ExportSegment& segment = (id == 1000003 ? model.columnSegments : model.beamSegments)[id];
    segment.id = segment.parentId = id;
    segment.nodeI = 1000001;
    segment.nodeJ = 1000002;
    segment.length = 6000;
  }
}

class SapRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    context.model = std::make_unique<kvq::exporter::ExportModel>();
  }
  SapRunResult Convert(const SapExportSettings& settings) {
    return ConvertExportModel(context, settings, [this](int percent, const std::wstring& text) {
      progress.push_back(std::to_wstring(percent) + L" " + text);
    });
  }
  kvqtest::TempFolder project{true};
  ExportContext context;
  std::vector<std::wstring> progress;
};

TEST_F(SapRunTest, ARefusedCheckShowsEachMessageOnceAndLeavesTheOlderFile) {
  FaultyBeams(*context.model);
  fs::create_directory(project / "SAP2000文件");
  const fs::path older = project / "SAP2000文件" / "demo-ZJ.s2k";
  kvqtest::WriteBytes(older, "an older file");
  const SapRunResult result = Convert(SapExportSettings{});
  EXPECT_EQ(result.status, SapRunStatus::kRefused);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text,
            L"B1200X0JXC30B截面中存在小于等于0的尺寸，请修改！\nB600X0JXC30B截面中存在小于等于0的尺寸，请修改！\n");
  EXPECT_EQ(kvqtest::ReadBytes(older), "an older file");
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), L"0 ");  // the progress line is cleared
  EXPECT_EQ(progress.front(), L"15 生成节点数据");
}

TEST_F(SapRunTest, APassingCheckWritesTheFileOfTheModelType) {
  const std::pair<int, const char*> types[] = {{0, "demo-JB.s2k"}, {1, "demo-ZJ.s2k"}, {2, "demo-QG.s2k"}};
  for (const auto& [modelType, name] : types) {
    SapExportSettings settings;
    settings.modelType = modelType;
    progress.clear();
    kvqhost::ClearMessageBoxes();
    const SapRunResult result = Convert(settings);
    EXPECT_EQ(result.status, SapRunStatus::kWritten) << name;
    EXPECT_TRUE(kvqtest::ReadBytes(project / "SAP2000文件" / name).starts_with("TABLE:  \"PROGRAM CONTROL\"\r\n"));
    ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
    EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"生成SAP2000数据成功");
  }
  const std::vector<std::wstring> writerSteps(progress.end() - 7, progress.end());
  EXPECT_EQ(writerSteps, (std::vector<std::wstring>{L"60 输出基本定义信息", L"65 输出计算参数定义数据", L"70 输出节点数据",
                                                    L"80 输出杆件数据", L"85 输出面数据", L"93 输出设计数据",
                                                    L"100 输出完成"}));
}

TEST(SapRunFullDiskTest, AFileThatCannotBeWrittenKeepsTheOlderOne) {
  kvqtest::FullDisk disk;
  KVQ_SKIP_WITHOUT(disk);
  kvqhost::SetProjectName(kvq::FromFsPath(disk / "demo"));
  fs::create_directory(disk / "SAP2000文件");
  const fs::path older = disk.path() / "SAP2000文件" / "demo-ZJ.s2k";
  kvqtest::WriteBytes(older, "an older file");
  disk.Fill();
  ExportContext context;
  context.model = std::make_unique<kvq::exporter::ExportModel>();
  kvqhost::ClearMessageBoxes();
  const SapRunResult result = ConvertExportModel(context, SapExportSettings{}, [](int, const std::wstring&) {});
  EXPECT_EQ(result.status, SapRunStatus::kNotWritten);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"打开文件出错！");
  EXPECT_EQ(kvqtest::ReadBytes(older), "an older file");
}

TEST(SapOutputPathTest, TheModelTypeSuffixGoesBeforeTheExtension) {
  EXPECT_EQ(SapOutputPath(L"/p/SAP2000文件/demo.s2k", 0), L"/p/SAP2000文件/demo-JB.s2k");
  EXPECT_EQ(SapOutputPath(L"/p/SAP2000文件/demo.s2k", 1), L"/p/SAP2000文件/demo-ZJ.s2k");
  EXPECT_EQ(SapOutputPath(L"/p/SAP2000文件/demo.s2k", 2), L"/p/SAP2000文件/demo-QG.s2k");
  EXPECT_EQ(SapOutputPath(L"demo", 2), L"demo-QG.s2k");
}

}  // namespace
