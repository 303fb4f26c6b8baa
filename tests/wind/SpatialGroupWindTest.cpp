// The grouped members of the spatial-member wind, worked by hand: a truss beam whose nodes span
// 12000 x 1000 mm in plan (three top-chord nodes at 15 m, two bottom-chord nodes at 12.5 m: μz
// 1.14 and 1.07 in terrain B, mean 1.112) and a lattice column 400 x 300 from 10 m to 16 m (μz 1
// and 1.164, mean 1.082); w0 = 0.5 kN/m².
#include "TempFolder.h"
#include "wind/SpatialGroups.h"
#include "wind/WindLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using kvq::wind::GroupWindRun;
using kvq::wind::SpatialGroup;

SpatialGroup TrussGroup() {
  SpatialGroup g;
  g.id = 7;
  g.shieldingX = 0.5f;
  g.shieldingY = 0.4f;
  g.shapeX = 1.0f;
  g.shapeY = 1.3f;
  g.betaZ = 1.2f;
  g.height = 1500;
  g.nodes = {{1, {0, 0, 15000}}, {2, {6000, 0, 15000}}, {3, {12000, 0, 15000}}, {4, {0, 1000, 12500}},
             {5, {12000, 1000, 12500}}};
  return g;
}

SpatialGroup LatticeGroup() {
  SpatialGroup g;
  g.id = 3;
  g.shieldingX = 0.6f;
  g.shieldingY = 0.7f;
  g.shapeX = 1.2f;
  g.shapeY = 1.4f;
  g.diagonalShape = 1.6f;
  g.shape = 4;
  g.betaZ = 1.1f;
  g.width = 400;
  g.height = 300;
  g.axisX = {1, 0, 0};
  g.nodes = {{11, {0, 0, 10000}}, {12, {400, 0, 10000}}, {13, {0, 0, 16000}}, {14, {400, 0, 16000}}};
  return g;
}

class SpatialGroupWindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int c = 101; c <= 103; ++c) data_.NodeLoads[c].resize(1);
  }
  void Run(const SpatialGroup& group, bool truss) {
    const GroupWindRun run{data_, 1, directions_, 0.5, 2};
    truss ? kvq::wind::TrussBeamWind(run, group) : kvq::wind::LatticeColumnWind(run, group);
  }
  // The sum of a component over the nodes in a case.
  double Sum(int caseId, std::size_t component) const {
    double sum = 0;
    for (const auto& [id, load] : data_.NodeLoads.at(caseId)[0]) sum += load[component];
    return sum;
  }

  SpecialWindData data_;
  std::vector<float> directions_{0, 90, 30};
};

// The nodes' forces sum to w0 · μs · βz · φ · b · h of each loaded edge times the mean μz.
TEST_F(SpatialGroupWindTest, ATrussGroupsNodeForcesBalanceItsEdgeForces) {
  Run(TrussGroup(), true);
  struct Expected {
    int caseId;
    double fx, fy;
  };
  // 0°: the short edge only (b = 1000, X values): 0.5 · 1.0 · 1.2 · 0.5 · 1000 · 1500e-6 = 0.45.
  // 90°: the truss axis only (b = 12000, Y values): 0.5 · 1.3 · 1.2 · 0.4 · 12000 · 1500e-6 = 5.616.
  // 30°: both, b = 866.03 (0.38971) and 6000 (2.808).
  const Expected table[] = {{101, 0.45 * 1.112, 0}, {102, 0, 5.616 * 1.112}, {103, 0.389711 * 1.112, 2.808 * 1.112}};
  for (const Expected& e : table) {
    EXPECT_NEAR(Sum(e.caseId, 0), e.fx, 1e-4) << e.caseId;
    EXPECT_NEAR(Sum(e.caseId, 1), e.fy, 1e-4) << e.caseId;
  }
  // An even share per node, times its own μz.
  EXPECT_NEAR(data_.NodeLoads.at(102)[0].at(1)[1], 5.616 / 5 * 1.14, 1e-5);
  EXPECT_NEAR(data_.NodeLoads.at(102)[0].at(4)[1], 5.616 / 5 * 1.07, 1e-5);
}

// A plane truss (nodes on one line in plan) is loaded along its line's normal only.
TEST_F(SpatialGroupWindTest, APlaneTrussTakesTheWindAcrossItsLine) {
  SpatialGroup g = TrussGroup();
  g.nodes.erase(4);
  g.nodes.erase(5);
  Run(g, true);
  EXPECT_NEAR(Sum(102, 1), 0.5 * 1.3 * 1.2 * 0.4 * 12000 * 1500e-6 * 1.14, 1e-4);
  EXPECT_TRUE(data_.NodeLoads.at(101)[0].empty()) << "no width across the wind at 0°";
}

TEST_F(SpatialGroupWindTest, ALatticeColumnTakesTheDiagonalShapeFactorBetween30And60Degrees) {
  directions_ = {0, 45};
  Run(LatticeGroup(), false);
  // 0°: side 1 (b = 300, X values), hc = 6000: 0.5 · 1.2 · 1.1 · 0.6 · 300 · 6000e-6 = 0.7128.
  EXPECT_NEAR(Sum(101, 0), 0.7128 * 1.082, 1e-4);
  EXPECT_NEAR(Sum(101, 1), 0, 1e-6);
  // 45°: shape 4, μs 1.6 on both sides: b = 282.84 (φY 0.7) along +y, b = 212.13 (φX 0.6) along +x.
  EXPECT_NEAR(Sum(102, 1), 0.5 * 1.6 * 1.1 * 0.7 * 282.842712 * 6000e-6 * 1.082, 1e-4);
  EXPECT_NEAR(Sum(102, 0), 0.5 * 1.6 * 1.1 * 0.6 * 212.132034 * 6000e-6 * 1.082, 1e-4);
}

// An edge under 10 mm across the wind gets no load and writes no lines.
TEST_F(SpatialGroupWindTest, AnEdgeNarrowerThan10mmWritesNoLines) {
  directions_ = {90};
  kvq::wind::OpenWindLog(L"spatial.txt");
  Run(TrussGroup(), true);
  kvq::wind::CloseWindLog();
  ASSERT_EQ(std::system("iconv -f CP936 -t UTF-8 spatial.txt > spatial-utf8.txt"), 0);
  std::ifstream in("spatial-utf8.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  EXPECT_NE(log.find("[桁架梁(ID:7) 节点数:5]"), std::string::npos) << log;
  EXPECT_EQ(log.find("投影宽度"), log.rfind("投影宽度")) << "one edge only";
  EXPECT_NE(log.find("      投影宽度(mm) : 12000\r\n"), std::string::npos) << log;
}

TEST(ParseNumberListTest, ItemsAreSplitAtCommasBlanksAndTabs) {
  std::vector<double> numbers{9};
  kvq::wind::ParseNumberList(L"1, 0 ,\t0.5abc  x,,-2e3", numbers);
  EXPECT_EQ(numbers, (std::vector<double>{1, 0, 0.5, 0, -2000}));
  kvq::wind::ParseNumberList(L"", numbers);
  EXPECT_TRUE(numbers.empty());
}

}  // namespace
