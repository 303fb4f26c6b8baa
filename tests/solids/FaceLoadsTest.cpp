// Line loads of a member in solids spread over one face group: totals of distributed and point
// loads, loads before the solid's start, the negated case and the direction of global loads.
#include "SolidTestModel.h"

#include "model/Beam.h"
#include "model/Column.h"
#include "model/solid/SolidFaceLoads.h"

using namespace kvq::model;

using namespace solidtest;

namespace {

// A strip of quadrilateral faces from `from` to `to`, `width` wide across `across` (a unit plan
// vector), in `parts` pieces; node ids from firstId.
std::vector<SolidFace> Strip(SolidModel& model, Point3f from, Point3f to, std::array<float, 3> across, float width,
                             int parts, int32_t firstId) {
  std::vector<SolidFace> faces;
  for (int k = 0; k <= parts; ++k) {
    float f = static_cast<float>(k) / parts;
    Point3f p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, from.z + (to.z - from.z) * f};
    for (int side = 0; side < 2; ++side) {
      float s = side == 0 ? -width / 2 : width / 2;
      model.AddNode(firstId + 2 * k + side, p.x + s * across[0], p.y + s * across[1], p.z + s * across[2]);
    }
  }
  for (int k = 0; k < parts; ++k)
    faces.push_back({firstId + 2 * k, firstId + 2 * k + 2, firstId + 2 * k + 3, firstId + 2 * k + 1});
  return faces;
}

class FaceLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.AddNode(1, 0, 0, 0);
    model.AddNode(2, 3000, 0, 0);
    beam.id = 1000001;
    beam.floor = 1;
    beam.gridLine = model.AddLine(1, 1, 2);
  }
  // The beam's face group from x = start to 3000, 300 wide.
  LoadedFaceGroup Group(float start = 0) {
    solid.FaceGroupToFill(kSolidFirstSide) = Strip(model, {start, 0, 0}, {3000, 0, 0}, {0, 1, 0}, 300, 10, 100);
    solid.startPoint = {start, 0, 0};
    solid.endPoint = {3000, 0, 0};
    return LoadedFaceGroupOf(solid, kSolidFirstSide, model.Store().nodes);
  }
  bool Distribute(const LoadedFaceGroup& group, int32_t loadCase, const CPLoadLn& load) {
    return DistributeLineLoadOnSolidFaces(beam, loadCase, load, group, {{0, 0, 0}, {3000, 0, 0}},
                                          {solid.startPoint, solid.endPoint}, 0.3f);
  }

  SolidModel model;
  CPBE beam;
  CPSupSolid solid;
};

TEST_F(FaceLoadsTest, AUniformLoadOverTheWholeSolidAddsUpToValueTimesLength) {
  const LoadedFaceGroup group = Group();
  ASSERT_EQ(group.nodes.size(), 22u);
  ASSERT_EQ(group.coords.size(), 22u);
  ASSERT_TRUE(Distribute(group, 1, *model.AddLineLoad(1, kDistributedForce, 2, {{{0, 10}}, {{-1, 10}}})));
  auto total = model.LoadTotal(-1);
  EXPECT_NEAR(total[2], 30.0, 1e-4);
  EXPECT_NEAR(total[0], 0.0, 1e-9);
  // Nothing under the load's own case: every nodal load stands under the negated case.
  EXPECT_EQ(model.LoadTotal(1)[2], 0.0);
  // Inner nodes carry twice what the end nodes carry.
  const auto& store = model.Store().nodes;
  EXPECT_NEAR(store.at(100).loads.at(0).load->components[2] * 2, store.at(110).loads.at(0).load->components[2], 1e-4);
}

TEST_F(FaceLoadsTest, APointLoadBecomesABlockThatAddsUpToItsValue) {
  const LoadedFaceGroup group = Group();
  ASSERT_TRUE(Distribute(group, 2, *model.AddLineLoad(1, kConcentratedForce, 2, {{{1.45f, -12}}})));
  EXPECT_NEAR(model.LoadTotal(-2)[2], -12.0, 1e-3);
  // A point load 20 mm from the start: its block starts before the member, is still placed in
  // millimetres (not read as a fraction of the length), and its part before the start goes to the
  // start nodes.
  ASSERT_TRUE(Distribute(group, 3, *model.AddLineLoad(2, kConcentratedForce, 2, {{{0.02f, -12}}})));
  EXPECT_NEAR(model.LoadTotal(-3)[2], -12.0, 1e-3);
  EXPECT_TRUE(model.Store().nodes.at(106).loads.empty());
}

TEST_F(FaceLoadsTest, LoadsBeforeTheSolidGoToItsStartFace) {
  const LoadedFaceGroup group = Group(600);
  ASSERT_TRUE(Distribute(group, 1, *model.AddLineLoad(1, kConcentratedForce, 2, {{{0.3f, -8}}})));
  // The two nodes at x = 600 share the load.
  EXPECT_FLOAT_EQ(model.Store().nodes.at(100).loads.at(0).load->components[2], -4);
  EXPECT_FLOAT_EQ(model.Store().nodes.at(101).loads.at(0).load->components[2], -4);
  EXPECT_TRUE(model.Store().nodes.at(102).loads.empty());
  // A uniform load over the whole beam: its part before the solid goes to the start nodes too.
  ASSERT_TRUE(Distribute(group, 2, *model.AddLineLoad(2, kDistributedForce, 2, {{{0, 10}}, {{-1, 10}}})));
  EXPECT_NEAR(model.LoadTotal(-2)[2], 30.0, 1e-4);
}

TEST_F(FaceLoadsTest, AForceInGlobalAxesIsVerticalWhateverItsDirection) {
  const LoadedFaceGroup group = Group();
  // Directions 1 and 3 of a global load on a level beam: still a vertical force, not along the beam.
  for (int32_t direction : {1, 3}) {
    SCOPED_TRACE(direction);
    const int32_t loadCase = direction;
    ASSERT_TRUE(Distribute(group, loadCase,
                           *model.AddLineLoad(direction, kDistributedForce, direction, {{{0, 10}}, {{-1, 10}}})));
    auto total = model.LoadTotal(-loadCase);
    EXPECT_NEAR(total[2], 30.0, 1e-4);
    EXPECT_NEAR(total[0], 0.0, 1e-9);
    EXPECT_NEAR(total[1], 0.0, 1e-9);
  }
  // The same on a vertical column.
  SolidModel columnModel;
  columnModel.AddNode(1, 0, 0, 3000);
  columnModel.AddNode(2, 0, 0, 0);
  CPCL column;
  columnModel.PlaceColumn(column, 1000001, 1, 1, 2);
  CPSupSolid columnSolid;
  columnSolid.FaceGroupToFill(3) = Strip(columnModel, {0, -150, 3000}, {0, -150, 0}, {1, 0, 0}, 300, 10, 100);
  columnSolid.startPoint = {0, 0, 3000};
  const LoadedFaceGroup side = LoadedFaceGroupOf(columnSolid, 3, columnModel.Store().nodes);
  ASSERT_TRUE(DistributeLineLoadOnSolidFaces(column, 1,
                                             *columnModel.AddLineLoad(1, kDistributedForce, 1, {{{0, 10}}, {{-1, 10}}}),
                                             side, {{0, 0, 3000}, {0, 0, 0}}, {{0, 0, 3000}, {0, 0, 0}}, 0.3f));
  EXPECT_NEAR(columnModel.LoadTotal(-1)[2], 30.0, 1e-4);
}

TEST_F(FaceLoadsTest, TriangularFacesUseThreeCorners) {
  model.AddNode(100, 0, -150, 0);
  model.AddNode(101, 3000, -150, 0);
  model.AddNode(102, 3000, 150, 0);
  model.AddNode(103, 0, 150, 0);
  solid.FaceGroupToFill(kSolidFirstSide) = {{100, 101, 102, 0}, {100, 102, 103, 0}};
  solid.endPoint = {3000, 0, 0};
  const LoadedFaceGroup group = LoadedFaceGroupOf(solid, kSolidFirstSide, model.Store().nodes);
  ASSERT_TRUE(Distribute(group, 1, *model.AddLineLoad(1, kDistributedForce, 2, {{{0, 10}}, {{-1, 10}}})));
  EXPECT_NEAR(model.LoadTotal(-1)[2], 30.0, 1e-3);
}

TEST_F(FaceLoadsTest, ALoadThatReachesNoFaceIsReported) {
  CPSupSolid empty;
  const LoadedFaceGroup none = LoadedFaceGroupOf(empty, kSolidFirstSide, model.Store().nodes);
  const std::size_t before = model.log.records.size();
  EXPECT_FALSE(Distribute(none, 1, *model.AddLineLoad(1, kDistributedForce, 2, {{{0, 10}}, {{-1, 10}}})));
  EXPECT_GT(model.log.records.size(), before);
  // A zero loaded width is refused rather than divided by.
  const LoadedFaceGroup group = Group();
  EXPECT_FALSE(DistributeLineLoadOnSolidFaces(beam, 1, model.Store().loads.lineLoads.begin()->second, group,
                                              {{0, 0, 0}, {3000, 0, 0}}, {{0, 0, 0}, {3000, 0, 0}}, 0.0f));
  EXPECT_EQ(model.LoadTotal(-1)[2], 0.0);
}

}  // namespace
