// Windows-style paths below the open project's folder: a backslash in the folder's own name is part
// of that name, while the backslashes the module writes after it separate folders.
#include "win/Paths.h"
#include "win/VerbatimFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(VerbatimFolder, APathBelowTheProjectFolderKeepsTheFoldersOwnName) {
  kvq::SetVerbatimFolder("/work/a\\b");
  struct Case {
    const wchar_t* windowsPath;
    const char* onDisk;
  };
  const Case cases[] = {
      {L"/work/a\\b\\STAAD文件\\demo.std", "/work/a\\b/STAAD文件/demo.std"},
      {L"\\work\\a\\b\\demo", "/work/a\\b/demo"},
      {L"/work/a\\b", "/work/a\\b"},
      // Not below the folder: mapped as any path.
      {L"/work/a\\bc\\demo", "/work/a/bc/demo"},
      {L"/work/x\\demo", "/work/x/demo"},
      {L"设计结果\\check.out", "设计结果/check.out"},
  };
  for (const Case& c : cases) EXPECT_EQ(kvq::ToFsPath(c.windowsPath), fs::path(c.onDisk)) << c.onDisk;
  EXPECT_EQ(kvq::ToFsPath(kvq::FromFsPath(fs::path("/work/a\\b") / "x")), fs::path("/work/a\\b/x"));

  kvq::SetVerbatimFolder({});
  EXPECT_EQ(kvq::ToFsPath(L"/work/a\\b\\demo"), fs::path("/work/a/b/demo"));
}

}  // namespace
