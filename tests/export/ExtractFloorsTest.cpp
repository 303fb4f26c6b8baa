// The floor steps of the extraction: heights and base elevations of the host's natural floors, a
// store floor the host does not hold, and each floor's covers and rebar grades from the layer
// parameters of its standard floor.
#include "ExportFixture.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/Parameters.h"
#include "export/common/ExportExtraction.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

TEST(ExtractFloorTableTest, HeightsAndBaseElevationsOfTheHostsFloors) {
  kvqhost::BuildingModel building = kvqhost::ReadBuildingModelText(R"({"format": "kvq-building-model", "version": 1,
      "naturalFloors": [{"std": 1, "height": 3000, "base": -1.2346}, {"std": 1, "height": 3300, "base": 2.01}],
      "standardFloors": [{"hostId": 1, "height": 3000}]})");
  kvqhost::InstallBuildingModel(std::move(building), std::filesystem::current_path());
  ExportFixture fixture;
  fixture.Store().floorCount = 3;  // one floor more than the host holds
  ExportModel model;
  ExtractFloorTable(fixture.Store(), model);
  ASSERT_EQ(model.floors.size(), 2u);
  const struct {
    int floor, height, base;
  } cases[] = {{1, 3000, -1235}, {2, 3300, 2010}};  // metres × 1000 to the nearest mm (2.01 × 1000 < 2010 in double)
  for (const auto& c : cases) {
    const ExportFloor& floor = model.floors.at(c.floor);
    EXPECT_EQ(floor.floorNo, c.floor);
    EXPECT_EQ(floor.height, c.height) << "floor " << c.floor;
    EXPECT_EQ(floor.baseElevation, c.base) << "floor " << c.floor;
  }
}

// Three natural floors on two standard floors (1, 2, 1): the step makes each floor's standard floor
// current in turn, so floor 3 must read standard floor 1 again after floor 2 read floor 2.
TEST(ExtractFloorMaterialsTest, CoversAndGradesOfEachFloorsStandardFloor) {
  kvqhost::BuildingModel building = kvqhost::ReadBuildingModelText(R"({"format": "kvq-building-model", "version": 1,
      "naturalFloors": [{"std": 1, "height": 3000, "base": 0}, {"std": 2, "height": 3000, "base": 3}, {"std": 1, "height": 3000, "base": 6}],
      "standardFloors": [
        {"hostId": 1, "height": 3000, "layerPara": [300, 300, 300, 300, 300, 345, 0, 2, -4, 0, 0, 0, 1, 0, 9999,
                                                    0, 6, 9, 0, 5, 25, 15, 20, 7, 8, 1]},
        {"hostId": 2, "height": 3000, "layerPara": [300, 300, 300, 300, 300, 345, 0, 4]}]})");
  kvqhost::InstallBuildingModel(std::move(building), std::filesystem::current_path());
  kvqSetPvel(710, 30);  // the project's column cover
  kvqSetPvel(709, 35);  // the project's beam cover
  ExportFixture fixture;
  fixture.Store().floorCount = 3;
  ExportModel model;
  ExtractFloors(fixture.Store(), model);
  ASSERT_EQ(model.floors.size(), 3u);
  ASSERT_EQ(model.floorMaterials.size(), 3u);
  // Standard floor 1: the column cover 9999 is unset and takes P 710; -4 is grade 4 and 9 (not a
  // grade the writers know) becomes 3. Braces take the column's cover and longitudinal grade, also
  // for their stirrups.
  ExportFloorMaterial full;
  full.columnCover = 30;
  full.beamCover = 25;
  full.wallCover = 15;
  full.slabCover = 20;
  full.braceCover = 30;
  full.columnRebar = 4;
  full.beamRebar = 2;
  full.wallRebar = 1;
  full.slabRebar = 7;
  full.braceRebar = 4;
  full.columnStirrupRebar = 6;
  full.beamStirrupRebar = 3;
  full.braceStirrupRebar = 4;
  full.wallDistributionRebar = 5;
  full.rebarGrade15 = 8;
  full.rebarGrade16 = 1;
  // Standard floor 2 ends after the beam bars: the project's covers for columns and beams, none
  // for walls and slabs, the default grade 3 elsewhere.
  ExportFloorMaterial shortList;
  shortList.columnCover = 30;
  shortList.beamCover = 35;
  shortList.braceCover = 30;
  shortList.beamRebar = 4;
  for (int* grade : {&shortList.columnRebar, &shortList.wallRebar, &shortList.slabRebar, &shortList.braceRebar,
                     &shortList.columnStirrupRebar, &shortList.beamStirrupRebar, &shortList.braceStirrupRebar,
                     &shortList.wallDistributionRebar, &shortList.rebarGrade15, &shortList.rebarGrade16})
    *grade = 3;
  const struct {
    int floor;
    const ExportFloorMaterial* expected;
  } cases[] = {{1, &full}, {2, &shortList}, {3, &full}};
  for (const auto& c : cases) {
    ExportFloorMaterial expected = *c.expected;
    expected.floorIndex = c.floor - 1;
    EXPECT_EQ(model.floorMaterials.at(c.floor), expected) << "floor " << c.floor;
  }
}

}  // namespace
