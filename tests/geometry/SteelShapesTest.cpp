// Rolled steel shapes: their outlines with root and toe radii give the areas and second moments the
// standards tabulate; the section kinds made of them; faults and the table search.
#include "building/SteelShapeTable.h"
#include "geometry/GeShape.h"
#include "geometry/SectionFormulas.h"
#include "geometry/SteelShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const geSteelShape& Shape(const wchar_t* name) {
  const geSteelShape* shape = kvqhost::DefaultSteelShapes()->Find(name);
  EXPECT_NE(shape, nullptr) << "no shape";
  static const geSteelShape none;
  return shape ? *shape : none;
}

geSection::RingProperties Properties(const geSteelShape& shape) {
  return geSection::PropertiesOfRings(geSteelShapeOutline(shape));
}

}  // namespace

// The shipped table against the areas (cm²) and second moments (cm⁴) its standards list.
TEST(SteelShapes, TheShippedShapesHaveTheTabulatedAreasAndSecondMoments) {
  struct Case {
    const wchar_t* name;
    double area;     // cm²
    double inertia;  // cm⁴ about the strong axis, 0 where not checked
  };
  const Case cases[] = {
      {L"I20a", 35.578, 2370},      {L"I32a", 67.156, 11100}, {L"[20a", 28.837, 1780},     {L"[32a", 48.513, 0},
      {L"L100x10", 19.261, 180},    {L"L50x5", 4.803, 0},     {L"HW200x200", 63.53, 4720}, {L"HN400x200", 83.37, 23500},
      {L"HM300x200", 71.05, 11100}, {L"TN200x200", 41.68, 0}, {L"D219x8", 53.03, 2955},
  };
  for (const Case& c : cases) {
    const geSteelShape& shape = Shape(c.name);
    const auto props = Properties(shape);
    EXPECT_NEAR(props.area / 100.0, c.area, c.area * 0.002) << std::string(c.name, c.name + wcslen(c.name));
    if (c.inertia > 0) {
      EXPECT_NEAR(props.ixx / 1e4, c.inertia, c.inertia * 0.01) << c.area;
    }
    EXPECT_FALSE(shape.standard.empty());
  }
}

// Parallel flanges: A = tw (h - 2 tf) + 2 b tf + 4 (1 - π/4) r²; an equal angle: A = t (2b - t) +
// (1 - π/4)(r² - 2 r1²). The arcs are drawn as polygons, a little outside the true fillets.
TEST(SteelShapes, AreasOfParallelFlangesAndAnglesByHand) {
  const double h200 = 8 * 176 + 2 * 200 * 12 + 4 * (1 - std::numbers::pi / 4) * 13 * 13;
  EXPECT_NEAR(Properties(Shape(L"HW200x200")).area, h200, 1.0);
  const double l100 = 10 * 190 + (1 - std::numbers::pi / 4) * (144 - 2 * 3.333 * 3.333);
  EXPECT_NEAR(Properties(Shape(L"L100x10")).area, l100, 0.5);
}

TEST(SteelShapes, FaultsOfDimensions) {
  using Family = geSteelShape::Family;
  struct Case {
    geSteelShape shape;
    const char* fault;
  };
  const Case cases[] = {
      {{L"a", Family::kH, L"", 200, 200, 8, 100, 0, 0}, "the flanges do not fit the height"},
      {{L"b", Family::kH, L"", 200, 200, 200, 12, 0, 0}, "the web is as wide as the flanges"},
      {{L"c", Family::kH, L"", 200, 200, 8, 12, 120, 0}, "the radii do not fit"},
      {{L"d", Family::kPipe, L"", 100, 0, 50, 0, 0, 0}, "the wall fills the tube"},
      {{L"e", Family::kAngle, L"", 0, 50, 5, 0, -1, 0}, "a radius below 0"},
      {{L"f", Family::kI, L"", 200, 100, 7, 11.4, 9, 4.5}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(geSteelShapeFault(c.shape), c.fault) << c.fault;
    EXPECT_EQ(geSteelShapeOutline(c.shape).empty(), std::string(c.fault) != "");
  }
}

// Kind 26: one shape; kind 9: two channels back to back with their webs b apart; kind 10: an I or H
// and a copy turned a quarter; a tube is the kit's pipe.
TEST(SteelShapes, SectionKindsMadeOfTableShapes) {
  geSetSteelShapeTables(kvqhost::DefaultSteelShapes(), nullptr);
  const int none[geShape::kBlockSize] = {};
  int spaced[geShape::kBlockSize] = {100};
  const auto channel = Properties(Shape(L"[20a"));
  const auto pair = geShape::CreateBy26Sect(9, spaced, L"[20a");
  ASSERT_TRUE(pair.has_value());
  EXPECT_NEAR(pair->Ac(), 2 * channel.area, 1e-6);
  EXPECT_NEAR(pair->Ic(), 2 * channel.ixx, 1e-3);
  EXPECT_NEAR(pair->B(), 100 + 2 * 73, 1e-9);
  const auto tube = geShape::CreateBy26Sect(26, none, L"D219x8");
  ASSERT_TRUE(tube.has_value());
  EXPECT_EQ(tube->Kind(), kShapePipe);
  EXPECT_NEAR(tube->Ac(), std::numbers::pi / 4 * (219.0 * 219 - 203.0 * 203), 1e-6);
  const auto cross = geShape::CreateBy26Sect(10, none, L"HN400x200");
  ASSERT_TRUE(cross.has_value());
  EXPECT_NEAR(cross->Ic(), cross->Ic2(), cross->Ic() * 1e-6);
  EXPECT_GT(cross->Jc(), 2 * geSteelShapeTorsion(Shape(L"HN400x200")) * 0.99);
  // A shape of another family than the kind takes, or one the tables do not have: none.
  EXPECT_FALSE(geShape::CreateBy26Sect(9, none, L"I20a").has_value());
  EXPECT_FALSE(geShape::CreateBy26Sect(10, none, L"L50x5").has_value());
  EXPECT_FALSE(geShape::CreateBy26Sect(26, none, L"I99").has_value());
  EXPECT_FALSE(geShape::CreateBy26Sect(4, none, L"I20a").has_value());
}

TEST(SteelShapes, AProjectsOwnShapeWinsOverTheDefaultOfTheSameName) {
  auto own = std::make_shared<geSteelShapeTable>();
  geSteelShape shape = Shape(L"I20a");
  shape.tw = 9.0;
  own->Add(shape);
  EXPECT_FALSE(own->Add(shape));
  geSetSteelShapeTables(kvqhost::DefaultSteelShapes(), own);
  EXPECT_EQ(geFindSteelShape(L"I20a")->tw, 9.0);
  EXPECT_EQ(geFindSteelShape(L"I16")->tw, 6.0);
  geSetSteelShapeTables(kvqhost::DefaultSteelShapes(), nullptr);
  EXPECT_EQ(geFindSteelShape(L"I20a")->tw, 7.0);
}
