// A generation run with a moving load kept apart from the cranes: its lane names the beam element
// under a point on a beam and the node under a point at a column's joint.
#include "FeaTestSupport.h"

#include "generation/Generation.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "win/CodePage.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

class MovingLoadLanesTest : public kvqtest::FeaTest {};

TEST_F(MovingLoadLanesTest, ALaneNamesTheElementAndTheNodeUnderItsPoints) {
  // The two-storey frame, its floors sharing one standard floor: a moving load with a point in the
  // middle of beam 1301 (joints (0, 0) to (6000, 0)) and one next to the column at (0, 0), off every
  // beam.
  const std::filesystem::path example = std::filesystem::path(KVQ_SOURCE_DIR) / "examples" / "frame-2storey";
  nlohmann::json document = nlohmann::json::parse(std::ifstream(example / "frame-2storey.building.json"));
  document["loadDefs"].push_back({{"type", 0}, {"r", {5, 2, 1, 1, 1}}});
  const int definition = static_cast<int>(document["loadDefs"].size());
  document["standardFloors"][0]["movingLoads"] = {{{"def", definition}, {"points", {{3000, 0}, {20, 20}}}}};
  std::ofstream(project / "frame-2storey.building.json") << document.dump();
  kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n移动荷载与吊车荷载自动组合=0\r\n"));
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;

  OnCmdGenData();
  const CPDataSS& store = GetAnalysisData();
  int element = 0, node = 0;
  for (const auto& [id, beam] : store.beams)
    if (beam.floor == 1 && beam.hostEntityId == 1301 && beam.segments.size() == 1) element = beam.segments[0]->id;
  for (const auto& [id, candidate] : store.nodes)
    if (candidate.floor == 1 && candidate.x == 0.0f && candidate.y == 0.0f && candidate.z == 3600.0f) node = id;
  ASSERT_NE(element, 0);
  ASSERT_NE(node, 0);
  const std::string file = kvqtest::ReadBytes(project / "fea.dat");
  const std::string lane = kvqtest::Crlf("*MOVING_LANE LN=1 W=0\n1\tT=2 N=" + std::to_string(element) +
                                         " POS=0.50\n2\tT=1 N=" + std::to_string(node) + "\n*MOVING_LOAD LN=1\n");
  EXPECT_NE(file.find(lane), std::string::npos) << file.substr(std::min(file.find("*MOVING_CTRL"), file.size()));
}

}  // namespace
