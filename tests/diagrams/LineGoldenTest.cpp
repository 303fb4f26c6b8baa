// The 3D lines of all floors of a store with every kind of object, against a golden drawing: bars
// with offsets and releases, a shell beam, solid bars, a link brace, plain, arc, meshed and solid
// walls with openings, meshed and solid slabs, rigid links and master-slave lines.
#include "LineFixture.h"
#include "LogRecorder.h"
#include "specrecords/SpecialDefinitions.h"

#include <fstream>

using namespace kvq::diagrams;
using linetest::json;

namespace {

class LineGoldenTest : public linetest::LineDiagramTest {
 protected:
  void SetUp() override {
    LineDiagramTest::SetUp();
    // A 6000 x 6000 bay: ground nodes 1 … 4, floor-1 nodes 5 … 8 at 3000.
    const float plan[4][2] = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}};
    for (int32_t k = 0; k < 4; ++k) {
      Node(1 + k, 0, plan[k][0], plan[k][1], 0).kind = 1;
      Node(5 + k, 1, plan[k][0], plan[k][1], 3000);
    }
    Node(9, 1, 3000, 0, 3000);
    Node(10, 1, 3000, 9000, 3000);  // arc centre
    Node(11, 1, 3000, 6000, 3000);
    Store().nodes[9].replacementNode = 5;
    Store().nodes[6].rigidFloor = 5;
    Store().nodes[7].masterCode = 5;

    CPBE& beam = Beam(101, 1, {{5, 9}, {9, 6}});  // two segments, a 300 mm drop at the far end
    beam.segments[1]->offsetJ = {0, 0, -300};
    beam.endCodeJ = 1;
    Beam(100, 0, {{1, 2}});  // a ground beam, drawn with floor 0
    CPCL& column = Column(201, 1, 1, 5);
    column.endOffsetI = {0, 0, 1.5f};
    column.endCodeI = 1;
    CPCL& solid = Column(202, 1, 2, 6);
    Node(21, 0, 5800, -200, 0);
    Node(22, 0, 6200, -200, 0);
    Node(23, 0, 6200, 200, 0);
    Node(24, 0, 5800, 200, 0);
    Node(25, 1, 5800, -200, 3000);
    Node(26, 1, 6200, -200, 3000);
    Node(27, 1, 6200, 200, 3000);
    Node(28, 1, 5800, 200, 3000);
    solid.solid = Solid({{21, 22, 23, 24, 25, 26, 27, 28}});
    Brace(301, 1, 3, 7);
    CPBR& link = Brace(302, 1, 4, 8);
    link.hostEntityId = 9302;
    SpecialDefine::SNLProp property;
    property.dofActive[2] = 1;
    PutSNLProp(9302, property);

    CPWA& wall = Wall(401, 1, {1, 2, 6, 5});
    wall.openingStart = 1000;
    wall.openingWidth = 900;
    wall.openingHeight = 2100;
    wall.mesh = Mesh({{0, 0}, {3000, 0}, {6000, 0}, {0, 3000}, {3000, 3000}, {6000, 3000}},
                     {{{1, 2, 5, 4}, 1}, {{2, 3, 6, 5}, 0}});
    wall.mesh->points[4].pointValue = 1;
    CPWA& arc = Wall(402, 1, {4, 3, 7, 8}, 10);
    arc.constructionStage = 2;
    CPWA shell = Wall(-103, 1, {4, 1, 5, 8});
    Store().walls.Erase(-103);
    CPBE& shellBeam = Beam(103, 1, {{8, 5}});
    shellBeam.shellWall = std::make_shared<CPWA>(shell);

    CPSB slab;
    slab.id = 501;
    slab.floor = 1;
    slab.globalPoints = 1;
    slab.mesh = Mesh({{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, {{{1, 2, 3}, 0}, {{1, 3, 4}, 0}});
    for (auto& point : slab.mesh->points) point.z = 3000;
    Store().slabs.Put(slab.id, slab);
    CPSB ground;
    ground.id = 500;
    ground.floor = 0;
    ground.solid = Solid({{21, 22, 23, 25, 26, 27, 0, 0}});
    Store().slabs.Put(ground.id, ground);

    Store().nodeCouplings[11] = {7, 8};
    Store().nodeConstraints[5] = {6, 0, 1, 1, 1, 0, 0, 0};

    for (DiagramSwitch on : {kShowNodeIds, kShowEndRestraints, kShowRigidSlabLinks, kShowStrongRigidLinks})
      Settings().switches[on] = 1;
  }
};

// The entities without their ids, which a drawing never gives twice.
json WithoutIds(json entities) {
  for (json& e : entities) e.erase("id");
  return entities;
}

TEST_F(LineGoldenTest, AllFloorsDrawAsTheGoldenDrawingTwiceAlike) {
  kvqtest::LogRecorder log;
  const json first = Drawn({0, 1});
  GraphicFunc::ClearCurrentMdl();
  DiagramEntityIndex().clear();
  const json second = Drawn({0, 1});
  EXPECT_EQ(WithoutIds(first), WithoutIds(second));
  std::ifstream golden(std::string(KVQ_FIXTURES_DIR) + "/diagrams/line-3d-all.json");
  ASSERT_TRUE(golden);
  EXPECT_EQ(first, diagramtest::RoundedToThousandths(json::parse(golden))) << first.dump(1);
  EXPECT_TRUE(log.warnings.empty());
}

}  // namespace
