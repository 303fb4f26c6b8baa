// The fire temperature of steel members: section factors by hand, the steel-temperature library
// and what the module hands it, the picked and the automatic assignment, the panel and dialogs.
#include "LogRecorder.h"
#include "TempProject.h"

#include "building/Parameters.h"
#include "core/Utf8.h"
#include "building/SteelFireLibrary.h"
#include "coefficients/Coefficients.h"
#include "coefficients/FireAssignment.h"
#include "coefficients/SectionFactors.h"
#include "coefficients/TempPage.h"
#include "host/GraphicFunc.h"
#include "mfc/MessageBox.h"
#include "win/Modules.h"
#include "win/Paths.h"

#include <cmath>
#include <filesystem>

using namespace TemperatureLoad;
using namespace kvq::coefficients;
using namespace temptest;

namespace {

// H 400 x 200, web 8, A 8000 mm²; a box 300 x 500 with walls 10; a tube of 400 with a wall of 10.
TEST(SectionFactorTest, FormulasByShapeCodeAndSlab) {
  const SectionSizes h{wepMemberSect::kH, 200, 400, 8000, 8, 0, 0};
  const SectionSizes box{wepMemberSect::kBox, 300, 500, 0, 0, 10, 0};
  const SectionSizes tube{wepMemberSect::kRing, 400, 400, 0, 0, 0, 10};
  struct Case {
    const SectionSizes* section;
    int code;
    int beamThreeSided;  // -1: a column's formula
    double expected;
  };
  const Case cases[] = {
      {&h, 200601, -1, 198},    // (800 + 800 - 16) / 8000
      {&h, 200602, -1, 150},    // 2 (400 + 200) / 8000
      {&h, 200602, 1, 125},     // (800 + 200) / 8000
      {&h, 200602, 0, 150},     // 2 (400 + 200) / 8000
      {&h, 200601, 1, 173},     // (800 + 600 - 16) / 8000
      {&box, 200601, -1, 800.0 / 7800 * 1000},  // (500 + 300) / (10 (800 - 20))
      {&box, 200602, 1, 550.0 / 7800 * 1000},   // (250 + 300) / (10 (800 - 20))
      {&tube, 200602, -1, 400.0 / 3900 * 1000}, // 400 / (10 (400 - 10))
      {&h, 200603, -1, 100},
      {&h, 0, 1, 100},
  };
  for (const Case& c : cases) {
    const float factor = c.beamThreeSided < 0 ? ColumnSectionFactor(*c.section, c.code)
                                              : BeamSectionFactor(*c.section, c.code, c.beamThreeSided);
    EXPECT_NEAR(factor, c.expected, 1e-3) << c.section->family << " " << c.code << " " << c.beamThreeSided;
  }

  // Sizes that give no factor: 100 and the flag, never infinity or NaN.
  const SectionSizes noArea{wepMemberSect::kH, 200, 400, 0, 8, 0, 0};
  const SectionSizes solidTube{wepMemberSect::kRing, 400, 400, 0, 0, 0, 400};
  const SectionSizes flatBox{wepMemberSect::kBox, 20, 20, 0, 0, 20, 0};
  for (const SectionSizes* s : {&noArea, &solidTube, &flatBox}) {
    bool degenerate = false;
    EXPECT_EQ(ColumnSectionFactor(*s, 200601, &degenerate), 100.0f);
    EXPECT_TRUE(degenerate);
    EXPECT_EQ(BeamSectionFactor(*s, 200602, 1, &degenerate), 100.0f);
    EXPECT_TRUE(degenerate);
  }
}

// The substitute's method: the steel follows the fire more slowly the more it is protected, a
// hydrocarbon fire heats it faster, an unprotected member follows the fire closely, and inputs that
// describe no use of a protection or no time leave the result.
TEST(SteelFireLibraryTest, ProtectionAndFireKindOrderTheTemperatures) {
  auto temperature = [](int fire, int coating, float ri, float lambda, float thickness, float rating, float factor) {
    float result = -1;
    kvqhost::SubstituteSteelTemperature(&fire, &coating, &ri, &lambda, &thickness, &rating, &factor, &result);
    return result;
  };
  const float thin = temperature(0, 0, 0.05f, 0, 0, 1, 200), thick = temperature(0, 0, 0.5f, 0, 0, 1, 200);
  EXPECT_GT(thin, thick);
  EXPECT_GT(thick, 20.0f);
  EXPECT_LT(thin, 945.0f) << "below the standard fire's gas temperature at 60 min";
  EXPECT_GT(temperature(1, 0, 0.5f, 0, 0, 1, 200), thick);
  // λ 0.1 over 20 mm is the conductance of Ri 0.2.
  EXPECT_FLOAT_EQ(temperature(0, 1, 0, 0.1f, 20, 2, 150), temperature(0, 0, 0.2f, 0, 0, 2, 150));
  EXPECT_EQ(temperature(0, 0, -0.2f, 0, 0, 1, 200), -1.0f);
  EXPECT_EQ(temperature(0, 1, 0, 0, 20, 1, 200), -1.0f);
  EXPECT_EQ(temperature(0, 1, 0, 0.1f, -5, 1, 200), -1.0f);
  EXPECT_EQ(temperature(0, 0, 0.2f, 0, 0, 0, 200), -1.0f);
  EXPECT_EQ(temperature(0, 0, 0, 0, 0, 1, 0), -1.0f);
}

// An unprotected member (thermal resistance or thickness 0) heats by EN 1993-1-2 4.2.5.1 with
// convection of 25 W/m²K and emissivity 0.7 under the standard fire: after an hour at a section
// factor of 150 1/m the steel is about 940 °C (the gas 945 °C), after half an hour about 815 °C;
// within 2 % of those. It never passes the gas, under the hydrocarbon curve (1100 °C at an hour) too.
TEST(SteelFireLibraryTest, AnUnprotectedMemberFollowsTheFire) {
  auto temperature = [](int fire, int coating, float thickness, float rating, float factor) {
    float ri = 0, lambda = 0.1f, result = -1;
    kvqhost::SubstituteSteelTemperature(&fire, &coating, &ri, &lambda, &thickness, &rating, &factor, &result);
    return result;
  };
  EXPECT_NEAR(temperature(0, 0, 0, 1, 150), 940.0f, 940 * 0.02);
  EXPECT_NEAR(temperature(0, 0, 0, 0.5f, 150), 815.0f, 815 * 0.02);
  EXPECT_EQ(temperature(0, 1, 0, 1, 150), temperature(0, 0, 0, 1, 150)) << "a thickness of 0 is no protection";
  EXPECT_GT(temperature(0, 0, 0, 1, 150), temperature(0, 0, 0, 1, 50));
  const float hydrocarbon = temperature(1, 0, 0, 1, 1000);
  EXPECT_GT(hydrocarbon, 1090.0f);
  EXPECT_LE(hydrocarbon, 1100.0f);
}

struct LibraryCall {
  int fireKind, coatingKind;
  float ri, lambda, thickness, rating, sectionFactor;
};
std::vector<LibraryCall>& Calls() {
  static std::vector<LibraryCall> calls;
  return calls;
}
// Answers 300 plus the section factor, so that a stored temperature tells which factor was used.
void RecordingSteelTemperature(int* fire, int* coating, float* ri, float* lambda, float* thickness, float* rating,
                               float* factor, float* result) {
  Calls().push_back({*fire, *coating, *ri, *lambda, *thickness, *rating, *factor});
  *result = 300 + *factor;
}

class FireTemperatureTest : public TempPageFixture {
 protected:
  void SetUp() override {
    TempPageFixture::SetUp();
    Calls().clear();
    kvqSetPvel(2006, 200602);
    kvqSetPvel(2007, 200601);
    kvqSetPvel(2008, 200601);
    kvqSetPvel(2010, 201002);
    EnterTempPage();
  }
  static std::filesystem::path LibraryBeside() {
    wchar_t path[2048];
    GetModuleFileNameW(nullptr, path, 2048);
    return kvq::ToFsPath(path).parent_path() / "membercalc.dll";
  }
  static void RecordLibraryCalls() {
    kvq::RegisterInProcessLibrary(LibraryBeside(),
                                  {{"get_steel_ts", reinterpret_cast<FARPROC>(&RecordingSteelTemperature)}});
  }
  static CDlgFirePara& Panel() { return GetFireParaPanel()->m_dlg; }
  // Ticks the panel's kinds and chooses the protection row.
  static void Configure(bool columns, bool beams, bool braces, const wchar_t* coating) {
    Panel().CheckDlgButton(CDlgFirePara::kColumnCheck, columns);
    Panel().CheckDlgButton(CDlgFirePara::kBeamCheck, beams);
    Panel().CheckDlgButton(CDlgFirePara::kBraceCheck, braces);
    const std::wstring text = coating;
    ASSERT_TRUE(Panel().EditGridRow(L"保护层类型", &text));
  }
  static CVornTemp& Store() { return *GetTemperatureStore(); }
  static float FireTempOf(int floor, int id) {
    float t[3];
    GetMemberTemp(floor, id, t);
    return t[2];
  }
};

// Every floor keys its own members; columns use code 200601, beams 200602 with their slab, braces
// 200601; the hydrocarbon fire is kind 1; the row value goes as Ri and as λ.
TEST_F(FireTemperatureTest, AllFloorsKeyEveryMemberUnderItsOwnFloor) {
  RecordLibraryCalls();
  Configure(true, true, true, L"膨胀型涂料");
  Answer(L"messagebox yes\n");
  AutoFireFloors(-1);
  // Per floor: the two steel columns, three beams and the brace are computed.
  ASSERT_EQ(Calls().size(), 18u);
  const LibraryCall& first = Calls().front();
  EXPECT_EQ(first.fireKind, 1);
  EXPECT_EQ(first.coatingKind, 0);
  EXPECT_FLOAT_EQ(first.ri, 0.3f);
  EXPECT_FLOAT_EQ(first.lambda, 0.3f);
  EXPECT_FLOAT_EQ(first.rating, 2.0f);
  for (int floor = 1; floor <= 3; ++floor) {
    // H column, A 7808: (800 + 800 - 16) / 7808; beam with the slab: (800 + 200) / 7808; bare
    // beam: 1200 / 7808; box brace: 800 / (10 x 780).
    EXPECT_NEAR(FireTempOf(floor, kSteelColumn), 300 + 1584.0 / 7808 * 1000, 1e-3) << floor;
    EXPECT_NEAR(FireTempOf(floor, kSlabBeam), 300 + 1000.0 / 7808 * 1000, 1e-3) << floor;
    EXPECT_NEAR(FireTempOf(floor, kBareBeam), 300 + 1200.0 / 7808 * 1000, 1e-3) << floor;
    EXPECT_NEAR(FireTempOf(floor, kBrace), 300 + 800.0 / 7800 * 1000, 1e-3) << floor;
    EXPECT_NEAR(Store().fireProtection.at({floor, kSlabBeam}).sectionFactor, 1000.0 / 7808 * 1000, 1e-3);
    // The concrete column gets nothing; the filled tube keeps no fire temperature under a coating.
    EXPECT_FALSE(Store().fireProtection.contains({floor, kConcreteColumn}));
    EXPECT_FALSE(Store().fireProtection.contains({floor, kTubeColumn}));
  }
  for (const auto& [key, protection] : Store().fireProtection) EXPECT_GE(key.first, 1) << "no floor 0";
  EXPECT_EQ(Store().fireProtection.size(), 18u);
  EXPECT_EQ(kvqGetPvel(113)->Int(), 1);
}

TEST_F(FireTemperatureTest, NoStopsBeforeAnything) {
  Configure(true, true, true, L"膨胀型涂料");
  Answer(L"messagebox no\n");
  AutoFireFloors(-1);
  EXPECT_TRUE(Store().memberTemps.empty());
  EXPECT_TRUE(Store().fireProtection.empty());
  ASSERT_FALSE(kvqhost::MessageBoxes().empty());
  EXPECT_EQ(kvqhost::MessageBoxes().back().text, L"统一设置防火参数将强制覆盖已经交互的数据，是否继续？");
}

// Cement mortar leaves the steel members alone; the filled tube loses its fire temperature, keeps
// its rise and takes the protection.
TEST_F(FireTemperatureTest, MortarHandlesOnlyEncasedSections) {
  Store().memberTemps[{1, kSteelColumn}] = {5, 0, 400};
  Store().memberTemps[{1, kTubeColumn}] = {5, 0, 400};
  Configure(true, false, false, L"水泥砂浆");
  Answer(L"messagebox yes\n");
  AutoFireFloors(0);
  EXPECT_FLOAT_EQ(FireTempOf(1, kSteelColumn), 400);
  EXPECT_FALSE(Store().fireProtection.contains({1, kSteelColumn}));
  EXPECT_FLOAT_EQ(FireTempOf(1, kTubeColumn), 0);
  EXPECT_TRUE(Store().memberTemps.contains({1, kTubeColumn})) << "the rise stays";
  const FireProtection& tube = Store().fireProtection.at({1, kTubeColumn});
  EXPECT_FLOAT_EQ(tube.coatingKind, 2);
  EXPECT_FLOAT_EQ(tube.thickness, 25);
  EXPECT_FLOAT_EQ(tube.thermalValue, 0);
  EXPECT_FALSE(Store().fireProtection.contains({2, kTubeColumn})) << "only the current floor";
}

// A steel member without protection (a protection thickness of 0) takes the temperature the fire
// gives it, not 0: under the hydrocarbon fire of the fixture an hour brings it near the gas's 1100 °C.
TEST_F(FireTemperatureTest, AnUnprotectedMemberTakesTheFiresTemperature) {
  Configure(true, false, false, L"非膨胀型涂料");
  const std::wstring none = L"0", hour = L"1";
  ASSERT_TRUE(Panel().EditGridRow(L"保护层厚度", &none));
  ASSERT_TRUE(Panel().EditGridRow(L"设计耐火极限(h)", &hour));
  Answer(L"messagebox yes\n");
  AutoFireFloors(1);
  const FireProtection& protection = Store().fireProtection.at({1, kSteelColumn});
  EXPECT_FLOAT_EQ(protection.thickness, 0);
  int fire = 1, coating = 1;
  float ri = 0.5f, lambda = 0.5f, thickness = 0, rating = 1, factor = protection.sectionFactor, expected = 0;
  kvqhost::SubstituteSteelTemperature(&fire, &coating, &ri, &lambda, &thickness, &rating, &factor, &expected);
  EXPECT_GT(expected, 1000.0f);
  EXPECT_FLOAT_EQ(FireTempOf(1, kSteelColumn), expected);
}

// Values out of their physical range are refused with a message naming the row, and nothing is
// assigned with them.
TEST_F(FireTemperatureTest, OutOfRangeValuesAreRefusedWithAMessage) {
  struct Case {
    const wchar_t* row;
    const wchar_t* typed;
  } const cases[] = {{L"设计耐火极限(h)", L"-1"}, {L"等效热传导系数λi", L"-1e30"}, {L"保护层厚度", L"-3"}};
  for (const Case& c : cases) {
    Configure(true, false, false, L"非膨胀型涂料");
    const std::wstring text = c.typed;
    ASSERT_TRUE(Panel().EditGridRow(c.row, &text));
    kvqhost::ClearMessageBoxes();
    Answer(L"messagebox yes\n");
    AutoFireFloors(1);
    EXPECT_TRUE(Store().fireProtection.empty()) << kvq::WideToUtf8(c.row);
    ASSERT_EQ(kvqhost::MessageBoxes().size(), 2u) << "the question, then the refusal";
    EXPECT_NE(kvqhost::MessageBoxes().back().text.find(c.row), std::wstring::npos)
        << kvq::WideToUtf8(kvqhost::MessageBoxes().back().text);
    const std::wstring valid = L"1";
    ASSERT_TRUE(Panel().EditGridRow(c.row, &valid));
  }
}

// Without the library: temperature 0, the protection kept, no message; an entry without rise or
// drop goes.
TEST_F(FireTemperatureTest, WithoutTheLibraryTheProtectionIsKeptSilently) {
  kvqhost::SetSteelFireLibraryProvided(false);
  Store().memberTemps[{1, kSteelColumn}] = {0, 0, 400};
  Store().memberTemps[{1, kSteelColumn4}] = {0, 3, 400};
  Configure(true, false, false, L"非膨胀型涂料");
  Answer(L"messagebox yes\n");
  AutoFireFloors(1);
  EXPECT_FALSE(Store().memberTemps.contains({1, kSteelColumn}));
  EXPECT_FLOAT_EQ(FireTempOf(1, kSteelColumn4), 0);
  EXPECT_TRUE(Store().memberTemps.contains({1, kSteelColumn4}));
  const FireProtection& protection = Store().fireProtection.at({1, kSteelColumn});
  EXPECT_FLOAT_EQ(protection.coatingKind, 1);
  EXPECT_FLOAT_EQ(protection.thermalValue, 0.5f);
  EXPECT_FLOAT_EQ(protection.thickness, 10);
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 1u) << "only the question";
}

// A library without the routine is said once per command, however many members are computed.
TEST_F(FireTemperatureTest, ALibraryWithoutTheRoutineIsSaidOnce) {
  kvq::RegisterInProcessLibrary(LibraryBeside(), {});
  Configure(true, true, true, L"膨胀型涂料");
  Answer(L"messagebox yes\n");
  AutoFireFloors(-1);
  int told = 0;
  for (const auto& box : kvqhost::MessageBoxes())
    told += box.text == L"Incompatible membercalc(d).dll!\nParameter inistialization not completed!";
  EXPECT_EQ(told, 1);
  EXPECT_EQ(Store().fireProtection.size(), 18u);
}

// Picks: only the ticked kinds; an intumescent coating leaves the filled tube alone.
TEST_F(FireTemperatureTest, PickedMembersOfTickedKinds) {
  RecordLibraryCalls();
  Configure(true, false, false, L"膨胀型涂料");
  Answer(L"pick " + Picked(11, kSteelColumn) + L" " + Picked(12, kSlabBeam) + L" " + Picked(11, kTubeColumn) + L"\n");
  OnCmdTEMP_AUTOFIRE();
  EXPECT_NEAR(FireTempOf(1, kSteelColumn), 300 + 1584.0 / 7808 * 1000, 1e-3);
  EXPECT_FALSE(Store().fireProtection.contains({1, kSlabBeam}));
  EXPECT_FALSE(Store().fireProtection.contains({1, kTubeColumn}));
  EXPECT_EQ(Texts(L"VORN_TEMP").size(), 1u);
  EXPECT_NE(Texts(L"VORN_TEMP")[0].find(L"防火:502.87\\P耐火极限:2/膨胀型涂料/等效热阻:0.3"), std::wstring::npos)
      << kvq::WideToUtf8(Texts(L"VORN_TEMP")[0]);
}

// Row 2 shows row 4 for the non-intumescent coating only and gives row 3 its kind's value afresh.
TEST_F(FireTemperatureTest, TheProtectionRowSwitchesTheRowsBelow) {
  const CMFCPropertyGridCtrl& grid = Panel().grid();
  Configure(false, false, false, L"非膨胀型涂料");
  EXPECT_EQ(grid.GetProperty(2).name, L"等效热传导系数λi");
  EXPECT_FLOAT_EQ(grid.GetProperty(2).value.fltVal, 0.5f);
  EXPECT_EQ(grid.GetProperty(2).description, L"W/(m·℃)");
  EXPECT_TRUE(grid.GetProperty(3).visible);
  const std::wstring typed = L"0.8";
  ASSERT_TRUE(Panel().EditGridRow(L"等效热传导系数λi", &typed));
  Configure(false, false, false, L"膨胀型涂料");
  EXPECT_EQ(grid.GetProperty(2).name, L"等效热阻Ri");
  EXPECT_FLOAT_EQ(grid.GetProperty(2).value.fltVal, 0.3f);
  EXPECT_FALSE(grid.GetProperty(3).visible);
  Configure(false, false, false, L"水泥砂浆");
  EXPECT_EQ(grid.GetProperty(2).name, L"保护层厚度");
  EXPECT_FLOAT_EQ(grid.GetProperty(2).value.fltVal, 25.0f);
  const FireParams params = Panel().ReadFireParams().value();
  EXPECT_EQ(params.coatingKind, 2);
  EXPECT_FLOAT_EQ(params.thickness, 25);
  EXPECT_FLOAT_EQ(params.thermalValue, 0);
}

// "计算" shows the library's temperature and the dialog stays open until "关闭".
TEST_F(FireTemperatureTest, TheAuxiliaryCalculationShowsTheLibrarysTemperature) {
  Answer(L"dialog 1193 check:1243=1 text:1109=20 ok\ndialog 1193 cancel\n");
  CDlgFireTempCalc dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  int fire = 0, coating = 1;
  float ri = 0.1f, lambda = 0.05f, thickness = 20, rating = 1, factor = 100, expected = 0;
  kvqhost::SubstituteSteelTemperature(&fire, &coating, &ri, &lambda, &thickness, &rating, &factor, &expected);
  EXPECT_GT(expected, 20.0f);
  EXPECT_FLOAT_EQ(dialog.m_fResult, expected);
  EXPECT_EQ(dialog.m_nCoatingKind, 1);
}

// The encasement dialog writes the codes chosen; the factors are then shown for steel members.
TEST_F(FireTemperatureTest, ShowingTheFactorsAsksTheEncasementFirst) {
  Answer(L"dialog 1194 select:1238=1 ok\n");
  OnCmdTEMP_SHOWFIV();
  EXPECT_EQ(kvqGetPvel(2007)->Int(), 200602);
  EXPECT_EQ(kvqGetPvel(2006)->Int(), 200602);
  // Columns 1200 / 7808 (twice) and the filled tube, steel without a formula, 100; beams
  // (800 + 200) / 7808 beside the slab and 1200 / 7808 bare; the box brace 800 / 7800.
  EXPECT_EQ(Texts(L"VORN_FI"), (std::vector<std::wstring>{L"153.69", L"100.00", L"153.69", L"128.07", L"128.07",
                                                           L"153.69", L"102.56"}));
  OnCmdTEMP_SHOWFIV();
  hoxLayer layer;
  EXPECT_EQ(GraphicFunc::GetLayerByName(L"VORN_FI", layer), -1);
}

// A steel H section without sizes gives 100 and a warning in the check report naming the member.
TEST_F(FireTemperatureTest, ADegenerateSectionIsReportedAndTakes100) {
  nlohmann::json document = Document();
  document["columnSections"][0]["b"] = 0;
  document["columnSections"][0]["h"] = 0;
  document["columnSections"][0]["dims"] = {0, 0, 0, 0};
  OpenPageProject(document);
  wepProjectInfo::Instance().LoadProjectInfo();
  kvqtest::LogRecorder log;
  EXPECT_EQ(MemberSectionFactor(11, 2, 1, 200601, 0), 100.0f);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"自然层2构件1101"), std::wstring::npos) << kvq::WideToUtf8(log.warnings[0]);
  EXPECT_EQ(MemberSectionFactor(11, 2, 2, 200601, 0), 100.0f) << "the concrete column: no formula, no warning";
  EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace
