// The automatic construction order: floors grouped by the floors-per-step parameter, transfer
// floors built with the two floors above them, floors whose beams carry a column or brace of the
// floor above built with that floor, chains split above a podium, a spatial top floor built last;
// the command that runs it, and the members' own steps.
#include "FloorPlanFixture.h"
#include "LogRecorder.h"

#include "building/Parameters.h"
#include "core/HostScript.h"
#include "mfc/MessageBox.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using StructureTowerInfo::CPTowPre;
using towertest::PlanFloor;

namespace {

// Standard floors of the order buildings. Every one has the joints 1 to 4 at the corners of a
// 6 m bay, joint 5 at the middle of its first side (3000, 0), beams 1-5, 5-2, 2-3, 3-4 and 4-1
// (beams 1 to 5), and columns on joints 1 to 4.
enum OrderStandardFloor {
  kPlain = 1,
  kTransferBeam,         // beam 2 is a transfer beam
  kColumnOnJoint5,       // column 5 on joint 5, over the beams of a plain floor
  kBraceToJoint5,        // brace 1 from the foot of joint 1 to joint 5 at BraceTop
  kBraceFromJoint5,      // brace 1 from joint 5 at BraceFoot to the top of joint 3
  kSpatial,              // a spatial standard floor
  kTransferColumn,       // column 2 is a transfer column
  kHorizontalBrace,      // as kBraceFromJoint5, its brace a horizontal transfer member
  kNoLongerTransfer,     // beam 1 is marked as set to no transfer beam
  kOrderStandardFloors = kNoLongerTransfer
};

struct OrderBuilding {
  std::vector<int> naturalToStandard;
  int floorsPerStep = 1;                         // parameter 635
  int transferFloor = 0;                         // parameter 105
  std::map<int, std::vector<int>> floorsBelow{};  // relations given; the others derived
  int braceTop = 1;                              // height code of kBraceToJoint5's end at joint 5
  int braceFoot = 0;                             // height code of kBraceFromJoint5's end at joint 5
  std::vector<int> previousSteps{};              // parameter 602 before the run (none when empty)
};

PlanFloor OrderFloor(int standard, const OrderBuilding& b) {
  PlanFloor floor;
  floor.joints = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}, {3000, 0}};
  floor.beams = {{1, 5}, {5, 2}, {2, 3}, {3, 4}, {4, 1}};
  floor.columns = {1, 2, 3, 4};
  if (standard == kColumnOnJoint5) floor.columns.push_back(5);
  if (standard == kBraceToJoint5) floor.braces.push_back({1, 5, 0, b.braceTop});
  if (standard == kBraceFromJoint5 || standard == kHorizontalBrace) floor.braces.push_back({3, 5, 1, b.braceFoot});
  return floor;
}

// Entity ids of the fixture's members (FloorPlanFixture.h).
int BeamId(int standard, int beam) { return standard * 10000000 + 2000000 + beam; }
int ColumnId(int standard, int column) { return standard * 10000000 + 4000000 + column; }
int BraceId(int standard, int brace) { return standard * 10000000 + 5000000 + brace; }

nlohmann::json OrderDocument(const OrderBuilding& b) {
  std::vector<PlanFloor> floors;
  for (int s = 1; s <= kOrderStandardFloors; ++s) floors.push_back(OrderFloor(s, b));
  nlohmann::json document = towertest::BuildingOf(floors, b.naturalToStandard);
  document["standardFloors"][kSpatial - 1]["hostId"] = -kSpatial;
  document["parameters"] = {{"635", {{"int", b.floorsPerStep}}}, {"105", {{"int", b.transferFloor}}}};
  if (!b.previousSteps.empty()) document["parameters"]["602"] = {{"ints", b.previousSteps}};
  for (const auto& [floor, below] : b.floorsBelow) document["relations"]["floorsBelow"][std::to_string(floor)] = below;
  return document;
}

void PutOrderDefinitions() {
  SpecialDefine::SBeam transferBeam;
  transferBeam.transferBeam = 1;
  PutSBeam(BeamId(kTransferBeam, 2), transferBeam);
  SpecialDefine::SBeam noTransfer;
  noTransfer.transferBeam = 3;
  PutSBeam(BeamId(kNoLongerTransfer, 1), noTransfer);
  SpecialDefine::SColumn transferColumn;
  transferColumn.transferColumn = 1;
  PutSColumn(ColumnId(kTransferColumn, 2), transferColumn);
  SpecialDefine::SBrace horizontal;
  horizontal.horizontalTransfer = -1;
  PutSBrace(BraceId(kHorizontalBrace, 1), horizontal);
}

// The steps of parameter 602 after its count.
std::vector<int> FloorSteps() {
  const std::vector<std::int32_t>& table = kvqGetPvelIntTable(602);
  return table.empty() ? std::vector<int>() : std::vector<int>(table.begin() + 1, table.end());
}

struct OrderCase {
  const char* name;
  OrderBuilding building;
  std::vector<int> steps;
  std::vector<std::wstring> log;
};

std::vector<int> Repeat(int count, int value) { return std::vector<int>(static_cast<std::size_t>(count), value); }

std::vector<int> Floors(std::initializer_list<int> standards) { return standards; }

TEST(BuildOrder, FloorStepsFollowTheGroupingTransferAndSupportRules) {
  const std::wstring beam3 = L"3层2号梁为转换梁,该层与其上两层合并施工次序";
  const std::wstring column6 = L"6层5号柱为梁托柱,该层与5层合并施工次序";
  const std::wstring brace6 = L"6层1号斜杆为梁托斜杆,该层与5层合并施工次序";
  const std::vector<int> columnOnFloor6 = Floors({1, 1, 1, 1, 1, kColumnOnJoint5, 1, 1});
  const std::vector<int> columnOverBrace = Floors({1, 1, 1, 1, kBraceToJoint5, kColumnOnJoint5, 1, 1});
  const std::vector<int> braceOnFloor6 = Floors({1, 1, 1, 1, 1, kBraceFromJoint5, 1, 1});
  const std::vector<int> fiveAndSixShare = {1, 2, 3, 4, 5, 5, 6, 7};
  const std::vector<int> eightSteps = {1, 2, 3, 4, 5, 6, 7, 8};
  const OrderCase cases[] = {
      {"ten floors, two a step", {.naturalToStandard = Repeat(10, kPlain), .floorsPerStep = 2},
       {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}, {}},
      {"a value of 0 floors a step counts as 1", {.naturalToStandard = Repeat(4, kPlain), .floorsPerStep = 0},
       {1, 2, 3, 4}, {}},
      {"a transfer beam on floor 3", {.naturalToStandard = Floors({1, 1, kTransferBeam, 1, 1, 1, 1})},
       {1, 2, 3, 3, 3, 4, 5}, {beam3}},
      {"transfer beams on floors 3 to 5: two ordinary floors end the step",
       {.naturalToStandard = Floors({1, 1, kTransferBeam, kTransferBeam, kTransferBeam, 1, 1, 1})},
       {1, 2, 3, 3, 3, 3, 3, 4},
       {L"5层2号梁为转换梁,该层与其上两层合并施工次序"}},
      {"a beam set to no transfer beam", {.naturalToStandard = Floors({1, 1, kNoLongerTransfer, 1, 1})},
       {1, 2, 3, 4, 5}, {}},
      {"transfer floor 3 by parameter", {.naturalToStandard = Repeat(7, kPlain), .transferFloor = 3},
       {1, 2, 3, 3, 3, 4, 5}, {}},
      {"transfer floor 3, two a step",
       {.naturalToStandard = Repeat(7, kPlain), .floorsPerStep = 2, .transferFloor = 3},
       {1, 1, 2, 2, 2, 3, 3}, {}},
      {"transfer floor 2 inside a step of two",
       {.naturalToStandard = Repeat(7, kPlain), .floorsPerStep = 2, .transferFloor = 2},
       {1, 1, 1, 1, 2, 2, 3}, {}},
      {"a transfer column at the transfer floor",
       {.naturalToStandard = Floors({1, 1, kTransferColumn, 1, 1, 1, 1}), .transferFloor = 3},
       {1, 2, 3, 3, 3, 4, 5},
       {L"3层2号柱为转换柱,该层与其上两层合并施工次序"}},
      {"a transfer column below the transfer floor does not count",
       {.naturalToStandard = Floors({1, 1, kTransferColumn, 1, 1, 1, 1}), .transferFloor = 4},
       {1, 2, 3, 4, 4, 4, 5}, {}},
      {"a horizontal transfer brace", {.naturalToStandard = Floors({1, 1, kHorizontalBrace, 1, 1, 1, 1})},
       {1, 2, 3, 3, 3, 4, 5},
       {L"3层1号斜杆为水平转换构件,该层与其上两层合并施工次序"}},
      {"a column of floor 6 on the beams of floor 5", {.naturalToStandard = columnOnFloor6}, fiveAndSixShare,
       {column6}},
      {"the column's foot at a brace's top end", {.naturalToStandard = columnOverBrace, .braceTop = 1}, eightSteps,
       {}},
      {"a brace end 50 mm below the foot", {.naturalToStandard = columnOverBrace, .braceTop = 2950}, eightSteps, {}},
      {"a brace end 51 mm below the foot", {.naturalToStandard = columnOverBrace, .braceTop = 2949},
       fiveAndSixShare, {column6}},
      {"a brace of floor 6 on the beams of floor 5", {.naturalToStandard = braceOnFloor6}, fiveAndSixShare, {brace6}},
      {"its foot 40 mm above the beam ends", {.naturalToStandard = braceOnFloor6, .braceFoot = 40}, fiveAndSixShare,
       {brace6}},
      {"its foot 1500 mm above the beam ends", {.naturalToStandard = braceOnFloor6, .braceFoot = 1500}, eightSteps,
       {}},
      // Chains [1, 2, 3, 4] and [1, 2, 5, 6].
      {"two towers on a podium", {.naturalToStandard = Repeat(6, kPlain), .floorsBelow = {{5, {2}}}},
       {1, 2, 3, 4, 3, 4}, {}},
      {"two towers on a podium, two a step",
       {.naturalToStandard = Repeat(6, kPlain), .floorsPerStep = 2, .floorsBelow = {{5, {2}}}},
       {1, 1, 2, 2, 2, 2}, {}},
      // Chains [1, 2, 6] and then [1, 3, 4, 5, 6]: floor 6 takes the step of the later one.
      {"a floor joining two towers",
       {.naturalToStandard = Repeat(6, kPlain), .floorsBelow = {{3, {1}}, {6, {2, 5}}}},
       {1, 2, 2, 3, 4, 5}, {}},
      {"a lone spatial top floor comes last",
       {.naturalToStandard = Floors({1, 1, 1, 1, kSpatial}), .floorsPerStep = 2, .floorsBelow = {{5, {}}}},
       {1, 1, 2, 2, 3}, {}},
      {"a spatial top floor on the floor below",
       {.naturalToStandard = Floors({1, 1, 1, 1, kSpatial}), .floorsPerStep = 2},
       {1, 1, 2, 2, 3}, {}},
      // The chain ends at the spatial floor 3: floors 4 and 5 are on none and keep their steps.
      {"floors above a spatial floor",
       {.naturalToStandard = Floors({1, 1, kSpatial, 1, 1}), .previousSteps = {5, 7, 7, 7, 8, 9}},
       {1, 2, 3, 8, 9}, {}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    towertest::OpenBuilding building(OrderDocument(c.building));
    PutOrderDefinitions();
    GetLogManager()->m_nFilterLevel = KVQLogNS::INFO;
    kvqtest::LogRecorder log;
    GetTowerData()->GenBuildOrder();
    EXPECT_EQ(FloorSteps(), c.steps);
    std::vector<std::wstring> logged;
    for (const auto& record : log.records) logged.emplace_back(record.text.GetString());
    EXPECT_EQ(logged, c.log);
    ASSERT_EQ(kvqGetPvelIntTable(602).at(0), static_cast<int>(c.steps.size()));
  }
}

// The run saves the parameter store and forgets that the order was made by hand, but leaves the
// members' own steps; asking for a member's step never adds one.
TEST(BuildOrder, TheRunSavesTheStepsAndClearsTheHandMadeStampOnly) {
  towertest::OpenBuilding building(OrderDocument({.naturalToStandard = Repeat(4, kPlain), .floorsPerStep = 2}));
  CPTowPre& data = *GetTowerData();
  data.SetSGCXStamp(1);
  data.m_mapSGCX[{2, 3}] = 5;
  data.GenBuildOrder();
  EXPECT_EQ(data.m_SGCXStamp, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  kvqSetPvelTable(602, std::vector<std::int32_t>{1, 9});
  ASSERT_TRUE(kvqPvelReload());
  EXPECT_EQ(kvqGetPvelIntTable(602), (std::vector<std::int32_t>{4, 1, 1, 2, 2}));

  EXPECT_EQ(BuildOrder::CompOrder(2, 3), 5);
  EXPECT_EQ(BuildOrder::CompOrder(3, 2), 0);
  EXPECT_EQ(BuildOrder::CompOrder(2, 4), 0);
  EXPECT_EQ(data.m_mapSGCX, (std::map<CPTowPre::FloorKey, std::int32_t>{{{2, 3}, 5}}));
}

// TOWER_AUTOSGCX builds the order and asks before it drops the members' own steps: only a Yes
// drops them, and a run without an answer keeps them.
TEST(BuildOrder, TheCommandDropsTheMembersStepsOnlyOnYes) {
  const std::wstring question = L"存在指定过施工次序的构件,是否删除数据?";
  struct Answer {
    const char* name;
    const wchar_t* script;
    bool dropped;
  };
  for (const Answer& answer : {Answer{"yes", L"messagebox yes\n", true}, Answer{"no", L"messagebox no\n", false},
                               Answer{"no answer", L"", false}}) {
    SCOPED_TRACE(answer.name);
    towertest::OpenBuilding building(OrderDocument({.naturalToStandard = Repeat(3, kPlain)}));
    GetTowerData()->m_mapSGCX[{1, 7}] = 2;
    kvqhost::ClearMessageBoxes();
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(answer.script, error)) << error;
    OnCmdTOWER_AUTOSGCX();
    EXPECT_EQ(FloorSteps(), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
    EXPECT_EQ(kvqhost::MessageBoxes()[0].text, question);
    EXPECT_EQ(GetTowerData()->m_mapSGCX.empty(), answer.dropped);
  }
  // Nothing to drop: nothing asked.
  towertest::OpenBuilding building(OrderDocument({.naturalToStandard = Repeat(3, kPlain)}));
  GetTowerData()->m_mapSGCX.clear();
  kvqhost::ClearMessageBoxes();
  OnCmdTOWER_AUTOSGCX();
  EXPECT_TRUE(kvqhost::MessageBoxes().empty());
}

}  // namespace
