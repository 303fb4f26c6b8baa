// The special wind data's section: a small data to the byte, the round trip, and the older
// versions with their conversions.
#include "StoreProject.h"

#include "wind/Wind.h"

using kvq::wind::MemberLoadKey;
using storetest::Bytes;

namespace {

class SpwdStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { storetest::OpenProject(); }
  // Fetched when the fixture is constructed, before SetUp opens the project. Tests go on reading
  // through this pointer after SpecialWind::Load(), so loading has to refill the same object.
  SpecialWindData* data = GetSpecialWind();
};

TEST_F(SpwdStoreTest, ASmallDataIsWrittenAsTheLayoutGivesAndReadsBackToTheSameBytes) {
  data->DisplayDirection = 1;
  data->RoomShapeFactors[{12, 6001}] = {0.8f, -0.5f};
  // Loads are held by case, then by floor from index 0, then by id. Case 101 has node 1001 on its
  // first floor and an empty second floor, which is still written, as a count of 0.
  data->NodeLoads[101] = {{{1001, {1, 2, 3}}}, {}};
  data->NodeLoads[411] = {{}, {{1002, {4, 5, 6}}}};
  data->MemberLoads[601] = {{{3001, {0, 0.5f, 1.5f}}}};
  data->NodeLoadOverrides[{2, 1002, 103}] = {1, 2, 3, 4, 5, 6};
  data->UserMemberLoadKeys.insert({601, 1, 3001});
  data->PortalFrameFloors.insert(12);
  SaveWindData(data);
  // clang-format off
  const std::string expected = Bytes()
      .I(20170510).I(1)
      .I(1).I(12).I(6001).F(0.8f).F(-0.5f)
      .I(2).I(101).I(2).I(1).I(1001).F(1).F(2).F(3).I(0)
           .I(411).I(2).I(0).I(1).I(1002).F(4).F(5).F(6)
      .I(1).I(601).I(1).I(1).I(3001).F(0).F(0.5f).F(1.5f)
      .I(1).I(2).I(1002).I(103).F(1).F(2).F(3).F(4).F(5).F(6)
      .I(1).I(601).I(1).I(3001)
      .I(1).I(12);
  // clang-format on
  const std::string written = storetest::ReadSection(L"SPWD");
  EXPECT_EQ(written, expected);
  // Freeing first means the values checked next can only come from the section. From here the test
  // asks GetSpecialWind() again instead of using data.
  FreeSpecialWind();
  SpecialWind::Load();
  EXPECT_EQ(GetSpecialWind()->NodeLoads.at(411).at(1).at(1002)[2], 6);
  SaveWindData(GetSpecialWind());
  EXPECT_EQ(storetest::ReadSection(L"SPWD"), written);
}

TEST_F(SpwdStoreTest, AProjectWithoutTheSectionKeepsTheDataInMemory) {
  data->DisplayDirection = 1;
  data->NodeLoads[101] = {{}};
  SpecialWind::Load();
  EXPECT_EQ(data->DisplayDirection, 1);
  EXPECT_EQ(data->NodeLoads.size(), 1u);
}

TEST_F(SpwdStoreTest, TheOldestFormHasNoCaseNumbersAndItsMemberLoadsInTheLegacyBlock) {
  // Case 105 and portal floor 11 are absent from the section below, so either one surviving the
  // load would show.
  data->NodeLoads[105] = {{}};
  data->PortalFrameFloors.insert(11);
  // clang-format off
  storetest::WriteSection(L"SPWD", Bytes()
      .I(20120907).I(2)
      .I(0)
      .I(2).I(1).I(1).I(1001).F(1).F(2)
           .I(1).I(1).I(1002).F(3).F(4)
      .I(2).I(1).I(1).I(3001).F(0.5f)
           .I(2).I(0).I(1).I(3002).F(0.25f)
      .I(1).I(1).I(1001).I(101).F(9).F(9).F(9).F(9).F(9).F(9)
      .I(1).I(2).I(3002).I(1));
  // clang-format on
  SpecialWind::Load();
  ASSERT_EQ(data->NodeLoads.size(), 2u);  // the old data went first
  // Without stored case numbers, the position gives the case: the first entry becomes 101, the
  // second 102. Only two components are stored, and the third reads as 0.
  EXPECT_EQ(data->NodeLoads.at(101).at(0).at(1001), (kvq::wind::NodeLoad{1, 2, 0}));
  EXPECT_EQ(data->NodeLoads.at(102).at(0).at(1002), (kvq::wind::NodeLoad{3, 4, 0}));
  // Member loads of cases 101 to 104 over the model's four floors, the legacy values negated.
  for (int c = 101; c <= 104; ++c) EXPECT_EQ(data->MemberLoads.at(c).size(), 4u) << c;
  EXPECT_EQ(data->MemberLoads.at(101).at(0).at(3001), (kvq::wind::MemberLoad{0, 0, -0.5f}));
  // The second legacy case has two floors, the first empty, so member 3002 lands at floor index 1.
  EXPECT_EQ(data->MemberLoads.at(102).at(1).at(3002), (kvq::wind::MemberLoad{0, 0, -0.25f}));
  EXPECT_EQ(data->NodeLoadOverrides.size(), 1u);
  // The old mark is (floor, member, case from 1) and the key is (case, floor, member): (2, 3002,
  // 1) becomes {101, 2, 3002}.
  EXPECT_EQ(data->UserMemberLoadKeys, (std::set<MemberLoadKey>{{101, 2, 3002}}));
  // This form ends after the marks, so the set is emptied rather than kept from memory.
  EXPECT_TRUE(data->PortalFrameFloors.empty());
}

TEST_F(SpwdStoreTest, MemberLoadsAndTheLegacyBlockMeetIn20140321AndMarksAreConvertedUpTo20170509) {
  // clang-format off
  const auto section = [](std::int32_t version) {
    Bytes bytes;
    bytes.I(version).I(2).I(0)
         .I(0)                                            // no node loads
         .I(1).I(1).I(1).I(3001).F(0.5f);                 // legacy: case 101, floor 1
    // The newer member-load block sits between the legacy block and the user loads. Reading it for
    // the wrong version would shift every field after it.
    if (version > 20140320) bytes.I(1).I(101).I(1).I(1).I(3002).F(0).F(1).F(2);
    bytes.I(0).I(1).I(3).I(17).I(2);                      // no user loads; the mark (3, 17, 2)
    return bytes.str();
  };
  // clang-format on
  storetest::WriteSection(L"SPWD", section(20140320));
  SpecialWind::Load();
  EXPECT_EQ(data->MemberLoads.at(101).at(0).size(), 1u);
  // The section names only legacy case 101, yet case 104 also gets all four floors.
  EXPECT_EQ(data->MemberLoads.at(104).size(), 4u);
  storetest::WriteSection(L"SPWD", section(20170509));
  SpecialWind::Load();
  EXPECT_EQ(data->MemberLoads.at(101).at(0).at(3001), (kvq::wind::MemberLoad{0, 0, -0.5f}));
  // Both blocks fill floor 1 of case 101: the legacy 0.5 is negated for 3001, while 3002 keeps its
  // three stored values unchanged.
  EXPECT_EQ(data->MemberLoads.at(101).at(0).at(3002), (kvq::wind::MemberLoad{0, 1, 2}));
  EXPECT_EQ(data->UserMemberLoadKeys, (std::set<MemberLoadKey>{{102, 3, 17}}));
}

TEST_F(SpwdStoreTest, SavingOnCommandWritesOnlyDataThatCameFromTheProject) {
  // An empty but valid section: version, direction 1, then six zero counts.
  storetest::WriteSection(L"SPWD", Bytes().I(20170510).I(1).I(0).I(0).I(0).I(0).I(0).I(0));
  const std::string stored = storetest::ReadSection(L"SPWD");
  data->DisplayDirection = 2;
  OnCmdSPWINDSAVE();
  // The direction was changed in memory without a load, so the command must leave the stored bytes
  // alone.
  EXPECT_EQ(storetest::ReadSection(L"SPWD"), stored);
  SpecialWind::Load();
  // Loading has put the stored direction back, so the edit is made again before saving.
  data->DisplayDirection = 2;
  OnCmdSPWINDSAVE();
  // Bytes 4 to 7 hold the direction, right after the four-byte version.
  EXPECT_EQ(storetest::ReadSection(L"SPWD").substr(4, 4), Bytes().I(2).str());
}

}  // namespace
