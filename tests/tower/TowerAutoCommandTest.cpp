// TOWER_AUTO with its settings dialog answered and cancelled, and the tower data through
// load, analyse and save twice: the same bytes, with what the engineer set kept.
#include "TowerDataFixture.h"
#include "building/Parameters.h"
#include "core/HostRecord.h"
#include "services/SectionStream.h"

using StructureTowerInfo::CPTowPre;
using towertest::Answer;
using towertest::OpenBuilding;
using towertest::PlanFloor;
using towertest::PutTower;
using towertest::Rectangle;

namespace {

constexpr kvq::services::SectionFormat kDota{L"DOTA", 20171014, 10000000};

PlanFloor TwoBaysApart() {
  PlanFloor floor;
  towertest::AddBay(floor, 0, 0, 4000, 4000);
  towertest::AddBay(floor, 6000, 0, 10000, 4000);
  return floor;
}

std::string StoredTowerSection() {
  std::string bytes;
  EXPECT_EQ(kvq::services::ReadProjectSection(kDota, bytes), kvq::services::SectionLoad::kLoaded);
  return bytes;
}

TEST(TowerAutoCommand, TheSettingsAreTakenOnOkAndTheAnalysisRunsEitherWay) {
  const struct {
    const wchar_t* script;
    int areas, basements, reference, envelope;
    std::size_t towersOnFloor1;
  } cases[] = {
      {L"dialog 1032 check:1122=1 check:1123=1 text:1120=2 check:1121=1 ok\n", 1, 1, 2, 1, 2},
      {L"dialog 1032 check:1122=1 check:1123=1 text:1120=2 check:1121=1 cancel\n", 0, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    OpenBuilding building({TwoBaysApart()}, {1, 1});
    Answer(c.script);
    OnCmdTOWER_AUTO();
    EXPECT_EQ(kvqGetPvel(626)->Int(), c.areas) << c.script;
    EXPECT_EQ(kvqGetPvel(636)->Int(), c.basements);
    EXPECT_EQ(kvqGetPvel(634)->Int(), c.reference);
    EXPECT_EQ(kvqGetPvel(625)->Int(), c.envelope);
    FreeTowerData();
    ASSERT_EQ(GetTowerData()->LoadTowerData(), 1) << c.script;
    EXPECT_EQ(GetTowerData()->m_vFlrTow.at(0).size(), c.towersOnFloor1) << c.script;
    const auto& calls = kvqhost::RecordedCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), L"RunCommand zoomall"), calls.end());
    FreeTowerData();
  }
}

TEST(TowerAutoCommand, TheDialogShowsTheSettingsAsTheyAre) {
  OpenBuilding building({TwoBaysApart()});
  kvqSetPvel(626, 1);
  kvqSetPvel(634, 5);
  Answer(L"dialog 1032 ok\n");
  OnCmdTOWER_AUTO();
  EXPECT_EQ(kvqGetPvel(626)->Int(), 1);
  EXPECT_EQ(kvqGetPvel(634)->Int(), 5);
  EXPECT_EQ(kvqGetPvel(636)->Int(), 0);
}

TEST(TowerAutoCommand, LoadAnalyseAndSaveTwiceGivesTheSameSectionAndKeepsWhatWasSetByHand) {
  OpenBuilding building({TwoBaysApart()}, {1, 1, 1});
  kvqSetPvel(626, 1);
  {
    CPTowPre data;
    data.AutoTowerAnalysis();
    // The engineer draws tower 1 of floor 2 a little larger, sets its column grade and the storey
    // height of floor 3's tower 2.
    StructureTowerInfo::STow& drawn = *data.FindSTow(2, 1);
    drawn.vPoly = Rectangle(-200, -200, 4200, 4200);
    drawn.fColumnC = 45;
    data.MarkUserSet(drawn, 0x02 | 0x08);
    data.FindSTow(3, 2)->nTowH = 4100;
    data.MarkUserSet(*data.FindSTow(3, 2), 0x100);
    data.SaveTowerData();
  }
  std::string sections[2];
  for (std::string& section : sections) {
    CPTowPre data;
    ASSERT_EQ(data.LoadTowerData(), 1);
    data.AutoTowerAnalysis();
    data.SaveTowerData();
    section = StoredTowerSection();
    EXPECT_EQ(data.FindSTow(2, 1)->vPoly.size(), 4u);
    EXPECT_EQ(data.FindSTow(2, 1)->vPoly[0].x, -200);
    EXPECT_EQ(data.FindSTow(2, 1)->fColumnC, 45);
    EXPECT_EQ(data.FindSTow(3, 2)->nTowH, 4100);
    EXPECT_EQ(data.FindSTow(1, 2)->nTowH, 3000);
  }
  EXPECT_EQ(sections[0], sections[1]);
}

}  // namespace
