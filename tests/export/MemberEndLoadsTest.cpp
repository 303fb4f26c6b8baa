// Member loads as end-node loads: their direction in global axes, the units of point forces, the
// part along the member, and the loads that cannot be applied at the nodes.
#include "CommandLineSearch.h"
#include "export/common/MemberEndLoads.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kvq::exporter;

constexpr int kPointForce = 0, kPointMoment = 1, kSpreadForce = 2, kSpreadMoment = 3;
constexpr int kAxis1 = 0, kAxis3 = 2, kGravity = 4;

// A beam along global X with local axis 2 up, a column along Z, and a member rising at 4 in 3.
MemberAxes Axes(std::array<float, 3> e1, std::array<float, 3> e2, std::array<float, 3> e3) {
  MemberAxes axes;
  axes.axis = {e1, e2, e3};
  return axes;
}
const MemberAxes kBeamAxes = Axes({1, 0, 0}, {0, 0, 1}, {0, -1, 0});
const MemberAxes kColumnAxes = Axes({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
const MemberAxes kRakingAxes = Axes({0.6f, 0, 0.8f}, {-0.8f, 0, 0.6f}, {0, -1, 0});

ExportMemberLoad Load(int distribution, int direction, std::vector<ExportMemberLoad::Point> points) {
  ExportMemberLoad load;
  load.distribution = distribution;
  load.direction = direction;
  load.pointCount = static_cast<int>(points.size());
  for (std::size_t k = 0; k < points.size() && k < 4; ++k) load.points[k] = points[k];
  return load;
}

TEST(MemberEndLoads, ForcesAndMomentsInGlobalAxes) {
  struct Case {
    const char* label;
    ExportMemberLoad load;
    float length;
    const MemberAxes& axes;
    MemberEndLoads want;  // FX FY FZ (N) MX MY MZ (N·mm) at I, then at J
  };
  const Case cases[] = {
      // wL/2 = 30000 N down at each end; wL²/12 = 3e7 N·mm about Y, hogging at both ends.
      {"gravity -10 kN/m over a 6 m beam", Load(kSpreadForce, kGravity, {{0, -10}, {6000, -10}}), 6000, kBeamAxes,
       {{0, 0, -30000, 0, 3e7f, 0}, {0, 0, -30000, 0, -3e7f, 0}}},
      // -12 kN is -12000 N: P/2 at each end and PL/8 = 9e6 N·mm.
      {"gravity -12 kN at mid-span", Load(kPointForce, kGravity, {{3000, -12}}), 6000, kBeamAxes,
       {{0, 0, -6000, 0, 9e6f, 0}, {0, 0, -6000, 0, -9e6f, 0}}},
      {"gravity -12 kN at -0.5 of the span", Load(kPointForce, kGravity, {{-0.5f, -12}}), 6000, kBeamAxes,
       {{0, 0, -6000, 0, 9e6f, 0}, {0, 0, -6000, 0, -9e6f, 0}}},
      // Local axis 3 is -Y: the force goes along -Y and bends the beam about Z.
      {"12 kN along local axis 3", Load(kPointForce, kAxis3, {{3000, 12}}), 6000, kBeamAxes,
       {{0, -6000, 0, 0, 0, -9e6f}, {0, -6000, 0, 0, 0, 9e6f}}},
      // Along the member: each end takes the force times the distance to the other end over L.
      {"10 kN along the axis at a quarter", Load(kPointForce, kAxis1, {{1500, 10}}), 6000, kBeamAxes,
       {{7500, 0, 0, 0, 0, 0}, {2500, 0, 0, 0, 0, 0}}},
      {"axial triangle rising to 3 kN/m", Load(kSpreadForce, kAxis1, {{0, 0}, {6000, 3}}), 6000, kBeamAxes,
       {{3000, 0, 0, 0, 0, 0}, {6000, 0, 0, 0, 0, 0}}},
      {"gravity along a column", Load(kSpreadForce, kGravity, {{0, -2}, {3000, -2}}), 3000, kColumnAxes,
       {{0, 0, -3000, 0, 0, 0}, {0, 0, -3000, 0, 0, 0}}},
      // 0.6 of -4 kN/m bends the 5 m member (2.4 × 25e6 / 12 = 5e6 N·mm); 0.8 of it runs along it.
      // The end forces add up to the 10000 N at each end straight down.
      {"gravity on a raking member", Load(kSpreadForce, kGravity, {{0, -4}, {5000, -4}}), 5000, kRakingAxes,
       {{0, 0, -10000, 0, 5e6f, 0}, {0, 0, -10000, 0, -5e6f, 0}}},
  };
  for (const auto& c : cases) {
    const auto got = MemberLoadEndLoads(c.load, c.length, c.axes, 7);
    ASSERT_TRUE(got.has_value()) << c.label;
    for (std::size_t i = 0; i < 6; ++i) {
      const float tolerance = i < 3 ? 0.05f : 50.0f;
      EXPECT_NEAR(got->atI[i], c.want.atI[i], tolerance) << c.label << " at I, component " << i;
      EXPECT_NEAR(got->atJ[i], c.want.atJ[i], tolerance) << c.label << " at J, component " << i;
    }
  }
  EXPECT_TRUE(kvqhost::CommandLineLines().empty());
}

TEST(MemberEndLoads, LoadsThatCannotBeAppliedAtTheNodesAreReported) {
  struct Case {
    const char* label;
    ExportMemberLoad load;
    float length;
    const wchar_t* reported;  // empty: nothing to report
  };
  const Case cases[] = {
      {"a point moment", Load(kPointMoment, kAxis3, {{3000, 5}}), 6000, L"构件7上的弯矩荷载"},
      {"a distributed moment", Load(kSpreadMoment, kAxis3, {{0, 5}, {6000, 5}}), 6000, L"构件7上的弯矩荷载"},
      {"a horizontal global direction", Load(kSpreadForce, 3, {{0, 5}, {6000, 5}}), 6000, L"构件7上荷载的方向3"},
      {"the other horizontal global direction", Load(kPointForce, 5, {{3000, 5}}), 6000, L"构件7上荷载的方向5"},
      {"a direction beyond the table", Load(kPointForce, 9, {{3000, 5}}), 6000, L"构件7上荷载的方向9"},
      {"a negative direction", Load(kPointForce, -1, {{3000, 5}}), 6000, L"构件7上荷载的方向-1"},
      {"a member without length", Load(kSpreadForce, kGravity, {{0, -5}, {0, -5}}), 0, L"构件7长度为0"},
      {"a load without points", Load(kSpreadForce, kGravity, {}), 6000, L""},
  };
  for (const auto& c : cases) {
    kvqhost::ClearCommandLine();
    EXPECT_FALSE(MemberLoadEndLoads(c.load, c.length, kBeamAxes, 7).has_value()) << c.label;
    if (*c.reported == L'\0')
      EXPECT_TRUE(kvqhost::CommandLineLines().empty()) << c.label;
    else
      EXPECT_TRUE(exporttest::CommandLineHolds(c.reported)) << c.label;
  }
}

}  // namespace
