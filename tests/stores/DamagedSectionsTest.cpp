// Damaged sections of every store: cut short anywhere, or with a count of -1 or far more than the
// section holds. Each is refused with a message, and the store keeps what it held.
#include "StoreProject.h"

#include "coefficients/Coefficients.h"
#include "specdef/NLPropDefStore.h"
#include "tower/Tower.h"
#include "win/CodePage.h"
#include "wind/Wind.h"

#include <functional>

namespace {

// Cases fills this by position, and saveValid, mark and load share one type, so swapping two of
// them in a row still compiles. The lambdas capture nothing and fetch their store through its
// getter on each call, so they hold no pointer from one step to the next.
struct StoreCase {
  const wchar_t* tag;
  std::function<void()> saveValid;  // fills the store with a little of everything and saves it
  std::function<void()> mark;       // puts a marker into the store in memory
  std::function<void()> load;
  std::function<bool()> markerKept;   // whether the marker is there after the load
  // Byte offsets that hold only for the exact content saveValid writes: an entry added ahead of a
  // count moves it, and the test would then overwrite some other field.
  std::vector<std::size_t> countsAt;  // offsets of counts in the valid section
};

std::vector<StoreCase> Cases() {
  using namespace ColumnCalcLengthCoef;
  using namespace LiveLoadReduce;
  using namespace TemperatureLoad;
  using namespace StructureTowerInfo;
  return {
      {L"CLMU",
       [] {
         CColMuStore* store = GetColMuStore();
         store->userDefined.insert({101, 4001});
         store->colCalcLens[101][4001][0] = {{3000, 0, 1.5}};
         store->braceMus[205][3002] = {0.8f, 0.9f};
         store->beamSideLens[{101, 3001}] = 2.5f;
         store->wallColHeights[{307, 6001}] = {3.0f, 4.5f};
         store->beClAHws[{101, 3002}] = 1.25f;
         SaveClmu(store);
       },
       [] {
         // The key {1, 1} is not among those saved above, so finding it after a load shows that
         // the entry in memory survived and was not read from the section.
         GetColMuStore()->beamSideLens[{1, 1}] = 42;
       },
       [] { LoadClmu(GetColMuStore()); },
       [] {
         return GetColMuStore()->beamSideLens.count({1, 1}) == 1;
       },
       {4, 16, 24, 32}},
      {L"LLCO",
       [] {
         GetLLReduceStore()->SetReduceCoef(1, 12, 3001, 0.85f);
         GetLLReduceStore()->SetGravCoef(2, 12, 3002, 0.6f);
         GetLLReduceStore()->SetCaseCoef(10001, 1, 12, 3001, 0.7f);
         SaveLlco(GetLLReduceStore());
       },
       [] { GetLLReduceStore()->gravCoefs[1][1] = 42; },
       [] { LoadLlco(GetLLReduceStore()); },
       [] { return GetLLReduceStore()->gravCoefs.count(1) == 1; },
       {4, 12}},
      {L"TEMP",
       [] {
         CVornTemp* store = GetTemperatureStore();
         store->memberTemps[{1, 3001}] = {20, -10, 0};
         store->gradCases = {{L"梯度A", {}}};
         store->SetGradValue(1, 205, 3002, 3, 5, 0.1f, 0.2f);
         store->fireProtection[{2, 4001}] = {1.5f, 1, 0.1f, 20, 150};
         store->SaveTemp();
       },
       [] {
         GetTemperatureStore()->memberTemps[{9, 9}] = {42, 0, 0};
       },
       [] { GetTemperatureStore()->LoadTemp(); },
       [] {
         return GetTemperatureStore()->memberTemps.count({9, 9}) == 1;
       },
       {4, 28, 32}},
      {L"LDEF",
       [] {
         GetNLPropDefStore()->Add(L"阻尼器1", {});
         GetNLPropDefStore()->Add(L"", {});
         GetNLPropDefStore()->Save();
       },
       [] { GetNLPropDefStore()->defs[99].name = L"marker"; },
       [] { GetNLPropDefStore()->Load(); },
       [] { return GetNLPropDefStore()->defs.count(99) == 1; },
       {4, 12}},
      {L"DOTA",
       [] {
         CPTowPre* data = GetTowerData();
         data->m_vFlrTow.resize(2);
         // The three points matter to the offsets below. The section starts with the version at 0,
         // the floor count at 4, the first floor's tower count at 8, the tower number at 12 and
         // this polygon's point count at 16.
         data->m_vFlrTow[0][1].vPoly = {{0, 0}, {1, 0}, {1, 1}};
         data->m_vFlrTow[1][1].vDownTow = {{1, 1}};
         data->m_vFlrJDTow = {{{1001, 1}}};
         data->m_mapShade[1] = {{{0, 0}, {1, 0}, {1, 1}}};
         data->m_mapTowPara[1].StructSys = {10101, 1};
         data->m_mapSplitArea[{11, 1}] = {{0, 0}, {2, 0}, {2, 2}};
         data->SaveTowerData();
       },
       [] { GetTowerData()->m_vFlrTow.resize(7); },
       [] { GetTowerData()->LoadTowerData(); },
       [] { return GetTowerData()->m_vFlrTow.size() == 7; },
       {4, 8, 16}},
      {L"SPWD",
       [] {
         // DisplayDirection is not set here because the marker uses that field: 42 is put there in
         // memory after the save.
         SpecialWindData* data = GetSpecialWind();
         data->RoomShapeFactors[{12, 6001}] = {0.8f, -0.5f};
         data->NodeLoads[101] = {{{1001, {1, 2, 3}}}};
         data->MemberLoads[601] = {{{3001, {0, 0.5f, 1.5f}}}};
         data->NodeLoadOverrides[{2, 1002, 103}] = {1, 2, 3, 4, 5, 6};
         data->UserMemberLoadKeys.insert({601, 1, 3001});
         data->PortalFrameFloors.insert(12);
         SaveWindData(data);
       },
       [] { GetSpecialWind()->DisplayDirection = 42; },
       [] { SpecialWind::Load(); },
       [] { return GetSpecialWind()->DisplayDirection == 42; },
       {8, 28, 36}},
  };
}

// Takes the section by value, so the caller's valid bytes stay intact for the next case. The
// caller must make sure that four bytes exist at the offset, since memcpy checks nothing.
std::string WithCount(std::string section, std::size_t at, std::int32_t count) {
  std::memcpy(section.data() + at, &count, sizeof count);
  return section;
}

class DamagedSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override { storetest::OpenProject(); }
};

TEST_F(DamagedSectionsTest, EveryStoreRefusesADamagedSectionAndKeepsWhatItHeld) {
  for (const StoreCase& store : Cases()) {
    store.saveValid();
    const std::string valid = storetest::ReadSection(store.tag);
    ASSERT_FALSE(valid.empty());
    std::vector<std::string> damaged;
    // Runs from one byte to one short of the whole, so neither an empty nor a complete section
    // counts as damaged. A section of 100 bytes gives 99 cuts.
    for (std::size_t cut = 1; cut < valid.size(); ++cut) damaged.push_back(valid.substr(0, cut));
    for (std::size_t at : store.countsAt) {
      ASSERT_LE(at + 4, valid.size());
      damaged.push_back(WithCount(valid, at, -1));
      // The largest std::int32_t, 2147483647, is far more entries than these small sections hold,
      // while -1 above tests the sign.
      damaged.push_back(WithCount(valid, at, 0x7fffffff));
    }
    // The index printed on failure identifies the damage: below valid.size() - 1, case i is a cut
    // of i + 1 bytes. After those come two cases for each offset in countsAt, first -1 and then
    // the large count.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
      storetest::WriteSection(store.tag, damaged[i]);
      // The marker is set after the save and never saved itself, so it is there after the load
      // only if the refused load left the store alone.
      store.mark();
      kvqhost::ClearCommandLine();
      store.load();
      EXPECT_TRUE(store.markerKept()) << kvq::WideToUtf8(store.tag) << " case " << i;
      const auto& lines = kvqhost::CommandLineLines();
      // Cleared just before the load, the command line must hold exactly one message from it.
      // ASSERT rather than EXPECT, because lines[0] is read next and must exist.
      ASSERT_EQ(lines.size(), 1u) << kvq::WideToUtf8(store.tag) << " case " << i;
      EXPECT_NE(lines[0].find(std::wstring(L"数据段 ") + store.tag), std::wstring::npos);
      EXPECT_NE(lines[0].find(L"已损坏"), std::wstring::npos);
    }
    // The valid section still loads.
    storetest::WriteSection(store.tag, valid);
    store.mark();
    kvqhost::ClearCommandLine();
    store.load();
    // A load that succeeds prints nothing, which shows that the refusals above come from the
    // damage and not from the section as saved.
    EXPECT_TRUE(kvqhost::CommandLineLines().empty()) << kvq::WideToUtf8(store.tag);
  }
}

}  // namespace
