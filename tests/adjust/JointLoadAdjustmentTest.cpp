// Loads after the model correction: distributed loads of beams whose length changed keep their
// totals, walls carry their self-weight on their tops, nodal loads of moved nodes gain the moments
// of the shift when the engineer asks for it, and crane positions follow their nodes.
#include "JointAdjustFixture.h"

#include "building/Parameters.h"
#include "generation/loads/LoadRegistry.h"
#include "model/CPMat.h"

using namespace jointadjusttest;

namespace {

constexpr int32_t kLoadedEndI = 1000001, kLoadedEndJ = 1000002, kLoadedBeam = 1000301;

CPLoadLn MemberLineLoad(int32_t origin, std::vector<std::pair<float, float>> points) {
  CPLoadLn load;
  load.distribution = kvq::model::kDistributedForce;
  load.direction = 2;
  load.origin = origin;
  load.pointCount = static_cast<int32_t>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    load.points[k][CPLoadLn::kPosition] = points[k].first;
    load.points[k][CPLoadLn::kValue] = points[k].second;
  }
  return load;
}

class LoadAdjustTest : public JointAdjustTest {
 public:
  // A beam on a 6 m grid line whose end j the adjustment moved back to `newLength` (mm); its stored
  // length is 6 m, its end offsets hold its plan end points as the loading leaves them.
  CPBE& ShortenedBeam(float newLength) {
    AddNode(kLoadedEndI, 0, 0, 3000);
    AddNode(kLoadedEndJ, 6000, 0, 3000);
    Store().beams.Erase(kLoadedBeam);
    CPBE& beam = AddBeam(kLoadedBeam, kLoadedEndI, kLoadedEndJ);
    beam.hostLength = 6.0f;
    beam.endOffsetJ = {6000.0f, 0.0f, 0.0f};
    Store().adjustedCoords[kLoadedEndJ] = {newLength, 0.0f, 3000.0f};
    return beam;
  }
  const CPLoadLn& Load(const CPBE& beam, std::size_t k = 0) { return *beam.lineLoads.at(k).load; }
};

void ExpectLoadPoints(const CPLoadLn& load, std::vector<std::pair<float, float>> points) {
  ASSERT_EQ(load.pointCount, static_cast<int32_t>(points.size()));
  for (std::size_t k = 0; k < points.size(); ++k) {
    EXPECT_NEAR(load.points[k][0], points[k].first, 1e-4f) << "position " << k;
    EXPECT_NEAR(load.points[k][1], points[k].second, 1e-3f) << "value " << k;
  }
}

TEST_F(LoadAdjustTest, AFullSpanTrapezoidOnAShortenedBeamKeepsItsTotal) {
  CPBE& beam = ShortenedBeam(5500.0f);
  CPLoadLn load = MemberLineLoad(kvq::gen::kHostInputLoad, {{0.0f, 10.0f}, {-1.0f, 20.0f}});
  kvq::gen::AddLineLoad(Store(), 1, load, &beam.lineLoads);
  pipeline.AdjustJointLoads();
  // 90 kN over 6 m, now over 5.5 m: values × 6 / 5.5.
  ExpectLoadPoints(Load(beam), {{0.0f, 10.909091f}, {-1.0f, 21.818182f}});
  EXPECT_EQ(beam.lineLoads[0].loadCase, 1);
  // The end offsets now hold the ends' offsets from the moved nodes.
  EXPECT_FLOAT_EQ(beam.endOffsetJ[0], 0.0f);
  EXPECT_NEAR(beam.Length(2), 5500.0f, 0.01f);
}

TEST_F(LoadAdjustTest, HostLoadsOnAShortenedBeam) {
  const struct {
    const char* what;
    std::vector<std::pair<float, float>> before, after;
  } cases[] = {
      {"uniform over the span: per metre as before", {{0.0f, 10.0f}, {-1.0f, 10.0f}}, {{0.0f, 10.0f}, {-1.0f, 10.0f}}},
      {"from 1.2 m to the far end: starts 0.3 m earlier",
       {{1.2f, 10.0f}, {-1.0f, 10.0f}},
       {{0.9f, 10.0f}, {-1.0f, 10.0f}}},
      {"from 0.2 m to the far end: starts at the beam's start",
       {{0.2f, 10.0f}, {-1.0f, 10.0f}},
       {{0.0f, 10.0f}, {-1.0f, 10.0f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPBE& beam = ShortenedBeam(5700.0f);
    CPLoadLn load = MemberLineLoad(kvq::gen::kHostInputLoad, c.before);
    const CPLoadLn* stored = kvq::gen::AddLineLoad(Store(), 1, load, &beam.lineLoads);
    pipeline.AdjustJointLoads();
    ExpectLoadPoints(Load(beam), c.after);
    EXPECT_EQ(&Load(beam) == stored, c.before == c.after);  // an unchanged load is the same stored one
  }
}

TEST_F(LoadAdjustTest, LoadsComputedOverTheStoredLengthKeepTheirTotalsAndSmallChangesNothing) {
  // A library load over the span, and a transferred partial load: both spread over 5.5 m.
  CPBE& beam = ShortenedBeam(5500.0f);
  CPLoadLn full = MemberLineLoad(kvq::gen::kLibraryLoad, {{0.0f, 11.0f}, {-1.0f, 11.0f}});
  CPLoadLn part = MemberLineLoad(kvq::gen::kTransferredLoad, {{1.2f, 11.0f}, {3.0f, 22.0f}});
  CPLoadLn weight = MemberLineLoad(kvq::gen::kSelfWeightLoad, {{0.0f, 5.0f}, {-1.0f, 5.0f}});
  kvq::gen::AddLineLoad(Store(), 1, full, &beam.lineLoads);
  kvq::gen::AddLineLoad(Store(), 1, part, &beam.lineLoads);
  kvq::gen::AddLineLoad(Store(), 1, weight, &beam.lineLoads);
  pipeline.AdjustJointLoads();
  ExpectLoadPoints(Load(beam, 0), {{0.0f, 12.0f}, {-1.0f, 12.0f}});
  ExpectLoadPoints(Load(beam, 1), {{1.1f, 12.0f}, {2.75f, 24.0f}});
  ExpectLoadPoints(Load(beam, 2), {{0.0f, 5.0f}, {-1.0f, 5.0f}});

  // A change of less than 50 mm leaves the loads alone.
  CPBE& nearly = ShortenedBeam(5951.0f);
  CPLoadLn again = MemberLineLoad(kvq::gen::kLibraryLoad, {{0.0f, 11.0f}, {-1.0f, 11.0f}});
  kvq::gen::AddLineLoad(Store(), 1, again, &nearly.lineLoads);
  pipeline.AdjustJointLoads();
  ExpectLoadPoints(Load(nearly), {{0.0f, 11.0f}, {-1.0f, 11.0f}});
}

TEST_F(LoadAdjustTest, ABeamWithoutPlanEndPointsKeepsNoEndOffsets) {
  CPBE& beam = ShortenedBeam(5500.0f);
  beam.endOffsetJ = {};
  pipeline.AdjustJointLoads();
  EXPECT_EQ(beam.endOffsetI, (std::array<float, 3>{}));
  EXPECT_EQ(beam.endOffsetJ, (std::array<float, 3>{}));
}

TEST_F(LoadAdjustTest, WallLoadsKeepTheirTotalsWhenTheWallsLengthChangedByFiveCentimetres) {
  // The stored length is in metres, as the beams' is: a change of 0.6 m rescales, 0.04 m does not.
  const std::pair<float, float> cases[] = {{5.4f, 8.1f}, {5.96f, 9.0f}};  // stored length (m), value after
  for (const auto& [stored, value] : cases) {
    SCOPED_TRACE(stored);
    AddNode(1000001, 0, 0, 3000);
    AddNode(1000002, 6000, 0, 3000);
    AddNode(1, 0, 0, 0);
    AddNode(2, 6000, 0, 0);
    CPWA& wall = AddWall(1000101, {1, 2, 1000002, 1000001}, 0);
    wall.numberOnFloor = -1;  // no self-weight to add
    wall.loadingValue = stored;
    CPLoadLn load = MemberLineLoad(kvq::gen::kLibraryLoad, {{0.0f, 9.0f}, {-1.0f, 9.0f}});
    kvq::gen::AddLineLoad(Store(), 1, load, &wall.lineLoads[10001013]);
    pipeline.AdjustJointLoads();
    ExpectLoadPoints(*wall.lineLoads.at(10001013).at(0).load, {{0.0f, value}, {-1.0f, value}});
  }
  // A host load on a wall whose top became shorter than its grid line keeps its total.
  CPWA& wall = *Store().walls.Find(1000101);
  wall.lineLoads.clear();
  wall.loadingValue = 6.0f;
  Store().adjustedCoords[1000002] = {5500.0f, 0.0f, 3000.0f};
  CPLoadLn host = MemberLineLoad(kvq::gen::kHostInputLoad, {{0.0f, 10.0f}, {-1.0f, 10.0f}});
  kvq::gen::AddLineLoad(Store(), 1, host, &wall.lineLoads[10001013]);
  pipeline.AdjustJointLoads();
  ExpectLoadPoints(*wall.lineLoads.at(10001013).at(0).load, {{0.0f, 10.909091f}, {-1.0f, 10.909091f}});
}

TEST_F(LoadAdjustTest, WallsWithAHostNumberCarryTheirSelfWeightOnTheirTop) {
  kvqSetPvel(801, 25.0f);  // concrete, kN/m³
  CPMat concrete;
  concrete.kind = CPMat::kConcrete;
  concrete.concreteGrade = 30.0f;
  CPMat* material = &Store().materials[Store().AddMaterial(concrete)];
  for (const int32_t id : {1000101, 1000102}) {
    const int32_t base = (id % 10) * 10;
    AddNode(1000000 + base + 1, 0, 0, 3000);
    AddNode(1000000 + base + 2, 6000, 0, 3000);
    AddNode(base + 1, 0, 0, 0);
    AddNode(base + 2, 6000, 0, 0);
    CPWA& wall = AddWall(id, {base + 1, base + 2, 1000000 + base + 2, 1000000 + base + 1}, 0);
    wall.thickness = 200;
    wall.material = material;
  }
  Store().walls.Find(1000102)->numberOnFloor = -2;  // made by the generation
  pipeline.AdjustJointLoads();
  // 0.2 m × 6 m × 3 m × 25 kN/m³ = 90 kN over 6 m.
  const CPWA& hosted = *Store().walls.Find(1000101);
  const int32_t topLine = 10001013;
  ASSERT_EQ(hosted.lineLoads.size(), 1u);
  ASSERT_EQ(hosted.lineLoads.at(topLine).size(), 1u);
  const auto& entry = hosted.lineLoads.at(topLine).front();
  EXPECT_EQ(entry.loadCase, kvq::gen::kDeadCase);
  EXPECT_EQ(entry.load->origin, kvq::gen::kSelfWeightLoad);
  ExpectLoadPoints(*entry.load, {{0.0f, -15.0f}, {-1.0f, -15.0f}});
  EXPECT_TRUE(Store().walls.Find(1000102)->lineLoads.empty());
}

TEST_F(LoadAdjustTest, AVerticalNodalLoadOfAMovedNodeGainsTheMomentOfTheShiftWhenAsked) {
  for (const bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "key 1" : "default key");
    if (asked) SetKeys({L"节点荷载调整=1"});
    CPJD& node = AddNode(kLoadedEndI, 0, 0, 3000);
    node.loads.clear();
    CPLoadJD load;
    load.components = {0.0f, 0.0f, -100.0f, 1.0f, 1.0f, 0.0f};
    kvq::gen::AddNodalLoadToNode(Store(), kLoadedEndI, 1, load);
    Store().adjustedCoords[kLoadedEndI] = {20.0f, 0.0f, 3000.0f};
    pipeline.AdjustJointLoads();
    const CPLoadJD& result = *Store().FindNode(kLoadedEndI)->loads.at(0).load;
    EXPECT_FLOAT_EQ(result.components[3], 1.0f);
    EXPECT_FLOAT_EQ(result.components[4], asked ? -1.0f : 1.0f);  // My − 100 kN × 0.02 m
  }
}

TEST_F(LoadAdjustTest, CranePositionsMoveBackByTheirNodesShiftAlongTheTrack) {
  // A track along x from node 1000001 to node 1000002; a second record on node 1000003.
  AddNode(kLoadedEndI, 0, 0, 3000);
  AddNode(kLoadedEndJ, 6000, 0, 3000);
  AddNode(1000003, 3000, 0, 3000);
  auto records = std::make_shared<std::vector<CPLoadData::SCraneLoad>>(2);
  (*records)[0].values[14] = kLoadedEndI;
  (*records)[0].values[15] = kLoadedEndJ;
  (*records)[0].values[4] = 100.0;
  (*records)[0].values[5] = 200.0;
  (*records)[1].values[14] = 1000003;
  (*records)[1].values[4] = 300.0;
  Store().loads.craneLoads[1000301] = records;
  Store().adjustedCoords[kLoadedEndJ] = {6040.0f, 500.0f, 3000.0f};
  Store().adjustedCoords[1000003] = {2970.0f, 80.0f, 3000.0f};
  pipeline.AdjustJointLoads();
  EXPECT_DOUBLE_EQ((*records)[0].values[4], 100.0);
  EXPECT_NEAR((*records)[0].values[5], 160.0, 1e-3);
  EXPECT_NEAR((*records)[1].values[4], 330.0, 1e-3);
}

}  // namespace
