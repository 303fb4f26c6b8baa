// The plan and solid diagram commands run by the host program on the two-storey example: after a
// generation, the plan of the first floor shows its four 500 x 500 columns and four beams.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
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

// The example has no solid members: the solid diagram draws nothing, says so, and the run succeeds.
TEST(DiagramCommandsRunTest, TheSolidDiagramOfAModelWithoutSolidsIsEmpty) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  const std::string dump = (project / "drawing.json").string();
  std::string output;
  EXPECT_EQ(kvqtest::RunCorehost({"--dump-drawing", dump, project.path().string(), "gendata", "jsjtsolid"}, output), 0)
      << output;
  EXPECT_NE(output.find("计算模型中没有实体单元可画。"), std::string::npos) << output;
  const json drawing = json::parse(kvqtest::ReadBytes(dump));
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

// Without a generation there is nothing to draw, and the command line says so; the part view of a
// project that was never split says that it has no parts, with a model or without.
TEST(DiagramCommandsRunTest, WithoutAModelTheViewsSaySoOnTheCommandLine) {
  const struct {
    std::vector<std::string> commands;
    const char* said;
  } cases[] = {
      {{"jsjt3dall"}, "没有计算模型可画，请先生成数据(gendata)。"},
      {{"jsjt3dbo"}, "没有计算模型可画，请先生成数据(gendata)。"},
      {{"jsjt3d"}, "没有计算模型可画，请先生成数据(gendata)。"},
      {{"jsjtplan"}, "没有计算模型可画，请先生成数据(gendata)。"},
      {{"jsjtsolid"}, "没有计算模型可画，请先生成数据(gendata)。"},
      {{"jsjt3dat"}, "本工程没有分塔模型可画。"},
      {{"gendata", "jsjt3dat"}, "本工程没有分塔模型可画。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands.back());
    kvqtest::TempFolder project;
    kvqtest::CopyExample("frame-2storey", project.path());
    std::vector<std::string> arguments{project.path().string()};
    arguments.insert(arguments.end(), c.commands.begin(), c.commands.end());
    std::string output;
    EXPECT_EQ(kvqtest::RunCorehost(arguments, output), 0) << output;
    EXPECT_NE(output.find(c.said), std::string::npos) << output;
  }
}

}  // namespace diagrams_later_run

namespace diagrams_after_command {

// The drawing a run leaves after generating and running command, its script given.
json DrawnWithScript(const std::string& command, const std::string& script, std::string& output) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  const std::filesystem::path answers = project / "answers.txt";
  kvqtest::WriteBytes(answers, script);
  const std::string dump = (project / "drawing.json").string();
  EXPECT_EQ(kvqtest::RunCorehost({"--script", answers.string(), "--dump-drawing", dump, project.path().string(),
                                  "gendata", command},
                                 output),
            0)
      << output;
  const std::string drawing = kvqtest::ReadBytes(dump);
  return drawing.empty() ? json::object() : json::parse(drawing);
}

// The heights of the column lines' ends the 3D view of the current floor draws.
std::set<double> ColumnLineHeights(const json& drawing) {
  std::set<double> heights;
  for (const json& e : drawing.value("entities", json::array()))
    if (e["layer"] == "VORNMODEL_COLUMN" && e["type"] == "line") {
      heights.insert(e["coords"][2].get<double>());
      heights.insert(e["coords"][5].get<double>());
    }
  return heights;
}

// The example's storeys are 3600 mm high: floor 1's columns stand from 0 to 3600, floor 2's from
// 3600 to 7200. A floor chosen after the view command's mark moves the view; the same choice
// before the command (the list is filled by the command) cannot.
TEST(DiagramAfterCommandTest, AFloorChosenAfterTheViewCommandMovesTheView) {
  const struct {
    const char* script;
    std::set<double> heights;
  } cases[] = {
      {"", {0.0, 3600.0}},
      {"floor 2\n", {0.0, 3600.0}},
      {"after jsjt3d\nfloor 2\n", {3600.0, 7200.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    std::string output;
    EXPECT_EQ(ColumnLineHeights(DrawnWithScript("jsjt3d", c.script, output)), c.heights) << output;
  }
}

// The display-switch panel of the 3D view, reached after the command: ticking the column numbers
// labels the floor's four columns with their numbers.
TEST(DiagramAfterCommandTest, ThePanelOfThe3DViewTakesAClickAfterTheCommand) {
  std::string output;
  const json plain = DrawnWithScript("jsjt3d", "", output);
  const json labelled = DrawnWithScript("jsjt3d", "after jsjt3d\npanel 1013 \"tick:1225=柱ID\"\n", output);
  std::vector<std::string> labels;
  for (const json& e : labelled.value("entities", json::array()))
    if (e["layer"] == "VORNMODEL_COLUMNT") labels.push_back(e["text"].get<std::string>());
  EXPECT_EQ(labels, (std::vector<std::string>{"1000005(1)", "1000006(2)", "1000007(3)", "1000008(4)"})) << output;
  EXPECT_EQ(labelled["entities"].size(), plain["entities"].size() + 4);
}

// A mark whose command never ran is said after the commands; the run is not failed by it.
TEST(DiagramAfterCommandTest, AMarkNoCommandReachedIsSaid) {
  std::string output;
  DrawnWithScript("jsjt3d", "after jsjtplan\nfloor 2\n", output);
  EXPECT_NE(output.find("[script] line 1: the entries after \"after jsjtplan\" were not made"), std::string::npos)
      << output;
}

}  // namespace diagrams_after_command
