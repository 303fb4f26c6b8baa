// CalculiX (Debian's calculix-ccx, version 2.20) solves the linear deck of the frame-wall-slab
// fixture: a copy is rewritten where ccx reads ABAQUS cards differently, then the frequencies must
// be positive and the base reactions must balance the written nodal loads, which must be the
// model's loads times their factors.
#include "AbaqusJobFixture.h"
#include "CalculixRun.h"
#include "CommandRun.h"
#include "FrameWallSlabModel.h"
#include "SvgCheck.h"
#include "building/Parameters.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using kvqtest::BaseReactions;
using kvqtest::NodeForce;
using kvqtest::WrittenNodeLoads;
using Vector = std::array<double, 3>;

constexpr int kModes = 3;

// Total force and moment about the origin of point forces at the model's nodes (deck units: m).
std::pair<Vector, Vector> Resultant(const std::vector<NodeForce>& forces, const kvq::abaqus::DataModel& model) {
  Vector total{};
  Vector moment{};
  for (const NodeForce& f : forces) {
    const auto& node = model.m_mapNode.at(f.node);
    const Vector r = {node.x * 0.001, node.y * 0.001, node.z * 0.001};
    for (int i = 0; i < 3; ++i) total[i] += f.force[i];
    moment[0] += r[1] * f.force[2] - r[2] * f.force[1];
    moment[1] += r[2] * f.force[0] - r[0] * f.force[2];
    moment[2] += r[0] * f.force[1] - r[1] * f.force[0];
  }
  return {total, moment};
}

using AbaqusCalculixRun = abaqustest::AbaqusJobTest;

TEST_F(AbaqusCalculixRun, TheLinearDeckSolvesWithPositiveFrequenciesAndBalancedBaseReactions) {
  ASSERT_TRUE(kvqtest::ToolInstalled("ccx"))
      << "CalculiX is needed: apt-get install calculix-ccx (scripts/install-deps.sh installs it)";
  kvqSetPvel(308, kModes);
  kvqSetPvel(801, 25.0f);
  const CString projectFolder = model.m_strProjectFolder;
  model = kvqtest::FrameWallSlabModel(0);
  model.m_strProjectFolder = projectFolder;
  const kvq::abaqus::DataModel expected = model;
  driver.m_nRunMode = 1;
  ASSERT_TRUE(driver.WriteInfoToAbaqus(0));
  const fs::path folder = root / "ccx";
  fs::copy(JobFolder("Linear Elastic"), folder);
  kvqtest::RewriteForCalculix(folder, "demo");

  const kvqtest::CommandRun run = kvqtest::RunCalculix(folder, "demo");
  EXPECT_NE(run.output.find("Job finished"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("*ERROR"), std::string::npos) << run.output;
  const std::string dat = kvqtest::ReadBytes(folder / "demo.dat");

  const std::vector<double> eigenvalues = kvqtest::CalculixEigenvalues(dat);
  ASSERT_EQ(eigenvalues.size(), static_cast<std::size_t>(kModes)) << dat;
  for (const double value : eigenvalues) EXPECT_GT(value, 0);

  // The written loads are the model's: Fz −100 kN on the four corners (dead × 1.0) and −10 kN on
  // node 10 (live −20 kN × 0.5), so 410 kN down, with moments (−1230, 1200, 0) kN·m about the origin.
  const std::vector<NodeForce> loads = WrittenNodeLoads(kvqtest::ReadBytes(folder / "demo_Loads+OutPut.inp"));
  const auto [loadForce, loadMoment] = Resultant(loads, expected);
  double modelFz = 0;
  for (const auto& [node, load] : expected.m_mapNodeLoadDead)
    modelFz += load.components[2] * 0.001 * expected.m_fDeadFactor;
  for (const auto& [node, load] : expected.m_mapNodeLoadLive)
    modelFz += load.components[2] * 0.001 * expected.m_fLiveFactor;
  EXPECT_NEAR(loadForce[2], modelFz, 1e-9);
  EXPECT_NEAR(loadForce[2], -410, 1e-9);
  EXPECT_NEAR(loadMoment[0], -1230, 1e-9);
  EXPECT_NEAR(loadMoment[1], 1200, 1e-9);

  const std::vector<NodeForce> reactions = BaseReactions(dat);
  ASSERT_EQ(reactions.size(), expected.m_mapFixedNode.size()) << dat;
  const auto [reactionForce, reactionMoment] = Resultant(reactions, expected);
  const double scale = std::abs(loadForce[2]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(reactionForce[i] + loadForce[i], 0, 1e-5 * scale) << i;
    EXPECT_NEAR(reactionMoment[i] + loadMoment[i], 0, 1e-5 * scale * 6) << i;
  }
}

}  // namespace
