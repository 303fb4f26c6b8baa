// What a project brings that would otherwise become a path or a line of another program's file:
// the project name (the model document's name), load-case names, and the size of the side files.
// Each is refused by the host program with exit status 3 and the place named, before the module
// runs, and nothing in or beside the project changes.
#include "BuildingFixtures.h"
#include "Corehost.h"
#include "TempFolder.h"

#include "building/ProjectFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

// A sandbox holding the project two folders down and a sibling folder with a file in it.
struct Sandbox {
  kvqtest::TempFolder root;
  fs::path project = root / "outer" / "project";
  Sandbox() {
    fs::create_directories(project);
    fs::create_directories(root / "sibling" / "PERFORM-3D文件");
    kvqtest::WriteBytes(root / "sibling" / "PERFORM-3D文件" / "keep.txt", "k");
  }
};

TEST(ProjectName, ANameThatIsNoPlainPathComponentIsRefusedAndNothingChanges) {
  const std::pair<const char*, const char*> cases[] = {
      {"..\\..\\sibling", "must be one plain name, without \"\\\""},
      {"a:b", "must be one plain name, without \":\""},
      {".", "must not be \".\""},
      {"..", "must not be \"..\""},
      {"a\nb", "must not hold a control character (byte 10)"},
      {"a\tb", "must not hold a control character (byte 9)"},
  };
  for (const auto& [name, why] : cases) {
    SCOPED_TRACE(name);
    Sandbox sandbox;
    const std::string document = std::string(name) + ".building.json";
    kvqtest::WriteBytes(sandbox.project / document, buildingtest::FixtureDocument().dump(1));
    const std::vector<std::string> before = kvqtest::FilesUnder(sandbox.root.path());
    std::string output;
    EXPECT_EQ(kvqtest::RunCorehost({sandbox.project.string(), "perform3d", "staad", "opensees"}, output), 3)
        << output;
    EXPECT_NE(output.find("the project name (the file's name before \".building.json\") " + std::string(why)),
              std::string::npos)
        << output;
    EXPECT_EQ(kvqtest::FilesUnder(sandbox.root.path()), before);
    EXPECT_EQ(kvqtest::ReadBytes(sandbox.root / "sibling" / "PERFORM-3D文件" / "keep.txt"), "k");
  }
}

// A load case's name goes into the .e2k, .s2k and .mgt files in quotes on one line: a quotation
// mark or a line end in it is refused where the model is read.
TEST(ProjectName, ALoadCaseNameThatWouldEndItsStringOrLineIsRefused) {
  for (const char* name : {"a\"b", "a\r\nLOADCASE \"EVIL\"", "a\nb"}) {
    kvqtest::TempFolder folder;
    nlohmann::json document = buildingtest::FixtureDocument();
    document["loadCases"] = nlohmann::json::array({{{"code", 10001}, {"name", name}}});
    buildingtest::WriteProject(folder, document.dump(1));
    std::string output;
    EXPECT_EQ(kvqtest::RunCorehost({"--list-commands", folder.path().string()}, output), 3) << output;
    EXPECT_NE(output.find("project.building.json: /loadCases/0/name: a load case's name must not hold a double "
                          "quote or a control character"),
              std::string::npos)
        << output;
  }
}

// Section shape names, material names and the names of parameter values reach the .e2k, .s2k,
// .mgt, .std and .tcl files as the load cases' names do: a quotation mark or a line end in one is
// refused with its place before any export runs, and no export folder is made.
TEST(ProjectName, AHostileSectionOrMaterialNameIsRefusedBeforeAnyDeckIsWritten) {
  struct Case {
    const char* list;
    nlohmann::json record;
    const char* place;
    const char* what;
  };
  const Case cases[] = {
      {"beamSections",
       {{"id", 1}, {"type", 1}, {"material", 6}, {"b", 300}, {"h", 650}, {"shape", "HN400x200\r\nMATERIAL \"EVIL\""}},
       "/beamSections/0/shape", "a section's shape name"},
      {"columnSections",
       {{"id", 1}, {"type", 1}, {"material", 6}, {"b", 600}, {"h", 600}, {"shape", "600\"x600"}},
       "/columnSections/0/shape", "a section's shape name"},
      {"customMaterials", {{"id", 1001}, {"name", "C30\n*INCLUDE, INPUT=x.inp"}, {"type", 0}},
       "/customMaterials/0/name", "a material's name"},
      {"parameterValueNames", {{"value", 30202}, {"name", "7 (0.10g)\x7f"}}, "/parameterValueNames/0/name",
       "a parameter value's name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    kvqtest::TempFolder folder;
    nlohmann::json document = buildingtest::FixtureDocument();
    document[c.list] = nlohmann::json::array({c.record});
    buildingtest::WriteProject(folder, document.dump(1));
    const std::vector<std::string> before = kvqtest::FilesUnder(folder.path());
    std::string output;
    EXPECT_EQ(kvqtest::RunCorehost({folder.path().string(), "staad", "perform3d", "opensees", "sap2000", "etabs",
                                    "midas"},
                                   output),
              3)
        << output;
    EXPECT_NE(output.find(std::string("project.building.json: ") + c.place + ": " + c.what +
                          " must not hold a double quote or a control character"),
              std::string::npos)
        << output;
    EXPECT_EQ(kvqtest::FilesUnder(folder.path()), before);
  }
}

// A side file's size is bounded before it is read: a saved parameter or property file padded with
// zero bytes past its bound is refused, and left as it was.
TEST(ProjectName, ASideFileBeyondItsBoundIsRefusedUnreadAndLeftAlone) {
  struct Case {
    const char* file;
    std::uintmax_t bound;
  };
  for (const Case& c : {Case{"project.parameters.json", kvqhost::kMaxParameterFileBytes},
                        Case{"project.properties.json", kvqhost::kMaxSideFileBytes}}) {
    SCOPED_TRACE(c.file);
    kvqtest::TempFolder folder;
    buildingtest::CopyFixture(folder);
    kvqtest::WriteBytes(folder / c.file, "{}");
    fs::resize_file(folder / c.file, c.bound + 1);  // sparse: the zero bytes take no room
    std::string output;
    EXPECT_EQ(kvqtest::RunCorehost({"--list-commands", folder.path().string()}, output), 3) << output;
    EXPECT_NE(output.find(std::string(c.file) + ": the file takes " + std::to_string(c.bound + 1) +
                          " bytes, more than the " + std::to_string(c.bound) + " such a file may take"),
              std::string::npos)
        << output;
    EXPECT_EQ(fs::file_size(folder / c.file), c.bound + 1);
  }
}

}  // namespace
