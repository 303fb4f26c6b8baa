// The automatic tower analysis on small buildings: one tower per floor without the area search,
// hand-numbered towers kept, hand-made grades moving with a renumbered outline, the questions the
// engineer is asked (each at most once, No without an answer), the construction-order stamp, the
// envelope warning, and the grades of the legacy import.
#include "LogRecorder.h"
#include "TowerDataFixture.h"
#include "building/Parameters.h"
#include "host/CommandFunc.h"
#include "host/VornProgress.h"
#include "mfc/MessageBox.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using StructureTowerInfo::CPTowPre;
using towertest::AddBay;
using towertest::Answer;
using towertest::OpenBuilding;
using towertest::PlanFloor;
using towertest::PutTower;
using towertest::Rectangle;

namespace {

PlanFloor BayFloor(double x0, double y0, double x1, double y1) {
  PlanFloor floor;
  AddBay(floor, x0, y0, x1, y1);
  return floor;
}

// Two bays side by side, 0..4000 and 6000..10000 by 0..4000: regions 1 and 2 in that order.
PlanFloor TwoBayFloor() {
  PlanFloor floor;
  AddBay(floor, 0, 0, 4000, 4000);
  AddBay(floor, 6000, 0, 10000, 4000);
  return floor;
}

int TimesSaid(const std::vector<std::wstring>& texts, const std::wstring& text) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// What the analysis logs at INFO and above, as a generation run takes it.
class AnalysisLog : public kvqtest::LogRecorder {
 public:
  AnalysisLog() { GetLogManager()->m_nFilterLevel = KVQLogNS::INFO; }
};

std::vector<std::wstring> LoggedAt(const kvqtest::LogRecorder& log, int level) {
  std::vector<std::wstring> texts;
  for (const auto& record : log.records)
    if (record.level == level) texts.emplace_back(record.text.GetString());
  return texts;
}

// Whether the polygon has exactly these corners, in any order (within 0.01 mm).
bool HasCorners(const kvq::tower::Polygon& polygon, const kvq::tower::Polygon& corners) {
  return polygon.size() == corners.size() && std::all_of(corners.begin(), corners.end(), [&](const auto& c) {
           return std::any_of(polygon.begin(), polygon.end(), [&](const auto& p) {
             return std::fabs(p.x - c.x) < 0.01 && std::fabs(p.y - c.y) < 0.01;
           });
         });
}

bool ProgressShowed(const std::wstring& text) {
  const auto& calls = kvqhost::ProgressCalls();
  return std::find(calls.begin(), calls.end(), kvqhost::ProgressCall{L"SetText", text, 0, 0}) != calls.end();
}

TEST(TowerAnalysis, WithoutTheAreaSearchEveryFloorIsOneTowerAndRelatedFloorsShareItsNumber) {
  // Standard floor 2 carries natural floors 2 and 3.
  OpenBuilding building({BayFloor(0, 0, 6000, 6000), BayFloor(0, 0, 6000, 6000)}, {1, 2, 2});
  CPTowPre data;
  data.AutoTowerAnalysis();
  ASSERT_EQ(data.m_vFlrTow.size(), 3u);
  for (int floor = 1; floor <= 3; ++floor) {
    const auto& towers = data.m_vFlrTow[static_cast<std::size_t>(floor) - 1];
    ASSERT_EQ(towers.size(), 1u) << floor;
    EXPECT_EQ(towers.at(1).nTow, 1);
    EXPECT_TRUE(HasCorners(towers.at(1).vPoly, Rectangle(-100, -100, 6100, 6100))) << floor;
  }
  ASSERT_EQ(data.FindSTow(3, 1)->vDownTow.size(), 1u);
  EXPECT_EQ(data.FindSTow(3, 1)->vDownTow[0].floor, 2);
  ASSERT_EQ(data.FindSTow(1, 1)->vUpTow.size(), 1u);
  EXPECT_EQ(data.FindSTow(1, 1)->vUpTow[0].floor, 2);
  // Every joint in tower 1; the data is the project's now.
  ASSERT_EQ(data.m_vFlrJDTow.size(), 3u);
  EXPECT_EQ(data.m_vFlrJDTow[0].size(), 4u);
  EXPECT_TRUE(std::all_of(data.m_vFlrJDTow[0].begin(), data.m_vFlrJDTow[0].end(),
                          [](const auto& joint) { return joint.second == 1; }));
  EXPECT_TRUE(data.m_bProjectData);
  ASSERT_FALSE(kvqhost::ProgressCalls().empty());
  EXPECT_EQ(kvqhost::ProgressCalls().front(), (kvqhost::ProgressCall{L"SetText", L"模型塔信息分析...", 0, 0}));
  EXPECT_FALSE(ProgressShowed(L"    各层分塔围区搜索..."));
  EXPECT_TRUE(ProgressShowed(L"模型塔信息分析完毕!"));
}

TEST(TowerAnalysis, HandNumberedTowersAreKeptAndSaidOncePerMarkedEntry) {
  OpenBuilding building({TwoBayFloor()});
  kvqSetPvel(626, 1);
  CPTowPre data;
  // Enclosures the search would never find, numbered 5 and 7 by the engineer.
  PutTower(data, 1, 5, Rectangle(-500, -500, 4500, 4500));
  PutTower(data, 1, 7, Rectangle(5500, -500, 10500, 4500));
  const std::int32_t id = kvq::services::NaturalFloorId(1);
  data.m_mapUserSet[{id, 5}] = 0x20;
  data.m_mapUserSet[{id, 7}] = 0x20;
  data.m_mapUserSet[{id + 1000, 1}] = 0x20;  // a floor that is not there: ignored
  AnalysisLog log;
  data.AutoTowerAnalysis();
  EXPECT_EQ(TimesSaid(LoggedAt(log, KVQLogNS::INFO), L"手工进行过塔号指定,程序不再自动生成多塔信息。"), 2);
  EXPECT_EQ(TimesSaid(kvqhost::CommandLineLines(), L"注意：手工进行过塔号指定，程序不再自动生成多塔信息。"), 2);
  ASSERT_EQ(data.m_vFlrTow[0].size(), 2u);
  EXPECT_TRUE(HasCorners(data.FindSTow(1, 5)->vPoly, Rectangle(-500, -500, 4500, 4500)));
  EXPECT_TRUE(HasCorners(data.FindSTow(1, 7)->vPoly, Rectangle(5500, -500, 10500, 4500)));
  EXPECT_FALSE(ProgressShowed(L"    各层分塔围区搜索..."));
  EXPECT_EQ(data.m_vFlrJDTow[0].size(), 8u);
}

TEST(TowerAnalysis, TheDataOfAHandDrawnTowerMovesToTheNumberItsOutlineGets) {
  // The engineer drew tower 3 exactly around the first bay's region and set its column grade and
  // storey height; the numbering calls that region tower 1.
  OpenBuilding building({TwoBayFloor()});
  kvqSetPvel(626, 1);
  CPTowPre data;
  StructureTowerInfo::STow& drawn = PutTower(data, 1, 3, Rectangle(-100, -100, 4100, 4100));
  drawn.fColumnC = 40;
  drawn.nTowH = 3300;
  const std::int32_t id = kvq::services::NaturalFloorId(1);
  data.m_mapUserSet[{id, 3}] = 0x02 | 0x08 | 0x100;
  data.AutoTowerAnalysis();
  ASSERT_EQ(data.m_vFlrTow[0].size(), 2u);
  const StructureTowerInfo::STow* first = data.FindSTow(1, 1);
  const StructureTowerInfo::STow* second = data.FindSTow(1, 2);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->fColumnC, 40);
  EXPECT_EQ(first->nTowH, 3300);
  EXPECT_EQ(second->fColumnC, 0);  // derived, from a floor without layer parameters
  EXPECT_EQ(second->nTowH, 3000);
  EXPECT_EQ(data.m_mapUserSet.count({id, 3}), 0u);
  EXPECT_EQ(data.m_mapUserSet.at({id, 1}), 0x10A);
}

TEST(TowerAnalysis, TheEnvelopeDesignIsDiscouragedForTowersOfAtMostEightStoreys) {
  const struct {
    int storeys;
    int warnings;
  } cases[] = {{8, 1}, {9, 0}};
  for (const auto& c : cases) {
    OpenBuilding building({BayFloor(0, 0, 6000, 6000)}, std::vector<int>(static_cast<std::size_t>(c.storeys), 1));
    kvqSetPvel(625, 1);
    AnalysisLog log;
    CPTowPre data;
    data.AutoTowerAnalysis();
    EXPECT_EQ(TimesSaid(log.warnings, L"多塔最高层数不高于8层，不建议使用多塔包络计算功能。"), c.warnings) << c.storeys;
  }
}

// One floor: a bay with tower 1 drawn around it by hand (mark 0x01), and a column far outside.
class StrayColumnTest : public ::testing::Test {
 protected:
  StrayColumnTest() : building_({FloorWithStrayColumn()}) {
    kvqSetPvel(626, 1);
    PutTower(data, 1, 1, Rectangle(-100, -100, 6100, 6100));
    data.m_mapUserSet[{kvq::services::NaturalFloorId(1), 1}] = 0x01;
  }
  static PlanFloor FloorWithStrayColumn() {
    PlanFloor floor = BayFloor(0, 0, 6000, 6000);
    floor.columns = {floor.AddJoint(20000, 0)};
    return floor;
  }
  OpenBuilding building_;
  CPTowPre data;
};

TEST_F(StrayColumnTest, SwitchingMultiTowerOffIsAskedOnceAndItsRerunEnds) {
  Answer(L"messagebox yes\nmessagebox yes\n");
  data.AutoTowerAnalysis();
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text.rfind(L"1层存在未正确分塔构件,是否改为不考虑多塔?\n(若选择否", 0), 0u);
  EXPECT_EQ(kvqGetPvel(626)->Int(), 0);
  // The hand-made tower stays (its mark keeps it through the rerun); the column is still outside.
  EXPECT_TRUE(HasCorners(data.FindSTow(1, 1)->vPoly, Rectangle(-100, -100, 6100, 6100)));
  EXPECT_TRUE(ProgressShowed(L"模型塔信息分析完毕!"));
}

TEST_F(StrayColumnTest, WithoutAnAnswerTheQuestionTakesNoAndSaysSo) {
  AnalysisLog log;
  data.AutoTowerAnalysis();
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].answer, IDNO);
  EXPECT_EQ(kvqGetPvel(626)->Int(), 1);
  const auto info = LoggedAt(log, KVQLogNS::INFO);
  EXPECT_TRUE(std::any_of(info.begin(), info.end(), [](const std::wstring& text) {
    return text.rfind(L"未选“是”，按“否”继续：1层存在未正确分塔构件", 0) == 0;
  }));
}

TEST(TowerAnalysis, HandMadeTowersOfAnotherFloorCountAreClearedOnlyWhenTheEngineerSaysSo) {
  const struct {
    const wchar_t* answer;
    std::size_t floorEntries;
  } cases[] = {{L"messagebox no\n", 2}, {L"messagebox yes\n", 3}};
  for (const auto& c : cases) {
    OpenBuilding building({BayFloor(0, 0, 6000, 6000)}, {1, 1, 1});
    CPTowPre data;
    PutTower(data, 1, 1, Rectangle(-100, -100, 6100, 6100));
    PutTower(data, 2, 1, Rectangle(-100, -100, 6100, 6100));
    data.m_mapUserSet[{kvq::services::NaturalFloorId(1), 1}] = 0x20;
    kvqhost::ClearMessageBoxes();
    Answer(c.answer);
    data.AutoTowerAnalysis();
    ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u) << c.answer;
    EXPECT_EQ(kvqhost::MessageBoxes()[0].text,
              L"手工指定分塔后模型层数变化,是否清空手工划分的多塔数据?\n(选否继续运行可能出错)");
    EXPECT_EQ(data.m_vFlrTow.size(), c.floorEntries) << c.answer;
  }
}

TEST(TowerAnalysis, AConstructionOrderSetByHandIsKeptWhileItsStampHolds) {
  OpenBuilding building({BayFloor(0, 0, 6000, 6000)}, {1, 1});
  const struct {
    bool current;
    const wchar_t* said;
  } cases[] = {{true, L"手工指定施工次序,程序不再自动生成。"}, {false, L"手工指定的施工次序失效,程序自动刷新。"}};
  for (const auto& c : cases) {
    CPTowPre data;
    data.SetSGCXStamp(1);
    if (!c.current) data.m_SGCXStamp[1] = 7;  // made for seven floors
    AnalysisLog log;
    kvqhost::ClearCommandLine();
    data.AutoTowerAnalysis();
    EXPECT_EQ(TimesSaid(LoggedAt(log, KVQLogNS::INFO), c.said), 1) << c.current;
    EXPECT_EQ(TimesSaid(kvqhost::CommandLineLines(), c.said), 1) << c.current;
    if (c.current) {
      EXPECT_EQ(data.IsSGCXStampCurrent(), 1);
    }
  }
}

// Records of the legacy grade file: floor, then beam, column, wall, slab and steel (-1 not given).
std::string LegacyGradeBytes(const std::vector<std::pair<std::int32_t, std::array<float, 5>>>& records) {
  std::string bytes;
  const auto put = [&](const void* value) { bytes.append(static_cast<const char*>(value), 4); };
  for (const auto& [floor, values] : records) {
    put(&floor);
    const float unused = 0;
    put(&unused);
    for (const float& v : values) put(&v);
  }
  return bytes;
}

TEST(TowerAnalysis, TheLegacyGradesAreTakenRecordByRecordAndTheFileIsDeleted) {
  OpenBuilding building({BayFloor(0, 0, 6000, 6000)}, {1, 1});
  // Floor 1's tower has hand-set beam and wall grades; the file gives the beam, not the wall.
  CPTowPre data;
  StructureTowerInfo::STow& graded = PutTower(data, 1, 1, Rectangle(-100, -100, 6100, 6100));
  graded.fBeamC = 25;
  graded.fWallC = 45;
  const std::int32_t id1 = kvq::services::NaturalFloorId(1), id2 = kvq::services::NaturalFloorId(2);
  data.m_mapUserSet[{id1, 1}] = 0x08;
  std::string bytes = LegacyGradeBytes({{1, {30, 40, -1, 0, 345}}, {7, {50, 50, 50, 50, 345}}, {2, {-1, 35, -1, -1, -1}}});
  bytes += std::string(10, '\x7f');  // a cut fourth record
  std::ofstream("QRX_TOW_TRANS.tmp", std::ios::binary) << bytes;
  AnalysisLog log;
  data.AutoTowerAnalysis();
  const StructureTowerInfo::STow& first = *data.FindSTow(1, 1);
  EXPECT_EQ(first.fBeamC, 30);
  EXPECT_EQ(first.fColumnC, 40);
  EXPECT_EQ(first.fWallC, 45);
  EXPECT_EQ(first.fSlabC, 0);
  EXPECT_EQ(first.nSteel, 80202);
  EXPECT_EQ(data.FindSTow(2, 1)->fColumnC, 35);
  EXPECT_EQ(data.m_mapUserSet.at({id1, 1}), 0x08);
  EXPECT_EQ(data.m_mapUserSet.at({id2, 1}), 0x08);
  EXPECT_EQ(TimesSaid(log.warnings, L"QRX_TOW_TRANS.tmp 末尾 10 字节不足一条记录，未读入。"), 1);
  EXPECT_EQ(TimesSaid(kvqhost::CommandLineLines(), L"QRX_TOW_TRANS.tmp 末尾 10 字节不足一条记录，未读入。"), 1);
  EXPECT_FALSE(std::filesystem::exists("QRX_TOW_TRANS.tmp"));
}

}  // namespace
