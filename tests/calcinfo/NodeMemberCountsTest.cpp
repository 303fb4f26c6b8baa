// Free nodes of generated members: a lone generated column's foot at the base becomes a support, and
// a free node of a generated slab becomes a support at the base or is tied to a held node of the
// slab on its floor.
#include "CalcInfoFixture.h"

#include "model/PlateMesh.h"

#include <memory>

using namespace calcinfotest;

namespace {

class NodeMemberCountTest : public CalcInfoTest {
 public:
  NodeMemberCountTest() {
    Store().floorCount = 2;
    kvqSetPvel(109, 0.0f);
  }
  CPCL& GeneratedColumn(int32_t id, int32_t top, int32_t foot) {
    CPCL& column = AddColumn(id, top, foot);
    column.numberOnFloor = 0;
    return column;
  }
  int32_t Kind(int32_t node) { return Store().nodes.at(node).kind; }
};

TEST_F(NodeMemberCountTest, ALoneGeneratedColumnFootAtTheBaseBecomesASupport) {
  AddNode(1000001, 0, 0, 40);  // within 50 mm of the base
  AddNode(1000002, 0, 0, 3000);
  GeneratedColumn(1000101, 1000002, 1000001);
  // The same column on a foot shared with a beam, and one standing above the base.
  AddNode(1000003, 5000, 0, 0);
  AddNode(1000004, 5000, 0, 3000);
  AddNode(1000005, 9000, 0, 0);
  GeneratedColumn(1000102, 1000004, 1000003);
  AddBeam(1000201, 1000003, 1000005);
  AddNode(2000001, 0, 0, 3000 + 3000);
  GeneratedColumn(2000101, 2000001, 1000002);
  // A host column (numbered on its floor) is not the step's.
  AddNode(1000006, 20000, 0, 0);
  AddNode(1000007, 20000, 0, 3000);
  AddColumn(1000103, 1000007, 1000006).numberOnFloor = 3;

  pipeline.CountNodeMembers();
  EXPECT_EQ(Kind(1000001), kSupportNode);
  EXPECT_EQ(Kind(1000003), kFreeNode);
  EXPECT_EQ(Kind(1000002), kFreeNode);
  EXPECT_EQ(Kind(1000006), kFreeNode);
}

TEST_F(NodeMemberCountTest, FreeNodesOfAGeneratedSlabAreSupportedOrTiedOnTheirFloor) {
  // A sloping slab of floor 2 reaching down to floor 1: two free nodes at floor 1's level, one of
  // them at the base, and a node of floor 1 carried by a beam.
  AddNode(1000001, 0, 0, 0);        // free, at the base
  AddNode(1000002, 0, 2000, 1500);  // free, on floor 1 above the base
  AddNode(1000003, 2000, 2000, 1500);
  AddNode(1000004, 9000, 2000, 1500);
  AddBeam(1000201, 1000003, 1000004);
  AddNode(2000001, 2000, 0, 3000);
  AddBeam(2000201, 2000001, 1000003);
  CPSB& slab = AddSlab(2000500, 3, 0, {});
  auto mesh = std::make_shared<CPSup>();
  for (const int32_t node : {1000001, 1000002, 1000003, 2000001}) {
    kvq::model::MeshPoint point;
    point.nodeId = node;
    mesh->points.push_back(point);
  }
  slab.mesh = mesh;
  Store().nodeConstraints[1000002] = {0, 7, 0, 0, 0, 0, 0, 0};

  pipeline.CountNodeMembers();
  EXPECT_EQ(Kind(1000001), kSupportNode);
  EXPECT_EQ(Kind(1000002), kFreeNode);
  EXPECT_EQ(Store().nodeConstraints.at(1000002), (kvq::model::NodeConstraint{1000003, 7, 1, 1, 1, 1, 1, 1}));
  EXPECT_FALSE(Store().nodeConstraints.contains(1000001));
}

}  // namespace
