// The exporters in the host program on a copy of an example in a sandbox, as a careless or hostile
// project would have them: an output folder that is a link to a folder beside the project, a
// project folder with a backslash in its name, a project whose name holds a blank and "&". Nothing
// outside the project changes, and what cannot be done is refused with a message and exit status 8.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kExportCommands[] = {"staad", "perform3d", "opensees"};

// The example's model document in project, under the project name given.
void CopyExampleAs(const fs::path& project, const std::string& name) {
  fs::create_directories(project);
  fs::copy_file(fs::path(KVQ_SOURCE_DIR) / "examples" / "frame-shear-wall" / "frame-shear-wall.building.json",
                project / (name + ".building.json"));
}

TEST(ExportBoundaryRun, AnOutputFolderLinkedOutsideTheProjectIsRefusedAndTheSiblingSurvives) {
  const std::pair<const char*, const char*> cases[] = {
      {"staad", "STAAD文件"}, {"perform3d", "PERFORM-3D文件"}, {"opensees", "OpenSEES文件"}};
  for (const auto& [command, folder] : cases) {
    SCOPED_TRACE(command);
    kvqtest::TempFolder sandbox;
    const fs::path project = sandbox / "project";
    CopyExampleAs(project, "frame-shear-wall");
    fs::create_directories(sandbox / "sibling" / "Element");
    kvqtest::WriteBytes(sandbox / "sibling" / "keep.txt", "k");
    kvqtest::WriteBytes(sandbox / "sibling" / "Element" / "keep.txt", "e");
    fs::create_directory_symlink(sandbox / "sibling", project / folder);
    std::string output;
    EXPECT_EQ(kvqtest::RunCorehost({project.string(), command}, output), 8) << output;
    EXPECT_NE(output.find((project / folder).string()), std::string::npos) << output;
    EXPECT_EQ(kvqtest::FilesUnder(sandbox / "sibling"), (std::vector<std::string>{"Element", "Element/keep.txt",
                                                                                  "keep.txt"}));
    EXPECT_EQ(kvqtest::ReadBytes(sandbox / "sibling" / "keep.txt"), "k");
    EXPECT_EQ(kvqtest::ReadBytes(sandbox / "sibling" / "Element" / "keep.txt"), "e");
    EXPECT_TRUE(fs::is_symlink(project / folder));
  }
}

TEST(ExportBoundaryRun, AProjectFolderWithABackslashInItsNameTakesEveryExportInside) {
  kvqtest::TempFolder sandbox;
  const fs::path project = sandbox / "a\\b";
  CopyExampleAs(project, "frame-shear-wall");
  for (const char* command : kExportCommands) {
    SCOPED_TRACE(command);
    std::string output;
    EXPECT_EQ(kvqtest::RunCorehost({project.string(), command}, output), 0) << output;
  }
  EXPECT_TRUE(fs::is_regular_file(project / "STAAD文件" / "frame-shear-wall.std"));
  EXPECT_TRUE(fs::is_regular_file(project / "OpenSEES文件" / "frame-shear-wall.tcl"));
  EXPECT_TRUE(fs::is_regular_file(project / "PERFORM-3D文件" / "Nodes Only" / "Node.txt"));
  EXPECT_EQ(kvqtest::FilesUnder(sandbox.path()).front(), "a\\b");
  EXPECT_FALSE(fs::exists(sandbox / "a"));
}

// A blank and "&" are legal in a Windows file name: the launcher quotes the script's name, so that
// cmd.exe runs OpenSees on it and nothing else.
TEST(ExportBoundaryRun, TheOpenSeesLauncherOfAProjectNamedWithABlankAndAmpersandRunsOnlyOpenSees) {
  kvqtest::TempFolder sandbox;
  const fs::path project = sandbox / "project";
  CopyExampleAs(project, "x & calc");
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({project.string(), "opensees"}, output), 0) << output;
  EXPECT_EQ(kvqtest::ReadBytes(project / "OpenSEES文件" / "x & calc.bat"),
            "echo off\r\nPATH %PATH%; D:\\OS\\Win64\\bin\r\nOpenSees.exe \"x & calc.tcl\"\r\npause\r\n");
  EXPECT_TRUE(fs::is_regular_file(project / "OpenSEES文件" / "x & calc.tcl"));
}

}  // namespace
