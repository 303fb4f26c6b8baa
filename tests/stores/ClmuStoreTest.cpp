// The effective-length coefficient store: its section to the byte, the older versions, and the
// lookups the generation reads.
#include "StoreProject.h"

#include "coefficients/Coefficients.h"

using namespace ColumnCalcLengthCoef;
using storetest::Bytes;

namespace {

wepColCalcLen Segment(double top, double bottom, double coefficient) { return {top, bottom, coefficient}; }

bool Same(const SegmentList& a, const SegmentList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].top != b[i].top || a[i].bottom != b[i].bottom || a[i].coefficient != b[i].coefficient) return false;
  return true;
}

class ClmuStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { storetest::OpenProject(); }

  // A store of one value of each kind, column 4001 user-defined.
  static void FillSmallStore(CColMuStore& store) {
    store.userDefined.insert({101, 4001});
    store.colCalcLens[101][4001][0] = {Segment(3000, 0, 1.5)};
    store.colCalcLens[101][4001][3] = {Segment(3000, 0, 2)};
    store.braceMus[205][3002] = {0.8f, 0.9f};
    store.beamSideLens[{101, 3001}] = 2.5f;
    store.wallColHeights[{307, 6001}] = {3.0f, 4.5f};
    store.beClAHws[{101, 3002}] = 1.25f;
  }
};

TEST_F(ClmuStoreTest, ASmallStoreIsWrittenAsTheLayoutGivesAndReadsBack) {
  FillSmallStore(*GetColMuStore());
  SaveClmu(GetColMuStore());
  // clang-format off
  const std::string expected = Bytes()
      .I(20160827)
      .I(1).I(101).I(4001)
      .I(1).I(101).I(1).I(4001)
          .I(1).D(3000).D(0).D(1.5)
          .I(0)
          .I(0)
          .I(1).D(3000).D(0).D(2)
      .I(1).I(205).I(1).I(3002).F(0.8f).F(0.9f)
      .I(1).I(101).I(3001).F(2.5f)
      .I(1).I(307).I(6001).F(3.0f).F(4.5f)
      .I(1).I(101).I(3002).F(1.25f);
  // clang-format on
  EXPECT_EQ(storetest::ReadSection(L"CLMU"), expected);

  FreeColMuStore();
  ReloadColMuStore();
  const SegmentList *set1X, *set1Y, *set0X, *set0Y;
  GetColCalcLenSets(101, 4001, set1X, set1Y, set0X, set0Y);
  ASSERT_NE(set1X, nullptr);
  EXPECT_TRUE(Same(*set1X, {Segment(3000, 0, 1.5)}));
  // Lists the section holds empty take the host's: one segment over the storey of 1.0.
  EXPECT_TRUE(Same(*set1Y, {Segment(3000, 0, 1)}) && Same(*set0X, {Segment(3000, 0, 1)}));
  EXPECT_TRUE(Same(*set0Y, {Segment(3000, 0, 2)}));
  double inPlane = 0, outOfPlane = 0;
  GetBraceMu(205, 3002, inPlane, outOfPlane);
  EXPECT_EQ(inPlane, 0.8f);
  EXPECT_EQ(outOfPlane, 0.9f);
  EXPECT_EQ(GetBeamSideLen(101, 3001), 2.5f);
  float first = 0, second = 0;
  GetWallColHeight(307, 6001, first, second);
  EXPECT_EQ(first, 3.0f);
  EXPECT_EQ(second, 4.5f);
  EXPECT_EQ(GetBeClAHw(101, 3002), 1.25f);
  EXPECT_EQ(GetColMuStore()->userDefined, (std::set<MemberKey>{{101, 4001}}));
}

TEST_F(ClmuStoreTest, OlderVersionsReadWhatTheyHold) {
  // Two lists per column before 20120830; no wall heights up to 20130624; no a/Hw up to 20160826.
  const auto section = [](std::int32_t version) {
    Bytes bytes;
    bytes.I(version).I(1).I(101).I(4001).I(1).I(101).I(1).I(4001);
    const int lists = version < 20120830 ? 2 : 4;
    for (int l = 0; l < lists; ++l) bytes.I(1).D(3000).D(0).D(1.0 + l);
    bytes.I(0).I(0);
    if (version > 20130624) bytes.I(1).I(307).I(6001).F(3.0f).F(4.5f);
    if (version > 20160826) bytes.I(1).I(101).I(3002).F(1.25f);
    return bytes.str();
  };
  struct Case {
    std::int32_t version;
    std::size_t lists;
    float wallHeight, ratio;
  };
  for (const Case& c : {Case{20120829, 2, 0, 0}, Case{20120830, 4, 0, 0}, Case{20130624, 4, 0, 0},
                        Case{20130625, 4, 3.0f, 0}, Case{20160826, 4, 3.0f, 0}, Case{20160827, 4, 3.0f, 1.25f}}) {
    storetest::WriteSection(L"CLMU", section(c.version));
    FreeColMuStore();
    ReloadColMuStore();
    const SegmentList* lists[4];
    GetColCalcLenSets(101, 4001, lists[0], lists[1], lists[2], lists[3]);
    ASSERT_NE(lists[0], nullptr) << c.version;
    // Every list has the host's one segment; those the section holds keep their coefficient.
    for (std::size_t l = 0; l < 4; ++l) {
      ASSERT_EQ(lists[l]->size(), 1u) << c.version << " list " << l;
      EXPECT_EQ(lists[l]->front().coefficient, l < c.lists ? 1.0 + static_cast<double>(l) : 1.0)
          << c.version << " list " << l;
    }
    float first = -1, second = -1;
    GetWallColHeight(307, 6001, first, second);
    EXPECT_EQ(first, c.wallHeight) << c.version;
    EXPECT_EQ(GetBeClAHw(101, 3002), c.ratio) << c.version;
  }
}

TEST_F(ClmuStoreTest, OnlyUserColumnsKeepTheirListsAndSegmentsKeepTheirRules) {
  // Column 4002 is not among the user pairs; of column 4001's segments, (-5, -10, -1) keeps its
  // top 0 and its coefficient 1, (3000, 4000, 0) keeps bottom 0 and coefficient 1.
  // clang-format off
  storetest::WriteSection(L"CLMU", Bytes()
      .I(20160827)
      .I(1).I(101).I(4001)
      .I(2).I(101).I(2)
          .I(4001).I(2).D(-5).D(-10).D(-1).D(3000).D(4000).D(0).I(0).I(0).I(0)
          .I(4002).I(1).D(3000).D(0).D(2).I(0).I(0).I(0)
      .I(205).I(0)
      .I(0).I(0).I(0).I(0));
  // clang-format on
  GetColMuStore()->Clear();
  LoadClmu(GetColMuStore());  // as read, before the automatic values
  const SegmentList *set1X, *set1Y, *set0X, *set0Y;
  GetColCalcLenSets(101, 4002, set1X, set1Y, set0X, set0Y);
  EXPECT_EQ(set1X, nullptr);
  EXPECT_EQ(set0Y, nullptr);
  GetColCalcLenSets(101, 4001, set1X, set1Y, set0X, set0Y);
  ASSERT_NE(set1X, nullptr);
  EXPECT_TRUE(Same(*set1X, {Segment(0, -10, 1), Segment(3000, 0, 1)}));
  // The floor without columns has its entry; lookups answer their defaults and make nothing.
  EXPECT_EQ(GetColMuStore()->colCalcLens.count(205), 1u);
  double inPlane = 0, outOfPlane = 0;
  GetBraceMu(101, 9999, inPlane, outOfPlane);
  EXPECT_EQ(inPlane, 1.0);
  EXPECT_EQ(outOfPlane, 1.0);
  EXPECT_EQ(GetBeamSideLen(101, 3001), -1.0f);
  EXPECT_EQ(GetBeClAHw(101, 3001), 0.0f);
  EXPECT_EQ(GetColMuStore()->braceMus.count(101), 0u);
  EXPECT_EQ(GetColMuStore()->beamSideLens.size(), 0u);
}

TEST_F(ClmuStoreTest, TheSegmentThatStandsForAListIsTheFirstLongerThan500) {
  wepColCalcLen picked;
  SegmentList lengths{Segment(300, 0, 1.1), Segment(1100, 300, 1.2), Segment(2000, 1100, 1.3)};
  EXPECT_EQ(PickColCalcLenSeg(&lengths, picked), 1);
  EXPECT_EQ(picked.coefficient, 1.2);
  SegmentList shortOnes{Segment(300, 0, 1.1), Segment(800, 300, 1.2)};
  EXPECT_EQ(PickColCalcLenSeg(&shortOnes, picked), 1);
  EXPECT_EQ(picked.coefficient, 1.1);  // 500 is not longer than 500
  picked = Segment(7, 7, 7);
  SegmentList empty;
  EXPECT_EQ(PickColCalcLenSeg(&empty, picked), 0);
  EXPECT_EQ(PickColCalcLenSeg(nullptr, picked), 0);
  EXPECT_EQ(picked.top, 7);
}

TEST_F(ClmuStoreTest, SettersMarkTheMembersTheEngineerSet) {
  SetBeamSideLen(101, 3001, 0.0f);
  EXPECT_EQ(GetBeamSideLen(101, 3001), 0.0f);
  GetColMuStore()->colCalcLens[101][4001][1] = {Segment(3000, 0, 1), Segment(6000, 3000, 1)};
  // A value below 0.001 asks the host for its list: one segment over the storey of 1.0.
  SetColMuSet1(101, 4001, 0.0005, 2.0, 0);
  const SegmentList *set1X, *set1Y, *set0X, *set0Y;
  GetColCalcLenSets(101, 4001, set1X, set1Y, set0X, set0Y);
  EXPECT_TRUE(Same(*set1X, {Segment(3000, 0, 1)}));
  EXPECT_TRUE(Same(*set1Y, {Segment(3000, 0, 2), Segment(6000, 3000, 2)}));
  EXPECT_EQ(GetColMuStore()->userDefined, (std::set<MemberKey>{{101, 3001}}));
  SetColMuSet1(101, 4001, 1.5, 0.0, 1);
  SetBraceMu(205, 3002, 0.7f, 0.7f, 0);
  SetBeClAHw(307, 4001, 2.0f);
  EXPECT_EQ(GetColMuStore()->userDefined, (std::set<MemberKey>{{101, 3001}, {101, 4001}, {307, 4001}}));
}

}  // namespace
