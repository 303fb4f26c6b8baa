// Relations between floors: derived from floor order and plan positions, explicit ones win.
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/ModelError.h"
#include "building/ModelReader.h"
#include "building/ModelRelationExport.h"

#include <gtest/gtest.h>

using namespace buildingtest;
using Floors = std::vector<std::int32_t>;

namespace {

class RelationsTest : public ::testing::Test {
 protected:
  void Install(const nlohmann::json& relations) {
    nlohmann::json document = FixtureDocument();
    if (!relations.is_null()) document["relations"] = relations;
    kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(document.dump()), "");
  }
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
};

TEST_F(RelationsTest, DerivedFromFloorOrderAndPlanPositions) {
  Install(nullptr);
  Floors floors;
  EXPECT_EQ(StructModelRelationExport::RelDwFlr(1, floors), 0);
  EXPECT_EQ(StructModelRelationExport::RelDwFlr(3, floors), 1);
  EXPECT_EQ(floors, Floors{2});
  EXPECT_EQ(StructModelRelationExport::RelUpFlr(3, floors), 0);
  EXPECT_EQ(StructModelRelationExport::RelDwFlr(4, floors), 0);
  // Joint 6 of standard floor 2 lies 5 mm off joint 6 of floor 1: within the tolerance of 10.
  EXPECT_EQ(StructModelRelationExport::JDMap(2, 6, 1), 6);
  EXPECT_EQ(StructModelRelationExport::JDMap(2, 7, 1), 0);
  // Column 3 of natural floor 2 stands on joint 6, over column 6 of floor 1.
  EXPECT_EQ(StructModelRelationExport::GJDwFlr(11, 2, 3), 1);
  EXPECT_EQ(StructModelRelationExport::JColumn(1, 6), 6);
  Floors up;
  StructModelRelationExport::GJUpFlr(11, 1, up);
  EXPECT_EQ(up, (Floors{2, 2, 2, 2, 2, 2}));
}

TEST_F(RelationsTest, ExplicitRelationsWin) {
  Install({{"floorsBelow", {{"3", nlohmann::json::array({1})}, {"2", nlohmann::json::array()}}},
           {"jointMap", {{{"floor", 2}, {"joint", 6}, {"otherFloor", 1}, {"otherJoint", 0}}}}});
  Floors floors;
  EXPECT_EQ(StructModelRelationExport::RelDwFlr(3, floors), 1);
  EXPECT_EQ(floors, Floors{1});
  EXPECT_EQ(StructModelRelationExport::RelDwFlr(2, floors), 0);  // floor 2 starts a tower stack
  EXPECT_EQ(StructModelRelationExport::RelUpFlr(1, floors), 1);
  EXPECT_EQ(floors, Floors{3});
  EXPECT_EQ(StructModelRelationExport::JDMap(2, 6, 1), 0);
  EXPECT_EQ(StructModelRelationExport::JDMap(3, 6, 1), 6);
  EXPECT_EQ(StructModelRelationExport::GJDwFlr(11, 2, 3), 0);
}

// Floors 2 and 3 both stand on floor 1; a floor named twice below another counts once above it; of
// two correspondences of one joint the first is the model's.
TEST_F(RelationsTest, UpperFloorsAreEveryFloorThatNamesTheFloorBelow) {
  Install({{"floorsBelow", {{"2", nlohmann::json::array({1})}, {"3", nlohmann::json::array({1, 1})}}},
           {"jointMap",
            {{{"floor", 3}, {"joint", 6}, {"otherFloor", 1}, {"otherJoint", 2}},
             {{"floor", 3}, {"joint", 6}, {"otherFloor", 1}, {"otherJoint", 6}}}}});
  Floors floors;
  EXPECT_EQ(StructModelRelationExport::RelUpFlr(1, floors), 2);
  EXPECT_EQ(floors, (Floors{2, 3}));
  EXPECT_EQ(StructModelRelationExport::RelUpFlr(2, floors), 0);
  EXPECT_EQ(StructModelRelationExport::RelUpFlr(0, floors), 0);
  EXPECT_EQ(StructModelRelationExport::RelUpFlr(4, floors), 0);
  EXPECT_EQ(StructModelRelationExport::JDMap(3, 6, 1), 2);
}

// A column's floor below is the first of its floor's lower floors (the model's list in its order,
// else the previous floor) on which the joint it stands on has a match. Column 3 of natural floor 3
// (standard floor 2) stands on joint 6, which lies within the tolerance of joint 6 on floors 1 and 2.
TEST_F(RelationsTest, FloorBelowIsTheFirstLowerFloorMatchingTheBaseJoint) {
  const auto noMatch = [](int otherFloor) {
    return nlohmann::json::array({{{"floor", 3}, {"joint", 6}, {"otherFloor", otherFloor}, {"otherJoint", 0}}});
  };
  struct Case {
    const char* what;
    nlohmann::json relations;
    int floor;
    int column;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"the previous floor", nullptr, 3, 3, 2},
      {"none below the first floor", nullptr, 1, 1, 0},
      {"none outside the floor table", nullptr, 4, 3, 0},
      {"the first listed floor that matches", {{"floorsBelow", {{"3", {1, 2}}}}}, 3, 3, 1},
      {"a later listed floor when the first has no match",
       {{"floorsBelow", {{"3", {1, 2}}}}, {"jointMap", noMatch(1)}},
       3,
       3,
       2},
      {"in the model's order", {{"floorsBelow", {{"3", {2, 1}}}}, {"jointMap", noMatch(2)}}, 3, 3, 1},
      {"none when no listed floor matches",
       {{"floorsBelow", {{"3", {2}}}}, {"jointMap", noMatch(2)}},
       3,
       3,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Install(c.relations);
    EXPECT_EQ(StructModelRelationExport::GJDwFlr(11, c.floor, c.column), c.expected);
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
}

TEST_F(RelationsTest, AFloorBelowMustLieBelow) {
  nlohmann::json document = FixtureDocument();
  document["relations"] = {{"floorsBelow", {{"2", {3}}}}};
  EXPECT_THROW(
      {
        try {
          kvqhost::ReadBuildingModelText(document.dump());
        } catch (const kvqhost::ModelError& e) {
          EXPECT_STREQ(e.what(), "/relations/floorsBelow/2/0: a floor below must have a lower number than 2");
          throw;
        }
      },
      kvqhost::ModelError);
}

}  // namespace
