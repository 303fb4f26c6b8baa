// Member loads as SAP2000 frame loads: units and signs, positions as fractions of the length,
// directions, pieces too close together, and the loads that stay out.
#include "export/sap2000/SapFrames.h"
#include "export/sap2000/SapSections.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace kvq::sap2000;

ExportMemberLoad Load(int distribution, std::vector<std::pair<float, float>> points, int direction = 4,
                      int caseCode = 0, int loadType = 1) {
  ExportMemberLoad load;
  load.caseCode = caseCode;
  load.distribution = distribution;
  load.direction = direction;
  load.loadType = loadType;
  load.pointCount = static_cast<int>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) load.points[i] = {points[i].first, points[i].second};
  return load;
}

constexpr float kLength = 6000;

// A frame load as its row names it: pattern, type, coordinate system and direction, then the numbers.
struct Row {
  int frame;
  std::wstring pattern, type, coordSys, direction;
  float relDistA, relDistB, valueA, valueB;
  bool operator==(const Row&) const = default;
};

Row RowOf(const SapModel& model, const SapFrameLoad& load) {
  const auto [coordSys, direction] = SapFrameLoadAxes(load.direction);
  return {load.frame, model.frameLoadPatterns.at(load.pattern), SapFrameLoadType(load), coordSys, direction,
          load.relDistA, load.relDistB, load.valueA, load.valueB};
}

// A gravity load has one sign on every member; along a local axis a column's value turns round.
TEST(SapFrameLoadsTest, PointLoadsInNewtonsWithTheSignOfTheirDirection) {
  struct Case {
    ExportMemberLoad load;
    int memberKind;
    Row expected;
  };
  const Case cases[] = {
      {Load(0, {{3000, 10}}), kBeamMember, {7, L"DEAD", L"Force", L"GLOBAL", L"Gravity", 0.5f, 0, -10000, 0}},
      {Load(0, {{3000, 10}}), kColumnMember, {7, L"DEAD", L"Force", L"GLOBAL", L"Gravity", 0.5f, 0, -10000, 0}},
      {Load(0, {{3000, 10}}, 0), kColumnMember, {7, L"DEAD", L"Force", L"Local", L"1", 0.5f, 0, 10000, 0}},
      {Load(0, {{3000, 10}}, 3), kColumnMember, {7, L"DEAD", L"Force", L"GLOBAL", L"X", 0.5f, 0, -10000, 0}},
      {Load(1, {{1500, 1}}, 1), kBeamMember, {7, L"DEAD", L"Moment", L"Local", L"2", 0.25f, 0, -1000000, 0}},
      {Load(0, {{-0.5f, 0.0000005f}}, 0, 1), kBeamMember, {7, L"LIVE", L"Force", L"Local", L"1", 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SapModel model;
    AddFrameLoads(model, 7, kLength, {c.load}, c.memberKind);
    ASSERT_EQ(model.framePointLoads.size(), 1u);
    EXPECT_EQ(RowOf(model, model.framePointLoads[0]), c.expected) << c.load.distribution << " " << c.memberKind;
    EXPECT_TRUE(model.frameDistributedLoads.empty());
  }
}

TEST(SapFrameLoadsTest, DistributedLoadsByPiecesBetweenTheirPoints) {
  SapModel model;
  AddFrameLoads(model, 7,
                kLength,
                {Load(2, {{0, -12}, {6000, -12}}),
                 Load(2, {{0, -4}, {11.9f, -6}}),                       // closer than 0.002 × 6000
                 Load(2, {{0, -4}, {12, -6}, {3000, -6}, {6500, -2}}),  // three pieces, the last cut at 1
                 Load(3, {{0, 2}, {6000, 2}}, 2)},
                kBeamMember);
  ASSERT_EQ(model.frameDistributedLoads.size(), 5u);
  EXPECT_EQ(RowOf(model, model.frameDistributedLoads[0]), (Row{7, L"DEAD", L"Force", L"GLOBAL", L"Gravity", 0, 1, 12, 12}));
  EXPECT_EQ(RowOf(model, model.frameDistributedLoads[1]), (Row{7, L"DEAD", L"Force", L"GLOBAL", L"Gravity", 0, 0.002f, 4, 6}));
  EXPECT_EQ(RowOf(model, model.frameDistributedLoads[3]), (Row{7, L"DEAD", L"Force", L"GLOBAL", L"Gravity", 0.5f, 1, 6, 2}));
  EXPECT_EQ(RowOf(model, model.frameDistributedLoads[4]), (Row{7, L"DEAD", L"Moment", L"Local", L"3", 0, 1, -2000, -2000}));
}

TEST(SapFrameLoadsTest, HorizontalGlobalLoadsGoAlongGlobalXAndY) {
  SapModel model;
  AddFrameLoads(model, 7, kLength, {Load(2, {{0, 3}, {6000, 3}}, 3), Load(2, {{0, 3}, {6000, 3}}, 5),
                                    Load(2, {{0, 3}, {6000, 3}}, 9)},
                kBeamMember);
  ASSERT_EQ(model.frameDistributedLoads.size(), 3u);
  EXPECT_EQ(RowOf(model, model.frameDistributedLoads[0]).coordSys, L"GLOBAL");
  EXPECT_EQ(RowOf(model, model.frameDistributedLoads[0]).direction, L"X");
  EXPECT_EQ(RowOf(model, model.frameDistributedLoads[1]).direction, L"Y");
  EXPECT_EQ(RowOf(model, model.frameDistributedLoads[2]).coordSys, L"Local");
  EXPECT_EQ(RowOf(model, model.frameDistributedLoads[2]).direction, L"Gravity");
}

// Each pattern is kept once, in the order the loads first name it; the loads name it by place.
TEST(SapFrameLoadsTest, PatternsAreKeptOnceInTheOrderFirstNamed) {
  SapModel model;
  AddFrameLoads(model, 7, kLength,
                {Load(0, {{3000, 10}}, 4, 1), Load(0, {{3000, 10}}, 4, 0), Load(0, {{3000, 10}}, 4, 1),
                 Load(0, {{3000, 10}}, 4, 6), Load(0, {{3000, 10}}, 4, 2)},
                kBeamMember);
  EXPECT_EQ(model.frameLoadPatterns, (std::vector<std::wstring>{L"LIVE", L"DEAD", L"WIND+X"}));
  std::vector<std::uint32_t> named;
  for (const SapFrameLoad& load : model.framePointLoads) named.push_back(load.pattern);
  EXPECT_EQ(named, (std::vector<std::uint32_t>{0, 1, 0, 2}));  // case 6 is not written
}

TEST(SapFrameLoadsTest, LoadsThatStayOut) {
  struct Case {
    int caseCode, loadType, massSource, floorLoadMode;
    bool written;
  };
  const Case cases[] = {
      {6, 1, 0, 0, false}, {7, 1, 0, 0, false}, {10, 1, 0, 0, false}, {9999, 1, 0, 0, false},
      {2, 1, 0, 0, true},  {2, 2, 1, 0, false}, {2, 2, 0, 0, true},   {0, 0, 0, 1, false},
      {0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SapModel model;
    model.settings.massSource = c.massSource;
    model.settings.floorLoadMode = c.floorLoadMode;
    AddFrameLoads(model, 7, kLength, {Load(0, {{3000, 10}}, 4, c.caseCode, c.loadType)}, kBeamMember);
    EXPECT_EQ(model.framePointLoads.size(), c.written ? 1u : 0u) << c.caseCode << " " << c.loadType;
  }
}

}  // namespace
