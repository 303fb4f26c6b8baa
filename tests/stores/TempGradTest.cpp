// Temperature-gradient cases: the column quadrant rule, the outline orientation it is stated
// against, the panel's cases, picked gradients and the automatic rule on a floor's outline.
#include "TempProject.h"

#include "building/Parameters.h"
#include "coefficients/Coefficients.h"
#include "coefficients/GradPanels.h"
#include "coefficients/GradRules.h"
#include "coefficients/TempPage.h"
#include "geometry/GeVector.h"
#include "mfc/MessageBox.h"
#include "services/FloorGraph.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"

#include <cmath>

using namespace TemperatureLoad;
using namespace kvq::coefficients;
using namespace temptest;

namespace {

constexpr double kQ = 0.78539816339745, kR = 2.35619449019235;

// (ΔT2, ΔT3) for D = 1: w picks one component, v sets the one it names; ±q and ±r belong to the
// edge's sides (within q: ΔT3 = D; from r on: ΔT3 = -D).
TEST(GradRuleTest, ColumnQuadrants) {
  struct Case {
    double w, v;
    float dT2, dT3;
  };
  const Case cases[] = {
      {0, 0, 0, 1},          {kQ, 0, 0, 1},        {-kQ, 0, 0, 1},      {1.0, 0, 1, 1},
      {-1.0, 0, -1, 1},      {kR, kR, 0, -1},      {-kR, -kR, 0, -1},   {3.0, 1.5, 1, -1},
      {0, 1.5, 1, 1},        {0, -1.5, -1, 1},     {1.5, 3.1, 1, -1},   {-1.5, kQ, -1, 1},
      {kR - 1e-9, kQ + 1e-9, 1, 0},
  };
  for (const Case& c : cases) {
    const ColumnGradient g = ColumnOutlineGradient(c.w, c.v, 1);
    EXPECT_EQ(g.dT2, c.dT2) << c.w << " " << c.v;
    EXPECT_EQ(g.dT3, c.dT3) << c.w << " " << c.v;
  }
}

// The sign rules rest on two conventions of the neighbours: the faces of a square come
// counter-clockwise, and DirectionTo turns counter-clockwise positive.
TEST(GradRuleTest, FacesRunCounterClockwiseAndAnglesTurnPositiveThatWay) {
  const std::vector<kvq::services::GraphPoint> points = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}};
  const std::vector<kvq::services::GraphSegment> segments = {{1, 2}, {3, 2}, {3, 4}, {1, 4}};
  std::vector<kvq::services::SegmentLoop> loops;
  TraceClosedPolygons(points, segments, kvq::services::kEnclosedFaces, loops, nullptr);
  ASSERT_EQ(loops.size(), 1u);
  std::vector<std::int32_t> chain;
  SegmentLoopToNodes(segments, loops[0], chain);
  ASSERT_EQ(chain.size(), 4u);
  double area = 0;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const auto& a = points[static_cast<std::size_t>(chain[i] - 1)];
    const auto& b = points[static_cast<std::size_t>(chain[(i + 1) % chain.size()] - 1)];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  EXPECT_GT(area, 0);
  EXPECT_NEAR(geVector2d(1, 0).DirectionTo(geVector2d(0, 1)), 1.5707963, 1e-6);
}

// A square of 6 m with joints 1 (0, 0), 2 (3000, 0), 3 (6000, 0), 4 (6000, 6000), 5 (0, 6000) and
// 6 (3000, 3000); beams 1-2, 2-3, 3-4, 5-4 and a beam hanging from 2 to 6; a wall 1-5; columns at
// joints 1 to 5; the square's room; three floors on the one standard floor.
nlohmann::json GradDocument() {
  nlohmann::json document = Document();
  nlohmann::json& floor = document["standardFloors"][0];
  const double xy[6][2] = {{0, 0}, {3000, 0}, {6000, 0}, {6000, 6000}, {0, 6000}, {3000, 3000}};
  floor["joints"] = nlohmann::json::array();
  for (int i = 0; i < 6; ++i) floor["joints"].push_back({{"id", 1021 + i}, {"x", xy[i][0]}, {"y", xy[i][1]}});
  const int ends[6][2] = {{1, 2}, {2, 3}, {3, 4}, {5, 4}, {1, 5}, {2, 6}};
  floor["grids"] = nlohmann::json::array();
  for (int g = 0; g < 6; ++g) floor["grids"].push_back({{"id", 2101 + g}, {"i", ends[g][0]}, {"j", ends[g][1]}});
  floor["beams"] = nlohmann::json::array();
  for (int g : {1, 2, 3, 4, 6}) floor["beams"].push_back({{"id", 1220 + g}, {"sect", 1}, {"grid", g}});
  floor["columns"] = nlohmann::json::array();
  for (int j = 1; j <= 5; ++j) floor["columns"].push_back({{"id", 1120 + j}, {"sect", 1}, {"joint", j}});
  floor["braces"] = nlohmann::json::array();
  document["wallSections"] = {{{"type", 1}, {"thickness", 200}, {"material", 6}}};
  floor["walls"] = {{{"id", 1401}, {"sect", 1}, {"grid", 5}}};
  floor["rooms"] = {{{"id", kRoom},
                     {"thickness", 120},
                     {"edges", {1, 2, 3, 4, 5}},
                     {"outline", {{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}, {6000, 6000, 0}, {0, 6000, 0}}}}};
  return document;
}

class TempGradTest : public TempPageFixture {
 protected:
  void SetUp() override {
    OpenPageProject(GradDocument());
    EnterTempPage();
  }
  static CVornTemp& Store() { return *GetTemperatureStore(); }
  static const TempGradValue* Value(int gradCase, int floor, int id) {
    const auto& values = Store().gradCases.at(static_cast<std::size_t>(gradCase - 1)).values;
    const auto found = values.find({kvq::services::NaturalFloorKey(floor), id});
    return found == values.end() ? nullptr : &found->second;
  }
  static std::vector<float> ValueOf(int gradCase, int floor, int id) {
    const TempGradValue* v = Value(gradCase, floor, id);
    return v ? std::vector<float>{v->dT2, v->dT3, v->h2, v->h3} : std::vector<float>{};
  }
};

// One loop, counter-clockwise: beams along it -D, against it +D, the wall likewise, the hanging
// beam nothing; corner columns both components, the edge-middle column one; roof only on floor 3.
TEST_F(TempGradTest, TheOutlineRuleOnEveryFloor) {
  Store().gradCases = {{L"A", {}}, {L"B", {}}};
  Answer(L"dialog 1188 select:1232=1 select:1233=1 text:1107=10 text:1109=2 text:1108=15 text:1110=0.2 ok\n");
  OnCmdTEMP_AUTOGRAD();
  EXPECT_EQ(CurrentGradCase(), 2);
  EXPECT_TRUE(Store().gradCases[0].values.empty());
  for (int floor = 1; floor <= 3; ++floor) {
    EXPECT_EQ(ValueOf(2, floor, 1221), (std::vector<float>{0, -10, 0, 2})) << floor;
    EXPECT_EQ(ValueOf(2, floor, 1222), (std::vector<float>{0, -10, 0, 2}));
    EXPECT_EQ(ValueOf(2, floor, 1223), (std::vector<float>{0, -10, 0, 2}));
    EXPECT_EQ(ValueOf(2, floor, 1224), (std::vector<float>{0, 10, 0, 2})) << "grid 5-4 runs against the loop";
    EXPECT_EQ(ValueOf(2, floor, 1401), (std::vector<float>{0, 10, 0, 2})) << "the wall 1-5";
    EXPECT_EQ(Value(2, floor, 1226), nullptr) << "the hanging beam";
    // Columns, their axis 3 along +x: (ΔT2, ΔT3, E, E).
    EXPECT_EQ(ValueOf(2, floor, 1121), (std::vector<float>{10, 10, 2, 2}));
    EXPECT_EQ(ValueOf(2, floor, 1122), (std::vector<float>{0, 10, 2, 2}));
    EXPECT_EQ(ValueOf(2, floor, 1123), (std::vector<float>{-10, 10, 2, 2}));
    EXPECT_EQ(ValueOf(2, floor, 1124), (std::vector<float>{-10, -10, 2, 2}));
    EXPECT_EQ(ValueOf(2, floor, 1125), (std::vector<float>{10, -10, 2, 2}));
  }
  EXPECT_EQ(Value(2, 1, kRoom), nullptr);
  EXPECT_EQ(Value(2, 2, kRoom), nullptr);
  EXPECT_EQ(ValueOf(2, 3, kRoom), (std::vector<float>{0, -15, 0, 0.2f}));
  EXPECT_EQ(kvqGetPvel(113)->Int(), 1) << "gradients alone are temperature loads";
}

// The current floor only; a cancelled dialog keeps the case it added and writes nothing.
TEST_F(TempGradTest, CurrentFloorOnlyAndCancelKeepsAddedCases) {
  Answer(L"dialog 1188 button:1119\ndialog 1187 text:1107=梯度A ok\ndialog 1188 text:1107=5 cancel\n");
  OnCmdTEMP_AUTOGRAD();
  ASSERT_EQ(Store().gradCases.size(), 1u);
  EXPECT_EQ(Store().gradCases[0].name, L"梯度A");
  EXPECT_TRUE(Store().gradCases[0].values.empty());

  Answer(L"dialog 1188 text:1107=5 ok\n");
  OnCmdTEMP_AUTOGRAD();
  EXPECT_EQ(ValueOf(1, 1, 1221), (std::vector<float>{0, -5, 0, 0}));
  EXPECT_EQ(Value(1, 2, 1221), nullptr) << "only the current floor";
  EXPECT_EQ(Value(1, 1, kRoom), nullptr) << "floor 1 is no roof";

  // Saved and read back: the name in the ANSI code page, the entries by floor key.
  OnQuitTempModule();
  Store().gradCases.clear();
  Store().LoadTemp();
  ASSERT_EQ(Store().gradCases.size(), 1u);
  EXPECT_EQ(Store().gradCases[0].name, L"梯度A");
  EXPECT_EQ(ValueOf(1, 1, 1221), (std::vector<float>{0, -5, 0, 0}));
}

// Picks take the panel's values into the case chosen: the later pick wins, zeros are stored.
TEST_F(TempGradTest, PickedGradientsGoToTheChosenCase) {
  Store().gradCases = {{L"A", {}}, {L"B", {}}};
  Answer(L"panel 1186 select:1232=1 text:1107=3 text:1110=0.5\npick " + Picked(12, 1221) +
         L"\npanel 1186 text:1107=4\npick " + Picked(12, 1221) + L" " + Picked(1, 1401) + L" " + Picked(-1, 1021) +
         L"\npanel 1186 text:1107=0 text:1110=0\npick " + Picked(65, kRoom) + L"\n");
  OnCmdTEMP_SETGRAD();
  EXPECT_EQ(CurrentGradCase(), 2);
  EXPECT_TRUE(Store().gradCases[0].values.empty());
  EXPECT_EQ(ValueOf(2, 1, 1221), (std::vector<float>{4, 0, 0, 0.5f}));
  EXPECT_EQ(ValueOf(2, 1, 1401), (std::vector<float>{4, 0, 0, 0.5f}));
  EXPECT_EQ(ValueOf(2, 1, kRoom), (std::vector<float>{0, 0, 0, 0}));
  EXPECT_EQ(Value(2, 1, 1021), nullptr) << "the pick takes no joints";
  EXPECT_EQ(kvqGetPvel(113)->Int(), 1);
}

TEST_F(TempGradTest, WithoutCasesPicksWriteNothing) {
  Answer(L"pick " + Picked(12, 1221) + L"\n");
  OnCmdTEMP_SETGRAD();
  EXPECT_TRUE(Store().gradCases.empty());
  EXPECT_TRUE(kvqhost::MessageBoxes().empty());
  EXPECT_EQ(kvqGetPvel(113)->Int(), 0);
}

// Deleting asks first; Yes removes the case with its entries and shows the first left. A case
// with an empty name is added as it is; a name too long for the section is refused.
TEST_F(TempGradTest, ThePanelAddsAndDeletesCases) {
  Store().gradCases = {{L"A", {}}, {L"B", {}}};
  Store().SetGradValue(1, kvq::services::NaturalFloorKey(1), 1221, 1, 2, 0, 0);
  OnCmdTEMP_SETGRAD();
  CDlgTempGrade& panel = GetTempGradePanel()->m_dlg;
  EXPECT_EQ(CurrentGradCase(), 1);
  Answer(L"messagebox no\n");
  panel.PressButton(CDlgTempGrade::kDeleteButton);
  EXPECT_EQ(Store().gradCases.size(), 2u);
  Answer(L"messagebox yes\n");
  panel.PressButton(CDlgTempGrade::kDeleteButton);
  ASSERT_EQ(Store().gradCases.size(), 1u);
  EXPECT_EQ(Store().gradCases[0].name, L"B");
  EXPECT_EQ(panel.Control(CDlgTempGrade::kCaseList).items, (std::vector<std::wstring>{L"B"}));
  EXPECT_EQ(CurrentGradCase(), 1);

  Answer(L"dialog 1187 ok\n");
  panel.PressButton(CDlgTempGrade::kAddButton);
  ASSERT_EQ(Store().gradCases.size(), 2u);
  EXPECT_EQ(Store().gradCases[1].name, L"");
  EXPECT_EQ(CurrentGradCase(), 2);

  // 130 characters of two bytes each: 260 bytes.
  Answer(L"dialog 1187 text:1107=" + std::wstring(130, L'梯') + L" ok\ndialog 1187 cancel\n");
  panel.PressButton(CDlgTempGrade::kAddButton);
  EXPECT_EQ(Store().gradCases.size(), 2u);
  ASSERT_FALSE(kvqhost::MessageBoxes().empty());
  EXPECT_EQ(kvqhost::MessageBoxes().back().text, L"工况名称过长（超过259字节），请缩短后重新输入。");
}

}  // namespace
