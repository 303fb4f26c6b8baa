// A model document edited after a run saved its parameters and properties beside it: the next
// session takes the values the document now gives differently (the wall mesh size 605, a slab's
// kind), names each in the check report with the saved value it replaced, and generates what a
// fresh project of the edited document generates. A side file saved after the document keeps its
// values without a word.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kDocument = "frame-shear-wall.building.json";
constexpr const char* kSavedParameters = "frame-shear-wall.parameters.json";
constexpr const char* kSavedProperties = "frame-shear-wall.properties.json";

// Replaces the one occurrence of from in text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

int CountOf(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

std::string Generate(const fs::path& project, std::string& report) {
  std::string output;
  EXPECT_EQ(kvqtest::RunCorehost({"--print-check-report", project.string(), "gendata"}, output), 0) << output;
  report = output;
  return kvqtest::ReadBytes(project / "fea.dat");
}

TEST(ModelEditedAfterRunTest, TheNextSessionTakesTheEditedValuesAndNamesEach) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-shear-wall", project.path());
  std::string report;
  const std::string first = Generate(project.path(), report);
  ASSERT_TRUE(fs::exists(project / kSavedParameters) && fs::exists(project / kSavedProperties));

  // The wall mesh size from 1.5 to 0.5 m, slab 2504 from kind 4 to rigid; the document written after
  // both side files (a file system's clock may not tell writes a second apart).
  std::string edited = kvqtest::ReadBytes(project / kDocument);
  edited = Replaced(edited, "\"605\": {\"float\": 1.5}", "\"605\": {\"float\": 0.5}");
  edited = Replaced(edited, "{\"entity\": 2504, \"name\": \"SpSlab\", \"type\": 27, \"values\": [4,",
                    "{\"entity\": 2504, \"name\": \"SpSlab\", \"type\": 27, \"values\": [1,");
  kvqtest::WriteBytes(project / kDocument, edited);
  fs::last_write_time(project / kDocument, std::max(fs::last_write_time(project / kSavedParameters),
                                                    fs::last_write_time(project / kSavedProperties)) +
                                               std::chrono::seconds(5));

  const std::string second = Generate(project.path(), report);
  EXPECT_GT(CountOf(second, "T=S "), CountOf(first, "T=S ")) << "the wall mesh size 605 was not taken";
  EXPECT_NE(report.find("[WARN] 分析参数605：模型文件在frame-shear-wall.parameters.json保存之后修改过，"
                        "取模型文件的值0.5（frame-shear-wall.parameters.json中为1.5）"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("[WARN] 构件2504的属性SpSlab：模型文件在frame-shear-wall.properties.json保存之后修改过，"
                        "取模型文件的值1,0,0,0,0,0,0,0,0（frame-shear-wall.properties.json中为4,0,0,0,0,0,0,0,0）"),
            std::string::npos)
      << report;

  // What a project of the edited document alone generates.
  kvqtest::TempFolder fresh;
  kvqtest::WriteBytes(fresh / kDocument, edited);
  std::string freshReport;
  EXPECT_EQ(second, Generate(fresh.path(), freshReport));

  // The run saved its side files after the edit (the document's time, set ahead above, put back
  // before them): they hold the edited values, and nothing is said.
  fs::last_write_time(project / kDocument, std::min(fs::last_write_time(project / kSavedParameters),
                                                    fs::last_write_time(project / kSavedProperties)) -
                                               std::chrono::seconds(5));
  EXPECT_EQ(Generate(project.path(), report), second);
  EXPECT_EQ(report.find("模型文件在"), std::string::npos) << report;
}

// A value changed in the saved parameters after the document was written (as a dialog of the module
// saves it) is the run's, without a word.
TEST(ModelEditedAfterRunTest, ASideFileSavedAfterTheDocumentKeepsItsValues) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-shear-wall", project.path());
  std::string report;
  const std::string first = Generate(project.path(), report);
  const fs::path saved = project / kSavedParameters;
  kvqtest::WriteBytes(saved, Replaced(kvqtest::ReadBytes(saved), "\"605\": {\n   \"float\": 1.5", "\"605\": {\n   \"float\": 0.5"));
  fs::last_write_time(saved, fs::last_write_time(project / kDocument) + std::chrono::seconds(5));
  const std::string second = Generate(project.path(), report);
  EXPECT_GT(CountOf(second, "T=S "), CountOf(first, "T=S "));
  EXPECT_EQ(report.find("模型文件在"), std::string::npos) << report;
}

}  // namespace
