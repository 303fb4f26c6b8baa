// The model analysis: nodes found on grid lines cut them into pieces, and the members on cut lines
// are handed the pieces.
#include "CalcInfoFixture.h"

#include "model/AnalysisIds.h"
#include "model/Brace.h"
#include "model/CalcGeometry.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace calcinfotest {
namespace {

constexpr int32_t kLeft = 1000001, kRight = 1000002, kMid = 1000003, kFoot = 3;
constexpr int32_t kBeamLine = 1000001, kColumnLine = 1000010;

class ModelAnalysisTest : public CalcInfoTest {
 protected:
  // A beam from (0, 0) to (6000, 0) at 3600 with a hinge at end j, crossed at mid-span by a column
  // standing on the base.
  CPBE& BeamCrossedByColumn() {
    AddNode(kLeft, 0, 0, 3600);
    AddNode(kRight, 6000, 0, 3600);
    AddNode(kMid, 3000, 0, 3600);
    AddNode(kFoot, 3000, 0, 0);
    Store().floorCount = 1;
    CPBE& beam = AddBeam(kBeamLine, kLeft, kRight);
    beam.gridLine->numberOnFloor = 1;
    beam.endCodeJ = 1;
    beam.endReleaseJ = std::make_shared<CPBar::SEndRelease>();
    AddColumn(kColumnLine, kMid, kFoot);
    return beam;
  }
  const CPWG& Line(int32_t id) {
    const CPWG* line = Store().FindGridLine(id);
    EXPECT_NE(line, nullptr) << id;
    static const CPWG none;
    return line ? *line : none;
  }
};

TEST_F(ModelAnalysisTest, ABeamCrossedByAColumnAtMidSpanBecomesTwoBeamsOnNewLines) {
  CPBE& beam = BeamCrossedByColumn();
  LoadBeam(beam, 1, -10.0f);
  pipeline.AnalyseModel();

  // The grid lines of floor 1 run up to number 10: the pieces take 11 and 12.
  EXPECT_EQ(Store().FindGridLine(kBeamLine), nullptr);
  EXPECT_EQ(Store().beams.Find(kBeamLine), nullptr);
  ASSERT_EQ(Store().beams.Size(), 2u);
  const CPBE* first = Store().beams.Find(1000011);
  const CPBE* second = Store().beams.Find(1000012);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Line(1000011).nodeI, kLeft);
  EXPECT_EQ(Line(1000011).nodeJ, kMid);
  EXPECT_EQ(Line(1000012).nodeI, kMid);
  EXPECT_EQ(Line(1000012).nodeJ, kRight);
  // The hinge stays on the outer end only.
  EXPECT_EQ(first->endCodeJ, 0);
  EXPECT_EQ(first->endReleaseJ, nullptr);
  EXPECT_EQ(second->endCodeJ, 1);
  EXPECT_NE(second->endReleaseJ, nullptr);
  EXPECT_EQ(second->endCodeI, 0);
  // The uniform load is split into one equal load per piece, stored once and shared.
  auto caseOne = [](const CPBE& piece) {
    std::vector<const CPLoadLn*> loads;
    for (const auto& entry : piece.lineLoads)
      if (entry.loadCase == 1) loads.push_back(entry.load);
    return loads;
  };
  ASSERT_EQ(caseOne(*first).size(), 1u);
  ASSERT_EQ(caseOne(*second).size(), 1u);
  EXPECT_EQ(caseOne(*first)[0], caseOne(*second)[0]);
  EXPECT_FLOAT_EQ(caseOne(*first)[0]->points[0][1], -10.0f);
  // The column was not cut.
  EXPECT_NE(Store().columns.Find(kColumnLine), nullptr);
}

TEST_F(ModelAnalysisTest, ANodeOnTwoCrossingLinesCutsOnlyTheLowerIdButBothOfTwoParallelOnes) {
  AddNode(kLeft, 0, 0, 3600);
  AddNode(kRight, 6000, 0, 3600);
  AddNode(kMid, 3000, 0, 3600);
  AddNode(1000004, 3000, -3000, 3600);
  AddNode(1000005, 3000, 3000, 3600);
  AddNode(1000006, 1000, 0, 3600);
  AddNode(1000007, 5000, 0, 3600);
  Store().floorCount = 1;
  AddBeam(1000001, kLeft, kRight);     // along x
  AddBeam(1000002, 1000004, 1000005);  // along y, crossing at kMid
  AddBeam(1000003, 1000006, 1000007);  // along x again, overlapping the first
  pipeline.AnalyseModel();

  EXPECT_EQ(Store().FindGridLine(1000001), nullptr);
  EXPECT_NE(Store().FindGridLine(1000002), nullptr);  // crossing: left whole
  EXPECT_EQ(Store().FindGridLine(1000003), nullptr);  // parallel: cut at kMid too
  // The first line is cut at the overlapping one's ends too; that one's pieces are among its pieces.
  EXPECT_EQ(Store().beams.Size(), 4u + 1u);
}

TEST_F(ModelAnalysisTest, ASlabOnlyNodeCutsABeamButNotAColumnAndATiedStairFootCutsNothing) {
  AddNode(1, 0, 0, 0);
  AddNode(kLeft, 0, 0, 3600);
  AddNode(1000002, -3000, 0, 1800);
  AddNode(1000003, 3000, 0, 1800);
  AddNode(1000004, 0, 0, 1800);  // on the column line and on the beam line, only a slab's corner
  AddNode(1000005, 0, 3000, 1800);
  Store().floorCount = 1;
  AddColumn(1000001, kLeft, 1);
  AddBeam(1000002, 1000002, 1000003);
  AddLine(1000003, 1000004, 1000005);
  AddLine(1000004, 1000005, 1000002);
  AddSlab(1000005, 0, 0, {1000003, 1000004});
  pipeline.AnalyseModel();
  EXPECT_NE(Store().columns.Find(1000001), nullptr);
  EXPECT_EQ(Store().beams.Find(1000002), nullptr);
  EXPECT_EQ(Store().beams.Size(), 2u);

  // Tied to the stair below, the same node cuts nothing.
  Fresh();
  AddNode(1000002, -3000, 0, 1800);
  AddNode(1000003, 3000, 0, 1800);
  AddNode(1000004, 0, 0, 1800);
  AddNode(4, 0, 0, 1500);
  Store().floorCount = 1;
  AddBeam(1000002, 1000002, 1000003);
  AddBeam(1000006, 1000004, 1000003);
  Store().nodeCouplings[1000004] = {4, 0};
  pipeline.AnalyseModel();
  EXPECT_NE(Store().beams.Find(1000002), nullptr);
}

TEST_F(ModelAnalysisTest, ANodeTiedToAMasterOnTheSameLineDoesNotCutItAndPiecesRunFromNodeI) {
  AddNode(kLeft, 0, 0, 3600);
  AddNode(kRight, 6000, 0, 3600);
  AddNode(1000003, 4000, 0, 3600);
  AddNode(1000004, 4020, 0, 3600);  // a slave of the node beside it
  AddNode(1000005, 1000, 0, 3600);
  Store().floorCount = 1;
  AddBeam(kBeamLine, kRight, kLeft).gridLine->numberOnFloor = 1;
  Store().nodeConstraints[1000004] = {1000003, 0, 1, 1, 0, 0, 0, 0};
  pipeline.AnalyseModel();
  // From node i (6000) to node j (0): cut at 4000 and 1000 only.
  ASSERT_EQ(Store().beams.Size(), 3u);
  std::vector<std::pair<int32_t, int32_t>> ends;
  for (const auto& [id, beam] : Store().beams) ends.emplace_back(beam.NodeI(), beam.NodeJ());
  const std::vector<std::pair<int32_t, int32_t>> expected = {{kRight, 1000003}, {1000003, 1000005}, {1000005, kLeft}};
  EXPECT_EQ(ends, expected);
}

TEST_F(ModelAnalysisTest, AnIdThatIsBothABraceAndABeamStaysABeamUnlessItIsALink) {
  AddNode(kLeft, 0, 0, 3600);
  AddNode(kRight, 6000, 0, 3600);
  Store().floorCount = 1;
  AddBeam(kBeamLine, kLeft, kRight);
  CPBR brace;
  brace.id = kBeamLine;
  brace.floor = 1;
  brace.gridLine = &Store().gridLines.at(kBeamLine);
  Store().AddBrace(brace);
  pipeline.AnalyseModel();
  EXPECT_NE(Store().beams.Find(kBeamLine), nullptr);
  EXPECT_EQ(Store().braces.Find(kBeamLine), nullptr);
}

TEST(CalcGeometry, AnglesBetweenVectors) {
  const float pi = std::numbers::pi_v<float>;
  EXPECT_FLOAT_EQ(VectorAngle3d(1000, 0, 0, 0, 1000, 0), pi / 2);
  EXPECT_FLOAT_EQ(VectorAngle3d(1000, 0, 0, -2, 0, 0), pi);
  EXPECT_FLOAT_EQ(VectorAngle3d(1000, 0, 0, 0, 0, 0), pi);  // a zero vector
  EXPECT_FLOAT_EQ(VectorAngleDeg2d(1, 0, 0, 1), 90.0f);
  EXPECT_FLOAT_EQ(VectorAngleDeg2d(0, 1, 1, 0), -90.0f);
  EXPECT_FLOAT_EQ(VectorAngleDeg2d(1, 0, -1, 0), 180.0f);
}

}  // namespace
}  // namespace calcinfotest
