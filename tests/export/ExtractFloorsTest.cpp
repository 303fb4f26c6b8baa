// The floor table of the extraction: heights and base elevations of the host's natural floors, and
// a store floor the host does not hold.
#include "ExportFixture.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "export/common/ExportExtraction.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

TEST(ExtractFloorTableTest, HeightsAndBaseElevationsOfTheHostsFloors) {
  kvqhost::BuildingModel building = kvqhost::ReadBuildingModelText(R"({"format": "kvq-building-model", "version": 1,
      "naturalFloors": [{"std": 1, "height": 3000, "base": -1.2345}, {"std": 1, "height": 3300, "base": 1.7655}],
      "standardFloors": [{"hostId": 1, "height": 3000}]})");
  kvqhost::InstallBuildingModel(std::move(building), std::filesystem::current_path());
  ExportFixture fixture;
  fixture.Store().floorCount = 3;  // one floor more than the host holds
  ExportModel model;
  ExtractFloorTable(fixture.Store(), model);
  ASSERT_EQ(model.floors.size(), 2u);
  const struct {
    int floor, height, base;
  } cases[] = {{1, 3000, -1234}, {2, 3300, 1765}};  // metres × 1000, truncated toward zero
  for (const auto& c : cases) {
    const ExportFloor& floor = model.floors.at(c.floor);
    EXPECT_EQ(floor.floorNo, c.floor);
    EXPECT_EQ(floor.height, c.height) << "floor " << c.floor;
    EXPECT_EQ(floor.baseElevation, c.base) << "floor " << c.floor;
  }
}

}  // namespace
