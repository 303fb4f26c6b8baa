// Hand-built files of older versions: each carries only the sections and fields of its version,
// with the legacy words it had, and reads with the defaults of what it lacks. Analysis parameters
// 309 (live-load mass coefficient) and 811 (default stirrup rebar code) are set for the defaults.
#include "DesignDataTestSupport.h"

#include "building/Parameters.h"
#include "output/designdata/Decoding.h"

#include <gtest/gtest.h>

#include <bit>

using namespace designdatatest;
using namespace kvq::output;

namespace {

class OlderVersions : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqSetPvel(309, 0.5f);
    kvqSetPvel(811, 81103);
  }
  // Reads the words; the file must read whole.
  void Read(const FileWords& file) { ASSERT_FALSE(DecodeDesignData(set_, file.bytes).has_value()); }

  CToQelmData set_;
};

// Word k of a record's words holds value k + base: hand-built records count up from base.
FileWords& Counting(FileWords& file, int words, int32_t base) {
  for (int k = 0; k < words; ++k) file.Ints({base + k});
  return file;
}

TEST_F(OlderVersions, BeforeTheFreeGroupTheGroupCountIsTheFloorGroupsAndFromItOnOneMore) {
  for (const int32_t version : {20160200, 20160201}) {
    const bool freeGroup = version == 20160201;
    FileWords file;
    file.Ints({version, 2, 0, 0, 0})
        .Zeros(10)  // NodeMap to LinkMap: no NodeLinkMap before 20160206
        .Ints({freeGroup ? 3 : 2});
    // Seven lists a group: no NodeLinks before 20160206.
    file.Ints({1, 7}).Zeros(6);
    file.Ints({1, 8}).Zeros(6);
    if (freeGroup) file.Ints({1, 9}).Zeros(6);
    file.Zeros(2 + 5 + 1);  // ElemNoMapA, ElemNoMapB, envelope sets, LinkNodePairs
    CToQelmData set;
    ASSERT_FALSE(DecodeDesignData(set, file.bytes).has_value()) << version;
    ASSERT_EQ(set.FloorGroups.size(), 2u) << version;
    EXPECT_EQ(set.FloorGroups[0].Beams, std::vector<int32_t>{7});
    EXPECT_EQ(set.FloorGroups[1].Beams, std::vector<int32_t>{8});
    EXPECT_EQ(set.FreeGroup.Beams, freeGroup ? std::vector<int32_t>{9} : std::vector<int32_t>{});
  }
}

// A beam of a file before 20180703 reads RigidCount 0, whatever the file holds there; from that
// version on it keeps what it reads, with the section-stiffness block that came with it.
TEST_F(OlderVersions, ABeamBeforeTheStiffnessBlockReadsRigidCountZero) {
  const struct {
    int32_t version;
    int beamWords;  // up to byte 260, or 288 with the section-stiffness block
    int32_t rigidCount;
  } cases[] = {{20180702, 65, 0}, {20180703, 72, 1035}};
  for (const auto& c : cases) {
    FileWords file;
    file.Ints({c.version, 1, 0, 0, 0, 0, 1, 1});  // ... NodeMap empty, one beam under key 1
    Counting(file, c.beamWords, 1000);
    file.Zeros(9).Ints({1}).Zeros(8).Zeros(2 + 5 + 1);
    CToQelmData set;
    ASSERT_FALSE(DecodeDesignData(set, file.bytes).has_value()) << c.version;
    const DsdBeam& beam = set.BeamMap.at(1);
    EXPECT_EQ(beam.RigidCount, c.rigidCount) << c.version;             // word 35 held 1035
    EXPECT_EQ(beam.SpecF30, std::bit_cast<float>(1064)) << c.version;  // bytes 256: read as stored
    EXPECT_EQ(beam.HasBarRig, c.version == 20180703 ? 1065 : 0);
    EXPECT_EQ(beam.BarRig.GJ, c.version == 20180703 ? 1069 : 0);
    EXPECT_EQ(beam.Case40Load, 0);
    EXPECT_EQ(beam.FireNo, -1);
    EXPECT_EQ(beam.CaseFactorCount, 0);
  }
}

// The first version the reader knows carries only the oldest fields of the bars; the others take
// copies of older fields, constants and the live-load mass coefficient.
TEST_F(OlderVersions, BarsOfTheOldestLayoutTakeTheirDefaults) {
  FileWords file;
  file.Ints({20111201, 1, 0, 0, 0, 0, 1, 1});  // no nodes; one beam
  Counting(file, 44, 2000);                    // beam bytes 0 to 175
  file.Ints({1, 1});                           // one column (no composite-beam section yet)
  Counting(file, 26, 3000);                    // column bytes 0 to 51 and 56 to 107: no SpecA yet
  Counting(file, 13, 3026);                    // column bytes 116 to 167
  file.Zeros(4);                               // braces, coupling beams, walls, panels
  file.Ints({1}).Zeros(5);                     // one group of five lists
  Read(file);

  const DsdBeam& beam = set_.BeamMap.at(1);
  EXPECT_EQ(beam.SeisGrade, 2013);
  EXPECT_EQ(beam.SeisGrade2, 2013);
  EXPECT_EQ(beam.RigidCount, 0);
  EXPECT_EQ(beam.LiveReduce, 1.0f);
  EXPECT_EQ(beam.LiveGrav, 0.5f);
  EXPECT_EQ(beam.SpecF15, 1.0f);
  EXPECT_EQ(beam.SpecF30, 1.32f);
  EXPECT_EQ(beam.FireNo, -1);
  EXPECT_EQ(beam.Spec19, 0);

  const DsdColumn& column = set_.ColumnMap.at(1);
  EXPECT_EQ(column.SpecA, 0);  // not before 20140318: word 13 is SeisGrade
  EXPECT_EQ(column.SeisGrade, 3013);
  EXPECT_EQ(column.SeisGrade2, 3013);
  const float attr100 = std::bit_cast<float>(3024), attr104 = std::bit_cast<float>(3025);
  EXPECT_EQ(column.Attr100, (std::array<float, 4>{attr100, attr104, attr100, attr104}));
  EXPECT_EQ(column.LengthX, std::bit_cast<float>(3026));
  EXPECT_EQ(column.BeamListed, 3038);
  EXPECT_EQ(column.SpecI, 0);
  EXPECT_EQ(column.Attr128[2], 0);
  EXPECT_EQ(column.LiveGrav, 0.5f);
  EXPECT_EQ(column.SpecJ, 1.0f);
  EXPECT_EQ(column.SpecR, 1.32f);
  EXPECT_EQ(column.FireNo, -1);
  ASSERT_EQ(set_.FloorGroups.size(), 1u);
}

// Before 20140915 coupling beams, walls and slabs carry legacy words after their counts; the
// fields after them land where they belong.
TEST_F(OlderVersions, LegacyWordsOfCouplingBeamsWallsAndSlabsAreSkipped) {
  FileWords file;
  file.Ints({20140914, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});             // ... one coupling beam under key 1
  Counting(file, 13, 4000).Ints({2, -99});                            // bytes 0 to 51, NodeCount 2, legacy
  Counting(file, 15, 4014);                                           // bytes 64 to 123
  file.Ints({4029, 4030, 4031, 1, -99});                              // SpecA to WallCount 1, legacy
  Counting(file, 7, 4038);                                            // bytes 152 to 179
  file.Ints({1000001, 1000002, 1000003});                             // Nodes, Walls
  file.Ints({1, 2});                                                  // one wall under key 2
  Counting(file, 17, 5000).Ints({2, -99, 1, -99, 2, -99, -99, -99});  // ... List1Count 2, List2Count 1, PanelCount 2
  Counting(file, 17, 5032);                                           // bytes 128 to 195
  file.Ints({1, 2, 11, 12, 21, 22, 31, 32, 41});                      // PanelSide, PanelNo, PanelWall, List1, List2
  file.Ints({1, 3, 3, 3, 2, -99});         // one slab under key 3: Id, Id2, NodeCount 2, legacy
  Counting(file, 7, 6000).Ints({51, 52});  // bytes 104 to 131, Nodes
  file.Zeros(1);                           // panels; no links before 20150210
  file.Ints({0}).Zeros(2 + 5 + 1);         // no floor groups, no free group yet; the rest
  Read(file);

  const DsdWallBeam& wallBeam = set_.WallBeamMap.at(1);
  EXPECT_EQ(wallBeam.SeisGrade, 4012);
  EXPECT_EQ(wallBeam.WallFloorNo, 4014);
  EXPECT_EQ(wallBeam.Merged[8], 4028);
  EXPECT_EQ(wallBeam.WallCount, 1);
  EXPECT_EQ(wallBeam.SteelGrade, 4038);
  EXPECT_EQ(wallBeam.ClearHeight, std::bit_cast<float>(4044));
  EXPECT_EQ(wallBeam.SpecC, 0);
  EXPECT_EQ(wallBeam.Nodes, (std::vector<int32_t>{1000001, 1000002}));
  EXPECT_EQ(wallBeam.Walls, std::vector<int32_t>{1000003});

  const DsdWall& wall = set_.WallMap.at(2);
  EXPECT_EQ(wall.Attr64, 5016);
  EXPECT_EQ(wall.List2Count, 1);
  EXPECT_EQ(wall.IsArc, 5032);
  EXPECT_EQ(wall.EndValue, std::bit_cast<float>(5048));
  EXPECT_EQ(wall.Rebar4, 81102);
  EXPECT_EQ(wall.PanelSide, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(wall.PanelNo, (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(wall.PanelWall, (std::vector<int32_t>{21, 22}));
  EXPECT_EQ(wall.List1, (std::vector<int32_t>{31, 32}));
  EXPECT_EQ(wall.List2, std::vector<int32_t>{41});

  const DsdSlab& slab = set_.SlabMap.at(3);
  EXPECT_EQ(slab.Floor, 6000);
  EXPECT_EQ(slab.SteelGrade, 6006);
  EXPECT_EQ(slab.SpecFlag, 0);
  EXPECT_EQ(slab.Nodes, (std::vector<int32_t>{51, 52}));
  EXPECT_EQ(slab.SubCount, 0);
}

// The oldest coupling beams have no wall list: the stirrup rebar is parameter 811, the second
// grade a copy of the first.
TEST_F(OlderVersions, OldestCouplingBeamsTakeTheStirrupParameterAndNoWalls) {
  FileWords file;
  file.Ints({20111201, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1});  // ... one coupling beam under key 1
  Counting(file, 13, 4000).Ints({1, -99});              // NodeCount 1, legacy
  Counting(file, 16, 4014);                             // bytes 64 to 127: up to SpecA
  file.Ints({1000001});                                 // Nodes
  file.Zeros(2).Ints({0});                              // walls, panels; no groups
  Read(file);
  const DsdWallBeam& wallBeam = set_.WallBeamMap.at(1);
  EXPECT_EQ(wallBeam.SpecA, 4029);
  EXPECT_EQ(wallBeam.StirrupRebar, 81103);
  EXPECT_EQ(wallBeam.SeisGrade2, 4012);
  EXPECT_EQ(wallBeam.WallCount, 0);
  EXPECT_TRUE(wallBeam.Walls.empty());
  EXPECT_EQ(wallBeam.LiveGrav, 0.5f);
  EXPECT_EQ(wallBeam.SpecB, 1.0f);
  EXPECT_EQ(wallBeam.Nodes, std::vector<int32_t>{1000001});
}

// Related-tower blocks: 60 floors before 20131009, 100 floors before 20180219, then floors and
// towers. The fields after the blocks land where they belong.
TEST_F(OlderVersions, TowerFloorsReadTheirRelatedTowerBlocksOfTheirVersion) {
  const struct {
    int32_t version;
    int floors;
    bool towers;
  } cases[] = {{20131008, 60, false}, {20131009, 100, false}, {20180219, 100, true}};
  for (const auto& c : cases) {
    FileWords file;
    file.Ints({c.version, 1, 1, 1, 5});  // one floor with one tower, numbered 5
    Counting(file, 8, 10).Ints({2});     // bytes 0 to 31, Rel1Count
    Counting(file, c.floors, 100);
    if (c.towers) Counting(file, 100, 300);
    file.Ints({3});  // Rel2Count
    Counting(file, c.floors, 500);
    if (c.towers) Counting(file, 100, 700);
    file.Floats({12.5f, -3.0f}).Ints({1, 2, 3, 4});  // height, bottom, the four flags
    if (c.version >= 20140424) file.Ints({1, 411}).Zeros(99 + 300);
    if (c.version >= 20180219) {
      file.Zeros(2 + 11).Ints({1}).Zeros(8).Zeros(2 + 5 + 1);  // ... the free group, LinkNodePairs
    } else {
      file.Zeros(2 + 9).Ints({0}).Zeros(2 + 5);  // no links, no free group, no LinkNodePairs yet
    }
    CToQelmData set;
    ASSERT_FALSE(DecodeDesignData(set, file.bytes).has_value()) << c.version;
    const DsdTowerFloor& tower = set.TowerFloors.at(0).at(5);
    EXPECT_EQ(tower.Rel1Count, 2);
    EXPECT_EQ(tower.Rel1Floor[c.floors - 1], 99 + c.floors);
    if (c.floors < 100) {
      EXPECT_EQ(tower.Rel1Floor[c.floors], 0);
    }
    EXPECT_EQ(tower.Rel1Tower[0], c.towers ? 300 : 0) << c.version;
    EXPECT_EQ(tower.Rel2Count, 3) << c.version;
    EXPECT_EQ(tower.Rel2Floor[0], 500);
    EXPECT_EQ(tower.Rel2Tower[99], c.towers ? 799 : 0);
    EXPECT_EQ(tower.TowerHeight, 12.5f) << c.version;
    EXPECT_EQ(tower.ConstrainedEdge, 4);
    EXPECT_EQ(tower.CaseCount, c.version >= 20140424 ? 1 : 0);
    EXPECT_EQ(set.FloorTowers, std::vector<std::vector<int32_t>>{{5}});
  }
}

// Before 20120822 a tower floor has no third weight: it is parameter 309 times the second.
TEST_F(OlderVersions, TheThirdWeightOfOldFilesIsTheLiveMassCoefficientTimesTheSecond) {
  FileWords file;
  file.Ints({20120821, 1, 1, 1, 1})
      .Floats({1, 2, 3, 4, 100, 200, 7})  // case sums, Weight1, Weight2, TotalMaxSum
      .Ints({0})
      .Zeros(60)
      .Ints({0})
      .Zeros(60)
      .Floats({3.0f, 0.0f})
      .Ints({0, 0, 1});              // height, bottom, three flags: no ConstrainedEdge yet
  file.Zeros(2 + 6);                 // flags; NodeMap to WallMap (no composite beams yet)
  file.Zeros(2).Ints({0}).Zeros(2);  // SlabMap, PanelMap; no groups; ElemNoMapA, ElemNoMapB
  Read(file);
  const DsdTowerFloor& tower = set_.TowerFloors[0].at(1);
  EXPECT_EQ(tower.Weight2, 200.0f);
  EXPECT_EQ(tower.Weight3, 100.0f);
  EXPECT_EQ(tower.TotalMaxSum, 7.0f);
  EXPECT_EQ(tower.Transition, 1);
}

}  // namespace
