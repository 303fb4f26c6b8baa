// A conversion's .e2k file: its place and name, its bytes, its head and fixed sections, the
// progress area at the end, and a file that cannot be written.
#include "E2kCheck.h"
#include "E2kReader.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/common/ExportText.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/Etabs.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "model/DataStore.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using D = DlgKvqToEtabs;

// A temporary folder and a data store are made afresh for each test. The project name is set to
// folder/demo, which puts the output in "Etabs文件" inside that folder, both for tests that convert
// through the dialog and for those that call WriteE2k themselves.
class E2kFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    kvqSetPvel(605, 1.0f);
    kvqSetPvel(637, 1.0f);
  }
  // One conversion with only the forced rigid-floor model chosen.
  std::unique_ptr<D> ConvertRigidFloorModel() {
    // Create comes first because the click and the press act on the dialog's controls. The
    // conversion has run when PressButton returns, so callers read the file and the message boxes
    // straight away; the dialog is handed back for its labels and its count of files.
    auto dialog = std::make_unique<D>(store);
    dialog->Create(D::kTemplateId);
    dialog->ClickControl(D::kRigidFloorModel);
    dialog->PressButton(IDOK);
    return dialog;
  }

  kvqtest::TempFolder project{true};
  CPDataSS store;
};

// The fixed parts of every file, as code-page 936 bytes with CR LF.
const std::string kRebarDefinitions =
    "\r\n$ REBAR DEFINITIONS\r\n"
    "REBARDEFINITION  \"6d\"  AREA  28.3  DIA  6\r\n"
    "REBARDEFINITION  \"#9\"  AREA  645.16  DIA  28.6512\r\n";
// Compared with the last kEnd.size() bytes of a file, so the blank line before the elevations
// belongs to it and nothing may follow the closing CR LF.
const std::string kEnd =
    "\r\n$ DEVELOPED ELEVATIONS\r\n"
    "ELEVATION \"ELEV-X0\"  PTCOORDS  \"0  0  0  1\"\r\n"
    "ELEVATION \"ELEV-Y0\"  PTCOORDS  \"0  0  1  0\"\r\n"
    "\r\n$ LOG\r\nSTARTCOMMENTS\r\nWritten by the kvqVorn ETABS interface.\r\nENDCOMMENTS\r\n"
    "\r\nEND\r\n"
    "\r\n$END OF MODEL FILE\r\n";

// The expected opening bytes, in which the file path and the program line vary. The path goes
// through the exporter's own encoder, so it is the bytes spelled out in the rigid-floor test that
// check the encoding independently.
std::string Head(const fs::path& file, const std::string& program) {
  return "\r\n$File " + kvq::exporter::EncodeExportText(kvq::FromFsPath(file)) + " saved by KVQFea Etabs Writer.\r\n" +
         "\r\n$ PROGRAM INFORMATION\r\n" + program +
         "\r\n$ CONTROLS\r\n"
         "UNITS  \"N\"  \"MM\"\r\nTITLE1  \"KVQFEA-ETABS\" \r\n"
         "PREFERENCE  MERGETOL 5\r\nRLLF  METHOD \"CHINESEGB500092001\"  \r\n";
}

// The file line is a comment: a line break in the project folder's name stays on it.
TEST_F(E2kFileTest, ALineBreakInTheProjectFoldersNameMakesNoLineOfItsOwn) {
  const fs::path folder = project.path() / "p\nLOADPATTERN \"EVIL\"";
  fs::create_directory(folder);
  kvqhost::SetProjectLocation(folder, L"demo");
  auto dialog = ConvertRigidFloorModel();
  const std::string bytes = kvqtest::ReadBytes(folder / "Etabs文件" / "强制刚性楼板模型.e2k");
  // With the line feed in front, this search matches just where the name has begun a line of its
  // own.
  EXPECT_EQ(bytes.find("\nLOADPATTERN \"EVIL\""), std::string::npos);
  // A question mark stands in place of the line feed and the path runs on after it. A match also
  // proves that the file has content, which the search above does not.
  EXPECT_NE(bytes.find("?LOADPATTERN \"EVIL\"/Etabs"), std::string::npos);
}

TEST_F(E2kFileTest, TheRigidFloorModelIsWrittenUnderItsOwnNameAsCodePageTextWithCrLf) {
  auto dialog = ConvertRigidFloorModel();
  const fs::path file = project.path() / "Etabs文件" / "强制刚性楼板模型.e2k";
  // The exact list, folder included, also shows that no other model's file was written.
  EXPECT_EQ(kvqtest::FilesUnder(project.path()), (std::vector<std::string>{"Etabs文件", "Etabs文件/强制刚性楼板模型.e2k"}));
  const std::string bytes = kvqtest::ReadBytes(file);
  // The head names the file in code page 936 ("强制" is C7 BF D6 C6), no byte-order mark.
  const std::string head = Head(file, "PROGRAM  \"ETABS\"  VERSION \"9.2.0\"  \r\n");
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  EXPECT_NE(bytes.find("\xC7\xBF\xD6\xC6\xB8\xD5\xD0\xD4\xC2\xA5\xB0\xE5\xC4\xA3\xD0\xCD.e2k"), std::string::npos);
  EXPECT_NE(bytes.find(kRebarDefinitions), std::string::npos);
  // Fatal on purpose: with fewer bytes the unsigned subtraction below would wrap and substr would
  // throw.
  ASSERT_GE(bytes.size(), kEnd.size());
  EXPECT_EQ(bytes.substr(bytes.size() - kEnd.size()), kEnd) << "the last line ends in CR LF too";
  // Walks every LF and looks at the byte before it. The head opens with CR LF, so the first LF is
  // at 1 and its partner at 0.
  for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
    ASSERT_EQ(bytes[at - 1], '\r') << "a lone LF at byte " << at;

  const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2kFile(file);
  for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(read))
    ADD_FAILURE() << kvqtest::e2k::DescribeFinding(finding);

  // The progress area shows the end; the engineer is told the import time.
  EXPECT_EQ(dialog->Control(D::kProgressBar).position, 100);
  EXPECT_EQ(dialog->Control(D::kPercentLabel).text, L"100%");
  EXPECT_EQ(dialog->Control(D::kStageText).text, L"转换完成");
  // Fatal because the next lines index the first message box.
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].caption, L"Etabs模型转换");
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"模型转换完毕,导入时间小于1分钟。");
  EXPECT_EQ(dialog->FilesWritten(), 1);
}

TEST_F(E2kFileTest, TheHeadNamesTheVersion) {
  const std::pair<int, std::string> cases[] = {
      {0, "PROGRAM  \"ETABS\"  VERSION \"9.2.0\"  \r\n"},
      {1, "PROGRAM  \"ETABS 2013\"  VERSION \"14.0.0\"  \r\n"},
  };
  for (const auto& [version, program] : cases) {
    kvq::etabs::EtabsModel model;
    model.options.version = version;
    // Case code 11 is written as 基本模型.e2k. Both rounds use that path, so the second must replace
    // the first file for its head to match.
    model.options.caseCode = 11;
    kvq::etabs::NoProgress progress;
    ASSERT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
    const fs::path file = project.path() / "Etabs文件" / "基本模型.e2k";
    const std::string bytes = kvqtest::ReadBytes(file);
    const std::string head = Head(file, program);
    EXPECT_EQ(bytes.substr(0, head.size()), head) << version;
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2kFile(file);
    EXPECT_EQ(read.version, version == 0 ? kvqtest::e2k::E2kVersion::kEtabs92 : kvqtest::e2k::E2kVersion::kEtabs2013);
    for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(read))
      ADD_FAILURE() << kvqtest::e2k::DescribeFinding(finding);
  }
}

TEST_F(E2kFileTest, ACarriageReturnInANameEndsALineAndNoLoneCrIsWritten) {
  kvq::etabs::EtabsModel model;
  model.options.version = 1;
  model.options.caseCode = 11;
  // Just the name matters here: C3, a CR and 0 must come out as C3, CR LF and 0, the quoted name
  // running over two lines.
  model.materials.push_back({L"C3\r0", 30, 2.5, 25, 30000, 0.2f, 0, 0});
  kvq::etabs::NoProgress progress;
  ASSERT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
  const std::string bytes = kvqtest::ReadBytes(project.path() / "Etabs文件" / "基本模型.e2k");
  EXPECT_NE(bytes.find("MATERIAL  \"C3\r\n0\""), std::string::npos);
  // A CR as the very last byte is caught too: at + 1 is then size(), where a std::string yields a
  // null character, which is not LF.
  for (std::size_t at = bytes.find('\r'); at != std::string::npos; at = bytes.find('\r', at + 1))
    ASSERT_EQ(bytes[at + 1], '\n') << "a lone CR at byte " << at;
  EXPECT_EQ(bytes.substr(bytes.size() - kEnd.size()), kEnd);
}

TEST_F(E2kFileTest, AFileThatCannotBeWrittenIsReportedAndNoSuccessIsShown) {
  // A file where the folder should be: neither the folder nor the file can be made.
  kvqtest::WriteBytes(project.path() / "Etabs文件", "in the way");
  auto dialog = ConvertRigidFloorModel();
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].caption, L"Etabs模型转换");
  // Part of the text is enough; the rest of the message is left free.
  EXPECT_NE(kvqhost::MessageBoxes()[0].text.find(L"未能写成"), std::wstring::npos);
  EXPECT_EQ(dialog->FilesWritten(), 0);
  // The file in the way must keep its content: the failed conversion neither replaces nor empties
  // it.
  EXPECT_EQ(kvqtest::ReadBytes(project.path() / "Etabs文件"), "in the way");
  EXPECT_NE(dialog->Control(D::kStageText).text, L"转换完成");
}

}  // namespace
