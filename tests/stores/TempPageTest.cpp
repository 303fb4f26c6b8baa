// The temperature page: the label texts, the commands that set temperatures of picked members and
// of every joint, clear the page and toggle the local axes, parameter 113, the gradient view, and
// what leaving the page hands to the generation.
#include "TempProject.h"

#include "building/Parameters.h"
#include "coefficients/Coefficients.h"
#include "coefficients/TempLabelPlace.h"
#include "coefficients/TempLabels.h"
#include "coefficients/TempPage.h"
#include "host/GraphicFunc.h"
#include "mfc/Dialog.h"
#include "mfc/MessageBox.h"
#include "services/NaturalFloors.h"

#include <cmath>

using namespace TemperatureLoad;
using namespace kvq::coefficients;
using namespace temptest;

namespace {

TEST(TempLabelTextTest, TemperaturesProtectionAndGradients) {
  const MemberTemp rise{10, 0, 0}, fire{0, 0, 350}, all{1, 2, 350}, none{0, 0, 0.0005f};
  const FireProtection mortar{2, 2, 0, 25, 100}, intumescent{2, 0, 0.3f, 10, 198},
      nearlyOne{1.5f, 0.9999f, 0.5f, 10, 150};
  struct Case {
    const MemberTemp* temp;
    const FireProtection* protection;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {&rise, nullptr, L"温度1:10.00,温度2:0.00"},
      {&fire, nullptr, L"防火:350.00"},
      {&all, nullptr, L"温度1:1.00,温度2:2.00,防火:350.00"},
      {&none, nullptr, L""},
      {nullptr, &mortar, L"\\P耐火极限:2/水泥砂浆/保护层:25"},
      {&fire, &intumescent, L"防火:350.00\\P耐火极限:2/膨胀型涂料/等效热阻:0.3"},
      // 0.9999 reads as kind 1 by its magnitude.
      {nullptr, &nearlyOne, L"\\P耐火极限:1.5/非膨胀型涂料/等效热传导系数:0.5/保护层:10"},
  };
  for (const Case& c : cases) EXPECT_EQ(TempLabelText(c.temp, c.protection), c.expected);

  EXPECT_EQ(GradLabelText({3, 5, 0, 0}), L"ΔT2:3ΔT3:5");
  EXPECT_EQ(GradLabelText({0, 5, 0, 1.5f}), L"ΔT3:5 H3:1.5");
  EXPECT_EQ(GradLabelText({-2, 0, 0.4f, 0}), L"ΔT2:-2 H2:0.4");
  EXPECT_EQ(GradLabelText({0.0005f, 0, 0, 0}), L"");
}

class TempPageTest : public TempPageFixture {
 protected:
  static int Parameter113() { return kvqGetPvel(113)->Int(); }
  static CVornTemp& Store() { return *GetTemperatureStore(); }
  static std::vector<float> TempOf(int floor, int id) {
    float t[3];
    if (GetMemberTemp(floor, id, t) == 0) return {};
    return {t[0], t[1], t[2]};
  }
};

// The beam's box is not ticked: the beam is left alone; a slab passes without a box; a column with
// a fire temperature keeps it beside the new rise; a member picked twice is changed once.
TEST_F(TempPageTest, SetNodeTakesTheTickedKindsAndSlabsAndKeepsTheFireTemperature) {
  EnterTempPage();
  Store().memberTemps[{1, kSteelColumn}] = {0, 0, 350};
  const std::wstring column = Picked(11, kSteelColumn);
  Answer(L"panel 1192 check:1240=1\npanel \"温度1(升温,℃)\"=10\npick " + Picked(12, kSlabBeam) + L" " +
         Picked(65, kRoom) + L" " + column + L" " + Picked(11, kSteelColumn) + L"\n");
  OnCmdTEMP_SETNODE();
  EXPECT_TRUE(TempOf(1, kSlabBeam).empty());
  EXPECT_EQ(TempOf(1, kRoom), (std::vector<float>{10, 0, 0}));
  EXPECT_EQ(TempOf(1, kSteelColumn), (std::vector<float>{10, 0, 350}));
  EXPECT_EQ(Parameter113(), 1);
  EXPECT_EQ(Texts(L"VORN_TEMP"), (std::vector<std::wstring>{L"温度1:10.00,温度2:0.00,防火:350.00"}))
      << "the slab has no place of its own in the view";

  // Zeros: the column keeps its entry for the fire temperature, the slab's goes.
  Answer(L"panel \"温度1(升温,℃)\"=0\npick " + column + L" " + Picked(65, kRoom) + L"\n");
  OnCmdTEMP_SETNODE();
  EXPECT_EQ(TempOf(1, kSteelColumn), (std::vector<float>{0, 0, 350}));
  EXPECT_TRUE(TempOf(1, kRoom).empty());
  EXPECT_EQ(Parameter113(), 1) << "a fire temperature is a temperature load";
  EXPECT_EQ(Texts(L"VORN_TEMP"), (std::vector<std::wstring>{L"防火:350.00"}));
}

// Parameter 113 follows what the store holds after every edit, gradient entries included.
TEST_F(TempPageTest, Parameter113FollowsEveryKindOfTemperatureLoad) {
  EnterTempPage();
  Store().gradCases.resize(1);
  Store().SetGradValue(1, kvq::services::NaturalFloorKey(1), kSlabBeam, 3, 0, 0, 0);
  const std::wstring joint = Picked(-1, kJoints[0]);
  Answer(L"panel 1192 check:1239=1\npanel \"温度2(降温,℃)\"=-5\npick " + joint + L"\n");
  OnCmdTEMP_SETNODE();
  EXPECT_EQ(TempOf(1, kJoints[0]), (std::vector<float>{0, -5, 0}));
  Answer(L"panel \"温度2(降温,℃)\"=0\npick " + joint + L"\n");
  OnCmdTEMP_SETNODE();
  EXPECT_TRUE(Store().memberTemps.empty());
  EXPECT_EQ(Parameter113(), 1) << "the gradient case still loads the beam";

  OnCmdTEMP_DELALL();
  EXPECT_TRUE(Store().gradCases.empty());
  EXPECT_TRUE(Store().fireProtection.empty());
  EXPECT_EQ(Parameter113(), 0);
}

TEST_F(TempPageTest, UniformTemperatureGoesToEveryJointOfEveryFloorOrNowhere) {
  EnterTempPage();
  Answer(L"dialog 1025 text:1067=20 ok\n");
  OnCmdTEMP_UNITEMP();
  ASSERT_EQ(Store().memberTemps.size(), 15u) << "five joints on each of three floors";
  for (int floor = 1; floor <= 3; ++floor)
    for (int joint : kJoints) EXPECT_EQ(TempOf(floor, joint), (std::vector<float>{20, 0, 0})) << floor << " " << joint;
  EXPECT_EQ(Parameter113(), 1);

  // Both values 0, or Cancel: nothing changes, not even a node's fire temperature.
  Store().memberTemps[{2, kJoints[1]}] = {20, 0, 80};
  const auto before = Store().memberTemps.size();
  Answer(L"dialog 1025 ok\ndialog 1025 text:1067=7 cancel\n");
  OnCmdTEMP_UNITEMP();
  OnCmdTEMP_UNITEMP();
  EXPECT_EQ(Store().memberTemps.size(), before);
  EXPECT_EQ(TempOf(2, kJoints[1]), (std::vector<float>{20, 0, 80}));
}

// A value that is no temperature (below absolute zero, or beyond any fire) is refused with a
// message naming its row: the dialog stays open, the panel's pick changes nothing.
TEST_F(TempPageTest, ValuesThatAreNoTemperatureAreRefusedWithAMessage) {
  EnterTempPage();
  kvqhost::ClearMessageBoxes();
  Answer(L"dialog 1025 text:1067=-1e30 ok\ndialog 1025 cancel\n");
  OnCmdTEMP_UNITEMP();
  EXPECT_TRUE(Store().memberTemps.empty());
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_NE(kvqhost::MessageBoxes().back().text.find(L"温度1(升温,℃)"), std::wstring::npos);

  Answer(L"panel 1192 check:1239=1\npanel \"温度2(降温,℃)\"=2000\npick " + Picked(-1, kJoints[0]) + L"\n");
  OnCmdTEMP_SETNODE();
  EXPECT_TRUE(Store().memberTemps.empty());
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 2u);
  EXPECT_NE(kvqhost::MessageBoxes().back().text.find(L"温度2(降温,℃)"), std::wstring::npos);
}

TEST_F(TempPageTest, LocalAxesShownTwiceAreGone) {
  EnterTempPage();
  OnCmdSHOWLCS();
  hoxLayer layer;
  EXPECT_EQ(GraphicFunc::GetLayerByName(L"VORN_LCS", layer), 0);
  OnCmdSHOWLCS();
  EXPECT_EQ(GraphicFunc::GetLayerByName(L"VORN_LCS", layer), -1);
  EXPECT_EQ(ShowLocalAxesFlag(), 0);
}

// The case shown labels its beams and marks every slab with its rigid-block number; no case
// empties the layer.
TEST_F(TempPageTest, GradientViewShowsTheCurrentCaseOnly) {
  EnterTempPage();
  Store().gradCases.resize(2);
  const std::int32_t key = kvq::services::NaturalFloorKey(1);
  Store().SetGradValue(1, key, kSlabBeam, 3, 5, 0, 0);
  Store().SetGradValue(2, key, kSideBeam, 0, 5, 0, 1.5f);
  CurrentGradCase() = 1;
  DrawGradView(1, TempDrawMode());
  // The room's default slab code -11: rigid slab of block 1.
  EXPECT_EQ(Texts(L"VORN_TEMP_GRAD"), (std::vector<std::wstring>{L"1", L"ΔT2:3ΔT3:5"}));
  CurrentGradCase() = 2;
  DrawGradView(1, TempDrawMode());
  EXPECT_EQ(Texts(L"VORN_TEMP_GRAD"), (std::vector<std::wstring>{L"1", L"ΔT3:5 H3:1.5"}));
  CurrentGradCase() = 0;
  DrawGradView(1, TempDrawMode());
  EXPECT_TRUE(Texts(L"VORN_TEMP_GRAD").empty());
}

// Leaving the page saves the store; the generation reads it back from the project.
TEST_F(TempPageTest, LeavingThePageHandsTheTemperaturesToTheGeneration) {
  EnterTempPage();
  Answer(L"panel 1192 check:1034=1\npanel \"温度1(升温,℃)\"=25\npanel \"温度2(降温,℃)\"=-10\npick " +
         Picked(12, kBareBeam) + L"\n");
  OnCmdTEMP_SETNODE();
  OnQuitTempModule();
  Store().memberTemps.clear();
  Store().LoadTemp();
  EXPECT_EQ(TempOf(1, kBareBeam), (std::vector<float>{25, -10, 0}));
  EXPECT_EQ(Store().memberTemps.size(), 1u);
}

// Plan places, by hand: the steel column (section value 8) at joint (0, 0) unturned: 8 / 1.5 up,
// its factor as far down; the brace (0, 0) to (6000, 6000) at its middle moved 30 to the left and
// turned 45 degrees; a joint at itself; the beam on (0, 0)-(6000, 0) 30 to its left.
TEST_F(TempPageTest, LabelsStandBesideTheirMembersInPlan) {
  EnterTempPage();
  struct Case {
    int kind, index;
    const MemberLabelStyle* style;
    double x, y, rotation, height;
    int alignment;
  };
  const double half = 30 / std::sqrt(2.0);
  const Case cases[] = {
      {11, 1, &kTempLabelStyle, 0, 8 / 1.5, 0, 140, 17},
      {11, 1, &kFactorLabelStyle, 0, -8 / 1.5, 0, 150, 48},
      {13, 1, &kTempLabelStyle, 3000 - half, 3000 + half, 45, 140, 17},
      {13, 1, &kFactorLabelStyle, 3000 - half, 3000 + half, 45, 150, 49},
      {-1, 1, &kTempLabelStyle, 0, 0, 0, 140, 16},
      {12, 1, &kTempLabelStyle, 3000, 30, 0, 140, 17},
      {12, 1, &kFactorLabelStyle, 3000, -30, 0, 150, 49},
  };
  for (const Case& c : cases) {
    CurrentDrawing().ClearEntities();
    PlaceStyledLabel(*Get(), c.kind, 1, c.index, 2, L"t", *c.style);
    ASSERT_EQ(CurrentDrawing().entities().size(), 1u) << c.kind;
    const DrawingEntity& text = CurrentDrawing().entities().begin()->second;
    EXPECT_NEAR(text.coords[0], c.x, 1e-3) << c.kind << " " << c.style->height;
    EXPECT_NEAR(text.coords[1], c.y, 1e-3) << c.kind << " " << c.style->height;
    EXPECT_NEAR(text.textStyle.rotation, c.rotation, 1e-6) << c.kind;
    EXPECT_EQ(text.textStyle.height, c.height) << c.kind;
    EXPECT_EQ(text.textStyle.alignment, c.alignment) << c.kind;
  }
}

}  // namespace
