// The reduced wall-stiffness model of a building with walls: written beside the main model in
// "$WRPT" with its reduced materials and edge springs, while the main model stays as it was.
#include "FeaTestSupport.h"
#include "TempFolder.h"

#include "building/HostModel.h"
#include "building/Parameters.h"
#include "generation/Generation.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

class ReducedWallFileTest : public kvqtest::FeaTest {
 protected:
  void OpenWalledExample() {
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample("frame-shear-wall", project.path()), error)) << error;
  }
  std::string Main() { return kvqtest::ReadBytes(project / "fea.dat"); }
  // The main model from its storeys on: the reduced materials stay in the material table, unused.
  std::string MainFromStoreys() {
    const std::string text = Main();
    return text.substr(std::min(text.find("*STORY"), text.size()));
  }
  std::string Reduced() { return kvqtest::ReadBytes(project / "$WRPT" / "fea.dat"); }
};

// Springs between two nodes, as the spring section writes them ("T=0 N=a,b" with b a node).
std::size_t TwoNodeSprings(const std::string& text) {
  const std::regex spring(R"(\d+ T=0 N=\d+,[1-9]\d* K=)");
  return static_cast<std::size_t>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), spring), std::sregex_iterator()));
}

TEST_F(ReducedWallFileTest, TheReducedModelHasItsSpringsAndTheMainModelNone) {
  OpenWalledExample();
  OnCmdGenData();
  const std::string plain = Main();
  const std::string plainFromStoreys = MainFromStoreys();

  kvqSetPvel(632, 1);
  kvqSetPvel(633, 0.5f);
  OnCmdGenData();
  EXPECT_TRUE(MainFromStoreys() == plainFromStoreys);
  ASSERT_TRUE(fs::exists(project / "$WRPT" / "fea.dat"));
  const std::string reduced = Reduced();
  EXPECT_EQ(TwoNodeSprings(plain), 0u);
  EXPECT_GT(TwoNodeSprings(reduced), 0u);  // the walls' edge springs
  EXPECT_GT(reduced.find("*MATERIAL"), 0u);
  EXPECT_TRUE(fs::exists(project / "$WRPT" / "frame-shear-wall.pmd"));

  kvqSetPvel(632, 0);
  OnCmdGenData();
  EXPECT_FALSE(fs::exists(project / "$WRPT"));
  EXPECT_TRUE(Main() == plain);
}

}  // namespace
