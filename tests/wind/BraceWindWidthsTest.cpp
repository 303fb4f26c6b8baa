// The width a brace shows in the vertical plane through a plan line: an inclined brace of a
// 200 x 400 section seen along, across and at 45 degrees to its plan direction, and the cases that
// give zeros.
#include "WindViewFixture.h"
#include "building/ModelRelationData.h"
#include "wind/WindGeometry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

// The wind-view fixture with brace 5001 from joint (6000, 0) at the floor's base to joint
// (9000, 0) at its plan level 3000 mm up: it rises at 45 degrees in the x-z plane. Its section is
// 200 wide (section x, along local axis 3 = -y) and 400 high (section y, along local axis 2 =
// (-1, 0, 1) / sqrt 2).
void OpenInclinedBrace() {
  std::ifstream in(windtest::WindFixture("wind-view.building.json"));
  nlohmann::json document = nlohmann::json::parse(in);
  document["braceSections"][0]["b"] = 200;
  document["braceSections"][0]["h"] = 400;
  std::ofstream("project.building.json") << document.dump();
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(std::filesystem::current_path(), error)) << error;
  Get()->ReadModel();
  Get()->ReadFlr(1);
}

TEST(BraceWindWidthsTest, TheSweptSectionIsSeenInEachVerticalPlane) {
  OpenInclinedBrace();
  using kvq::wind::PlanLine;
  const std::vector<PlanLine> lines = {
      {0, 0, 1000, 0},      // the plane holds the brace: its height across the slope, 400
      {500, 0, 500, 1000},  // square to its plan direction: the brace's section width, 200
      {0, 0, 1000, 1000},   // at 45 degrees in plan: 400 sqrt(2/3) + 200 / sqrt 3
      {7, 7, 7, 7},         // no plane
  };
  std::vector<float> widths;
  MemberFrame axes;
  kvq::wind::BraceWindWidths(lines, 13, 1, widths, axes);
  ASSERT_EQ(widths.size(), 4u);
  EXPECT_NEAR(widths[0], 400, 1e-2);
  EXPECT_NEAR(widths[1], 200, 1e-2);
  EXPECT_NEAR(widths[2], (400 * std::sqrt(2.0) + 200) / std::sqrt(3.0), 1e-2);
  EXPECT_EQ(widths[3], 0.0f);
  const float half = static_cast<float>(std::sqrt(0.5));
  const float expected[9] = {half, 0, half, -half, 0, half, 0, -1, 0};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(axes.axes[k], expected[k], 1e-6) << k;
}

TEST(BraceWindWidthsTest, OtherKindsAndMissingBracesGiveZeros) {
  OpenInclinedBrace();
  const std::vector<kvq::wind::PlanLine> lines = {{0, 0, 1000, 0}, {0, 0, 0, 1000}};
  struct Case {
    const char* what;
    int kind, brace;
  } const cases[] = {{"a beam", 12, 1}, {"brace 0", 13, 0}, {"a brace the floor lacks", 13, 2}};
  for (const Case& c : cases) {
    std::vector<float> widths = {5, 5, 5};
    MemberFrame axes;
    kvq::wind::BraceWindWidths(lines, c.kind, c.brace, widths, axes);
    EXPECT_EQ(widths, (std::vector<float>{0, 0})) << c.what;
  }
}

}  // namespace
