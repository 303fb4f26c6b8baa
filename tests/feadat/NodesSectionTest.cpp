// The node table: positions in metres, masses, rigid-floor masters and mass-centre marks, the
// continuation line of local axes, and the numbering later sections refer to.
#include "FeaTestSupport.h"

#include "building/Parameters.h"

namespace {

using kvqtest::Crlf;

class NodesSectionTest : public kvqtest::FeaTest {};

TEST_F(NodesSectionTest, PositionsAreInMetresAndMassesComeFromTheTotalsWithTheAddedMasses) {
  CPJD& node = AddNode(1000001, 1000.0f, 2500.0f, 3000.0f);
  node.deadTotal = 10.0f;
  node.liveMassTotal = 5.0f;
  node.liveTotal = 99.0f;  // the live total itself is no mass
  node.addedMass = {0.5f, 0.0f, -3.0f};
  AddNode(2000001, 1.0f, 2.0f, 3.0f);
  store.adjustedCoords[2000001] = {-1500.0f, 0.0f, 6000.0f};  // the adjusted position wins

  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaNodes),
            Crlf("\n*NODE\n"
                 "1000001\tC=1,2.5,3 NM=0 VM=0 FM=0 M=2,1.5,0,0,0,0 T=0 L=1 TWR=1\n"
                 "2000001\tC=-1.5,0,6 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=2 TWR=1\n"));
  EXPECT_EQ(numbering.NodeNumberMap, (std::map<int, int>{{1000001, 1000001}, {2000001, 2000001}}));
}

TEST_F(NodesSectionTest, RigidFloorsAndMassGroupsGiveTheMastersGroupsCentresAndKinds) {
  CPJD& master = AddNode(1000005);  // master of rigid floor group 1
  master.rigidFloor = -1;
  master.deadTotal = 100.0f;
  AddNode(1000007).masterCode = -2;  // mass centre of floor 1, tower 1
  AddNode(1000006).masterCode = -1;  // mass centre of a group
  CPJD& slave = AddNode(1000003);
  slave.rigidFloor = 1000005;
  slave.masterCode = 1000006;
  CPJD& ungrouped = AddNode(1000008);
  ungrouped.masterCode = -9999;
  ungrouped.tower = 2;  // tower 2 of floor 1 has no mass centre
  CPJD& restrained = AddNode(1000002);
  restrained.rigidFloor = 1000005;
  restrained.masterCode = 1000006;
  restrained.deadTotal = 10.0f;
  store.nodeConstraints[1000002] = {0, 0, 1, 1, 1, 0, 0, 0};

  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaNodes),
            Crlf("\n*NODE\n"
                 "1000002\tC=0,0,0 NM=0 VM=0 FM=0 M=1,1,1,0,0,0 T=0 L=1 TWR=1\n"
                 "1000003\tC=0,0,0 NM=1000005 VM=1000006 FM=1000007 M=0,0,0,0,0,0 T=1 L=1 TWR=1\n"
                 "1000005\tC=0,0,0 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=3 L=1 TWR=1\n"
                 "1000006\tC=0,0,0 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=2 L=1 TWR=1\n"
                 "1000007\tC=0,0,0 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=4 L=1 TWR=1\n"
                 "1000008\tC=0,0,0 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=1 L=1 TWR=2\n"));
}

TEST_F(NodesSectionTest, OnBasementFloorsAMassGroupTakesThePlaceOfTheRigidFloorMaster) {
  kvqSetPvel(638, 1);
  kvqSetPvel(106, 1);  // one basement floor
  for (int id : {1000001, 2000001}) {
    CPJD& node = AddNode(id);
    node.rigidFloor = 9;  // no such node: written as 0, with a warning
    node.masterCode = 5000001;
  }
  kvqtest::LogRecorder log;
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaNodes);
  EXPECT_NE(text.find("1000001\tC=0,0,0 NM=5000001 VM=5000001 FM=0 "), std::string::npos) << text;
  EXPECT_NE(text.find("2000001\tC=0,0,0 NM=0 VM=5000001 FM=0 "), std::string::npos) << text;
  ASSERT_EQ(log.warnings.size(), 2u);
  EXPECT_NE(log.warnings[0].find(L"*NODE"), std::wstring::npos);
  EXPECT_NE(log.warnings[0].find(L" 9 "), std::wstring::npos) << log.warnings[0];
  EXPECT_EQ(numbering.NodeNumberMap.count(9), 0u);
}

// Axes and group, the group alone, the axes alone, neither: each record ends where its last part does.
TEST_F(NodesSectionTest, LocalAxesContinueTheRecordOnALineOfTheirOwn) {
  for (int id = 1000001; id <= 1000004; ++id) AddNode(id);
  store.nodeAxes[1000001] = {3.0, 0.0, 4.0, 0.0, 0.0, 0.0};  // a vector of length 0 stays as it is
  store.nodeAxes[1000003] = {0.0, 2.0, 0.0, 1.0, 0.0, 0.0};
  handoff.groupG1Nodes = {1000001, 1000002};

  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaNodes),
            Crlf("\n*NODE\n"
                 "1000001\tC=0,0,0 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=1 TWR=1 &\n"
                 "\t\tLC=0.6,0,0.8,0,0,0 G=G1\n"
                 "1000002\tC=0,0,0 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=1 TWR=1 G=G1\n"
                 "1000003\tC=0,0,0 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=1 TWR=1 &\n"
                 "\t\tLC=0,1,0,1,0,0\n"
                 "1000004\tC=0,0,0 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=1 TWR=1\n"));
}

TEST_F(NodesSectionTest, AStoreWithoutNodesWritesTheKeywordAlone) {
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaNodes), Crlf("\n*NODE\n"));
}

}  // namespace
