// The master–slave and rigid-link lines of the 3D diagram.
#include "DrawnEntities.h"
#include "diagrams/LinkLines.h"
#include "host/GraphicFunc.h"
#include "model/DataStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

using namespace kvq::diagrams;
using nlohmann::json;

namespace {

// Master node 1 at (0, 0, 3000) with an adjusted position (10, 0, 3000); on floor 1, node 2 is a
// rigid-slab slave of 1 and a strong-rigid slave of 3, node 3 has a negative (special) strong-rigid
// master, node 4 a rigid-slab master the store does not hold; node 5 on floor 0 is a rigid-slab
// slave of 1, and rigidly linked to 2.
class LinkLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Place(1, 1, 0, 0);
    Place(2, 1, 1000, 0).rigidFloor = 1;
    store_.nodes[2].masterCode = 3;
    Place(3, 1, 2000, 0).masterCode = -2;
    Place(4, 1, 3000, 0).rigidFloor = 99;
    CPJD& low = Place(5, 0, 0, 500);
    low.rigidFloor = 1;
    low.replacementNode = 2;
    store_.adjustedCoords[1] = {10, 0, 3000};
  }
  CPJD& Place(int32_t id, int32_t floor, float x, float y) {
    CPJD& node = store_.nodes[id];
    node.id = id;
    node.floor = floor;
    node.SetPosition({x, y, floor == 0 ? 0.0f : 3000.0f});
    return node;
  }
  static std::vector<json> Lines() {
    std::vector<json> lines;
    for (const json& e : diagramtest::DrawnEntities()) lines.push_back(e["coords"]);
    return lines;
  }
  CPDataSS store_;
};

TEST_F(LinkLinesTest, MasterSlaveLinesOfOneFloorToTheAdjustedMaster) {
  struct Case {
    MasterKind kind;
    int floor;
    std::vector<json> lines;
  };
  const Case cases[] = {
      {MasterKind::kRigidSlab, 1, {json::array({1000.0, 0.0, 3000.0, 10.0, 0.0, 3000.0})}},
      {MasterKind::kStrongRigid, 1, {json::array({1000.0, 0.0, 3000.0, 2000.0, 0.0, 3000.0})}},
      {MasterKind::kRigidSlab, 0, {json::array({0.0, 500.0, 0.0, 10.0, 0.0, 3000.0})}},
      {MasterKind::kStrongRigid, 0, {}},
      {MasterKind::kRigidSlab, 2, {}},
  };
  for (const Case& c : cases) {
    GraphicFunc::ClearCurrentMdl();
    for (const auto& [id, node] : store_.nodes)
      if (node.floor == c.floor) DrawMasterLink(store_, c.kind, node);
    EXPECT_EQ(Lines(), c.lines) << c.floor;
  }
}

TEST_F(LinkLinesTest, ARigidLinkRunsToItsPartnerOnly) {
  DrawRigidLink(store_, store_.nodes[2]);
  EXPECT_TRUE(Lines().empty());
  DrawRigidLink(store_, store_.nodes[5]);
  EXPECT_EQ(Lines(), std::vector<json>{json::array({0.0, 500.0, 0.0, 1000.0, 0.0, 3000.0})});
}

}  // namespace
