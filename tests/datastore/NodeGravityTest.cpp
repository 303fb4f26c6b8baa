#include "model/LoadContainer.h"
#include "model/Node.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using namespace kvq::model;

namespace {

class NodeGravity : public ::testing::Test {
 protected:
  NodeGravity() {
    host.parameters[kLiveMassCoefficientParameter] = 0.5f;
    host.loadTypes[10001] = HostLoadType{L"附加恒载", 1.2f, 0};
    host.loadTypes[10002] = HostLoadType{L"屋面活载", 0.0005f, 1};
    host.loadTypes[10003] = HostLoadType{L"风荷载", 1.0f, 3};
    host.loadTypes[10004] = HostLoadType{L"附加活载", 0.7f, 2};
  }

  // Applies a downward-negative vertical force under a case.
  void Apply(int32_t loadCase, float fz) {
    CPLoadJD load;
    load.components[2] = fz;
    node.loads.push_back({loadCase, &loads.NodalLoadAt(loads.AddLoad(loadCase, load))});
  }

  modeltest::FakeHost host;
  CPLoadData loads;
  CPJD node;
};

TEST_F(NodeGravity, DeadAndLiveLoadsWithTheLiveMassCoefficient) {
  Apply(1, -4.0f);
  Apply(2, -10.0f);
  node.AccumulateNodalGravity();
  EXPECT_FLOAT_EQ(node.deadTotal, 4.0f);
  EXPECT_FLOAT_EQ(node.liveTotal, 10.0f);
  EXPECT_FLOAT_EQ(node.liveMassTotal, 5.0f);
}

TEST_F(NodeGravity, UpwardLoadsAndOtherCasesLeaveTheTotals) {
  Apply(1, 3.0f);
  Apply(2, 0.5f);
  Apply(7, -8.0f);      // air-defence load: not gravity here
  Apply(-1, -8.0f);     // a distributed copy on a solid node
  Apply(10003, -8.0f);  // a host type of another class
  Apply(10009, -8.0f);  // a host type the host does not know
  node.AccumulateNodalGravity();
  EXPECT_EQ(node.deadTotal, 0.0f);
  EXPECT_EQ(node.liveTotal, 0.0f);
  EXPECT_EQ(node.liveMassTotal, 0.0f);
}

TEST_F(NodeGravity, HostLoadTypesByClassAndCoefficient) {
  Apply(10001, -10.0f);  // dead-load type
  Apply(10002, -10.0f);  // live-load type with a coefficient below 0.001
  Apply(10004, -10.0f);  // live-load type of class 2
  node.AccumulateNodalGravity();
  EXPECT_FLOAT_EQ(node.deadTotal, 10.0f);
  EXPECT_FLOAT_EQ(node.liveTotal, 10.0f);
  EXPECT_FLOAT_EQ(node.liveMassTotal, 0.0005f * 10.0f + 7.0f);
}

TEST_F(NodeGravity, AddsToTheTotalsAlreadyThere) {
  node.deadTotal = 1.0f;
  Apply(1, -2.0f);
  node.AccumulateNodalGravity();
  node.AccumulateNodalGravity();
  EXPECT_FLOAT_EQ(node.deadTotal, 5.0f);
}

}  // namespace
