// Damaged files: cut anywhere, or with a count out of range, they read without a crash up to the
// damage, keep only whole records, and the message names the file, the section and the byte.
#include "DesignDataTestSupport.h"

#include "output/designdata/Decoding.h"
#include "output/designdata/DesignDataFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>

using namespace designdatatest;
using namespace kvq::output;

namespace {

using Kind = DesignDataDamage::Kind;

// Offsets in the fixture file, counted from its layout: three tower records of 3268 bytes on two
// floors, nine nodes, five beams (one with two case factors), ...
constexpr std::size_t kNodeMapAt = 8 + 4 + (4 + 2 * (4 + 3268)) + (4 + 4 + 3268) + 8;
constexpr std::size_t kBeamMapAt = kNodeMapAt + 4 + 9 * 40;
// Beam 3 comes first; beam 1000001, the second, has the case factors.
constexpr std::size_t kCaseFactorCountAt = kBeamMapAt + 4 + (4 + 324) + 4 + 320;
constexpr std::size_t kWallMapAt = kBeamMapAt + (4 + (4 + 324 + 16) + 4 * (4 + 324)) + (4 + (4 + 40)) +
                                   (4 + (4 + 312)) + (4 + (4 + 268)) + (4 + 2 * (4 + 208 + 12 + 4));
constexpr std::size_t kPanelCountAt = kWallMapAt + 4 + 4 + 76;
constexpr std::size_t kSlabMapAt = kWallMapAt + 4 + (4 + 200 + 24 + 12 + 8);
constexpr std::size_t kSubCountAt = kSlabMapAt + 4 + (4 + 48 + 12 + 12) + (4 + 48 + 16 + 12) + 4 + 48 + 8;

std::set<std::wstring> SectionNames() {
  return {L"version", L"FloorCount",  L"TowerFloors", L"flags",         L"NodeMap",
          L"BeamMap", L"CompBeamMap", L"ColumnMap",   L"BraceMap",      L"WallBeamMap",
          L"WallMap", L"SlabMap",     L"PanelMap",    L"LinkMap",       L"NodeLinkMap",
          L"groups",  L"ElemNoMapA",  L"ElemNoMapB",  L"envelope sets", L"LinkNodePairs"};
}

class DamagedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    golden_ = GoldenBytes("fixture.2ds");
    ASSERT_FALSE(DecodeDesignData(full_, golden_).has_value());
  }
  std::string golden_;
  CToQelmData full_;
};

TEST_F(DamagedFiles, EveryCutStopsWithTheDamageAndKeepsOnlyWholeRecords) {
  const std::set<std::wstring> sections = SectionNames();
  for (std::size_t length = 0; length < golden_.size(); ++length) {
    CToQelmData kept;
    const auto damage = DecodeDesignData(kept, std::string_view(golden_).substr(0, length));
    ASSERT_TRUE(damage.has_value()) << length;
    EXPECT_TRUE(sections.contains(damage->section)) << length;
    EXPECT_LE(damage->offset, length);
    ExpectKeptPartOf(kept, full_);
    if (::testing::Test::HasFailure()) FAIL() << "cut at " << length;
  }
}

TEST_F(DamagedFiles, CutsAtASectionAndInsideARecordNameTheSectionAndTheByte) {
  ASSERT_EQ(WordAt(golden_, kNodeMapAt), 9);
  ASSERT_EQ(WordAt(golden_, kBeamMapAt), 5);
  const struct {
    std::size_t length;
    Kind kind;
    const wchar_t* section;
    std::size_t offset;
    int64_t count;
    std::size_t nodes, beams;  // kept
  } cases[] = {
      {kNodeMapAt, Kind::kEndedEarly, L"NodeMap", kNodeMapAt, 0, 0, 0},
      {kNodeMapAt + 2, Kind::kEndedEarly, L"NodeMap", kNodeMapAt, 0, 0, 0},
      {kBeamMapAt + 4 + 4 + 100, Kind::kCountBeyondFile, L"BeamMap", kBeamMapAt, 5, 9, 0},
      {kWallMapAt, Kind::kEndedEarly, L"WallMap", kWallMapAt, 0, 9, 5},
  };
  for (const auto& c : cases) {
    CToQelmData kept;
    const auto damage = DecodeDesignData(kept, std::string_view(golden_).substr(0, c.length));
    ASSERT_TRUE(damage.has_value());
    EXPECT_EQ(damage->kind, c.kind) << c.length;
    EXPECT_STREQ(damage->section, c.section);
    EXPECT_EQ(damage->offset, c.offset);
    EXPECT_EQ(damage->count, c.count);
    EXPECT_EQ(kept.NodeMap.size(), c.nodes);
    EXPECT_EQ(kept.BeamMap.size(), c.beams);
  }
}

// A count of -1 or 2147483647 stops the reader at that count, before anything is allocated for it.
TEST_F(DamagedFiles, ACountOutOfRangeStopsTheReaderAtIt) {
  const struct {
    std::size_t place;
    int32_t stored;
    const wchar_t* section;
    std::size_t reported;  // where the reader says it stopped
  } places[] = {
      {8, 2, L"TowerFloors", 8},
      {12, 2, L"TowerFloors", 12},  // the first floor's towers
      {kNodeMapAt, 9, L"NodeMap", kNodeMapAt},
      {kBeamMapAt, 5, L"BeamMap", kBeamMapAt},
      // Counts inside records: the reader stops where their entries would begin.
      {kCaseFactorCountAt, 2, L"BeamMap", kCaseFactorCountAt + 4},
      {kPanelCountAt, 2, L"WallMap", kPanelCountAt + 4 + 108 + 12},
      {kSubCountAt, 2, L"SlabMap", kSubCountAt + 4},
  };
  for (const auto& p : places) {
    ASSERT_EQ(WordAt(golden_, p.place), p.stored) << p.place;
    for (const int32_t count : {-1, INT32_MAX}) {
      std::string damaged = golden_;
      std::memcpy(damaged.data() + p.place, &count, 4);
      CToQelmData kept;
      const auto damage = DecodeDesignData(kept, damaged);
      ASSERT_TRUE(damage.has_value()) << p.place;
      EXPECT_EQ(damage->kind, count < 0 ? Kind::kNegativeCount : Kind::kCountBeyondFile) << p.place;
      EXPECT_STREQ(damage->section, p.section);
      EXPECT_EQ(damage->offset, p.reported) << p.place;
      EXPECT_EQ(damage->count, count);
      ExpectKeptPartOf(kept, full_);
    }
  }
}

// Any word of the file set to -1 or to 2147483647 reads without a crash.
TEST_F(DamagedFiles, AnyWordOutOfRangeReadsWithoutACrash) {
  for (std::size_t place = 0; place + 4 <= golden_.size(); place += 4) {
    for (const int32_t value : {-1, INT32_MAX}) {
      std::string damaged = golden_;
      std::memcpy(damaged.data() + place, &value, 4);
      CToQelmData kept;
      DecodeDesignData(kept, damaged);
    }
  }
}

TEST_F(DamagedFiles, TheMessageNamesTheFileTheSectionAndTheByte) {
  kvqtest::WriteBytes("cut.2ds", golden_.substr(0, kNodeMapAt + 2));
  kvqtest::WriteBytes("count.2ds", golden_.substr(0, kBeamMapAt + 200));
  LogRecorder log;
  CToQelmData cut, count;
  const DesignDataOutcome cutRead = ReadDesignData(cut, "cut.2ds");
  const DesignDataOutcome countRead = ReadDesignData(count, "count.2ds");
  const std::wstring ended =
      L"设计数据文件 cut.2ds 已损坏：数据段 NodeMap 在第 9844 字节处提前结束。只保留此前读入的完整记录。";
  const std::wstring beyond =
      L"设计数据文件 count.2ds 已损坏：数据段 BeamMap 第 10208 字节处的个数 5 超出文件剩余的 196 字节所能容纳的数目。"
      L"只保留此前读入的完整记录。";
  EXPECT_TRUE(cutRead.fileFound);
  EXPECT_EQ(cutRead.problem, ended);
  EXPECT_EQ(countRead.problem, beyond);
  EXPECT_EQ(log.errors, (std::vector<std::wstring>{ended, beyond}));
  EXPECT_EQ(cut.TowerFloors.size(), 2u);
  EXPECT_EQ(cut.FloorTowers, (std::vector<std::vector<int32_t>>{{1, 2}, {1}}));
}

}  // namespace
