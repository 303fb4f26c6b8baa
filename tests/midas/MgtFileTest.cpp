// The .mgt file of a conversion: its place, its bytes, its header, its closing messages, a file
// that cannot be written, and look-ups of keys the model lacks.
#include "MgtCheck.h"
#include "MgtReader.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/midas/MgtWriter.h"
#include "export/midas/MidasExportJob.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "model/DataStore.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using kvq::midas::MidasExportJob;
using kvq::midas::MidasModel;

std::vector<std::wstring> MessageTexts() {
  std::vector<std::wstring> texts;
  for (const kvqhost::ShownMessageBox& box : kvqhost::MessageBoxes()) texts.push_back(box.text);
  return texts;
}

class MgtFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    kvqSetPvel(603, 60301);
    kvqSetPvel(113, 0);
    kvqSetPvel(604, 60401);  // no seismic action: no eigenvalue control
  }
  // One conversion of the model (the build steps leave it as it is).
  bool Convert(MidasModel& model) {
    MidasExportJob job;
    job.model = &model;
    return kvq::midas::RunMidasExport(job, store);
  }
  fs::path File() const { return project / "GEN文件" / "demo.mgt"; }

  kvqtest::TempFolder project{true};
  CPDataSS store;
};

TEST_F(MgtFileTest, TheFileIsCodePage936TextWithCrLfNamedAfterTheProjectInItsFolder) {
  MidasModel model;
  ASSERT_TRUE(Convert(model));
  EXPECT_EQ(kvqtest::FilesUnder(project.path()), (std::vector<std::string>{"GEN文件", "GEN文件/demo.mgt", "GEN文件/未导出荷载.txt"}));
  const std::string bytes = kvqtest::ReadBytes(File());
  // The header, then the sections an empty model still has: the structure type, the keywords of
  // the nodes, the elements, the materials and the sections, the load cases, the stories, and the
  // dead (with self weight) and live blocks with their empty pressures.
  EXPECT_EQ(bytes, kvqtest::ReadBytes(kvqtest::FixtureFile("midas/header-730.mgt")) +
                       "\r\n*STRUCTYPE    ; Structure Type\r\n     0, 0, 2, NO, 10, 0, YES, YES\r\n"
                       "\r\n*NODE    ; Nodes\r\n        ; iNO, X, Y, Z\r\n"
                       "\r\n*ELEMENT    ; Elements\r\n"
                       "\r\n*MATERIAL    ; Material\r\n"
                       "\r\n*SECTION    ; Section\r\n"
                       "\r\n*STLDCASE    ; Static Load Cases\r\n      DEAD , D , \r\n      LIVE , L ,\r\n"
                       "\r\n*STORY    ; Story\r\n"
                       "\r\n*USE-STLD, DEAD\r\n\r\n*SELFWEIGHT, 0, 0, -1,\r\n\r\n*PRESSURE    ; Pressure Loads\r\n"
                       "\r\n*USE-STLD, LIVE\r\n\r\n*PRESSURE    ; Pressure Loads\r\n");
  const kvqtest::mgt::MgtFile read = kvqtest::mgt::ReadMgt(bytes);
  for (const kvqtest::mgt::MgtFinding& finding : kvqtest::mgt::AllMgtFindings(read))
    ADD_FAILURE() << kvqtest::mgt::DescribeFinding(finding);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"生成GEN数据完毕!"});

  // A second conversion gives the same bytes and leaves nothing beside the file but its report of
  // the loads left out.
  MidasModel again;
  ASSERT_TRUE(Convert(again));
  EXPECT_EQ(kvqtest::ReadBytes(File()), bytes);
  EXPECT_EQ(kvqtest::FilesUnder(project.path()), (std::vector<std::string>{"GEN文件", "GEN文件/demo.mgt", "GEN文件/未导出荷载.txt"}));
}

TEST_F(MgtFileTest, TheVersionLineFollowsTheVersionOption) {
  const std::string rule = ";" + std::string(75, '-') + "\r\n";
  const std::string head =
      rule + ";  midas Gen Text(MGT) File.\r\n;  by: kvqVorn, MIDAS Gen interface\r\n" + rule + "*VERSION\r\n";
  const std::string units = "*UNIT    ; Unit System\r\n; FORCE, LENGTH, HEAT, TEMPER\r\nKN   , M, KJ, C\r\n";
  struct Case {
    int version;
    std::string versionLine;
  };
  const Case cases[] = {{0, "7.3.0\r\n"}, {1, "8.0.0\r\n"}, {2, ""}, {-1, ""}};
  for (const Case& c : cases) {
    MidasModel model;
    model.options.version = c.version;
    ASSERT_TRUE(Convert(model));
    const std::string expected = head + c.versionLine + units;
    EXPECT_EQ(kvqtest::ReadBytes(File()).substr(0, expected.size() + 2), expected + "\r\n") << c.version;
  }
}

TEST_F(MgtFileTest, WhatTheBuildCouldNotConvertIsToldBeforeTheEnd) {
  struct Case {
    const char* what;
    int wallElements;
    bool outOfPlane, arc, sloped, overflow;
    std::vector<std::wstring> messages;
  };
  const std::wstring outOfPlane = L"转换完毕，有面外荷载的墙依旧按照板元处理！";
  const std::wstring arcOrSloped = L"转换完毕，弧墙、斜墙( 含偏心造成的）依旧按照板元处理！";
  const std::wstring overflow = L"墙的组编号超过了9999,为保证正确导入，已全部置为1，但不能进行墙配筋设计!";
  const std::wstring done = L"生成GEN数据完毕!";
  const Case cases[] = {
      {"out-of-plane loads win over arc walls", 1, true, true, false, false, {outOfPlane, done}},
      {"a sloped wall", 1, false, false, true, true, {arcOrSloped, overflow, done}},
      {"an arc wall", 1, false, true, false, false, {arcOrSloped, done}},
      {"walls as plates: nothing to say of them", 0, true, true, true, false, {done}},
      {"the group numbers are told whatever the walls became", 0, false, false, false, true, {overflow, done}},
  };
  for (const Case& c : cases) {
    kvqhost::ClearMessageBoxes();
    MidasModel model;
    model.options.wallsAsWallElements = c.wallElements;
    model.wallOutOfPlaneAsPlate = c.outOfPlane;
    model.arcWallAsPlate = c.arc;
    model.slopedWallAsPlate = c.sloped;
    model.wallGroupOverflow = c.overflow;
    // The flags as the wall step left them: the file alone (the build would raise them afresh).
    MidasExportJob job;
    job.model = &model;
    ASSERT_TRUE(kvq::midas::WriteMgtFile(job)) << c.what;
    EXPECT_EQ(MessageTexts(), c.messages) << c.what;
  }
}

TEST_F(MgtFileTest, AFolderWhereTheFileGoesIsToldAndNothingIsLeft) {
  fs::create_directories(File() / "inside");
  MidasModel model;
  model.wallGroupOverflow = true;
  EXPECT_FALSE(Convert(model));
  const std::vector<std::wstring> messages = MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(L"未能写成"), std::wstring::npos);
  EXPECT_NE(messages[0].find(L"demo.mgt"), std::wstring::npos);
  EXPECT_EQ(kvqtest::FilesUnder(project.path()),
            (std::vector<std::string>{"GEN文件", "GEN文件/demo.mgt", "GEN文件/demo.mgt/inside"}));
}

TEST_F(MgtFileTest, AProjectFolderThatCannotTakeTheFileFolderIsToldAndNothingIsLeft) {
  // A file where the folder goes: the folder cannot be made, so neither can the file.
  kvqtest::WriteBytes(project / "GEN文件", "the engineer's file");
  MidasModel model;
  EXPECT_FALSE(Convert(model));
  const std::vector<std::wstring> messages = MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(L"未能写成"), std::wstring::npos);
  EXPECT_EQ(kvqtest::ReadBytes(project / "GEN文件"), "the engineer's file");
  EXPECT_EQ(kvqtest::FilesUnder(project.path()), std::vector<std::string>{"GEN文件"});
}

TEST_F(MgtFileTest, AKeyTheModelLacksAddsNoRecordAndIsReportedOnce) {
  MidasModel model;
  model.nodes[7].number = 3;
  model.thicknesses[L"P120T3"].number = 2;
  MidasExportJob job;
  job.model = &model;

  const kvq::midas::MidasNode* found = kvq::midas::FindMidasRecord(job, model.nodes, 7, L"nodes");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->number, 3);
  for (int time = 0; time < 3; ++time) {
    EXPECT_EQ(kvq::midas::FindMidasRecord(job, model.nodes, 8, L"nodes"), nullptr);
    EXPECT_EQ(kvq::midas::FindMidasRecord(job, model.thicknesses, std::wstring(L"P0T3"), L"thicknesses"), nullptr);
  }
  EXPECT_EQ(model.nodes.size(), 1u);
  EXPECT_EQ(model.thicknesses.size(), 1u);
  std::vector<std::wstring> told;
  for (const std::wstring& line : kvqhost::CommandLineLines())
    if (line.find(L"MIDAS模型") != std::wstring::npos) told.push_back(line);
  EXPECT_EQ(told, (std::vector<std::wstring>{L"MIDAS模型的nodes表中没有8，引用它的行未写出。",
                                             L"MIDAS模型的thicknesses表中没有P0T3，引用它的行未写出。"}));

  // A new conversion reports again.
  MidasExportJob next;
  next.model = &model;
  kvq::midas::FindMidasRecord(next, model.nodes, 8, L"nodes");
  EXPECT_EQ(next.missing.size(), 1u);
}

}  // namespace
