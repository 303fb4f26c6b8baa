// The plan and solid diagram commands run by the host program on the two-storey example: after a
// generation, the plan of the first floor shows its four 500 x 500 columns and four beams.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// Generates the example's model and runs command on it; the drawing it leaves, as JSON.
json DrawnAfterGeneration(const std::string& command) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  const std::string dump = (project / "drawing.json").string();
  std::string output;
  const int status =
      kvqtest::RunCorehost({"--dump-drawing", dump, project.path().string(), "gendata", command}, output);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("此功能尚未提供"), std::string::npos) << output;
  const std::string drawing = kvqtest::ReadBytes(dump);
  return drawing.empty() ? json::object() : json::parse(drawing);
}

// The coordinates of every entity but the points, by layer.
std::map<std::string, std::vector<json>> CoordsByLayer(const json& drawing) {
  std::map<std::string, std::vector<json>> byLayer;
  for (const json& e : drawing.value("entities", json::array()))
    if (e["type"] != "point") byLayer[e["layer"].get<std::string>()].push_back(e["coords"]);
  return byLayer;
}

TEST(DiagramCommandsRunTest, ThePlanOfTheExampleShowsItsColumnsAndBeams) {
  const json drawing = DrawnAfterGeneration("jsjtplan");
  const auto byLayer = CoordsByLayer(drawing);
  ASSERT_TRUE(byLayer.contains("VORNMODEL_COLUMN") && byLayer.contains("VORNMODEL_BEAM")) << drawing.dump(1);
  const auto square = [](double x, double y) {
    return json::array({x - 250, y - 250, 0.0, x + 250, y - 250, 0.0, x + 250, y + 250, 0.0, x - 250, y + 250, 0.0});
  };
  EXPECT_EQ(byLayer.at("VORNMODEL_COLUMN"),
            (std::vector<json>{square(0, 0), square(6000, 0), square(0, 6000), square(6000, 6000)}));
  EXPECT_EQ(byLayer.at("VORNMODEL_BEAM"),
            (std::vector<json>{
                json::array({0.0, 0.0, 0.0, 6000.0, 0.0, 0.0}), json::array({0.0, 6000.0, 0.0, 6000.0, 6000.0, 0.0}),
                json::array({0.0, 0.0, 0.0, 0.0, 6000.0, 0.0}), json::array({6000.0, 0.0, 0.0, 6000.0, 6000.0, 0.0})}));
}

// The 3D lines of all floors: each column and beam of both storeys once, tagged with its number.
TEST(DiagramCommandsRunTest, TheAllFloorsLinesOfTheExampleShowEveryColumnAndBeamOnce) {
  const json drawing = DrawnAfterGeneration("jsjt3dall");
  std::map<std::string, std::vector<json>> tags;
  for (const json& e : drawing.value("entities", json::array()))
    if (e.contains("xdata") && e["type"] == "line") tags[e["layer"].get<std::string>()].push_back(e["xdata"]["VORN_JSJT"]);
  ASSERT_EQ(tags["VORNMODEL_COLUMN"].size(), 8u) << drawing.dump(1);
  EXPECT_EQ(tags["VORNMODEL_BEAM"].size(), 8u) << drawing.dump(1);
  for (const json& tag : tags["VORNMODEL_COLUMN"]) EXPECT_EQ(tag[0], 11);
  for (const json& tag : tags["VORNMODEL_BEAM"]) EXPECT_EQ(tag[0], 12);
}

// The example has no solid members: the solid diagram draws nothing and the run succeeds.
TEST(DiagramCommandsRunTest, TheSolidDiagramOfAModelWithoutSolidsIsEmpty) {
  const json drawing = DrawnAfterGeneration("jsjtsolid");
  ASSERT_TRUE(drawing.contains("entities"));
  EXPECT_TRUE(drawing["entities"].empty());
}

}  // namespace

namespace {

// Every diagram command runs in the host program after a generation, the floor dialog answered by
// the script.
TEST(DiagramCommandsRunTest, EveryDiagramCommandRunsAfterAGeneration) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  const std::filesystem::path script = project / "answers.txt";
  kvqtest::WriteBytes(script, "dialog 1007 tick:1010=2层 ok\n");
  std::string output;
  const int status = kvqtest::RunCorehost({"--script", script.string(), project.path().string(), "gendata",
                                           "jsjt3dall", "jsjt3dbo", "jsjt3dmulti", "jsjt3dat", "jsjt3d", "jsjtsolid"},
                                          output);
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("此功能尚未提供"), std::string::npos) << output;
  EXPECT_NE(output.find("[dialog 1007] OK"), std::string::npos) << output;
  EXPECT_EQ(output.find("no item"), std::string::npos) << output;  // the example's floor 2 is listed
}

}  // namespace

namespace diagrams_later_run {

// The drawing of `command` by a run after the one that generated, as JSON.
json DrawnInALaterRun(const std::string& command, std::string& output) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  EXPECT_EQ(kvqtest::RunCorehost({project.path().string(), "gendata"}, output), 0) << output;
  const std::string dump = (project / "drawing.json").string();
  EXPECT_EQ(kvqtest::RunCorehost({"--dump-drawing", dump, project.path().string(), command}, output), 0) << output;
  const std::string drawing = kvqtest::ReadBytes(dump);
  return drawing.empty() ? json::object() : json::parse(drawing);
}

// A later run reads the model the generation saved: the all-floors lines and the construction-step
// view draw what they draw in the generating run.
TEST(DiagramCommandsRunTest, ALaterRunDrawsWhatTheGeneratingRunDrew) {
  for (const std::string command : {"jsjt3dall", "jsjt3dbo"}) {
    SCOPED_TRACE(command);
    std::string output;
    const auto later = CoordsByLayer(DrawnInALaterRun(command, output));
    const auto same = CoordsByLayer(DrawnAfterGeneration(command));
    ASSERT_TRUE(same.contains("VORNMODEL_COLUMN")) << output;
    EXPECT_EQ(later, same) << output;
    EXPECT_EQ(output.find("没有计算模型可画"), std::string::npos) << output;
  }
}

// Without a generation there is nothing to draw, and the command line says so.
TEST(DiagramCommandsRunTest, WithoutAModelTheViewsSaySoOnTheCommandLine) {
  for (const std::string command : {"jsjt3dall", "jsjt3dbo", "jsjt3d"}) {
    SCOPED_TRACE(command);
    kvqtest::TempFolder project;
    kvqtest::CopyExample("frame-2storey", project.path());
    std::string output;
    EXPECT_EQ(kvqtest::RunCorehost({project.path().string(), command}, output), 0) << output;
    EXPECT_NE(output.find("没有计算模型可画，请先生成数据(gendata)。"), std::string::npos) << output;
  }
}

}  // namespace diagrams_later_run
