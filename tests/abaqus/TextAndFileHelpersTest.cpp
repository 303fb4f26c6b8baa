// The text and file helpers of the ABAQUS export: id lists and job-name tests, the elasto-plastic
// warning log, the gravity-step switch of the host's configuration and the file search of the
// site-file lookup. Each test runs in a folder of its own.
#include "TempFolder.h"
#include "export/abaqus/model/AsciiText.h"
#include "export/abaqus/model/EpWarningLog.h"
#include "export/abaqus/model/FileSearch.h"
#include "export/abaqus/model/GravityFlag.h"
#include "export/abaqus/model/IdListText.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace kvq::abaqus;
namespace fs = std::filesystem;

std::wstring Here() { return kvq::FromFsPath(fs::current_path()); }

TEST(AbaqusTextHelpers, PaddedIdLists) {
  CString text = L"old";
  EXPECT_EQ(FormatIdListPadded(text, {5, 12, 100}), CString(L"   5,  12, 100"));
  EXPECT_EQ(FormatIdListPadded(text, {12345}), CString(L"12345"));
  EXPECT_EQ(FormatIdListPadded(text, {}), CString(L""));
}

TEST(AbaqusTextHelpers, NonAsciiCharacters) {
  EXPECT_FALSE(HasNonAsciiChar(L"frame-2storey_01"));
  EXPECT_FALSE(HasNonAsciiChar(L""));
  EXPECT_FALSE(HasNonAsciiChar(CString(L'\x7f')));
  EXPECT_TRUE(HasNonAsciiChar(CString(L'\x80')));
  EXPECT_TRUE(HasNonAsciiChar(L"框架"));
}

TEST(AbaqusEpWarningLog, AppendsOnlyToAnExistingLogInTheProjectFolder) {
  kvqhost::SetProjectName(Here() + L"/demo");
  CString folder;
  EXPECT_EQ(GetProjectFolderText(folder), CString(Here()));

  EXPECT_FALSE(AppendEpWarning(L"层高"));
  EXPECT_FALSE(fs::exists(kEpWarningFile));

  kvqtest::WriteBytes(kEpWarningFile, "first\r\n");
  const std::string locale = std::setlocale(LC_CTYPE, nullptr);
  EXPECT_TRUE(AppendEpWarning(L"层高"));
  EXPECT_TRUE(AppendEpWarning(L"no slab"));
  EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), locale);
  EXPECT_EQ(kvqtest::ReadBytes(kEpWarningFile),
            "first\r\n[WARNING]\r\n\xB2\xE3\xB8\xDF\r\n[WARNING]\r\nno slab\r\n");
}

TEST(AbaqusEpWarningLog, AProjectWithoutFolderWritesNothing) {
  kvqtest::WriteBytes(kEpWarningFile, "");
  kvqhost::SetProjectName(L"demo");
  CString folder = L"old";
  EXPECT_TRUE(GetProjectFolderText(folder).IsEmpty());
  EXPECT_FALSE(AppendEpWarning(L"message"));
  EXPECT_EQ(kvqtest::ReadBytes(kEpWarningFile), "");
}

TEST(AbaqusGravityFlag, KeyAndValueOfTheConfigurationFile) {
  kvqhost::SetConfigFolder(Here());
  EXPECT_FALSE(IsAbaqusGravEnabled()) << "no file";
  struct Case {
    const char* text;
    bool enabled;
  };
  const Case cases[] = {
      {"[Vorn]\r\nABAQUSGRAV=1\r\n", true},
      {"abaqusgrav = 2\n", true},
      {"ABAQUSGRAV=0\r\n", false},
      {"; ABAQUSGRAV=1\r\n", false},
      {"# ABAQUSGRAV=1\r\n", false},
      {"ABAQUSGRAV=\r\n", false},
      {"ABAQUSGRAV\r\n", false},
      {"NOABAQUSGRAV=1\r\n", false},
      {"ABAQUSGRAV=yes\r\n", false},
      {"ABAQUSGRAV=0\r\nOTHER=1\r\nABAQUSGRAV=1", true},
  };
  for (const Case& c : cases) {
    kvqtest::WriteBytes("dsnctrl.ini", c.text);
    EXPECT_EQ(IsAbaqusGravEnabled(), c.enabled) << c.text;
  }
  kvqtest::WriteBytes("dsnctrl.ini", std::string("\xFF\xFE" "A\0B\0A\0Q\0U\0S\0G\0R\0A\0V\0=\0" "1\0", 26));
  EXPECT_TRUE(IsAbaqusGravEnabled()) << "UTF-16 file";
}

TEST(AbaqusFileSearch, FindsFilesAtAnyDepthAndPrefersThisFolder) {
  fs::create_directories("install/6.14-1/site");
  fs::create_directories("install/SMA");
  kvqtest::WriteBytes("install/6.14-1/site/abaqus_v6.env", "");
  const CString root = CString(Here()) + L"\\install";
  CString found;
  EXPECT_FALSE(FindFileRecursive(root, L"abaqus_v6.env", found)) << "not directly in the folder";
  EXPECT_EQ(found, root + L"\\6.14-1\\site\\abaqus_v6.env");

  kvqtest::WriteBytes("install/abaqus_v6.env", "");
  found.Empty();
  EXPECT_TRUE(FindFileRecursive(root, L"abaqus_v6.env", found));
  EXPECT_EQ(found, root + L"\\abaqus_v6.env");

  found = L"untouched";
  EXPECT_FALSE(FindFileRecursive(root, L"missing.env", found));
  EXPECT_EQ(found, CString(L"untouched"));
  EXPECT_FALSE(FindFileRecursive(root + L"\\nowhere", L"abaqus_v6.env", found));
}

TEST(AbaqusFileSearch, SymbolicLinksAreNotFollowed) {
  fs::create_directories("outside/deep");
  kvqtest::WriteBytes("outside/deep/abaqus_v6.env", "");
  kvqtest::WriteBytes("outside/target.env", "");
  fs::create_directories("install");
  fs::create_directory_symlink(fs::absolute("outside"), "install/linked");
  fs::create_symlink(fs::absolute("outside/target.env"), "install/target.env");
  fs::create_directory_symlink(fs::absolute("install"), "install/loop");
  const CString root = CString(Here()) + L"\\install";
  CString found;
  EXPECT_FALSE(FindFileRecursive(root, L"abaqus_v6.env", found));
  EXPECT_FALSE(FindFileRecursive(root, L"target.env", found));
  EXPECT_TRUE(found.IsEmpty());
}

}  // namespace
