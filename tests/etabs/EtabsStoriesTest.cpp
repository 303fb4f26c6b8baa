// The stories of the ETABS model: their rising order, the floors that join a story, the host's
// floor table with its towers and basement.
#include "TowerDataFixture.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsReading.h"
#include "model/DataStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace etabs_stories {

using kvq::etabs::EtabsStory;

std::map<int, EtabsStory> Floors(const std::vector<int>& elevations) {
  std::map<int, EtabsStory> floors;
  for (std::size_t f = 0; f < elevations.size(); ++f) {
    EtabsStory story;
    story.number = static_cast<int>(f);
    story.elevation = elevations[f];
    story.height = f == 0 ? 0 : 1000 + static_cast<int>(f);  // tells the floors apart
    story.towers = {static_cast<int>(f) + 1};
    floors[static_cast<int>(f)] = story;
  }
  return floors;
}

TEST(SequenceStories, TheStoriesRiseAndEveryFloorMapsToTheStoryItLiesIn) {
  struct Case {
    const char* what;
    std::vector<int> elevations;                  // of floors 0, 1, 2, …
    std::vector<std::pair<int, int>> stories;     // key → the floor whose record it holds
    std::map<int, int> floorStory;
  };
  const Case cases[] = {
      {"a mezzanine at 4500 between 3000 and 6000",
       {0, 3000, 6000, 4500, 9000, 12000},
       {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 5}},
       {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 4}}},
      {"equal elevations before any lower floor stay two stories",
       {0, 3000, 3000, 6000},
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"after a lower floor, one equal to the highest joins it",
       {0, 3000, 6000, 4500, 6000, 9000},
       {{0, 0}, {1, 1}, {2, 2}, {3, 5}},
       {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}}},
      {"one floor", {0, 3000}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
      {"a floor below the base joins the base, no stray story",
       {0, 3000, -500, 6000},
       {{0, 0}, {1, 1}, {2, 3}},
       {{0, 0}, {1, 1}, {2, 0}, {3, 2}}},
      {"a floor at the base's level joins the base",
       {0, 3000, 0, 6000, 9000},
       {{0, 0}, {1, 1}, {2, 3}, {3, 4}},
       {{0, 0}, {1, 1}, {2, 0}, {3, 2}, {4, 3}}},
  };
  for (const Case& c : cases) {
    const std::map<int, EtabsStory> original = Floors(c.elevations);
    std::map<int, EtabsStory> floors = original;
    std::map<int, int> floorStory;
    kvq::etabs::SequenceStories(floors, floorStory);
    ASSERT_EQ(floors.size(), c.stories.size()) << c.what;
    for (const auto& [key, floor] : c.stories) {
      const EtabsStory& story = floors.at(key);
      EXPECT_EQ(story.number, key) << c.what;
      EXPECT_EQ(story.elevation, original.at(floor).elevation) << c.what << ", story " << key;
      EXPECT_EQ(story.height, original.at(floor).height) << c.what << ", story " << key;
      EXPECT_EQ(story.towers, original.at(floor).towers) << c.what << ", story " << key;
    }
    EXPECT_EQ(floorStory, c.floorStory) << c.what;
  }
}

class EtabsStoriesTest : public ::testing::Test {
 protected:
  // Floors 1 to 3 of 3000, 3300 and 3600 mm from -1.5 m.
  void SetUp() override {
    kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(R"({"format": "kvq-building-model", "version": 1,
        "naturalFloors": [{"std": 1, "height": 3000, "base": -1.5}, {"std": 1, "height": 3300, "base": 1.5},
                          {"std": 1, "height": 3600, "base": 4.8}],
        "standardFloors": [{"hostId": 1, "height": 3000}]})"),
                                  folder.path());
    store.floorCount = 3;
  }
  kvqtest::TempFolder folder{true};
  CPDataSS store;
};

TEST_F(EtabsStoriesTest, TheHostsFloorsGiveTheStoriesWithTheirTowersAndBasement) {
  StructureTowerInfo::CPTowPre& towers = *GetTowerData();
  const kvq::tower::Polygon any = towertest::Rectangle(0, 0, 1000, 1000);
  for (int floor : {1, 2, 3}) towertest::PutTower(towers, floor, 1, any);
  towertest::PutTower(towers, 3, 2, any);
  kvqSetPvel(106, 1);
  kvq::etabs::EtabsModel model;
  kvq::etabs::ReadStories(model, store);
  ASSERT_EQ(model.floors.size(), 4u);
  const struct {
    int key, height, elevation;
    std::vector<int> towers;
  } expected[] = {{0, 0, -1500, {1}}, {1, 3000, 1500, {1}}, {2, 3300, 4800, {1}}, {3, 3600, 8400, {1, 2}}};
  for (const auto& e : expected) {
    const EtabsStory& story = model.floors.at(e.key);
    EXPECT_EQ(story.number, e.key);
    EXPECT_EQ(story.height, e.height) << e.key;
    EXPECT_EQ(story.elevation, e.elevation) << e.key;
    EXPECT_EQ(story.towers, e.towers) << e.key;
  }
  EXPECT_EQ(model.towerCount, 2);
  EXPECT_EQ(model.basementFloors, 1);

  kvqSetPvel(106, 3);  // every floor a basement floor
  kvq::etabs::EtabsModel all;
  kvq::etabs::ReadStories(all, store);
  EXPECT_EQ(all.basementFloors, 0);
}

TEST_F(EtabsStoriesTest, OneFloorGivesTheBaseAtItsBottomAndOneStory) {
  store.floorCount = 1;
  kvq::etabs::EtabsModel model;
  kvq::etabs::ReadStories(model, store);
  ASSERT_EQ(model.floors.size(), 2u);
  EXPECT_EQ(model.floors.at(0).elevation, -1500);
  EXPECT_EQ(model.floors.at(1).elevation, 1500);
  EXPECT_EQ(model.towerCount, 0);
}

}  // namespace etabs_stories
