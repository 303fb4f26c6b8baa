// Node constraints, elastic links, rigid links and wall-to-wall links.
#include "FeaTestSupport.h"

#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Slab.h"

namespace {

using kvqtest::Crlf;

class ConstraintsTest : public kvqtest::FeaTest {
 protected:
  CPJD& Node(int id, int kind) {
    CPJD& node = AddNode(id);
    node.kind = kind;
    return node;
  }
  // The node table as the node section leaves it for the sections after it.
  void NumberNodes() {
    for (const auto& [id, node] : store.nodes) numbering.NodeNumberMap[id] = id;
  }
};

TEST_F(ConstraintsTest, SupportsAndRestrainedNodesAreWrittenByTheirKindsRecordsSpringsAndDisplacements) {
  Node(1000001, kFreeNode);
  store.nodeConstraints[1000001] = {0, 0, 0, 0, 2, 0, 0, 0};  // only a flag of 1 restrains
  Node(1000002, kFreeNode);
  store.nodeConstraints[1000002] = {7, 0, 1, 0, 0, 0, 0, 0};
  Node(1000003, kFreeNode);
  store.nodeCouplings[1000003] = {1000004, 0};  // tied to a wall node
  Node(1000004, kBasementNode);
  store.nodeDofValues[1000004] = {0.5, -9999, -9999, -9999, -9999, -9999};
  CPJD& sprung = Node(1000005, kSupportNode);
  sprung.restraints = {0, 0, 0, 1, 0, 0};
  store.nodeConstraints[1000005] = {0, 0, 1, 1, 1, 0, 0, 0};
  store.nodeSprings[1000005] = {0, 0, 0, 5000, 0, 0};  // RX keeps the node's own byte
  Node(1000006, kSupportNode);
  Node(1000007, kWallBottomSupportNode);
  Node(1000008, kFreeNode).constructionStage = 3;
  store.nodeConstraints[1000008] = {1000009, 0, 1, 1, 0, 0, 0, 0};
  store.nodeSprings[1000008] = {10, 10, 20, 0, 0, 0};
  Node(1000009, kFreeNode).constructionStage = 5;
  store.elasticLinks[1] = {1000002, 1000009, {0.0f, 1.0f, 0.0f}, 1000.0f};
  NumberNodes();

  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaConstraints),
            Crlf("\n*CONSTRAINT\n"
                 "1000002\tR=1,0,0,0,0,0 M=7 G=0\n"
                 "1000003\tR=1,1,1,1,1,1 M=1000004 G=0\n"
                 "1000004\tR=0,1,0,0,0,1 T=0 G=0\n"
                 "1000005\tR=1,1,1,1,0,0 T=1 G=0\n"
                 "1000006\tR=1,1,1,1,1,1 T=1 G=0\n"
                 "1000007\tR=1,1,1,1,1,1 T=0 G=0\n"
                 "1000008\tR=1,1,0,0,0,0 M=1000009 G=0\n"
                 "\n*ELASTICLINK\n"
                 "1\tT=COUPLE N=1000008,1000009 K=0,0,20,0,0,0 G=C5 L=1 TWR=1\n"
                 "2 T=LINEAR N=1000009,1000002 DIR=0,1,0 K=0,1000,0,0,0,0 SHEAR=0 G=C5 L=1 TWR=1\n"));
  EXPECT_EQ(numbering.ElasticLinkMap, (std::map<int, int>{{1, 1000008}}));
  // The supports keep the bytes they were written with.
  EXPECT_EQ(store.nodes[1000004].restraints, (std::array<std::uint8_t, 6>{0, 1, 0, 0, 0, 1}));
}

TEST_F(ConstraintsTest, AModelWithoutSupportsWritesTheKeywordAlone) {
  Node(1000001, kFreeNode);
  NumberNodes();
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaConstraints), Crlf("\n*CONSTRAINT\n"));
}

TEST_F(ConstraintsTest, TheStiffnessFileFixesTheSupportsOfMadeBeamsAndSpecialSlabs) {
  Node(1000001, kSupportNode);
  Node(1000002, kWallBottomSupportNode);
  Node(1000003, kSupportNode);
  CPBeamEle element;
  element.id = 1000101;
  element.nodeI = 1000001;
  element.nodeJ = 1000003;
  CPBE beam;
  beam.id = 1000101;
  beam.numberOnFloor = -1;  // made by the generation
  beam.segments.push_back(&store.beamElements.Put(element.id, element));
  store.beams.Put(beam.id, beam);
  CPSB slab;
  slab.id = 1000201;
  slab.specialValue = 0.5f;
  slab.mesh = std::make_shared<CPSup>();
  slab.mesh->points.resize(2);
  slab.mesh->points[0].nodeId = 1000002;
  store.slabs.Put(slab.id, slab);
  NumberNodes();

  const std::string main = Crlf(
      "\n*CONSTRAINT\n1000001\tR=1,1,1,1,1,1 T=1 G=0\n1000002\tR=1,1,1,1,1,1 T=0 G=0\n"
      "1000003\tR=1,1,1,1,1,1 T=1 G=0\n");
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaConstraints), main);
  writer.writingStiffFile = 1;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaConstraints),
            Crlf("\n*CONSTRAINT\n1000001\tR=1,1,1,1,1,1 T=1 G=0\n1000002\tR=1,1,1,1,1,1 T=1 G=0\n"
                 "1000003\tR=1,1,1,1,1,1 T=1 G=0\n"));
}

TEST_F(ConstraintsTest, RigidAndWallLinksTieNodesInAllSixDegreesOfFreedom) {
  AddNode(1000001);
  AddNode(1000002).replacementNode = 1000001;
  AddNode(1000003);
  AddNode(1000004).replacementNode = 1000099;  // no such node: written as 0
  store.nodeCouplings[1000003] = {1000001, 1000002};
  store.nodeCouplings[1000002] = {1000001, 0};        // a tie to one node is a constraint, not a wall link
  store.nodeCouplings[1000005] = {1000001, 1000003};  // a node the table lacks: written as 0
  NumberNodes();

  kvqtest::LogRecorder log;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaRigidLinks),
            Crlf("\n*RIGIDLINK\n1000002\tN=1000001 R=1,1,1,1,1,1\n1000004\tN=0 R=1,1,1,1,1,1\n"));
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaWallLinks),
            Crlf("\n*W2WALL\n1000003\tN=1000001,1000002 R=1,1,1,1,1,1\n0\tN=1000001,1000003 R=1,1,1,1,1,1\n"));
  EXPECT_EQ(log.warnings.size(), 2u);
  EXPECT_EQ(numbering.NodeNumberMap.count(1000099), 0u);
}

TEST_F(ConstraintsTest, NoRigidOrWallLinkLeavesNoSectionNorItsEmptyLine) {
  AddNode(1000001);
  store.nodeCouplings[1000001] = {1000002, 0};
  NumberNodes();
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaRigidLinks), "");
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaWallLinks), "");
}

}  // namespace
