// The solid sections: the elements of solid members and their amplified stiffness where they hold a
// node of the line or shell model, the surface and element restraints, the interface lines, and the
// empty sections of a model without solids.
#include "FeaTestSupport.h"

#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/Column.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"
#include "win/CodePage.h"

#include <memory>

namespace {

using kvqtest::Crlf;

// The three section headers and the debug block appear even with nothing to list. There is no
// *INT_LINE header here: that section is expected only when a solid has a node chain.
const char kNoSolidSections[] = "\n*SOLID\n\n*SURFACE_REST\n\n*ELEMENT_REST\n\n*DEBUG\nP=EXPORT_VTK V=YES\n";

// The fixture puts members with bricks in the store and gives their nodes numbers; WriteFeaSolids
// numbers the elements and interface lines itself and leaves the results in the numbering maps.
// Tests therefore read those maps only after Section has run.
class SolidsSectionTest : public kvqtest::FeaTest {
 protected:
  SolidsSectionTest() { CurrentAnalysisData = &store; }
  ~SolidsSectionTest() override { CurrentAnalysisData = nullptr; }

  // Each node gets its own id as its output number, so the expected texts can use the store's ids
  // directly.
  CPJD& Node(int id, float x = 0, float y = 0, float z = 0) {
    numbering.NodeNumberMap[id] = id;
    return AddNode(id, x, y, z);
  }
  // A solid of bricks whose nodes are 100 + 8 (k − 1) + corner on floor 1 (wedges leave corners 7
  // and 8 empty); the member's node links are given as (model node, element indices).
  std::shared_ptr<CPSupSolid> Solid(int bricks, std::map<int32_t, std::set<int32_t>> links = {},
                                    std::set<int> wedges = {}) {
    // Brick 1 holds nodes 1000100 to 1000107 and brick 2 starts at 1000108. Bricks count from 1
    // here, as do the indices in the links and the wedge set. A second call uses the same node ids
    // again, so two solids made here share nodes.
    auto solid = std::make_shared<CPSupSolid>();
    for (int k = 1; k <= bricks; ++k) {
      // The braces zero all corners, which is what marks corners 7 and 8 of a wedge as empty.
      kvq::model::SolidBrick brick{};
      const int corners = wedges.count(k) ? 6 : 8;
      for (int c = 0; c < corners; ++c) {
        brick[c] = 1000100 + 8 * (k - 1) + c;
        Node(brick[c]);
      }
      solid->bricks.push_back(brick);
    }
    solid->nodeSets = std::move(links);
    return solid;
  }
  // The stage, tower and material set here come back in the element records as G=C2, TWR=1 and
  // M=4.
  CPBE& SolidBeam(int id, int floor, std::shared_ptr<CPSupSolid> solid) {
    CPBE& beam = store.beams.FindOrInsert(id);
    beam.id = id;
    beam.floor = floor;
    beam.tower = 1;
    beam.constructionStage = 2;
    beam.material = &material;
    beam.solid = std::move(solid);
    return beam;
  }
  // Beams point to this material, so it is a fixture member that lasts for the whole test.
  CPMat material = [] {
    CPMat m;
    m.id = 4;
    return m;
  }();
};

TEST_F(SolidsSectionTest, AModelWithoutSolidsWritesTheEmptySections) {
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSolids), Crlf(kNoSolidSections));
  // A member whose solid holds no element writes nothing either.
  SolidBeam(1000050, 1, std::make_shared<CPSupSolid>());
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSolids), Crlf(kNoSolidSections));
}

TEST_F(SolidsSectionTest, ABeamElementHoldingTheBottomOfAMeshedWallIsStifferByTheKeyValue) {
  // A shell wall whose bottom edge holds the mesh node 1000005; element 3 of the beam holds it.
  for (auto [id, x, z] : {std::tuple{1000001, 0.f, 0.f},
                          {1000002, 4000.f, 0.f},
                          {1000003, 4000.f, 3000.f},
                          {1000004, 0.f, 3000.f},
                          {1000005, 2000.f, 0.f}})
    Node(id, x, 0, z);
  for (auto [id, i, j] : {std::tuple{1000011, 1000001, 1000002},
                          {1000012, 1000002, 1000003},
                          {1000013, 1000003, 1000004},
                          {1000014, 1000004, 1000001}})
    AddLine(id, i, j);
  CPWA& wall = store.walls.FindOrInsert(1000020);
  wall.id = 1000020;
  wall.floor = 1;
  wall.corners = {1000001, 1000002, 1000003, 1000004};
  wall.boundary = {1000011, 1000012, 1000013, 1000014};
  wall.mesh = std::make_shared<CPSup>();
  // The points go round the wall from its first corner, with 1000005 halfway along the bottom
  // edge; it is a mesh node only and no corner of the wall.
  for (int node : {1000001, 1000005, 1000002, 1000003, 1000004}) wall.mesh->points.push_back({node});

  // The link names brick 3 alone, so only that element should get the raised RFK, 10 when the
  // settings file gives no value, while the other three keep 1.
  SolidBeam(1000050, 1, Solid(4, {{1000005, {3}}}));
  const std::string head = "\n*SOLID\n";
  // Builds the expected record of element n with the node formula of Solid: n = 3 gives nodes
  // 1000116 to 1000123.
  auto element = [](int n, const char* rfk) {
    std::string nodes;
    for (int c = 0; c < 8; ++c) {
      if (c > 0) nodes += ',';
      nodes += std::to_string(1000100 + 8 * (n - 1) + c);
    }
    return std::to_string(n) + "\tT=H11 N=" + nodes + " M=4 RFWM=1,1 RFK=" + rfk + " G=C2 L=1 TWR=1\n";
  };
  const std::string tail =
      "\n*SURFACE_REST\n\n*ELEMENT_REST\n1000005\tET=SOLID N=3 R=1,1,1,1,1,1\n"
      "\n*DEBUG\nP=EXPORT_VTK V=YES\n";
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSolids),
            Crlf(head + element(1, "1") + element(2, "1") + element(3, "10") + element(4, "1") + tail));
  // The last part of the key is the brick's place in its beam, counted from 1. It equals the
  // element number here because this beam is the only solid member.
  EXPECT_EQ(numbering.SolidElementNumberMap.at({12, 1000050, 3}), 3);

  // The key is not plain ASCII, so the text is converted to the ANSI code page before it is
  // written. The next run reads the file again, and 2.5 replaces the 10.
  kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n实体约束刚度放大=2.5\r\n"));
  EXPECT_NE(Section(&kvq::output::FeaWriter::WriteFeaSolids).find("RFK=2.5"), std::string::npos);
}

TEST_F(SolidsSectionTest, WedgesRestraintsSurfacesAndInterfaceLines) {
  // Node 1000007 touches elements 1 and 2 of the beam and is restrained in DX and RZ.
  Node(1000007);
  // The six direction flags start at the third entry, so the 1s stand at DX and RZ. The record
  // writes the opposite, 0 where the node is already restrained and 1 elsewhere: R=0,1,1,1,1,0.
  store.nodeConstraints[1000007] = {0, 0, 1, 0, 0, 0, 0, 1};
  // Node 1000007 lies on no wall or other member of the line or shell model, so both elements keep
  // RFK=1 despite their link to it.
  SolidBeam(1000050, 1, Solid(2, {{1000007, {1, 2}}}, {2}));
  // A fourth node of 0 means a triangle, and its record lists three nodes.
  store.surfaceRestraints[1000101] = {1000102, 1000103, 1000104, 0};
  store.surfaceRestraints[1000105] = {1000102, 1000103, 1000104, 1000100};
  CPWA& wall = store.walls.FindOrInsert(1000020);
  wall.id = 1000020;
  wall.floor = 1;
  // This solid has no bricks, so the wall adds no element; its node chain alone brings in the
  // *INT_LINE section. The chain's two vectors are written one after the other as the six LC
  // values.
  wall.solid = std::make_shared<CPSupSolid>();
  wall.solid->nodeChains.push_back({{1000100, 1000101}, {1, 0, 0}, {0, 0, -1}});

  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaSolids);
  EXPECT_EQ(text, Crlf("\n*SOLID\n"
                       "1\tT=H11 N=1000100,1000101,1000102,1000103,1000104,1000105,1000106,1000107 M=4 RFWM=1,1 RFK=1 "
                       "G=C2 L=1 TWR=1\n"
                       "2\tT=P615 N=1000108,1000109,1000110,1000111,1000112,1000113 M=4 RFWM=1,1 RFK=1 G=C2 L=1 TWR=1\n"
                       "\n*SURFACE_REST\n"
                       "1000101\tN=1000102,1000103,1000104 R=1,1,1,1,1,1\n"
                       "1000105\tN=1000102,1000103,1000104,1000100 R=1,1,1,1,1,1\n"
                       "\n*ELEMENT_REST\n1000007\tET=SOLID N=1,2 R=0,1,1,1,1,0\n"
                       "\n*INT_LINE\n1\tT=SOLID AS=SHELL ND=1000100,1000101 LC=1,0,0,0,0,-1\n"
                       "\n*DEBUG\nP=EXPORT_VTK V=YES\n"));
  EXPECT_EQ(numbering.InterfaceLineNumberMap.at({1000020, 1}), 1);
}

TEST_F(SolidsSectionTest, ANodeHeldByABeamOfOneFloorTakesNoElementsOfAColumnAbove) {
  Node(3000007).floor = 3;
  SolidBeam(3000050, 3, Solid(1, {{3000007, {1}}}));
  CPCL& column = store.columns.FindOrInsert(4000001);
  column.id = 4000001;
  column.floor = 4;
  // The links count bricks within the column, so its 1 and 2 become elements 2 and 3 after the
  // beam's single element.
  column.solid = Solid(2, {{3000007, {1, 2}}});
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaSolids);
  // Including " R=" in the search proves that the element list ends after 1.
  EXPECT_NE(text.find("3000007\tET=SOLID N=1 R="), std::string::npos) << text;
  // A column of the node's own floor adds its elements.
  column.floor = 3;
  EXPECT_NE(Section(&kvq::output::FeaWriter::WriteFeaSolids).find("3000007\tET=SOLID N=1,2,3 R="), std::string::npos);
}

}  // namespace
