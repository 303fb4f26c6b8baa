// The example projects load, their floors relate as derived, and the host program refuses a
// project whose model is bad.
#include "BuildingFixtures.h"
#include "Corehost.h"
#include "TempFolder.h"

#include "building/HostModel.h"
#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationExport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::filesystem::path Example(const std::string& name) { return kvqtest::CopyExample(name); }

class ExamplesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // OpenModel() takes no handle, so the tests share one open model; closing it here also covers
    // a test stopped by a failed ASSERT.
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
};

TEST_F(ExamplesTest, TheTwoStoreyFrameLoads) {
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(Example("frame-2storey"), error)) << error;
  const auto& model = kvqhost::OpenModel();
  EXPECT_EQ(model.naturalFloors.size(), 2u);
  EXPECT_EQ(model.standardFloors.size(), 1u);
  EXPECT_EQ(model.standardFloors[0].columns.size(), 4u);
  EXPECT_EQ(model.standardFloors[0].beams.size(), 4u);
  EXPECT_EQ(model.standardFloors[0].rooms.size(), 1u);
}

TEST_F(ExamplesTest, TheFrameShearWallBuildingLoadsWithDerivedRelations) {
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(Example("frame-shear-wall"), error)) << error;
  const auto& model = kvqhost::OpenModel();
  EXPECT_EQ(model.naturalFloors.size(), 3u);
  // Index 1 is read below, so a shorter list must stop the test here.
  ASSERT_EQ(model.standardFloors.size(), 2u);
  EXPECT_EQ(model.standardFloors[1].walls.size(), 4u);
  EXPECT_EQ(model.standardFloors[1].openings.size(), 2u);
  EXPECT_EQ(model.standardFloors[1].rooms.size(), 4u);

  std::vector<std::int32_t> floors;
  // The return value is the number of floors put in the list: nothing lies below natural floor 1,
  // while floor 3 has just floor 2.
  EXPECT_EQ(StructModelRelationExport::RelDwFlr(1, floors), 0);
  EXPECT_EQ(StructModelRelationExport::RelDwFlr(3, floors), 1);
  EXPECT_EQ(floors, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(StructModelRelationExport::RelUpFlr(1, floors), 1);
  EXPECT_EQ(StructModelRelationExport::JDMap(2, 5, 1), 5);
  EXPECT_EQ(StructModelRelationExport::GJDwFlr(11, 2, 5), 1);
  EXPECT_EQ(StructModelRelationExport::GJDwFlr(11, 1, 5), 0);
  EXPECT_EQ(StructModelRelationExport::GJUpFlr(1, 2, 1), 3);
  EXPECT_EQ(StructModelRelationExport::JColumn(3, 9), 9);

  // kvqGetWallWndr takes no floor number: it answers for the floor selected here, standard floor
  // 2, which is standardFloors[1] above.
  kvqRedlyr(2);
  WallOpeningInfo openings[10];
  int count = 0;
  kvqGetWallWndr(4, &count, openings);
  // Entry 0 means something only when an opening was returned, so another count ends the test.
  ASSERT_EQ(count, 1);
  EXPECT_EQ(openings[0].width, 1800);
  EXPECT_EQ(openings[0].sill, 900);
}

// Opens a project in the host program; returns its exit status and what it wrote.
int RunCorehost(const std::filesystem::path& project, std::string& text) {
  return kvqtest::RunCorehost({"--list-commands", project.string()}, text);
}

TEST_F(ExamplesTest, TheHostProgramRefusesABadModelNamingThePlace) {
  std::string text;
  // Status 3 marks the refused model. The path in the message counts from 0, so beams/2 is the
  // third beam of the first standard floor, and 42 is the grid it asks for.
  EXPECT_EQ(RunCorehost(buildingtest::FixtureFolder("bad-reference"), text), 3);
  EXPECT_NE(text.find("bad-reference.building.json: /standardFloors/0/beams/2/grid: grid 42 does not exist"),
            std::string::npos)
      << text;
  // The same command on a good project gives 0, so the 3 above comes from the model and not from
  // the command line.
  EXPECT_EQ(RunCorehost(Example("frame-shear-wall"), text), 0) << text;
}

}  // namespace
