// Slabs of rooms and their boundaries: the beams at a room's corners bound it, an edge on no member
// gets a grid line of the slab's own, members ending inside a slab are attached to it, and holes,
// thin rooms and rigid rooms make no slab.
#include "LoadingFixture.h"

#include "coefficients/Coefficients.h"
#include "model/CPLoad.h"
#include "model/Slab.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>

using namespace loadingtest;

namespace {

// The frame's one bay as room 1601: edges along grids 1, 4, 2, 3, corners anticlockwise from (0, 0).
json SlabFrame() {
  json document = FrameDocument(1);
  document["standardFloors"][0]["rooms"] = {{{"id", 1601},
                                             {"thickness", 120},
                                             {"edges", {1, 4, 2, 3}},
                                             {"outline", {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}}}};
  return document;
}

json& Room(json& document) { return document["standardFloors"][0]["rooms"][0]; }

class Slabs : public LoadingTest {
 protected:
  const CPSB* Slab(int32_t id) const { return store.slabs.Find(id); }
};

TEST_F(Slabs, ARoomOnFourBeamsIsBoundedByThem) {
  Load(SlabFrame());
  const CPSB* slab = Slab(FloorId(1, 1));
  ASSERT_NE(slab, nullptr);
  EXPECT_EQ(slab->hostEntityId, 1601);
  EXPECT_EQ(slab->numberOnFloor, 1);
  EXPECT_EQ(slab->thickness, 120);
  EXPECT_EQ(slab->slabKind, 1);
  EXPECT_EQ(slab->boundary, (std::vector<int32_t>{FloorId(1, 1), FloorId(1, 4), FloorId(1, 2), FloorId(1, 3)}));
  EXPECT_EQ(slab->floorLevelFlag, 1);
  EXPECT_NE(slab->material, nullptr);
  for (int grid = 1; grid <= 4; ++grid) EXPECT_EQ(store.beams.Find(FloorId(1, grid))->floorLevelFlag, 1) << grid;
  EXPECT_EQ(store.slabs.Size(), 1u);
}

TEST_F(Slabs, AnEdgeOnNoMemberGetsAGridLineOfItsOwn) {
  json document = SlabFrame();
  document["standardFloors"][0]["beams"].erase(2);  // no beam on grid 3, from (0, 0) to (0, 6000)
  Load(document);
  const CPSB* slab = Slab(FloorId(1, 1));
  ASSERT_NE(slab, nullptr);
  ASSERT_EQ(slab->boundary.size(), 4u);
  EXPECT_EQ(std::vector<int32_t>(slab->boundary.begin(), slab->boundary.begin() + 3),
            (std::vector<int32_t>{FloorId(1, 1), FloorId(1, 4), FloorId(1, 2)}));
  const int32_t own = slab->boundary[3];
  EXPECT_EQ(store.beams.Find(own), nullptr);
  const CPWG* line = store.FindGridLine(own);
  ASSERT_NE(line, nullptr);
  // From the corner at (0, 6000) back to (0, 0): the column tops there.
  EXPECT_EQ(line->nodeI, FloorId(1, 3));
  EXPECT_EQ(line->nodeJ, FloorId(1, 1));
  EXPECT_EQ(line->floor, 1);
  EXPECT_TRUE(slab->IsClosedBoundary());
}

// A room whose edges leave its outline open makes no slab, and the report names it.
// The building model refuses such a room where it stands, before anything is generated from it.
TEST_F(Slabs, ARoomWhoseEdgesDoNotCloseIsRefusedWhereItStands) {
  json document = SlabFrame();
  Room(document)["edges"] = {1, 4, 2};
  try {
    Load(document);
    ADD_FAILURE() << "the model was accepted";
  } catch (const std::exception& refusal) {
    const std::string why = refusal.what();
    EXPECT_NE(why.find("/standardFloors/0/rooms/0/edges"), std::string::npos) << why;
    EXPECT_NE(why.find("do not close"), std::string::npos) << why;
  }
}

TEST_F(Slabs, HolesThinRoomsAndRigidRoomsMakeNoSlab) {
  struct Case {
    const char* name;
    bool hole;
    int thickness;
    bool rigid;
    bool beamOnGrid3;
  } cases[] = {
      {"hole", true, 120, false, true},
      {"10 mm", false, 10, false, true},
      {"rigid", false, 120, true, true},
      // The hole keeps its beams and gets no grid line for the open edge either.
      {"open hole", true, 120, false, false},
  };
  for (const Case& c : cases) {
    json document = SlabFrame();
    Room(document)["hole"] = c.hole;
    Room(document)["thickness"] = c.thickness;
    if (!c.beamOnGrid3) document["standardFloors"][0]["beams"].erase(2);
    CPDataSS target;
    Install(document, target);
    if (c.rigid) {
      // Kind 0 in rigid block 1: an engineer's 0 alone would be replaced by the default rigid slab.
      SpecialDefine::SSlab record;
      record.slabKindCode = 10;
      PutSSlab(1601, record);
    }
    CPProcSS pipeline(&target);
    pipeline.LoadModel();
    EXPECT_EQ(target.slabs.Size(), 0u) << c.name;
    // Grid lines: the frame's four beams (less one) and four columns only.
    EXPECT_EQ(target.gridLines.size(), c.beamOnGrid3 ? 8u : 7u) << c.name;
  }
}

TEST_F(Slabs, AMemberEndingInsideASlabIsAttachedToIt) {
  json document = SlabFrame();
  auto& floor = document["standardFloors"][0];
  floor["joints"].push_back({{"id", 1005}, {"x", 3000}, {"y", 3000}});
  floor["grids"].push_back({{"id", 1105}, {"i", 1}, {"j", 5}});
  floor["beams"].push_back({{"id", 1305}, {"sect", 1}, {"grid", 5}});
  Load(document);
  const CPSB* slab = Slab(FloorId(1, 1));
  ASSERT_NE(slab, nullptr);
  ASSERT_NE(slab->attachedNodes, nullptr);
  EXPECT_EQ(*slab->attachedNodes, (std::vector<int32_t>{FloorId(1, 5)}));
  EXPECT_EQ(slab->boundary.size(), 4u);
}

TEST_F(Slabs, RoomsOfAHollowDefinitionTakeItsThicknessAndFactor) {
  json document = SlabFrame();
  document["hollowSlabDefs"] = {{{"form", 1}, {"values", {100, 100, 100, 50, 50}}},
                                {{"form", 3}, {"values", {100, 100, 100, 50, 50}}}};
  Room(document)["hollowSlab"] = 1;
  Load(document);
  ASSERT_NE(Slab(FloorId(1, 1)), nullptr);
  EXPECT_EQ(Slab(FloorId(1, 1))->thickness, 200);
  EXPECT_NEAR(Slab(FloorId(1, 1))->factor, 0.9375f, 1e-6);

  // An unknown form keeps the room's own thickness, never a slab of no thickness.
  Room(document)["hollowSlab"] = 2;
  CPDataSS other;
  Load(document, other);
  ASSERT_NE(other.slabs.Find(FloorId(1, 1)), nullptr);
  EXPECT_EQ(other.slabs.Find(FloorId(1, 1))->thickness, 120);
  EXPECT_FLOAT_EQ(other.slabs.Find(FloorId(1, 1))->factor, 1.0f);
}

// A room under two temperature-gradient cases of 10 and 25 degrees takes both, each with its own
// value, normal to the slab, in cases 20 and 21.
TEST_F(Slabs, TemperatureGradientsKeepTheirOwnValues) {
  TemperatureLoad::CVornTemp& temperatures = *TemperatureLoad::GetTemperatureStore();
  temperatures.gradCases.resize(2);
  temperatures.gradCases[0].values[{1, 1601}] = {0.0f, 10.0f, 0.0f, 0.1f};
  temperatures.gradCases[1].values[{1, 1601}] = {0.0f, 25.0f, 0.0f, 0.1f};
  Load(SlabFrame());
  const CPSB* slab = Slab(FloorId(1, 1));
  ASSERT_NE(slab, nullptr);
  ASSERT_NE(slab->loads, nullptr);
  ASSERT_EQ(slab->loads->size(), 2u);
  const float expected[] = {10.0f, 25.0f};
  for (int k = 0; k < 2; ++k) {
    const auto& [loadCase, load] = (*slab->loads)[static_cast<std::size_t>(k)];
    EXPECT_EQ(loadCase, 20 + k);
    EXPECT_EQ(load->direction, 2);
    EXPECT_FLOAT_EQ(load->values[0], expected[k]) << k;
    EXPECT_FLOAT_EQ(load->values[1], 0.1f) << k;
  }
}

TEST_F(Slabs, AMidSlabIsBoundedByItsMembersAndTakesItsOwnLoads) {
  json document = FrameDocument(1);
  document["standardFloors"][0]["midSlabs"] = {{{"id", 1701},
                                                {"thickness", 150},
                                                {"members", {1301, 1304, 1302, 1303}},
                                                {"outline", {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}},
                                                {"dead", 1.0},
                                                {"live", 2.5}}};
  Load(document);
  const CPSB* slab = store.slabs.Find(FloorId(1, 1));
  ASSERT_NE(slab, nullptr);
  EXPECT_EQ(slab->hostEntityId, 1701);
  EXPECT_EQ(slab->thickness, 150);
  EXPECT_FLOAT_EQ(slab->deadPressure, 1.0f);
  EXPECT_FLOAT_EQ(slab->livePressure, 2.5f);
  EXPECT_EQ(slab->boundary, (std::vector<int32_t>{FloorId(1, 1), FloorId(1, 4), FloorId(1, 2), FloorId(1, 3)}));
  EXPECT_NE(slab->material, nullptr);
}

}  // namespace
