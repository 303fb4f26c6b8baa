// Slab model codes: the marks of each slab, the default code of a slab the engineer has not set,
// and the rigid-slab blocks of neighbouring slabs at close elevations.
#include "FloorStore.h"
#include "PlanBuilder.h"
#include "SpecDefTestSupport.h"

#include "specdef/DefaultRules.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SpecialDefine;
using specdeftest::PlanBuilder;

namespace {

// Rooms of 3000 x 3000 in a row along the x axis, room k at the given height (mm from the storey
// top) and with the fields given for it (all fields alike when one is given for all).
PlanBuilder RoomsInARow(const std::vector<double>& heights, const std::vector<nlohmann::json>& fields = {}) {
  PlanBuilder plan;
  const int n = static_cast<int>(heights.size());
  for (int k = 0; k <= n; ++k) {
    plan.Joint(3000.0 * k, 0);
    plan.Joint(3000.0 * k, 3000);
  }
  // Joints 2k + 1 (bottom) and 2k + 2 (top); grid lines: the uprights first, then each room's
  // bottom and top.
  for (int k = 0; k <= n; ++k) plan.Grid(2 * k + 1, 2 * k + 2);
  for (int k = 0; k < n; ++k) {
    const int bottom = plan.Grid(2 * k + 1, 2 * k + 3);
    const int top = plan.Grid(2 * k + 2, 2 * k + 4);
    const double x = 3000.0 * k, z = heights[static_cast<std::size_t>(k)];
    const nlohmann::json extra = fields.empty()       ? nlohmann::json::object()
                                 : fields.size() == 1 ? fields.front()
                                                      : fields[static_cast<std::size_t>(k)];
    plan.Room({bottom, k + 2, top, k + 1}, {{x, 0, z}, {x + 3000, 0, z}, {x + 3000, 3000, z}, {x, 3000, z}}, extra);
  }
  return plan;
}

nlohmann::json StoredCode(double code) { return {{"stored", code}}; }

// Stores a slab model code for each room that names one ("stored").
void StoreCodes(PlanBuilder& plan) {
  auto& rooms = plan.Floor(1)["rooms"];
  for (auto& room : rooms)
    if (room.contains("stored")) {
      plan.Property(room["id"].get<std::int32_t>(), "SpSlab", {room["stored"].get<double>()});
      room.erase("stored");
    }
}

// The slab codes of floor 1 after RefreshSlabDefs.
std::vector<int> RefreshedCodes(PlanBuilder plan) {
  StoreCodes(plan);
  specdeftest::OpenProject project(plan.document);
  Get()->ReadModel();
  Get()->ReadFlr(1);
  SpecDefStore store;
  store.RefreshSlabDefs();
  std::vector<int> codes;
  for (const SSlab& slab : store.slabs) codes.push_back(slab.slabKindCode);
  return codes;
}

TEST(SlabDefaultRule, TheCodeOfEachKindOfSlab) {
  struct Case {
    std::string what;
    unsigned special, hole, thickness, basement;
    int code;
    int parameter638;
    int expected;
  };
  const std::vector<Case> cases = {
      {"a level room, unset", 0, 0, 0, 0, 0, 0, -11},
      {"a level room, an engineer's elastic slab 3", 0, 0, 0, 0, 2, 0, 2},
      {"a level room, a default elastic slab 3", 0, 0, 0, 0, -2, 0, -11},
      {"a thin room, an engineer's elastic slab 6", 0, 0, 2, 0, 3, 0, -11},
      {"a room without a slab", 0, 0, 1, 0, 3, 0, 0},
      {"a hole", 0, 1, 0, 0, 1, 0, 0},
      {"a mid slab, unset", 1, 0, 0, 0, 0, 0, -4},
      {"a mid slab, an engineer's rigid slab", 1, 0, 0, 0, 1, 0, -4},
      {"a mid slab, an engineer's elastic slab 6", 1, 0, 0, 0, 3, 0, 3},
      {"a mid slab, a default membrane", 1, 0, 0, 0, -4, 0, -4},
      {"an inclined hole", 1, 1, 0, 0, 3, 0, 0},
      {"basement, an engineer's elastic slab 6", 0, 0, 0, 1, 3, 1, -2},
      {"basement, an engineer's elastic slab 3", 0, 0, 0, 1, 2, 1, 2},
      {"basement, elastic slab 3 of block 1 by default", 0, 0, 0, 1, -12, 1, -12},
      {"basement, an engineer's membrane", 0, 0, 0, 1, 4, 1, -11},
      {"basement, an engineer's rigid slab", 0, 0, 0, 1, 1, 1, -11},
      {"basement without parameter 638", 0, 0, 0, 1, 3, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    specdeftest::OpenProject project(PlanBuilder().document);
    kvqSetPvel(638, c.parameter638);
    SSlab slab;
    slab.specialSlabMark = c.special;
    slab.holeMark = c.hole;
    slab.thicknessClass = c.thickness;
    slab.basementMark = c.basement;
    slab.slabKindCode = c.code;
    SlabDefaultRule(slab);
    EXPECT_EQ(slab.slabKindCode, c.expected);
  }
}

TEST(SlabMarks, FromTheRoomsTheFloorModelAndTheBasementFloors) {
  PlanBuilder plan = RoomsInARow(
      {0, 0, 0, 0, 0},
      {{{"thickness", 120}}, {{"thickness", 0}}, {{"thickness", 3}}, {{"thickness", 120}, {"hole", true}}, {}});
  // Room 5 inclined: one corner 1 mm lower.
  plan.Floor(1)["rooms"][4]["outline"][2][2] = -1;
  plan.MidSlab({{0, 0, 0}, {3000, 0, 0}, {3000, 3000, 0}});
  for (int basementFloors : {0, 1}) {
    SCOPED_TRACE(basementFloors);
    plan.Parameter(106, basementFloors);
    specdeftest::OpenProject project(plan.document);
    Get()->ReadModel();
    Get()->ReadFlr(1);
    std::vector<SSlab> slabs(6);
    PrepareSlabMarks(nullptr, slabs);
    struct Marks {
      unsigned special, hole, thickness, basement;
      bool operator==(const Marks&) const = default;
    };
    std::vector<Marks> marks;
    for (const SSlab& s : slabs) marks.push_back({s.specialSlabMark, s.holeMark, s.thicknessClass, s.basementMark});
    const unsigned b = static_cast<unsigned>(basementFloors);
    EXPECT_EQ(marks,
              (std::vector<Marks>{{0, 0, 0, b}, {0, 0, 1, b}, {0, 0, 2, b}, {0, 1, 0, b}, {1, 0, 0, b}, {1, 0, 0, 0}}));
  }
}

TEST(RigidSlabBlocks, NeighboursWithinTheAllowanceShareABlock) {
  struct Case {
    std::string what;
    std::vector<double> heights;
    std::vector<nlohmann::json> fields;
    std::string allowance;  // the design-control key, when the project has it
    std::vector<int> codes;
  };
  const std::vector<Case> cases = {
      {"0, 400 and 1000 with 500", {0, 400, 1000}, {}, "", {-11, -11, -21}},
      {"0, 400 and 1000 with 600", {0, 400, 1000}, {}, "600", {-11, -11, -11}},
      {"the engineer's codes are renumbered, their kind and sign kept",
       {0, 1000, 2000, 2000, 2000},
       {{}, {}, {}, StoredCode(1), StoredCode(2)},
       "",
       {-11, -21, -31, 31, 32}},
      {"an elastic slab 6 breaks the row", {0, 0, 0}, {{}, StoredCode(3), {}}, "", {-11, 3, -21}},
      {"a room without a slab breaks the row", {0, 0, 0}, {{}, {{"thickness", 0}}, {}}, "", {-11, 0, -21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.allowance.empty())
      kvqtest::WriteBytes("dsnctrl.ini",
                          kvq::WideToAnsi(L"[Vorn]\r\n刚性板块容许高差=" +
                                          std::wstring(c.allowance.begin(), c.allowance.end()) + L"\r\n"));
    EXPECT_EQ(RefreshedCodes(RoomsInARow(c.heights, c.fields)), c.codes);
    std::filesystem::remove("dsnctrl.ini");
  }
}

TEST(RigidSlabBlocks, OneConnectedRegionIsOneBlockHoweverLarge) {
  constexpr int kRooms = 20000;
  const std::vector<int> codes = RefreshedCodes(RoomsInARow(std::vector<double>(kRooms, 0.0)));
  ASSERT_EQ(codes.size(), static_cast<std::size_t>(kRooms));
  EXPECT_EQ(std::count(codes.begin(), codes.end(), -11), kRooms);
  // Only the last room may start a block (the others are solid elements by the engineer): the
  // block reaches back through every room before it, far beyond the rooms the main loop passed.
  constexpr int kReachedBack = 4000;
  std::vector<nlohmann::json> solid(kReachedBack, StoredCode(5));
  solid.back() = nlohmann::json::object();
  const std::vector<int> reached = RefreshedCodes(RoomsInARow(std::vector<double>(kReachedBack, 0.0), solid));
  EXPECT_EQ(reached.back(), -11);
  EXPECT_EQ(std::count(reached.begin(), reached.end(), 15), kReachedBack - 1);
}

TEST(RigidSlabBlocks, ARefreshWritesTheRoomsAndKeepsTheMidSlabs) {
  PlanBuilder plan = RoomsInARow({0, 0});
  plan.MidSlab({{0, 0, 0}, {3000, 0, 0}, {3000, 3000, 0}});
  plan.Property(plan.Id("midSlabs", 1), "SpSlab", {1});
  specdeftest::OpenProject project(plan.document);
  Get()->ReadModel();
  Get()->ReadFlr(1);
  SpecDefStore store;
  store.RefreshSlabDefs();
  ASSERT_EQ(store.slabs.size(), 3u) << "two rooms, then the mid slab";
  EXPECT_EQ(store.slabs[2].slabKindCode, -4);
  EXPECT_EQ(store.slabs[2].specialSlabMark, 1u);
  EXPECT_EQ(specdeftest::Stored(plan.Id("rooms", 2), L"SpSlab").front(), -11.0);
  EXPECT_EQ(specdeftest::Stored(plan.Id("midSlabs", 1), L"SpSlab"), std::vector<double>{1.0}) << "not written";
  store.WriteFloorDefs();  // the store describes the whole floor again
  EXPECT_EQ(specdeftest::Stored(plan.Id("midSlabs", 1), L"SpSlab").front(), -4.0);
}

}  // namespace
