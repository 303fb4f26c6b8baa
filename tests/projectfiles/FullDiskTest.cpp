// Every writer of a project file on a full disk: the old file stays byte for byte, no temporary file
// is left, the writer says it failed, and the failure reaches the host (whose exit status then says
// that a file was not written).
#include "FullDisk.h"

#include "building/HostModel.h"
#include "building/ModelCheck.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "model/DataStore.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "services/PreSectionFile.h"
#include "services/ProjectFolders.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"
#include "win/FileApi.h"
#include "win/PrivateProfile.h"

#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;

namespace {

// One writer: the file it writes in the current directory, and a write that gives new content on
// every call; it answers whether the writer says it succeeded.
struct Writer {
  const char* name;
  const char* file;
  std::function<bool(int call)> write;
  bool reportsToHost = true;
};

std::string Text(int call) { return "content of write " + std::to_string(call); }

bool SaveArchive(int call) {
  kvqhost::SetProjectName(L"tower");
  CPDataSS store;
  store.floorCount = call;
  store.Save();
  return kvqhost::FilesNotWritten().empty();
}

bool WriteSection(int call) {
  const std::string data = Text(call);
  return CPreSectionFile(L"tower.pre").WriteSection(L"LLCO", data.data(), static_cast<std::int32_t>(data.size()));
}

bool WriteAutoFile(int call) {
  ProjectFolders* folders = GetProjectFolders();
  folders->CreatePartFolders({}, {{{call, 1}, call}});
  return folders->WriteAutoFile();
}

bool CopyLoadFileIntoPartFolder(int call) {
  if (call == 1) kvqtest::WriteBytes("drevo.sav", "transferred loads");
  return GetProjectFolders()->CreatePartFolders({1}, {});
}

bool WriteBackDesignControlKey(int call) {
  CString value;
  const std::wstring key = L"K" + std::to_wstring(call);  // absent until written back
  ReadDesignControlKey(value, key.c_str(), L"1", 1);
  return kvqhost::FilesNotWritten().empty();
}

bool WriteProfile(int call) { return WritePrivateProfileStringA("Vorn", "A", Text(call).c_str(), "t.ini") != FALSE; }

void OpenProject() {
  if (kvqhost::IsBuildingModelOpen()) return;
  kvqhost::BuildingModel model;
  model.projectName = L"tower";
  kvqhost::InstallBuildingModel(std::move(model), fs::current_path());
}

bool SaveParameters(int call) {
  OpenProject();
  kvqSetPvel(618, call);
  return kvqPvelSave();
}

bool SaveProperties(int call) {
  OpenProject();
  kvqAddLayerPropertyInt(1, L"x", call);
  std::string error;
  return kvqhost::SavePropertyChanges(error);
}

bool SaveModelCheckList(int call) {
  StructModelCheck::AddErr({1001, call, 12, 1, 2000001});
  return StructModelCheck::Save();
}

bool Copy(int call) {
  kvq::ReplaceFileContent("source.dat", Text(call));
  return CopyFileW(L"source.dat", L"copy.dat", FALSE) != FALSE;
}

class FullDiskTest : public ::testing::TestWithParam<Writer> {
 protected:
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
    StructModelCheck::Clear();
    kvqhost::SetProjectName(L"");
  }
};

TEST_P(FullDiskTest, KeepsTheOldFileAndSaysSo) {
  const Writer& writer = GetParam();
  kvqtest::FullDisk disk(64 * 1024, true);
  KVQ_SKIP_WITHOUT(disk);
  ASSERT_TRUE(writer.write(1)) << "with room on the disk";
  const std::string old = kvqtest::ReadBytes(disk / writer.file);
  ASSERT_FALSE(old.empty());
  const std::vector<std::string> before = disk.Names();

  disk.Fill();
  EXPECT_FALSE(writer.write(2));
  EXPECT_TRUE(kvqtest::ReadBytes(disk / writer.file) == old) << "the old file changed";
  EXPECT_EQ(disk.Names(), before) << "a temporary file was left behind";
  if (writer.reportsToHost) {
    ASSERT_FALSE(kvqhost::FilesNotWritten().empty());
    const std::wstring name = kvq::Utf8ToWide(fs::path(writer.file).filename().string());
    EXPECT_NE(kvqhost::FilesNotWritten().back().file.find(name), std::wstring::npos);
  } else {
    EXPECT_TRUE(kvqhost::FilesNotWritten().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, FullDiskTest,
                         ::testing::Values(Writer{"archive", "tower.pmd", SaveArchive},
                                           Writer{"sections", "tower.pre", WriteSection},
                                           Writer{"parts", "$auto", WriteAutoFile},
                                           Writer{"partLoads", "$auto_001/drevo.sav", CopyLoadFileIntoPartFolder},
                                           Writer{"designControl", "dsnctrl.ini", WriteBackDesignControlKey},
                                           Writer{"parameters", "tower.parameters.json", SaveParameters},
                                           Writer{"properties", "tower.properties.json", SaveProperties},
                                           Writer{"modelCheck", "modelcheck.txt", SaveModelCheckList},
                                           // The Win32 calls only answer FALSE; their callers report.
                                           Writer{"profile", "t.ini", WriteProfile, false},
                                           Writer{"copy", "copy.dat", Copy, false}),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

// The fault the disk showed: an archive written in pieces whose later pieces find no room must not
// replace the good one with its first pieces.
TEST(FullDiskArchive, ASaveThatRunsOutOfRoomHalfWayKeepsTheOldArchive) {
  kvqtest::FullDisk disk(128 * 1024, true);
  KVQ_SKIP_WITHOUT(disk);
  kvqhost::SetProjectName(L"tower");
  CPDataSS store;
  for (int id = 1; id <= 400; ++id) store.nodes[id].id = id;  // about 40 KB
  store.Save();
  ASSERT_TRUE(kvqhost::FilesNotWritten().empty());
  const std::string old = kvqtest::ReadBytes(disk / "tower.pmd");
  ASSERT_GT(old.size(), 30'000u);

  disk.Fill(old.size() / 4096 * 4096);  // room for every piece but the last
  store.floorCount = 9;
  store.Save();
  EXPECT_TRUE(kvqtest::ReadBytes(disk / "tower.pmd") == old) << "the old archive changed";
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"tower.pmd"});
  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 1u);
  EXPECT_EQ(kvqhost::FilesNotWritten()[0].file, L"tower.pmd");
  EXPECT_NE(kvqhost::FilesNotWritten()[0].reason.find(L"No space left on device"), std::wstring::npos)
      << kvq::WideToUtf8(kvqhost::FilesNotWritten()[0].reason);
  kvqhost::SetProjectName(L"");
}

// A template that cannot be copied leaves no cut copy that would stand as the project's file.
TEST(FullDiskDesignControl, ATemplateThatCannotBeCopiedLeavesNoFileAndIsReported) {
  kvqtest::TempFolder config;
  kvqtest::WriteBytes(config / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n墙长忽略=250\r\n"));
  kvqhost::SetConfigFolder(kvq::Utf8ToWide(config.path().string()));
  kvqtest::FullDisk disk(64 * 1024, true);
  KVQ_SKIP_WITHOUT(disk);
  disk.Fill();
  CString value;
  EXPECT_EQ(ReadDesignControlKey(value, L"墙长忽略", L"180", 0).str(), L"180");
  EXPECT_TRUE(disk.Names().empty());
  ASSERT_FALSE(kvqhost::FilesNotWritten().empty());
  EXPECT_EQ(kvqhost::FilesNotWritten()[0].file, L"dsnctrl.ini");
  kvqhost::SetConfigFolder(L"");
}

// A report written line by line as the run goes says when a line did not reach the disk, so that
// the run can say that its report is not whole.
TEST(FullDiskLog, AReportThatCannotBeWrittenInFullSaysSo) {
  kvqtest::FullDisk disk(64 * 1024, true);
  KVQ_SKIP_WITHOUT(disk);
  KVQLogNS::FileLogHandler report(L"check.out", L"w, ccs=UNICODE", 0);
  ASSERT_TRUE(report.IsOpen());
  report.Write({KVQLogNS::INFO, L"written", 0});
  EXPECT_FALSE(report.WriteFailed());
  disk.Fill();
  report.Write({KVQLogNS::ERRO, CString(std::wstring(5000, L'满')), 0});
  EXPECT_TRUE(report.WriteFailed());
}

TEST(FullDiskAtomicFile, TheReasonNamesTheFileAndTheCause) {
  kvqtest::FullDisk disk(64 * 1024, true);
  KVQ_SKIP_WITHOUT(disk);
  kvqtest::WriteBytes(disk / "source.dat", "bytes");
  disk.Fill();
  std::string error;
  EXPECT_FALSE(kvq::ReplaceFileContent(disk / "a.txt", "bytes", &error));
  EXPECT_NE(error.find("a.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  EXPECT_FALSE(CopyFileW(L"source.dat", L"copy.dat", FALSE));
  EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"source.dat"});
}

}  // namespace
