// The engineer's definitions reach the elements: end codes, end releases and kinds of members, the
// construction step, and the node definitions of joints.
#include "LoadingFixture.h"

#include "building/Properties.h"
#include "building/WepModel.h"
#include "generation/Generation.h"
#include "generation/loading/MemberDefinitions.h"
#include "generation/loading/NodeDefinitions.h"
#include "model/Brace.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <memory>
#include <optional>

using namespace loadingtest;
using SpecialDefine::SEndRig;

namespace {

constexpr int32_t kMember = 1301;

// An end stiffness record of end i: R1 and R2 flagged with the given values.
SEndRig RotationsAtEndI(float r1, float r2) {
  SEndRig rig;
  rig.dofFlags[3] = rig.dofFlags[4] = 1;
  rig.dofValues[3] = r1;
  rig.dofValues[4] = r2;
  return rig;
}

class MemberDefinitions : public LoadingTest {
 protected:
  void SetUp() override { Install(FrameDocument(1)); }
  CPProcSS pipeline{&store};
};

}  // namespace

// A stored code 3 is a hinge switched off again; an end stiffness that frees R1 and R2 (both zero)
// is a hinge whatever the code.
TEST_F(MemberDefinitions, BeamEndCodesComeFromTheRecordAndTheEndStiffness) {
  struct Case {
    int32_t stored;
    std::optional<SEndRig> rig;
    int32_t code;
  };
  const Case cases[] = {
      {3, std::nullopt, 0},
      {1, std::nullopt, 1},
      {2, std::nullopt, 2},
      {-1, std::nullopt, 1},
      {0, RotationsAtEndI(0, 0), 1},
      {2, RotationsAtEndI(0, 5000), 2},
      {0, RotationsAtEndI(5000, 0), 0},
  };
  for (const Case& c : cases) {
    SpecialDefine::SBeam record;
    record.leftEndRestraint = c.stored;
    PutSBeam(kMember, record);
    if (c.rig) PutSEndRig(kMember, *c.rig);
    CPBE beam;
    beam.hostEntityId = kMember;
    pipeline.ApplySpecialDefs(beam);
    EXPECT_EQ(beam.endCodeI, c.code) << c.stored;
    EXPECT_EQ(beam.endCodeJ, 0);
    EXPECT_EQ(beam.endReleaseI != nullptr, c.rig.has_value()) << c.stored;
    if (beam.endReleaseI) {
      EXPECT_EQ(beam.endReleaseI->values[4], c.rig->dofValues[4]);
    }
    EXPECT_EQ(beam.endReleaseJ, nullptr);
    kvqDelLayerProperty(kMember, L"SpEndRig");
  }
}

TEST_F(MemberDefinitions, ATransferBeamIsNoCouplingBeamAndTheStiffnessFactorIsItsMagnitude) {
  struct Case {
    int32_t transfer, coupling;
    float factor;
    int32_t kind, couplingBeam;
    float amplify;
  };
  for (Case c : {Case{2, 1, -1.0f, 2, 0, 1.0f}, Case{3, 1, 1.5f, 0, 1, 1.5f}, Case{-1, -2, -2.0f, 1, 0, 2.0f}}) {
    SpecialDefine::SBeam record;
    record.transferBeam = c.transfer;
    record.couplingBeam = c.coupling;
    record.stiffnessFactor = c.factor;
    record.plasticDissipative = 1;
    PutSBeam(kMember, record);
    CPBE beam;
    beam.hostEntityId = kMember;
    pipeline.ApplySpecialDefs(beam);
    EXPECT_EQ(beam.specialKind, c.kind) << c.transfer;
    EXPECT_EQ(beam.couplingBeam, c.couplingBeam) << c.transfer;
    EXPECT_EQ(beam.stiffAmplify, c.amplify);
    EXPECT_EQ(beam.specialCode, 1);
  }
}

TEST_F(MemberDefinitions, ColumnCodesAreSignedAndABraceDrawnDownwardsIsTurnedRound) {
  SpecialDefine::SColumn column;
  column.topEndRestraint = 1;
  column.bottomEndRestraint = -1;
  PutSColumn(1201, column);
  CPCL host;
  host.hostEntityId = 1201;
  pipeline.ApplySpecialDefs(host);
  EXPECT_EQ(host.endCodeI, 1);
  EXPECT_EQ(host.endCodeJ, -1);

  // Node 1 lies below node 2; the brace runs from 1 up to 2, so its ends are exchanged.
  CPJD low, high;
  high.z = 3000.0f;
  int counter = 0;
  low.floor = high.floor = 1;
  low.numberOnFloor = 1;
  high.numberOnFloor = 2;
  const int32_t i = store.FindOrAddNode(low, counter, -1), j = store.FindOrAddNode(high, counter, -1);
  CPWG line;
  line.nodeI = i;
  line.nodeJ = j;
  SpecialDefine::SBrace definition;
  definition.topEndRestraint = 1;
  definition.bottomEndRestraint = 2;  // read as fixed
  PutSBrace(1401, definition);
  PutSEndRig(1401, RotationsAtEndI(0, 0));
  CPBR brace;
  brace.hostEntityId = 1401;
  brace.gridLine = &line;
  pipeline.ApplySpecialDefs(brace);
  EXPECT_EQ(brace.endCodeI, 0);
  EXPECT_EQ(brace.endCodeJ, 1);
  EXPECT_EQ(brace.endReleaseI, nullptr);
  EXPECT_NE(brace.endReleaseJ, nullptr);
}

TEST_F(MemberDefinitions, AWallTakesItsBasementKindAndCouplingBeamValues) {
  for (int32_t kind : {1, -2, 3}) {
    SpecialDefine::SWall record;
    record.wallKind = kind;
    record.openingBeamStiffness = -0.6f;
    record.openingBeamSlits = 2;
    record.steelPlateStiffness = -0.8f;
    PutSWall(1501, record);
    CPWA wall;
    wall.hostEntityId = 1501;
    pipeline.ApplySpecialDefs(wall);
    EXPECT_EQ(wall.basementKind, kind == 3 ? 0 : std::abs(kind));
    EXPECT_EQ(wall.wallBeamFactor, -0.6f);
    EXPECT_EQ(wall.auxInt1, 2);
    EXPECT_EQ(wall.auxFloat1, 0.8f);
  }
}

// Slab codes ±(10 × sub-code + kind): the default record (-11) gives kind 1, sub-code 1. In the
// all-elastic variant (and with the exporters' switch) every non-zero kind becomes the elastic
// slab 3, sub-code 0; kind 0 stays.
TEST_F(MemberDefinitions, SlabKindsAndTheAllElasticVariant) {
  struct Case {
    std::optional<int32_t> code;
    int32_t hostId;
    int kind, sub, elasticKind, elasticSub;
  };
  const Case cases[] = {
      {std::nullopt, 1601, 1, 1, 3, 0}, {0, 1601, 0, 0, 0, 0},         {-13, 1601, 3, 1, 3, 0},
      {25, 1601, 5, 2, 3, 0},           {std::nullopt, 0, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    kvqDelLayerProperty(1601, L"SpSlab");
    if (c.code) {
      SpecialDefine::SSlab record;
      record.slabKindCode = *c.code;
      record.values[6] = 2.5f;
      PutSSlab(1601, record);
    }
    for (int variant = 0; variant < 3; ++variant) {
      pipeline.options.elasticSlabs = variant == 1;
      pipeline.options.allElasticSlabs = variant == 2;
      CPSB slab;
      slab.hostEntityId = c.hostId;
      pipeline.ApplySpecialDefs(slab);
      EXPECT_EQ(slab.slabKind, variant == 0 ? c.kind : c.elasticKind) << c.hostId << " " << variant;
      EXPECT_EQ(slab.slabSubKind, variant == 0 ? c.sub : c.elasticSub) << c.hostId << " " << variant;
      EXPECT_EQ(slab.specialValue, c.code ? 2.5f : 0.0f);
    }
  }
}

TEST_F(MemberDefinitions, AMemberTakesTheConstructionStepSetForItOnItsFloor) {
  GetTowerData()->m_mapSGCX[{7, kMember}] = 3;
  CPBE beam;
  beam.hostEntityId = kMember;
  AssignConstructionStep(pipeline, beam, 7);
  EXPECT_EQ(beam.constructionStage, 3);
  AssignConstructionStep(pipeline, beam, 8);
  EXPECT_EQ(beam.constructionStage, 0);
  CPBE made;
  made.constructionStage = 5;
  AssignConstructionStep(pipeline, made, 7);
  EXPECT_EQ(made.constructionStage, 5);
}

namespace {

// Node definitions on nodes of a store: the definitions are records of joints 1001 and 1002.
class NodeDefinitions : public LoadingTest {
 protected:
  void SetUp() override {
    Install(FrameDocument(1));
    *counters.At(1) = 4;
  }

  static int32_t AddNodeTo(CPDataSS& target, int floor, int number, float z, float x = 0.0f) {
    CPJD node;
    node.floor = floor;
    node.numberOnFloor = number;
    node.x = x;
    node.z = z;
    int counter = 0;
    return target.FindOrAddNode(node, counter, -1);
  }
  int32_t AddNode(int floor, int number, float z) { return AddNodeTo(store, floor, number, z); }

  // A fresh store that is the current one, with its pipeline; the joints applied so far forgotten.
  struct Fresh {
    CPDataSS store;
    CPProcSS pipeline{&store};
  };
  std::unique_ptr<Fresh> StartFresh() {
    auto fresh = std::make_unique<Fresh>();
    CurrentAnalysisData = &fresh->store;
    jointNodes.clear();
    return fresh;
  }

  int32_t Apply(int32_t joint, int floor, int apply, int keep, int32_t node) {
    ApplyNodeDefinition(pipeline, joint, floor, apply, keep, node, counters, jointNodes);
    return node;
  }

  static SpecialDefine::SNode Restrained() {
    SpecialDefine::SNode record;
    record.dofFlags.fill(1);
    return record;
  }

  CPProcSS pipeline{&store};
  kvq::model::FloorCounters counters;
  std::multimap<int32_t, int32_t> jointNodes;
};

}  // namespace

// A support keeps the restraints on its own node; a lower end that is no support gets a node of its
// own tied to the node found, unless it lies on the base.
TEST_F(NodeDefinitions, RestraintsStayOnASupportAndGoToANodeOfTheirOwnElsewhere) {
  PutSNode(1001, Restrained());
  const int32_t base = AddNode(0, 1, 0.0f);
  EXPECT_EQ(Apply(1001, 1, 1, 1, base), base);
  EXPECT_EQ(store.nodeConstraints.at(base), (kvq::model::NodeConstraint{0, 0, 1, 1, 1, 1, 1, 1}));

  jointNodes.clear();
  store.nodeConstraints.clear();
  const int32_t floorNode = AddNode(1, 1, 3600.0f);
  const int32_t own = Apply(1001, 1, 1, 0, floorNode);
  EXPECT_EQ(own, FloorId(1, 5));
  EXPECT_EQ(store.nodeConstraints.at(own), (kvq::model::NodeConstraint{floorNode, -1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Node(own).hostEntityId, 1001);
  EXPECT_EQ(Node(own).z, 3600.0f);
  EXPECT_FALSE(store.nodeConstraints.contains(floorNode));
  // The node made for the definition is no node of the point index: members find the floor's node.
  int32_t found = 0;
  ASSERT_TRUE(store.nodeIndex.Find(Node(floorNode).Position(), found));
  EXPECT_EQ(found, floorNode);
}

TEST_F(NodeDefinitions, ADefinitionGoesToTheFirstNodeOfItsJointOnlyAndNotToUpperEnds) {
  PutSNode(1001, Restrained());
  const int32_t first = AddNode(0, 1, 0.0f), second = AddNode(0, 2, 500.0f);
  Apply(1001, 1, 1, 1, first);
  Apply(1001, 1, 1, 1, second);
  EXPECT_TRUE(store.nodeConstraints.contains(first));
  EXPECT_FALSE(store.nodeConstraints.contains(second));
  // A joint without a constraint is applied at lower ends only.
  const int32_t top = AddNode(1, 2, 3600.0f);
  PutSNode(1002, Restrained());
  Apply(1002, 1, 0, 0, top);
  EXPECT_FALSE(store.nodeConstraints.contains(top));
}

// Slave 1001 names master 1002, which names minus its slave; whichever is met first, the slave ends
// tied to the master's node, and the master has the slave's local axes.
TEST_F(NodeDefinitions, SlavesLinkToTheirMasterInEitherOrder) {
  SpecialDefine::SNode slave, master;
  slave.constraintPartner = 1002;
  slave.dofFlags = {1, 1, 0, 0, 0, 1};
  slave.localFrame = 1;
  slave.axisX = {1, 0, 0};
  slave.axisY = {0, 1, 0};
  master.constraintPartner = -1001;
  master.dofFlags.fill(1);  // a master keeps no restraints of its own
  PutSNode(1001, slave);
  PutSNode(1002, master);
  for (bool slaveFirst : {true, false}) {
    auto fresh = StartFresh();
    int32_t slaveNode = AddNodeTo(fresh->store, 1, 1, 0.0f);
    int32_t masterNode = AddNodeTo(fresh->store, 1, 2, 0.0f, 6000.0f);
    auto apply = [&](int32_t joint, int32_t& node) {
      ApplyNodeDefinition(fresh->pipeline, joint, 1, 0, 0, node, counters, jointNodes);
    };
    if (slaveFirst) {
      apply(1001, slaveNode);
      apply(1002, masterNode);
    } else {
      apply(1002, masterNode);
      apply(1001, slaveNode);
    }
    const CPDataSS& result = fresh->store;
    EXPECT_EQ(result.nodeConstraints.at(slaveNode), (kvq::model::NodeConstraint{masterNode, 0, 1, 1, 0, 0, 0, 1}))
        << slaveFirst;
    EXPECT_FALSE(result.nodeConstraints.contains(masterNode));
    EXPECT_EQ(result.nodeAxes.at(masterNode), (kvq::model::DofValues{1, 0, 0, 0, 1, 0}));
  }
}

// Grounded links (2, 3, 4, 5, 7) are kept on a free joint; a constrained joint keeps types 2 to 8.
// Support displacements only on a support; springs whenever they are not zero.
TEST_F(NodeDefinitions, LinksDisplacementsAndSprings) {
  for (int32_t type : {1, 2, 6, 7, 8}) {
    SpecialDefine::SNode record;
    record.link.linkType = type;
    record.dofValues[2] = 1000.0f;
    record.supportDisplacement[2] = -5.0f;
    PutSNode(1001, record);
    auto fresh = StartFresh();
    int32_t base = AddNodeTo(fresh->store, 0, 1, 0.0f);
    ApplyNodeDefinition(fresh->pipeline, 1001, 1, 1, type == 7 ? 0 : 1, base, counters, jointNodes);
    const CPDataSS& result = fresh->store;
    const bool grounded = type == 2 || type == 7;
    EXPECT_EQ(result.nodeLinks.Contains(base), grounded) << type;
    EXPECT_EQ(result.nodeSprings.at(base)[2], 1000.0);
    EXPECT_EQ(result.nodeDofValues.contains(base), type != 7) << type;
    if (type != 7) {
      EXPECT_EQ(result.nodeDofValues.at(base), (kvq::model::DofValues{-9999, -9999, -5, -9999, -9999, -9999}));
    }
  }
  SpecialDefine::SNode slave;
  slave.constraintPartner = 1002;
  slave.link.linkType = 6;
  PutSNode(1001, slave);
  const int32_t node = AddNode(1, 1, 3600.0f);
  Apply(1001, 1, 0, 0, node);
  EXPECT_TRUE(store.nodeLinks.Contains(node));
}

TEST_F(NodeDefinitions, AnEmptyRecordLeavesTheNodeAndMassesAreCopied) {
  const int32_t node = AddNode(1, 1, 3600.0f);
  PutSNode(1001, SpecialDefine::SNode());
  Apply(1001, 1, 1, 1, node);
  EXPECT_TRUE(store.nodeConstraints.empty() && store.nodeSprings.empty() && store.nodeDofValues.empty());

  SpecialDefine::SNode masses;
  masses.mass = {1.5f, 1.5f, 0.5f};
  PutSNode(1001, masses);
  CPJD& stored = *store.FindNode(node);
  stored.hostEntityId = 1001;
  ApplyNodeMasses(pipeline, stored);
  EXPECT_EQ(stored.addedMass, (std::array<float, 3>{1.5f, 1.5f, 0.5f}));
  EXPECT_EQ(stored.nodeValue, 0.0f);
}

// Through the loader: joint 1001 is a restrained support, and the column stands on its node.
TEST_F(LoadingTest, ASupportedColumnBaseKeepsItsNodeWithTheRestraints) {
  json document = FrameDocument(2);
  json values = json::array();
  for (int k = 0; k < 86; ++k) values.push_back(k >= 9 && k <= 14 ? 1 : (k >= 21 && k <= 26 ? -9999 : 0));
  AddArrayProperty(document, 1001, "SpNode", values);
  Load(document);
  const CPCL* base = nullptr;
  for (const auto& [id, column] : store.columns)
    if (column.floor == 1 && column.hostEntityId == 1201) base = &column;
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->NodeJ(), 1);
  EXPECT_EQ(store.nodeConstraints.at(1), (kvq::model::NodeConstraint{0, 0, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(store.nodeConstraints.size(), 1u);
}

// A joint whose constraint names itself is a free joint: at an upper end it takes the definition
// only when nothing but one member meets it; at a lower end always; the node becomes a support.
TEST_F(NodeDefinitions, AFreeJointTakesItsDefinitionWhereNoMemberHoldsIt) {
  json document = FrameDocument(1);
  document["standardFloors"][0]["joints"].push_back({{"id", 1005}, {"x", 3000}, {"y", 3000}});
  Install(document);
  wepProjectInfo::Instance().LoadProjectInfo();
  for (int32_t joint : {1001, 1005}) {
    SpecialDefine::SNode record = Restrained();
    record.constraintPartner = joint;
    PutSNode(joint, record);
  }
  const int32_t framed = AddNode(1, 1, 3600.0f), free = AddNodeTo(store, 1, 5, 3600.0f, 3000.0f);
  Apply(1001, 1, 0, 0, framed);
  Apply(1005, 1, 0, 0, free);
  EXPECT_FALSE(store.nodeConstraints.contains(framed));
  EXPECT_TRUE(store.nodeConstraints.contains(free));
  EXPECT_EQ(Node(free).kind, kSupportNode);
  const int32_t base = AddNode(0, 1, 0.0f);
  Apply(1001, 1, 1, 1, base);
  EXPECT_TRUE(store.nodeConstraints.contains(base));
}
