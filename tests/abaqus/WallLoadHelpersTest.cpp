// Wall loads towards nodal loads: the end reactions of a grid line's load in metres and newtons,
// and a load's direction as global components, on the one-bay storey of the store builder.
#include "AnalysisStoreBuilder.h"
#include "export/abaqus/model/LineLoadReactions.h"
#include "export/abaqus/model/WallLoadDirection.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace kvq::abaqus;
using kvq::exporter::FixedEndForces;
using kvq::exporter::FixedEndStatus;
using Points = std::array<LoadPoint, 4>;

TEST(AbaqusLineLoadReactions, HandComputedLoadsInNewtonsAndMetres) {
  struct Case {
    const char* label;
    float lengthMm;
    int count;
    Points points;
    FixedEndForces reactions;  // V first end, V second end, M first end, M second end
  };
  const Case cases[] = {
      // 10 kN at 3 m of 6 m: P/2 each end, -PL/8.
      {"point load at the middle", 6000, 1, {{{-0.5f, 10}}}, {5000, 5000, -7500, -7500}},
      // 9 kN at a = 2, b = 4: P b² (L + 2a) / L³, P a² (L + 2b) / L³, -P a b² / L², -P a² b / L².
      {"point load at 2 m of 6 m", 6000, 1, {{{2, 9}}}, {20000.0f / 3, 7000.0f / 3, -8000, -4000}},
      // 10 kN/m over 6 m: wL/2, -wL²/12.
      {"uniform load", 6000, 2, {{{0, 10}, {-1, 10}}}, {30000, 30000, -30000, -30000}},
      // 12 kN/m at the middle, 0 at the ends: W/2 each end, -5wL²/96.
      {"triangle peaking at the middle", 6000, 3, {{{0, 0}, {-0.5f, 12}, {-1, 0}}}, {18000, 18000, -22500, -22500}},
      // Three pieces of 10 kN/m make the uniform load.
      {"uniform load in three pieces", 6000, 4, {{{0, 10}, {2, 10}, {4, 10}, {6, 10}}}, {30000, 30000, -30000, -30000}},
  };
  for (const Case& c : cases) {
    Points points = c.points;
    FixedEndForces reactions;
    ASSERT_EQ(LineLoadEndReactions(c.lengthMm, c.count, points, reactions), FixedEndStatus::kComputed) << c.label;
    EXPECT_NEAR(reactions.vi, c.reactions.vi, 0.05f) << c.label;
    EXPECT_NEAR(reactions.vj, c.reactions.vj, 0.05f) << c.label;
    EXPECT_NEAR(reactions.mi, c.reactions.mi, 0.05f) << c.label;
    EXPECT_NEAR(reactions.mj, c.reactions.mj, 0.05f) << c.label;
  }
}

TEST(AbaqusLineLoadReactions, PointsAreConvertedInPlace) {
  Points points{{{-0.5f, 10}}};
  FixedEndForces reactions;
  ASSERT_EQ(LineLoadEndReactions(6000, 1, points, reactions), FixedEndStatus::kComputed);
  EXPECT_FLOAT_EQ(points[0].position, 3);
  EXPECT_FLOAT_EQ(points[0].value, 10000);
}

TEST(AbaqusLineLoadReactions, NoPointsOrNoLengthLeaveEverythingAsItWas) {
  const FixedEndForces before{1, 2, 3, 4};
  const Points given{{{-0.5f, 10}, {-1, 10}}};
  struct Case {
    const char* label;
    float lengthMm;
    int count;
    FixedEndStatus status;
  };
  const Case cases[] = {
      {"no points", 6000, 0, FixedEndStatus::kNoPoints},
      {"five points", 6000, 5, FixedEndStatus::kNoPoints},
      {"no length", 0, 2, FixedEndStatus::kNoSpan},
      {"negative length", -6000, 2, FixedEndStatus::kNoSpan},
  };
  for (const Case& c : cases) {
    Points points = given;
    FixedEndForces reactions = before;
    EXPECT_EQ(LineLoadEndReactions(c.lengthMm, c.count, points, reactions), c.status) << c.label;
    EXPECT_EQ(reactions, before) << c.label;
    EXPECT_EQ(points, given) << c.label;
  }
}

TEST(AbaqusWallLoadDirection, GlobalAndWallAxes) {
  kvqtest::AnalysisStoreBuilder builder;
  const kvqtest::OneBayStorey storey(builder);
  // The wall runs from x 6000 to x 0 along y = 6000: axis 1 is -X, axis 2 up, axis 3 = 1 × 2 = +Y.
  const CPWA& wall = *builder.Store().walls.Find(kvqtest::OneBayStorey::kWall);
  struct Case {
    int mode;
    int direction;
    std::array<float, 3> components;
  };
  const Case cases[] = {
      {0, 1, {5, 0, 0}}, {0, 2, {0, 5, 0}}, {0, 3, {0, 0, 5}}, {1, 1, {-5, 0, 0}}, {1, 2, {0, 0, 5}},
      {1, 3, {0, 5, 0}}, {0, 0, {0, 0, 0}}, {1, 4, {0, 0, 0}}, {2, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::array<float, 3> got = WallDirectionComponents(wall, c.mode, c.direction, 5);
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(got[k], c.components[k], 1e-6f) << "mode " << c.mode << " direction " << c.direction << " component " << k;
  }
}

}  // namespace
