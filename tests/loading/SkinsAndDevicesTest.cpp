// Cladding skins as slabs with their materials and surface loads, and petrochemical devices with
// their node, loads and rigid connections.
#include "LoadingFixture.h"

#include "model/CPLoad.h"
#include "model/CPMat.h"
#include "model/Slab.h"

using namespace loadingtest;

namespace {

class SkinsAndDevices : public LoadingTest {};

TEST_F(SkinsAndDevices, ASkinIsASlabWithTheLoadsThatCount) {
  json document = FrameDocument(1);
  document["skinLoadDefs"] = {
      {{"kind", 6}, {"id", 1}, {"value", 0.5}, {"direction", 0}},               // dead, vertical
      {{"kind", 1}, {"id", 2}, {"value", 0.0005}, {"direction", 0}},            // too small
      {{"kind", 1}, {"id", 3}, {"value", 2.0}, {"direction", 2}},               // direction ignored
      {{"kind", 2}, {"id", 4}, {"wind", 1}, {"value", 0.8}, {"direction", 1}},  // wind x, normal
  };
  // Wind of the 2012 edition, roughness B, w0 0.55 kN/m².
  document["parameters"]["221"] = {{"int", 22102}};
  document["parameters"]["201"] = {{"int", 20102}};
  document["parameters"]["202"] = {{"float", 0.55}};
  const json corners = {{{"joint", 2001}, {"x", 0}, {"y", 0}, {"z", 0}},
                        {{"joint", 2002}, {"x", 6000}, {"y", 0}, {"z", 0}},
                        {{"joint", 2003}, {"x", 6000}, {"y", 0}, {"z", 3600}},
                        {{"joint", 2004}, {"x", 0}, {"y", 0}, {"z", 3600}}};
  document["standardFloors"][0]["skins"] = {
      {{"id", 2101}, {"material", 0}, {"grade", 30}, {"thickness", 20}, {"corners", corners}, {"loads", {1, 2, 3, 4}}},
      {{"id", 2102}, {"material", -1}, {"corners", corners}, {"loads", {1}}},
  };
  LogRecorder log;
  Load(document);
  const CPSB* skin = store.slabs.Find(FloorId(1, 1));
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->hostEntityId, 2101);
  EXPECT_EQ(skin->skinFlag, 1);
  EXPECT_EQ(skin->slabKind, 3);
  EXPECT_EQ(skin->thickness, 20);
  EXPECT_EQ(skin->boundary.size(), 4u);
  ASSERT_NE(skin->material, nullptr);
  EXPECT_EQ(skin->material->kind, CPMat::kConcrete);
  EXPECT_FLOAT_EQ(skin->material->concreteGrade, 30.0f);
  ASSERT_NE(skin->loads, nullptr);
  ASSERT_EQ(skin->loads->size(), 2u);
  EXPECT_EQ((*skin->loads)[0].loadCase, 1);
  EXPECT_EQ((*skin->loads)[0].load->direction, 1);
  EXPECT_FLOAT_EQ((*skin->loads)[0].load->values[0], 0.5f);
  // The wind load takes the wind pressure at the skin's first point, the value as shape factor:
  // at elevation 0 μz is 1.0, so 1.0 x 0.8 x 0.55.
  EXPECT_EQ((*skin->loads)[1].loadCase, 101);
  EXPECT_EQ((*skin->loads)[1].load->direction, 2);
  EXPECT_FLOAT_EQ((*skin->loads)[1].load->values[0], 0.44f);
  EXPECT_TRUE(log.At(KVQLogNS::WARN).empty());
  // A skin of no material is left out.
  EXPECT_EQ(store.slabs.Find(FloorId(1, 2)), nullptr);
}

// A skin on the top floor whose number is that of a room's slab there keeps both: the skin takes the
// floor's next free slab number instead of the room slab's place.
TEST_F(SkinsAndDevices, ASkinNeverTakesTheIdOfARoomsSlab) {
  json document = FrameDocument(1);
  document["standardFloors"][0]["rooms"] = {{{"id", 1501},
                                             {"thickness", 120},
                                             {"dead", 1.5},
                                             {"live", 2.0},
                                             {"edges", {1, 4, 2, 3}},
                                             {"outline", {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}}}};
  document["skinLoadDefs"] = {{{"kind", 6}, {"id", 1}, {"value", 0.5}, {"direction", 0}}};
  const json corners = {{{"joint", 2001}, {"x", 0}, {"y", 0}, {"z", 3600}},
                        {{"joint", 2002}, {"x", 6000}, {"y", 0}, {"z", 3600}},
                        {{"joint", 2003}, {"x", 6000}, {"y", -2000}, {"z", 3600}},
                        {{"joint", 2004}, {"x", 0}, {"y", -2000}, {"z", 3600}}};
  document["standardFloors"][0]["skins"] = {
      {{"id", 2101}, {"material", 0}, {"grade", 30}, {"thickness", 20}, {"corners", corners}, {"loads", {1}}}};
  Load(document);
  const CPSB* room = store.slabs.Find(FloorId(1, 1));
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->hostEntityId, 1501);
  EXPECT_EQ(room->skinFlag, 0);
  const CPSB* skin = store.slabs.Find(FloorId(1, 2));
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->hostEntityId, 2101);
  EXPECT_EQ(skin->skinFlag, 1);
  EXPECT_EQ(store.slabs.Size(), 2u);
}

// Two skins under dead loads of 0.5 and 0.7 kN/m² keep their own values.
TEST_F(SkinsAndDevices, SkinsKeepTheirOwnPressures) {
  json document = FrameDocument(1);
  document["skinLoadDefs"] = {{{"kind", 6}, {"id", 1}, {"value", 0.5}, {"direction", 0}},
                              {{"kind", 6}, {"id", 2}, {"value", 0.7}, {"direction", 0}}};
  const json corners = {{{"joint", 2001}, {"x", 0}, {"y", 0}, {"z", 0}},
                        {{"joint", 2002}, {"x", 6000}, {"y", 0}, {"z", 0}},
                        {{"joint", 2003}, {"x", 6000}, {"y", 0}, {"z", 3600}},
                        {{"joint", 2004}, {"x", 0}, {"y", 0}, {"z", 3600}}};
  document["standardFloors"][0]["skins"] = {
      {{"id", 2101}, {"material", 0}, {"grade", 30}, {"thickness", 20}, {"corners", corners}, {"loads", {1}}},
      {{"id", 2102}, {"material", 0}, {"grade", 30}, {"thickness", 20}, {"corners", corners}, {"loads", {2}}},
  };
  Load(document);
  const float expected[] = {0.5f, 0.7f};
  for (int number = 1; number <= 2; ++number) {
    const CPSB* skin = store.slabs.Find(FloorId(1, number));
    ASSERT_NE(skin, nullptr) << number;
    ASSERT_NE(skin->loads, nullptr) << number;
    ASSERT_EQ(skin->loads->size(), 1u) << number;
    EXPECT_FLOAT_EQ(skin->loads->front().load->values[0], expected[number - 1]) << number;
  }
}

// Skins found only on the last standard floor are placed by the elevations of their corners.
TEST_F(SkinsAndDevices, SkinsOfTheLastStandardFloorLieOnTheFloorsOfTheirCorners) {
  json document = FrameDocument(2);
  json second = document["standardFloors"][0];
  for (const char* list : {"joints", "grids", "columns", "beams"})
    for (json& record : second[list]) record["id"] = record["id"].get<int>() + 1000;  // entity ids are unique
  second["skins"] = {{{"id", 3101},
                      {"material", 1},
                      {"thickness", 10},
                      {"corners",
                       {{{"joint", 3001}, {"x", 0}, {"y", 0}, {"z", 3600}},
                        {{"joint", 3002}, {"x", 6000}, {"y", 0}, {"z", 3600}},
                        {{"joint", 3003}, {"x", 6000}, {"y", 0}, {"z", 7200}},
                        {{"joint", 3004}, {"x", 0}, {"y", 0}, {"z", 7200}}}}}};
  document["standardFloors"].push_back(second);
  document["naturalFloors"][0]["std"] = 2;  // the last natural floor's standard floor has no skins
  Load(document);
  const CPSB* skin = store.slabs.Find(FloorId(2, 1));
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->floor, 2);
  EXPECT_EQ(skin->hostEntityId, 3101);
  ASSERT_NE(skin->material, nullptr);
  EXPECT_EQ(skin->material->kind, CPMat::kSteel);
  // The lower corners are the column tops of floor 1, the upper ones those of floor 2.
  const CPWG* first = store.FindGridLine(skin->boundary.front());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->nodeI, FloorId(1, 1));
  EXPECT_EQ(first->nodeJ, FloorId(1, 2));
}

TEST_F(SkinsAndDevices, ADeviceStandsAboveItsJointWithItsLoadsAndRigidBars) {
  json document = FrameDocument(1);
  document["petroDeviceDefs"] = {{{"id", 1}, {"kind", 1}, {"values", {0, 0, 0, 0, 0, 2.0, 0, 0, 50, 20}}}};
  auto& floor = document["standardFloors"][0];
  floor["joints"].push_back({{"id", 1005}, {"x", 3000}, {"y", 3000}});
  floor["petroDevices"] = {
      {{"id", 901}, {"def", 1}, {"joint", 1004}, {"x", 6000}, {"y", 6500}, {"connect", {1004, 1002}}},
      {{"id", 902}, {"def", 1}, {"joint", 1005}, {"x", 3000}, {"y", 3000}, {"connect", {1001}}}};
  Load(document);
  const CPJD* device = nullptr;
  for (const auto& [id, node] : store.nodes)
    if (node.x == 6000.0f && node.y == 6500.0f) device = &node;
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->floor, 1);
  EXPECT_FLOAT_EQ(device->z, 5600.0f);  // the joint's node at 3600 + 2 m
  std::map<int, float> fz;
  for (const auto& entry : device->loads) fz[entry.loadCase] += entry.load->components[2];
  EXPECT_FLOAT_EQ(fz[1], -50.0f);
  EXPECT_FLOAT_EQ(fz[2], -20.0f);
  std::vector<int32_t> carriers;
  for (const auto& [id, beam] : store.beams) {
    if (beam.gridLine->nodeI != device->id) continue;
    EXPECT_EQ(beam.extraFlag, 2);
    ASSERT_NE(beam.section, nullptr);
    ASSERT_NE(beam.material, nullptr);
    carriers.push_back(beam.gridLine->nodeJ);
  }
  EXPECT_EQ(carriers, (std::vector<int32_t>{FloorId(1, 4), FloorId(1, 2)}));
  // The device on a joint without a node makes nothing.
  for (const auto& [id, node] : store.nodes) EXPECT_FALSE(node.x == 3000.0f && node.y == 3000.0f) << id;
}

}  // namespace
