// The node local-axes command run by the host program on the two-storey example, its axes given by
// three points picked in the view: the generation that follows writes them on the joint's nodes.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// The entity the view draws for the joint (its "QOTAR" -1 and the joint's id); 0 for none.
long JointEntity(const nlohmann::json& drawing, int joint) {
  for (const nlohmann::json& e : drawing.value("entities", nlohmann::json::array()))
    if (e.contains("xdata") && e["xdata"].contains("QOTAR") && e["xdata"]["QOTAR"] == nlohmann::json::array({-1, joint}))
      return e["id"].get<long>();
  return 0;
}

TEST(NodeCommandsRun, ThreePickedPointsGiveTheJointsNodesTheirLocalAxes) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  const std::string dump = (project / "drawing.json").string();
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({"--dump-drawing", dump, project.path().string(), "SPECNODE_LCS"}, output), 0)
      << output;
  const long joint = JointEntity(nlohmann::json::parse(kvqtest::ReadBytes(dump)), 1003);
  ASSERT_NE(joint, 0) << output;

  // The three-point page; its pick buttons clicked; the first point asked twice.
  kvqtest::WriteBytes(project / "script.txt", "panel 1017 select:1060=1\n"
                                              "panel 1022 check:1065=1\npanel 1022 check:1080=1\npanel 1022 check:1081=1\n"
                                              "pick " + std::to_string(joint) + "\npick end\n"
                                              "point nothing\npoint 0 0 0\npoint 0 5 0\npoint -3 1 0\n");
  ASSERT_EQ(kvqtest::RunCorehost({"--script", (project / "script.txt").string(), project.path().string(),
                                  "SPECNODE_LCS", "gendata"},
                                 output),
            0)
      << output;
  EXPECT_NE(output.find("拾取坐标系x'oy'平面内一点:"), std::string::npos) << output;
  // Joint 1003 is node 3 at the base and node 1000003 of the first floor's; x' (0, 1, 0),
  // y' (-1, 0, 0) on both.
  const std::string fea = kvqtest::ReadBytes(project / "fea.dat");
  std::vector<std::string> axes;
  for (auto at = fea.find("\t\tLC="); at != std::string::npos; at = fea.find("\t\tLC=", at + 1))
    axes.push_back(fea.substr(at, fea.find("\r\n", at) - at));
  EXPECT_EQ(axes, (std::vector<std::string>{"\t\tLC=0,1,0,-1,0,0", "\t\tLC=0,1,0,-1,0,0"}));
}

}  // namespace
