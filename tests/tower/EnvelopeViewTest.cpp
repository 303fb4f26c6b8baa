// The envelope view and its commands: members of chosen floors and kinds marked under each floor's
// identifier, picks that mark and unmark through the member panel's kind switches (and draw only
// once something changed), the set saved when the view is left and read back on entry, the tower
// module quit on entry, clearing, and the labels in plan and 3D.
#include "TowerDataFixture.h"
#include "core/HostRecord.h"
#include "host/DrawingDatabase.h"
#include "host/DrawingSvg.h"
#include "services/ModuleInterface.h"
#include "specdef/SpecDef.h"
#include "tower/EnvelopeView.h"

using StructureTowerInfo::CPTowPre;
using towertest::Answer;
using towertest::MemberEntity;
using towertest::PlanFloor;
using towertest::TextsOn;

namespace {

using Set = std::set<CPTowPre::FloorKey>;

// Standard floor 1 (natural floors 1 and 2): two beams and a column. Standard floor 2 (natural
// floors 3 and 4): a beam, two columns, a wall and a brace.
constexpr int kLowerBeam1 = 12000001, kLowerBeam2 = 12000002, kLowerColumn = 14000001;
constexpr int kUpperBeam = 22000001, kUpperWall = 23000001, kUpperColumn1 = 24000001, kUpperColumn2 = 24000002,
              kUpperBrace = 25000001;

PlanFloor LowerFloor() {
  PlanFloor floor;
  const int a = floor.AddJoint(0, 0), b = floor.AddJoint(6000, 0), c = floor.AddJoint(0, 6000);
  floor.beams = {{a, b}, {a, c}};
  floor.columns = {a};
  return floor;
}

PlanFloor UpperFloor() {
  PlanFloor floor;
  const int a = floor.AddJoint(0, 0), b = floor.AddJoint(6000, 0), c = floor.AddJoint(0, 6000);
  floor.beams = {{a, b}};
  floor.walls = {{a, c}};
  floor.columns = {a, b};
  floor.braces = {{b, c}};
  return floor;
}

std::int32_t Id(int floor) { return kvq::services::NaturalFloorId(floor); }
const Set& Envelope() { return GetTowerData()->m_setEnvGJ; }


class EnvelopeView : public ::testing::Test {
 protected:
  EnvelopeView() : building_({LowerFloor(), UpperFloor()}, {1, 1, 2, 2}) {
    CPTowPre data;
    for (int floor = 1; floor <= 4; ++floor)
      towertest::PutTower(data, floor, 1, towertest::Rectangle(-100, -100, 6100, 6100));
    data.m_setEnvGJ = {{Id(1), kLowerBeam1}};
    data.SaveTowerData();
    CPModuleInterface::SetCurFloorFunc([this] { return currentFloor_; });
    CurrentDrawing().Reset();
  }
  int currentFloor_ = 1;
  towertest::OpenBuilding building_;
};

TEST_F(EnvelopeView, TheViewLabelsTheMarkedMembersOfTheCurrentFloor) {
  EnterEnvelopeView();
  EXPECT_TRUE(CPModuleInterface::IsMode(kModeEnvelope));
  EXPECT_TRUE(CPModuleInterface::IsHookFunc(RedrawEnvelopeView));
  EXPECT_EQ(TextsOn(L"VORN_ENVELOPE"), (std::vector<std::wstring>{L"包络"}));
  // Natural floor 2 shares the standard floor but has its own identifier: nothing marked there.
  currentFloor_ = 2;
  RedrawEnvelopeView();
  EXPECT_TRUE(TextsOn(L"VORN_ENVELOPE").empty());
  EXPECT_TRUE(IsEnvelopeMember(Id(1), kLowerBeam1));
  EXPECT_FALSE(IsEnvelopeMember(Id(2), kLowerBeam1));
}

TEST_F(EnvelopeView, FloorsAndKindsChosenMarkEveryMemberOfThoseKindsUnderEachFloor) {
  currentFloor_ = 3;
  Answer(L"dialog 1007 tick:1010=3层 tick:1010=4层 check:1034=0 check:1036=0 ok\n");
  OnCmdTOWER_ENVFLR();
  EXPECT_EQ(Envelope(), (Set{{Id(1), kLowerBeam1},
                             {Id(3), kUpperWall},
                             {Id(3), kUpperColumn1},
                             {Id(3), kUpperColumn2},
                             {Id(4), kUpperWall},
                             {Id(4), kUpperColumn1},
                             {Id(4), kUpperColumn2}}));
  // The view's floor is drawn again with its three labels.
  EXPECT_EQ(TextsOn(L"VORN_ENVELOPE").size(), 3u);
}

TEST_F(EnvelopeView, NoFloorOrNoKindChosenChangesNothing) {
  for (const wchar_t* script : {L"dialog 1007 ok\n",
                                L"dialog 1007 tick:1010=3层 check:1033=0 check:1034=0 check:1035=0 check:1036=0 ok\n",
                                L"dialog 1007 tick:1010=3层 cancel\n"}) {
    Answer(script);
    OnCmdTOWER_ENVFLR();
    EXPECT_EQ(Envelope(), (Set{{Id(1), kLowerBeam1}})) << kvq::WideToUtf8(script);
  }
}

TEST_F(EnvelopeView, PicksMarkAndUnmarkMembersOnlyOfTheKindsSwitchedOn) {
  EnterEnvelopeView();
  const std::wstring beam1 = std::to_wstring(MemberEntity(12, kLowerBeam1));
  const std::wstring beam2 = std::to_wstring(MemberEntity(12, kLowerBeam2));
  const std::wstring column = std::to_wstring(MemberEntity(11, kLowerColumn));
  // A marked beam marked again, then the column: the column alone is new.
  Answer((L"pick " + beam1 + L"\npick " + column + L"\npick end\n").c_str());
  OnCmdTOWER_ENVCOMP();
  EXPECT_EQ(Envelope(), (Set{{Id(1), kLowerBeam1}, {Id(1), kLowerColumn}}));
  EXPECT_EQ(TextsOn(L"VORN_ENVELOPE").size(), 2u);
  // An unmarked beam unmarked: nothing changes.
  Answer((L"pick " + beam2 + L"\npick end\n").c_str());
  OnCmdTOWER_ENVCOMPDEL();
  EXPECT_EQ(Envelope(), (Set{{Id(1), kLowerBeam1}, {Id(1), kLowerColumn}}));
  // With the beam box off, a pick of beams changes nothing and draws nothing.
  kvqhost::ClearRecordedCalls();
  Answer((L"panel 1038 check:1034=0\npick " + beam1 + L" " + beam2 + L"\npick end\n").c_str());
  OnCmdTOWER_ENVCOMPDEL();
  EXPECT_EQ(Envelope(), (Set{{Id(1), kLowerBeam1}, {Id(1), kLowerColumn}}));
  for (const std::wstring& call : kvqhost::RecordedCalls()) EXPECT_EQ(call.find(L"OpenCurrentDB"), std::wstring::npos) << kvq::WideToUtf8(call);
  // The column unmarked; the panel's step controls stay hidden for the envelope.
  Answer((L"pick " + column + L"\npick end\n").c_str());
  OnCmdTOWER_ENVCOMPDEL();
  EXPECT_EQ(Envelope(), (Set{{Id(1), kLowerBeam1}}));
  EXPECT_EQ(TextsOn(L"VORN_ENVELOPE").size(), 1u);
}

TEST_F(EnvelopeView, LeavingSavesTheSetAndEnteringReadsItBack) {
  Answer(L"dialog 1007 tick:1010=2层 ok\n");
  OnCmdTOWER_ENVFLR();
  const Set marked = Envelope();
  ASSERT_EQ(marked.size(), 4u);
  LeaveEnvelopeView();
  EXPECT_FALSE(CPModuleInterface::IsMode(kModeEnvelope));
  EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
  FreeTowerData();
  EnterEnvelopeView();
  EXPECT_EQ(Envelope(), marked);
}

TEST_F(EnvelopeView, EnteringFromTheTowerModuleSavesAndReloadsTheTowerData) {
  StructureTowerInfo::OnEnterModule();
  GetTowerData()->m_setEnvGJ.insert({Id(2), kLowerBeam2});  // in memory only
  Answer(L"pick end\n");
  OnCmdTOWER_ENVCOMP();
  EXPECT_TRUE(CPModuleInterface::IsMode(kModeEnvelope));
  EXPECT_EQ(Envelope(), (Set{{Id(1), kLowerBeam1}, {Id(2), kLowerBeam2}}));
  CPTowPre stored;
  ASSERT_EQ(stored.LoadTowerData(), 1);
  EXPECT_EQ(stored.m_setEnvGJ, Envelope());
}

TEST_F(EnvelopeView, ClearingEmptiesTheSetAndTheLayer) {
  EnterEnvelopeView();
  ASSERT_EQ(TextsOn(L"VORN_ENVELOPE").size(), 1u);
  OnCmdTOWER_ENVCLEAR();
  EXPECT_TRUE(Envelope().empty());
  EXPECT_TRUE(TextsOn(L"VORN_ENVELOPE").empty());
}

TEST_F(EnvelopeView, AMarkedNumberTheHostCannotResolveIsNotDrawn) {
  GetTowerData();
  CPTowPre data;
  ASSERT_EQ(data.LoadTowerData(), 1);
  data.m_setEnvGJ.insert({Id(1), 99999999});
  data.SaveTowerData();
  EnterEnvelopeView();
  EXPECT_EQ(TextsOn(L"VORN_ENVELOPE").size(), 1u);
}

// Occurrences of part in text (a label is "...>包络</text>" in plan, "...>包络</tspan>" in 3D).
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(EnvelopeView, ThreeMarkedMembersShowThreeLabelsInPlanAnd3D) {
  currentFloor_ = 3;
  CPTowPre data;
  ASSERT_EQ(data.LoadTowerData(), 1);
  data.m_setEnvGJ = {{Id(3), kUpperBeam}, {Id(3), kUpperWall}, {Id(3), kUpperBrace}};
  data.SaveTowerData();
  EnterEnvelopeView();
  const std::string plan = DrawingSvg(CurrentDrawing());

  EXPECT_EQ(Count(plan, ">包络</t"), 3u);
  EXPECT_EQ(TextsOn(L"VORN_ENVELOPE").size(), 3u);
  SwitchDrawMode(3, nullptr);  // the view redraws itself in 3D
  const std::string spatial = DrawingSvg(CurrentDrawing());
  EXPECT_EQ(Count(spatial, ">包络</t"), 3u);
  EXPECT_EQ(TextsOn(L"VORN_ENVELOPE").size(), 3u);
  EXPECT_NE(spatial, plan);
}

}  // namespace
