// The joints of each axis in their order along it, and the joints and grid lines of one natural
// floor mapped to another.
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/ModelRelationExport.h"
#include "building/WepModel.h"

#include <gtest/gtest.h>

using namespace buildingtest;
using Numbers = std::vector<std::int32_t>;

namespace {

class AxisJointsAndFloorRelation : public ::testing::Test {
 protected:
  // The fixture with axis 1 running from joint 3 to joint 1, and on standard floor 2 (natural floors
  // 2 and 3) a grid line over the whole first row (5: joints 1 to 3) and one from joint 2 to 5 (6).
  void Install(const nlohmann::json& relations = nullptr) {
    nlohmann::json document = FixtureDocument();
    document["standardFloors"][0]["axes"][0] = {{"i", 3}, {"j", 1}};
    document["standardFloors"][1]["grids"].push_back({{"id", 12005}, {"i", 1}, {"j", 3}});
    document["standardFloors"][1]["grids"].push_back({{"id", 12006}, {"i", 2}, {"j", 5}});
    if (!relations.is_null()) document["relations"] = relations;
    kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(document.dump()), "");
  }
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
};

TEST_F(AxisJointsAndFloorRelation, TheJointsOfEachAxisInTheirOrderAlongIt) {
  Install();
  std::vector<Numbers> axes;
  StructModelRelationExport::SortAxisJD(1, axes);
  // Axis 1 runs from joint 3 to joint 1; the arc axis 3 turns from joint 2 (its centre) to 5.
  EXPECT_EQ(axes, (std::vector<Numbers>{{3, 2, 1}, {4, 5, 6}, {2, 5}}));
  StructModelRelationExport::SortAxisJD(2, axes);
  EXPECT_TRUE(axes.empty()) << "standard floor 2 has no axes";
  StructModelRelationExport::SortAxisJD(9, axes);
  EXPECT_TRUE(axes.empty());
}

TEST_F(AxisJointsAndFloorRelation, JointsAndGridLinesOfAnotherFloor) {
  Install();
  const wepProjectInfo& project = wepProjectInfo::Instance();
  const wepFloorRelation down = project.FloorRelationAt(1, 0, 0);  // natural floor 2 to 1
  ASSERT_FALSE(down.IsEmpty());
  EXPECT_EQ(down.JointAt(6), 6) << "5 mm off, within the tolerance";
  EXPECT_EQ(down.JointAt(7), 0);
  EXPECT_EQ(down.GridsAt(4), (Numbers{4}));
  EXPECT_EQ(down.GridsAt(5), (Numbers{1, 2})) << "the first row of floor 1 is two grid lines";
  EXPECT_EQ(down.GridsAt(6), (Numbers{6})) << "joined by an arc below: the grid line joining the two joints";
  const wepFloorRelation up = project.FloorRelationAt(0, 1, 0);
  EXPECT_EQ(up.GridsAt(6), (Numbers{6})) << "an arc maps to the grid line joining its ends";
  EXPECT_EQ(up.GridsAt(1), (Numbers{1})) << "the whole row above reaches beyond grid line 1";
  EXPECT_TRUE(project.FloorRelationAt(3, 0, 0).IsEmpty());
  EXPECT_EQ(project.FloorRelationAt(3, 0, 0).JointAt(1), 0);
}

TEST_F(AxisJointsAndFloorRelation, AnEndWithoutACorrespondingJointCoversNothing) {
  Install({{"jointMap", {{{"floor", 2}, {"joint", 6}, {"otherFloor", 1}, {"otherJoint", 0}}}}});
  EXPECT_TRUE(wepProjectInfo::Instance().FloorRelationAt(1, 0, 0).GridsAt(4).empty());
}

}  // namespace
