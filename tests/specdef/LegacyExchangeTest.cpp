// The legacy special definitions: the codes written for each member kind, a round trip through the
// saved model back into the current records, and the conversion of the legacy tower file.
#include "SpecDefTestSupport.h"

#include "specrecords/LegacyCodes.h"
#include "specrecords/LegacyExchange.h"
#include "specrecords/SpecialDefinitions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace SpecialDefine;
using namespace kvq::specdef::legacy;
using specdeftest::Stored;

namespace {

constexpr int kHingedBeam = 3001, kCouplingBeam = 3002, kPlainBeam = 3003;
constexpr int kCornerColumn = 4001, kWall = 5001, kElasticRoom = 6001, kPlainRoom = 6002, kMassJoint = 1001;

SBeam BeamWith(int left, int right, int noRedistribution, int coupling, int transfer) {
  SBeam beam;
  beam.leftEndRestraint = left;
  beam.rightEndRestraint = right;
  beam.noRedistribution = noRedistribution;
  beam.couplingBeam = coupling;
  beam.transferBeam = transfer;
  return beam;
}

TEST(LegacyCodes, BeamEntriesPackTheEndsInTheUnitsAndTheTypeInTheTens) {
  struct Case {
    const char* what;
    SBeam beam;
    int previous, code;
  };
  const Case cases[] = {
      {"hinged both ends, not redistributed", BeamWith(1, 1, 1, -2, 0), 0, 14},
      {"hinged at end i, coupling beam", BeamWith(1, 0, -2, 1, 0), 0, 22},
      {"fixed, no type", BeamWith(0, 3, -2, -2, 0), 0, -1},
      {"fixed, a default coupling mark", BeamWith(0, 0, -2, -1, 0), 0, -21},
      {"hinged at end j, a default transfer mark", BeamWith(0, 1, 2, 2, -1), 0, 33},
      {"sliding at end i", BeamWith(2, 0, 2, 2, 3), 0, 5},
      {"sliding at end j", BeamWith(0, 2, 2, 2, 3), 0, 6},
      {"a semi-rigid end keeps the stored end code", BeamWith(501, 0, 1, 2, 3), 15, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BeamEntryCode(c.beam, c.previous), c.code);
  }
}

TEST(LegacyCodes, ColumnsWallsAndSlabsAsTheLegacyFormCodesThem) {
  EXPECT_EQ(BarEndCode(0, 0, 7), -1);
  EXPECT_EQ(BarEndCode(2, -2, 7), 1);
  EXPECT_EQ(BarEndCode(1, 1, 7), 4);
  EXPECT_EQ(BarEndCode(1, 2, 7), 2);
  EXPECT_EQ(BarEndCode(0, -1, 7), 3);
  EXPECT_EQ(BarEndCode(2, 0, 7), 7);  // no legacy code for it

  SColumn column;
  column.cornerColumn = 1;
  column.transferColumn = -1;
  EXPECT_EQ(ColumnTypeCode(column), 11);

  EXPECT_EQ(WallCode(1), 2);
  EXPECT_EQ(WallCode(-1), -2);
  EXPECT_EQ(WallCode(-2), 40);
  EXPECT_EQ(WallCode(3), 1);
  EXPECT_EQ(WallCode(0), -1);

  const std::pair<int, int> slabs[] = {{2, 3}, {-3, 6}, {4, 9}, {-11, -11}, {11, 11}, {12, 13}, {-32, -33}, {0, 0}};
  for (const auto& [kind, code] : slabs) EXPECT_EQ(SlabCode(kind, 99), code) << kind;
  EXPECT_EQ(SlabCode(5, 99), 99);  // no legacy code for it
  EXPECT_EQ(std::wstring(SlabCodeName(-11)), L"刚性板");
  EXPECT_EQ(std::wstring(SlabCodeName(3)), L"弹性板");

  const std::pair<int, int> back[] = {{3, 2}, {6, 3}, {9, 4}, {11, 11}, {13, 12}, {31, 31}};
  for (const auto& [code, kind] : back) EXPECT_EQ(SlabKindCodeOf(code), kind) << code;
  EXPECT_FALSE(SlabKindCodeOf(-11));
}

class LegacyExchangeTest : public ::testing::Test {
 protected:
  specdeftest::OpenProject project;
};

TEST_F(LegacyExchangeTest, ExportWritesTheCodesOfEveryMemberKind) {
  PutSBeam(kHingedBeam, BeamWith(1, 1, 1, -2, 0));
  PutSBeam(kCouplingBeam, BeamWith(1, 0, -2, 1, 0));
  SCombBeam composite;
  composite.be = 2232;
  composite.hc1 = 120;
  composite.hc2 = -50;
  PutSCombBeam(kHingedBeam, composite);
  SColumn column;
  column.cornerColumn = 1;
  column.transferColumn = 1;
  PutSColumn(kCornerColumn, column);
  SSlab slab;
  slab.slabKindCode = 2;
  PutSSlab(kElasticRoom, slab);
  kvqAddLayerPropertyInt(kElasticRoom, L"刚性板", 11, 1);  // an older code under the other name

  ExportLegacyDefs();

  EXPECT_EQ(Stored(kHingedBeam, L"特殊梁")[0], 14.0);
  EXPECT_EQ(Stored(kCouplingBeam, L"特殊梁")[0], 22.0);
  EXPECT_EQ(Stored(kPlainBeam, L"特殊梁")[0], -1.0);
  // The composite beam on joints 1 (0, 0) and 2 (6000, 0) of the floor.
  EXPECT_EQ(Stored(kHingedBeam, L"组合梁"), (std::vector<double>{2232, 120, 50, 0, 0, 0, 0, 0, 6000, 0}));
  EXPECT_TRUE(Stored(kPlainBeam, L"组合梁").empty());
  EXPECT_EQ(Stored(kCornerColumn, L"特殊柱")[1], 11.0);
  EXPECT_EQ(specdeftest::StoredScalar(kElasticRoom, L"弹性板"), 3.0);
  EXPECT_FALSE(specdeftest::StoredScalar(kElasticRoom, L"刚性板"));
  EXPECT_EQ(specdeftest::StoredScalar(kPlainRoom, L"刚性板"), -11.0);
  EXPECT_EQ(Stored(kMassJoint, L"特殊节点"), (std::vector<double>{0, 0}));
  EXPECT_EQ(Stored(kWall, L"特殊墙").size(), 6u);
}

TEST_F(LegacyExchangeTest, ImportRebuildsWhatTheLegacyArraysCarryThroughTheSavedModel) {
  SBeam beam = BeamWith(0, 1, 2, -2, 1);  // hinged at end j, a transfer beam
  beam.portalFrameBeam = 1;
  beam.seismicGrade = 70103;
  beam.stiffnessFactor = 0.7f;
  beam.torsionReduction = 0.4f;
  beam.redistributionFactor = 0.85f;
  PutSBeam(kHingedBeam, beam);
  SColumn column;
  column.topEndRestraint = 1;
  column.cornerColumn = 1;
  column.shearFactorX = 1.2f;
  column.shearFactorY = 1.3f;
  PutSColumn(kCornerColumn, column);
  SWall wall;
  wall.wallKind = 2;
  wall.verticalRebarRatio = 0.3f;
  wall.openingBeamStiffness = -0.6f;
  PutSWall(kWall, wall);
  SSlab slab;
  slab.slabKindCode = 3;
  PutSSlab(kElasticRoom, slab);

  ExportLegacyDefs();
  // The current records go; only the legacy ones stay, through a save and a reopening.
  for (const auto& [id, name] : std::vector<std::pair<int, const wchar_t*>>{
           {kHingedBeam, L"SpBeam"}, {kCornerColumn, L"SpColm"}, {kWall, L"SpWall"}, {kElasticRoom, L"SpSlab"}})
    kvqDelLayerProperty(id, name);
  kvqAddLayerPropertydouble(kHingedBeam, L"GANGHN", -345.0, 1);
  // A column without any definition, legacy or current.
  kvqDelLayerProperty(4002, L"特殊柱");
  kvqDelLayerProperty(4002, L"SpColm");
  project.Reopen();

  ImportLegacyDefs();

  SBeam readBeam;
  GetSBeam(kHingedBeam, readBeam);
  EXPECT_EQ(readBeam.leftEndRestraint, 0);
  EXPECT_EQ(readBeam.rightEndRestraint, 1);
  EXPECT_EQ(readBeam.transferBeam, 1);
  EXPECT_EQ(readBeam.noRedistribution, 2);
  EXPECT_EQ(readBeam.couplingBeam, 2);
  EXPECT_EQ(readBeam.portalFrameBeam, 1);
  EXPECT_EQ(readBeam.seismicGrade, 70103);
  EXPECT_FLOAT_EQ(readBeam.stiffnessFactor, 0.7f);
  EXPECT_FLOAT_EQ(readBeam.torsionReduction, 0.4f);
  EXPECT_FLOAT_EQ(readBeam.redistributionFactor, 0.85f);
  EXPECT_LT(readBeam.steelGrade, 0);  // a negative legacy steel grade stays a default

  SColumn readColumn;
  GetSColumn(kCornerColumn, readColumn);
  EXPECT_EQ(readColumn.topEndRestraint, 1);
  EXPECT_EQ(readColumn.bottomEndRestraint, 0);
  EXPECT_EQ(readColumn.cornerColumn, 1);
  EXPECT_FLOAT_EQ(readColumn.shearFactorX, 1.2f);
  EXPECT_FLOAT_EQ(readColumn.shearFactorY, 1.3f);

  SWall readWall;
  GetSWall(kWall, readWall);
  EXPECT_EQ(readWall.wallKind, 2);
  EXPECT_FLOAT_EQ(readWall.verticalRebarRatio, 0.3f);
  EXPECT_FLOAT_EQ(readWall.openingBeamStiffness, -0.6f);

  SSlab readSlab;
  ASSERT_EQ(GetSSlab(kElasticRoom, readSlab), 1);
  EXPECT_EQ(readSlab.slabKindCode, 3);
  // A member without a legacy property is left as it was: no current record is made for it.
  EXPECT_TRUE(Stored(4002, L"SpColm").empty());
}

// A synthetic legacy tower file: tower 1 with one record, tower 2 with two.
class LegacyTowerFileTest : public LegacyExchangeTest {
 protected:
  template <class T>
  static void Put(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  static void Tower(std::string& bytes, int number, const std::vector<std::array<float, 6>>& records, int pairs = 1) {
    Put(bytes, std::int32_t{number});
    Put(bytes, static_cast<std::int32_t>(records.size()));
    bytes.append(24, '\0');
    for (const auto& block : records) {
      Put(bytes, block);
      Put(bytes, std::int32_t{pairs});
      bytes.append(static_cast<std::size_t>(pairs) * 8, '\x07');
    }
  }
};

TEST_F(LegacyTowerFileTest, OneRecordTowersAreCopiedConvertedAndSeveralSetTheParameter) {
  std::string legacy;
  Tower(legacy, 1, {{16.0f, -2.5f, 16.0005f, 4.0f, 5.0f, 16.0f}});
  Tower(legacy, 2, {{1, 2, 3, 4, 5, 3}, {1, 2, 3, 4, 5, 15}});
  kvqtest::WriteBytes("QRX_TOW_T.WV", legacy);
  kvqSetPvel(626, 0);

  ImportLegacyDefs();

  std::string expected;
  Put(expected, std::int32_t{1});
  Put(expected, std::array<float, 6>{-9999.0f, 2.5f, -9999.0f, 4.0f, 5.0f, 345.0f});
  EXPECT_EQ(kvqtest::ReadBytes("QRX_TOW_TRANS.tmp"), expected);
  EXPECT_EQ(kvqGetPvel(626)->Int(), 1);
}

TEST_F(LegacyTowerFileTest, AFileWhoseCountsRunPastItsEndIsRefusedAndNothingIsWritten) {
  std::string legacy;
  Tower(legacy, 1, {{1, 2, 3, 4, 5, 3}}, 1);
  legacy.resize(legacy.size() - 4);  // the last pair cut short
  kvqtest::WriteBytes("QRX_TOW_T.WV", legacy);
  ImportLegacyDefs();
  EXPECT_FALSE(std::filesystem::exists("QRX_TOW_TRANS.tmp"));
}

}  // namespace
