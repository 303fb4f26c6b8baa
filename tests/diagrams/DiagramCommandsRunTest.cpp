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

std::map<std::string, std::vector<json>> CoordsByLayer(const std::string& dump) {
  const json drawing = json::parse(dump);
  std::map<std::string, std::vector<json>> byLayer;
  for (const json& e : drawing["entities"])
    if (e["type"] != "point") byLayer[e["layer"].get<std::string>()].push_back(e["coords"]);
  return byLayer;
}

TEST(DiagramCommandsRunTest, ThePlanOfTheExampleShowsItsColumnsAndBeams) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  const std::string dump = (project / "drawing.json").string();
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({"--dump-drawing", dump, project.path().string(), "gendata", "jsjtplan"}, output), 0)
      << output;
  EXPECT_EQ(output.find("此功能尚未提供"), std::string::npos) << output;

  const std::string drawing = kvqtest::ReadBytes(dump);
  const auto byLayer = CoordsByLayer(drawing);
  ASSERT_TRUE(byLayer.contains("VORNMODEL_COLUMN") && byLayer.contains("VORNMODEL_BEAM")) << drawing << output;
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

// The example has no solid members: the solid diagram draws nothing and the run succeeds.
TEST(DiagramCommandsRunTest, TheSolidDiagramOfAModelWithoutSolidsIsEmpty) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  const std::string dump = (project / "drawing.json").string();
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({"--dump-drawing", dump, project.path().string(), "gendata", "jsjtsolid"}, output), 0)
      << output;
  EXPECT_TRUE(json::parse(kvqtest::ReadBytes(dump))["entities"].empty());
}

}  // namespace
