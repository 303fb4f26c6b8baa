// The export's files and folders: output paths beside the project, the CR LF rewrite, the removal
// of an output folder, and the design library.
#include "TempFolder.h"
#include "export/common/Export.h"
#include "export/common/ExportFiles.h"
#include "export/common/ExportText.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "win/CodePage.h"
#include "win/Modules.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

namespace fs = std::filesystem;

std::string Utf16File(const std::wstring& text) { return "\xFF\xFE" + kvq::WideToUtf16LE(text); }

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs step as a user the folders' permissions bind: root writes anywhere, so as root the step
// runs in a child process that has dropped to the unprivileged user 65534. Gives the step's answer,
// nothing when it could not run that way.
std::optional<int> RunBoundByPermissions(const std::function<int()>& step) {
  if (::geteuid() != 0) return step();
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
    ::_exit(step());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 100) return std::nullopt;
  return WEXITSTATUS(status);
}

bool NotWrittenWasTold() {
  for (const std::wstring& line : kvqhost::CommandLineLines())
    if (line.find(L"未能写成") != std::wstring::npos) return true;
  return false;
}

TEST(GetExportPath, MakesTheProgramsFolderBesideTheProject) {
  const ExportContext context;
  const std::wstring folder = kvq::FromFsPath(fs::current_path());
  struct Case {
    std::wstring project;
    int type;
    std::wstring path;
    const char* madeFolder;
  };
  const Case cases[] = {
      {folder + L"/demo", 0, folder + L"/STAAD文件/demo.std", "STAAD文件"},
      {folder + L"\\demo", 2, folder + L"/OpenSEES文件/demo.tcl", "OpenSEES文件"},
      {folder + L"/demo", 4, folder + L"/SAP2000文件/demo.s2k", "SAP2000文件"},
      {folder + L"/demo", 1, folder + L"/PERFORM-3D文件/demo", "PERFORM-3D文件"},
      {folder + L"/demo", 3, folder + L"/demo", nullptr},
  };
  for (const Case& c : cases) {
    kvqhost::SetProjectName(c.project);
    EXPECT_EQ(GetExportPath(context, c.type), c.path);
    if (c.madeFolder) {
      EXPECT_TRUE(fs::is_directory(c.madeFolder)) << c.madeFolder;
    }
  }
  EXPECT_EQ(NamesIn("."), (std::vector<std::string>{"OpenSEES文件", "PERFORM-3D文件", "SAP2000文件", "STAAD文件"}));

  // An existing folder is kept with what it holds.
  kvqtest::WriteBytes(fs::path("STAAD文件") / "old.std", "x");
  kvqhost::SetProjectName(folder + L"/demo");
  GetExportPath(context, 0);
  EXPECT_TRUE(fs::exists(fs::path("STAAD文件") / "old.std"));
}

// The project's folder and name come apart from the host, so a backslash in the folder's own name
// is part of that name: the program's folder is made inside it, and nothing is made beside it.
TEST(GetExportPath, KeepsABackslashInTheProjectFoldersName) {
  const ExportContext context;
  const fs::path project = fs::current_path() / "a\\b";
  fs::create_directory(project);
  kvqhost::SetProjectLocation(project, L"demo");
  const std::wstring path = GetExportPath(context, 0);
  EXPECT_EQ(path, kvq::FromFsPath(project / "STAAD文件" / "demo.std"));
  EXPECT_TRUE(fs::is_directory(project / "STAAD文件"));
  EXPECT_EQ(kvq::ToFsPath(path), project / "STAAD文件" / "demo.std");
  EXPECT_FALSE(fs::exists("a"));
}

// A program's folder that a link leads outside the project is refused: told as not written, and a
// writer's file is not made there, not even for a moment.
TEST(GetExportPath, RefusesAProgramFolderThatLeadsOutsideTheProject) {
  const ExportContext context;
  fs::create_directories("project");
  fs::create_directories("elsewhere");
  kvqtest::WriteBytes("elsewhere/keep.txt", "k");
  fs::create_directory_symlink(fs::absolute("elsewhere"), "project/STAAD文件");
  kvqhost::SetProjectLocation(fs::absolute("project"), L"demo");
  const kvq::exporter::ProgramOutput output = kvq::exporter::ExportOutputOf(kvq::exporter::ExportOutput::kStaad);
  EXPECT_FALSE(output.insideProject);
  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 1u);
  EXPECT_EQ(kvqhost::FilesNotWritten()[0].file, kvq::FromFsPath(fs::absolute("project") / "STAAD文件"));
  EXPECT_NE(kvqhost::FilesNotWritten()[0].reason.find(kvq::FromFsPath(fs::absolute("project"))), std::wstring::npos);

  kvq::exporter::ExportTextFile file(output.file);
  file.Write(L"x\n");
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(NamesIn("elsewhere"), std::vector<std::string>{"keep.txt"});
  EXPECT_EQ(kvqtest::ReadBytes("elsewhere/keep.txt"), "k");
}

TEST(RewriteWithCrLf, GivesCodePageTextWithCrLfUnderTheSameName) {
  kvqtest::WriteBytes("demo.tcl", Utf16File(L"中文\nabc\r\n\U0001F600\n\nlast"));
  kvqtest::WriteBytes("demoCopy.txt", "the engineer's notes");
  ASSERT_TRUE(RewriteWithCrLf(L"demo.tcl"));
  EXPECT_EQ(kvqtest::ReadBytes("demo.tcl"), "\xD6\xD0\xCE\xC4\r\nabc\r\n#\r\n\r\nlast\r\n");
  EXPECT_EQ(kvqtest::ReadBytes("demoCopy.txt"), "the engineer's notes");
  EXPECT_EQ(NamesIn("."), (std::vector<std::string>{"demo.tcl", "demoCopy.txt"}));

  // Rewriting again changes nothing; a missing file is left alone.
  ASSERT_TRUE(RewriteWithCrLf(L"demo.tcl"));
  EXPECT_EQ(kvqtest::ReadBytes("demo.tcl"), "\xD6\xD0\xCE\xC4\r\nabc\r\n#\r\n\r\nlast\r\n");
  EXPECT_TRUE(RewriteWithCrLf(L"none.tcl"));
  EXPECT_FALSE(fs::exists("none.tcl"));
}

TEST(RewriteWithCrLf, AFolderThatCannotBeWrittenKeepsTheOriginal) {
  fs::create_directory("locked");
  const std::string original = Utf16File(L"abc\n");
  kvqtest::WriteBytes("locked/demo.s2k", original);
  fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions("locked/demo.s2k", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::wstring path = kvq::FromFsPath(fs::current_path() / "locked" / "demo.s2k");

  // 0: rewritten; 1: refused and told; 2: refused without a word.
  const std::optional<int> outcome =
      RunBoundByPermissions([&path] { return RewriteWithCrLf(path) ? 0 : NotWrittenWasTold() ? 1 : 2; });
  fs::permissions("locked", fs::perms::owner_all);
  if (!outcome) GTEST_SKIP() << "no unprivileged user to run as";
  EXPECT_EQ(*outcome, 1);
  EXPECT_EQ(kvqtest::ReadBytes("locked/demo.s2k"), original);
  EXPECT_EQ(NamesIn("locked"), std::vector<std::string>{"demo.s2k"});
}

TEST(DeleteFolderRecursive, RemovesANestedTreeButFollowsNoLink) {
  fs::create_directories("PERFORM-3D文件/Element/deep");
  fs::create_directories("PERFORM-3D文件/Nodes Only");
  kvqtest::WriteBytes("PERFORM-3D文件/Element/deep/a.txt", "a");
  kvqtest::WriteBytes("PERFORM-3D文件/Nodes Only/Node.txt", "n");
  kvqtest::WriteBytes("PERFORM-3D文件/top.txt", "t");
  fs::create_directory("elsewhere");
  kvqtest::WriteBytes("elsewhere/keep.txt", "k");
  fs::create_directory_symlink(fs::absolute("elsewhere"), "PERFORM-3D文件/Element/link");

  const std::wstring folder = kvq::FromFsPath(fs::current_path()) + L"\\PERFORM-3D文件";
  EXPECT_TRUE(DeleteFolderRecursive(folder));
  EXPECT_FALSE(fs::exists("PERFORM-3D文件"));
  EXPECT_EQ(kvqtest::ReadBytes("elsewhere/keep.txt"), "k");
  EXPECT_FALSE(DeleteFolderRecursive(folder));
}

// Only a folder inside the project folder is removed: not the project folder itself, not one
// beside it or named through "..", not one reached through a link that leads outside.
TEST(DeleteFolderRecursive, RemovesNothingOutsideTheProjectFolder) {
  fs::create_directories("project/PERFORM-3D文件");
  fs::create_directories("sibling/PERFORM-3D文件");
  kvqtest::WriteBytes("sibling/PERFORM-3D文件/keep.txt", "k");
  kvqtest::WriteBytes("project/keep.txt", "p");
  fs::create_directory_symlink(fs::absolute("sibling"), "project/link");
  const fs::path project = fs::absolute("project");
  kvqhost::SetProjectLocation(project, L"demo");
  const std::wstring refused[] = {
      kvq::FromFsPath(project),
      kvq::FromFsPath(fs::absolute("sibling/PERFORM-3D文件")),
      kvq::FromFsPath(project) + L"\\..\\sibling\\PERFORM-3D文件",
      kvq::FromFsPath(project / "link" / "PERFORM-3D文件"),
  };
  for (const std::wstring& folder : refused) {
    kvqhost::ClearCommandLine();
    EXPECT_FALSE(DeleteFolderRecursive(folder)) << kvq::WideToUtf8(folder);
    ASSERT_FALSE(kvqhost::CommandLineLines().empty());
    EXPECT_NE(kvqhost::CommandLineLines().back().find(folder), std::wstring::npos);
  }
  EXPECT_EQ(kvqtest::ReadBytes("sibling/PERFORM-3D文件/keep.txt"), "k");
  EXPECT_EQ(kvqtest::ReadBytes("project/keep.txt"), "p");
  EXPECT_TRUE(DeleteFolderRecursive(kvq::FromFsPath(project / "PERFORM-3D文件")));
  EXPECT_FALSE(fs::exists("project/PERFORM-3D文件"));
}

TEST(LoadRcDesignLibrary, LoadsTheLibraryBesideTheHostOnceRegistered) {
  kvq::exporter::ExportModel model;
  EXPECT_FALSE(LoadRcDesignLibrary(model));
  EXPECT_EQ(model.rcDesignLibrary, nullptr);

  wchar_t executable[2048];
  ASSERT_GT(GetModuleFileNameW(nullptr, executable, 2048), 0u);
  static int calls = 0;
  kvq::RegisterInProcessLibrary(kvq::ToFsPath(executable).parent_path() / "omber.dll",
                                {{"BarSidesPJ", [] { ++calls; }}});
  ASSERT_TRUE(LoadRcDesignLibrary(model));
  const HMODULE first = model.rcDesignLibrary;
  ASSERT_TRUE(LoadRcDesignLibrary(model));
  EXPECT_EQ(model.rcDesignLibrary, first);
  FARPROC procedure = GetProcAddress(model.rcDesignLibrary, "BarSidesPJ");
  ASSERT_NE(procedure, nullptr);
  procedure();
  EXPECT_EQ(calls, 1);
}

}  // namespace
