// Member division: generated beams divided at about every 1000 mm, the export settings of the three
// member kinds, members that already have division nodes, and nodes that fall on existing ones.
#include "CalcInfoFixture.h"

#include "model/Wall.h"

using namespace calcinfotest;

namespace {

constexpr int32_t kDivStart = 1000001, kDivEnd = 1000002, kDivBeam = 1000010;

class MemberDivisionTest : public CalcInfoTest {
 public:
  // A level beam of the given length along x, 3000 mm up; generated (no host number) or not.
  CPBE& BeamOfLength(float length, bool generated) {
    AddNode(kDivStart, 0, 0, 3000);
    AddNode(kDivEnd, length, 0, 3000);
    CPBE& beam = AddBeam(kDivBeam, kDivStart, kDivEnd);
    if (generated) beam.numberOnFloor = -1;
    return beam;
  }
  std::vector<float> DividedAtX(int32_t member) {
    std::vector<float> xs;
    const auto found = pipeline.memberDivisionNodes.find(member);
    if (found == pipeline.memberDivisionNodes.end()) return xs;
    for (int node : found->second) xs.push_back(Store().FindNode(node)->x);
    return xs;
  }
};

TEST_F(MemberDivisionTest, GeneratedBeamsAreDividedAtAbout1000Millimetres) {
  struct Case {
    float length;
    std::vector<float> at;
  };
  const Case cases[] = {
      {2600.0f, {2600.0f / 3, 2 * 2600.0f / 3}},  // 2.6 + 0.5 rounds down to 3 segments
      {1600.0f, {800.0f}},
      {1400.0f, {}},  // one segment
      {1000.0f, {}},  // too short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Fresh();
    Store().floorCount = 1;
    BeamOfLength(c.length, true);
    pipeline.memberDivisionNodes.clear();
    pipeline.AddMemberDivisionNodes();
    const std::vector<float> at = DividedAtX(kDivBeam);
    ASSERT_EQ(at.size(), c.at.size());
    for (std::size_t k = 0; k < at.size(); ++k) EXPECT_NEAR(at[k], c.at[k], 0.01f);
  }
}

TEST_F(MemberDivisionTest, ABeamOfTheHostIsLeftWholeUnlessTheExportSettingAsks) {
  Store().floorCount = 1;
  BeamOfLength(5000.0f, false);
  pipeline.AddMemberDivisionNodes();
  EXPECT_TRUE(pipeline.memberDivisionNodes.empty());

  pipeline.options.division.beams = -4;  // four parts whatever the length
  pipeline.AddMemberDivisionNodes();
  EXPECT_EQ(DividedAtX(kDivBeam), (std::vector<float>{1250.0f, 2500.0f, 3750.0f}));
  // The divided nodes carry nothing of node i's own.
  const CPJD& made = *Store().FindNode(pipeline.memberDivisionNodes.at(kDivBeam)[0]);
  EXPECT_EQ(made.floor, 1);
  EXPECT_EQ(made.z, 3000.0f);
  EXPECT_TRUE(made.loads.empty());
}

TEST_F(MemberDivisionTest, AColumnSettingOf1500HalvesA3000ColumnAndLeavesA2000One) {
  Store().floorCount = 1;
  AddNode(1000001, 0, 0, 3000);
  AddNode(1000002, 0, 0, 0);
  AddNode(1000003, 5000, 0, 2000);
  AddNode(1000004, 5000, 0, 0);
  AddColumn(1000011, 1000001, 1000002);
  AddColumn(1000012, 1000003, 1000004);
  pipeline.options.division.columns = 1500;
  pipeline.AddMemberDivisionNodes();
  ASSERT_EQ(pipeline.memberDivisionNodes.count(1000011), 1u);
  ASSERT_EQ(pipeline.memberDivisionNodes.at(1000011).size(), 1u);
  EXPECT_EQ(Store().FindNode(pipeline.memberDivisionNodes.at(1000011)[0])->z, 1500.0f);
  EXPECT_EQ(pipeline.memberDivisionNodes.count(1000012), 0u);
}

TEST_F(MemberDivisionTest, AMemberWithDivisionNodesIsNotDividedAgainAndExistingNodesAreReused) {
  Store().floorCount = 1;
  BeamOfLength(2000.0f, true);
  pipeline.memberDivisionNodes[kDivBeam] = {};  // already divided, by the wall mesher say
  pipeline.AddMemberDivisionNodes();
  EXPECT_TRUE(pipeline.memberDivisionNodes.at(kDivBeam).empty());

  pipeline.memberDivisionNodes.clear();
  AddNode(1000005, 1000.0f, 0, 3000.0f);  // already at the middle
  Store().RebuildNodeIndex();
  const std::size_t nodes = Store().nodes.size();
  pipeline.AddMemberDivisionNodes();
  EXPECT_EQ(pipeline.memberDivisionNodes.at(kDivBeam), (std::vector<int>{1000005}));
  EXPECT_EQ(Store().nodes.size(), nodes);
}

TEST_F(MemberDivisionTest, ShellBeamsAndArcsStayWhole) {
  Store().floorCount = 1;
  CPBE& beam = BeamOfLength(3000.0f, true);
  beam.shellWall = std::make_shared<CPWA>();
  pipeline.AddMemberDivisionNodes();
  EXPECT_TRUE(pipeline.memberDivisionNodes.empty());

  beam.shellWall.reset();
  AddNode(1000009, 1500.0f, 1500.0f, 3000.0f);
  beam.gridLine->arcCentre = 1000009;
  pipeline.AddMemberDivisionNodes();
  EXPECT_TRUE(pipeline.memberDivisionNodes.empty());
}

}  // namespace
