// The live-load reduction page: the commands that set picked members' coefficients, the custom
// load-case panel, clearing, leaving the page, and the labels of the view in plan and in 3D.
#include "PickScript.h"
#include "StoreProject.h"

#include "building/ModelRelationData.h"
#include "coefficients/Coefficients.h"
#include "coefficients/CustcaseReducePanel.h"
#include "coefficients/LlcoPage.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "host/Color.h"
#include "host/DrawingDatabase.h"
#include "host/XData.h"
#include "mfc/MessageBox.h"
#include "services/ModuleInterface.h"
#include "services/PreSectionFile.h"
#include "specdef/SpecDef.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace LiveLoadReduce;
using namespace kvq::coefficients;
using nlohmann::json;

namespace {

// Two natural floors on one standard floor (floor 1 has a floor above it): beam 3001 from (0, 0)
// to (6000, 0), beam 3002 from (6000, 0) to (6000, 4000), columns 4001 and 4002 under the first
// beam's ends. Beam option 40505 gives every beam of floor 1 the automatic 0.8; columns get none.
// An unset gravity coefficient reads as parameter 309.
json PageDocument(const json& loadCases = json::array(), double gravity = 0.5) {
  const json joints = {{{"id", 1001}, {"x", 0.0}, {"y", 0.0}},
                       {{"id", 1002}, {"x", 6000.0}, {"y", 0.0}},
                       {{"id", 1003}, {"x", 6000.0}, {"y", 4000.0}}};
  return {
      {"format", "kvq-building-model"},
      {"version", 1},
      {"parameters", {{"405", {{"int", 40505}}}, {"309", {{"float", gravity}}}}},
      {"loadCases", loadCases},
      {"naturalFloors", {{{"std", 1}, {"height", 3000}, {"base", 0.0}}, {{"std", 1}, {"height", 3000}, {"base", 3.0}}}},
      {"columnSections", {{{"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}}}},
      {"beamSections", {{{"type", 1}, {"material", 6}, {"b", 250}, {"h", 600}}}},
      {"standardFloors",
       {{{"hostId", 1},
         {"height", 3000},
         {"joints", joints},
         {"grids", {{{"id", 2001}, {"i", 1}, {"j", 2}}, {{"id", 2002}, {"i", 2}, {"j", 3}}}},
         {"columns", {{{"id", 4001}, {"sect", 1}, {"joint", 1}}, {{"id", 4002}, {"sect", 1}, {"joint", 2}}}},
         {"beams", {{{"id", 3001}, {"sect", 1}, {"grid", 1}}, {{"id", 3002}, {"sect", 1}, {"grid", 2}}}}}}}};
}

// A custom live case 5 whose factors are 0.5 and 0.7; beams beside no one-way slab take 0.7.
json CustomCases() { return {{{"code", 5}, {"name", "书库"}, {"kind", 2}, {"reduction", {0.5, 0.7}}}}; }

struct Label {
  std::wstring text;
  double x = 0, y = 0;
  friend bool operator==(const Label&, const Label&) = default;
};
std::ostream& operator<<(std::ostream& out, const Label& l) {
  return out << kvq::WideToUtf8(l.text) << " at (" << l.x << ", " << l.y << ")";
}

class LlcoPageTest : public ::testing::Test {
 protected:
  void SetUp() override { Install(PageDocument()); }
  static void Install(const json& document) {
    storetest::InstallDocument(document.dump());
    CPModuleInterface::SetCurFloorFunc([] { return 1; });
  }
  static void Answer(const std::wstring& script) { kvqtest::Answer(script); }
  // An entity the engineer can pick, carrying "QOTAR" (kind, id); its drawing id as text.
  static std::wstring Picked(int kind, int id) { return kvqtest::PlanEntity(kind, id); }
  // The labels on a layer, in drawing order.
  static std::vector<Label> Labels(const wchar_t* layer) {
    std::vector<Label> labels;
    for (const auto& [id, entity] : CurrentDrawing().entities())
      if (entity.layer == layer && entity.type == L"text")
        labels.push_back({entity.text, entity.coords.at(0), entity.coords.at(1)});
    return labels;
  }
  static std::vector<std::wstring> Texts(const wchar_t* layer) {
    std::vector<std::wstring> texts;
    for (const Label& label : Labels(layer)) texts.push_back(label.text);
    return texts;
  }
  static float Reduce(int id) {
    float value = 0;
    return GetLLReduceStore()->GetReduceCoef(1, 12, id, &value) ? value : 0.0f;
  }
};

constexpr wchar_t kEngineer[] = L"VORN_LIVEREDUCE";
constexpr wchar_t kAutomatic[] = L"VORN_LIVEREDUCEDEF";

TEST_F(LlcoPageTest, EnteringShowsTheBeamsAutomaticValuesBesideTheirLines) {
  EnterLlcoPage();
  EXPECT_TRUE(CPModuleInterface::IsMode(kModeLiveLoad));
  EXPECT_EQ(Reduce(3001), -0.8f);
  // Beam 3001 runs along +x: its line moved 30 to the left is y = 30, the label at its middle; beam
  // 3002 runs along +y: moved to x = 5970, turned 90 degrees.
  EXPECT_EQ(Labels(kAutomatic), (std::vector<Label>{{L"0.80", 3000, 30}, {L"0.80", 5970, 2000}}));
  EXPECT_TRUE(Labels(kEngineer).empty());
  for (const auto& [id, entity] : CurrentDrawing().entities())
    if (entity.layer == kAutomatic) {
      EXPECT_EQ(entity.textStyle.height, 300);
      EXPECT_EQ(entity.textStyle.alignment, 17);
    }
  // The layers' colours are entries 15 and 7 of the configured table.
  const DrawingLayer* engineer = CurrentDrawing().FindLayer(kEngineer);
  const DrawingLayer* automatic = CurrentDrawing().FindLayer(kAutomatic);
  ASSERT_TRUE(engineer && automatic);
  EXPECT_EQ(engineer->colour, hoxColor::ColorCFG[15]);
  EXPECT_EQ(automatic->colour, hoxColor::ColorCFG[7]);
  EXPECT_NE(hoxColor::ColorCFG[15], hoxColor::ColorCFG[7]);
}

TEST_F(LlcoPageTest, PickedBeamsTakeTheMagnitudeOnceAndZeroRemovesTheEngineersValue) {
  EnterLlcoPage();
  // The same beam twice, an entity of member id 0 and one without "QOTAR" are in the pick.
  DrawingEntity bare;
  bare.type = L"line";
  const std::wstring noIdentity = std::to_wstring(CurrentDrawing().Add(bare));
  Answer(L"panel \"活荷折减系数\"=-0.75\npick " + Picked(12, 3001) + L" " + Picked(12, 3001) + L" " + Picked(12, 0) +
         L" " + noIdentity + L"\n");
  OnCmdLLCO_SETBEAM();
  EXPECT_EQ(Reduce(3001), 0.75f);
  EXPECT_EQ(Reduce(3002), -0.8f);
  EXPECT_EQ(Texts(kEngineer), std::vector<std::wstring>{L"0.75"});
  EXPECT_EQ(Texts(kAutomatic), std::vector<std::wstring>{L"0.80"});

  // 0 removes the engineer's value: unset, the label reads 1.00 among the automatic ones.
  Answer(L"panel \"活荷折减系数\"=0\npick " + Picked(12, 3001) + L"\n");
  OnCmdLLCO_SETBEAM();
  float value = 0;
  EXPECT_EQ(GetLLReduceStore()->GetReduceCoef(1, 12, 3001, &value), 0);
  EXPECT_TRUE(Texts(kEngineer).empty());
  EXPECT_EQ(Texts(kAutomatic), (std::vector<std::wstring>{L"1.00", L"0.80"}));
}

// A factor above 1 is no reduction of the live load: the panel's value is refused with a message
// naming its row, and the picked beam keeps what it had.
TEST_F(LlcoPageTest, AFactorAboveOneIsRefusedWithAMessage) {
  EnterLlcoPage();
  kvqhost::ClearMessageBoxes();
  Answer(L"panel \"活荷折减系数\"=5.0\npick " + Picked(12, 3001) + L"\n");
  OnCmdLLCO_SETBEAM();
  EXPECT_EQ(Reduce(3001), -0.8f);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_NE(kvqhost::MessageBoxes().back().text.find(L"活荷折减系数"), std::wstring::npos);
  EXPECT_NE(kvqhost::MessageBoxes().back().text.find(L"5"), std::wstring::npos);
}

TEST_F(LlcoPageTest, GravityCoefficientsOfColumnsAndClearingTheBuilding) {
  EnterLlcoPage();
  Answer(L"panel \"活荷重力荷载代表值系数\"=0.6\npick " + Picked(11, 4001) + L"\n");
  OnCmdLLCO_SETCOLUMNM();
  const CVornLLReduce& store = *GetLLReduceStore();
  EXPECT_EQ(store.curKind, 11);
  EXPECT_EQ(store.curSet, 2);
  float value = 0;
  EXPECT_EQ(store.GetGravCoef(1, 11, 4001, &value), 1);
  EXPECT_EQ(value, 0.6f);
  // The unset column shows parameter 309.
  EXPECT_EQ(Texts(kEngineer), std::vector<std::wstring>{L"0.60"});
  EXPECT_EQ(Texts(kAutomatic), std::vector<std::wstring>{L"0.50"});

  // Clearing the building drops the engineer's values; the automatic ones come back at once.
  Answer(L"panel \"活荷折减系数\"=0.9\npick " + Picked(12, 3002) + L"\n");
  OnCmdLLCO_SETBEAM();
  EXPECT_EQ(Reduce(3002), 0.9f);
  OnCmdLLCO_CLEARALL();
  EXPECT_EQ(Reduce(3002), -0.8f);
  EXPECT_EQ(store.GetGravCoef(1, 11, 4001, &value), 0);
  EXPECT_EQ(Texts(kAutomatic), (std::vector<std::wstring>{L"0.80", L"0.80"}));

  // Clearing a floor: the same for that floor only; without a current floor nothing happens.
  Answer(L"panel \"活荷折减系数\"=0.9\npick " + Picked(12, 3002) + L"\n");
  OnCmdLLCO_SETBEAM();
  GetLLReduceStore()->SetReduceCoef(2, 12, 3002, 0.95f);
  CPModuleInterface::SetCurFloorFunc([] { return 0; });
  OnCmdLLCO_CLEARFLR();
  EXPECT_EQ(Reduce(3002), 0.9f);
  CPModuleInterface::SetCurFloorFunc([] { return 1; });
  OnCmdLLCO_CLEARFLR();
  EXPECT_EQ(Reduce(3002), -0.8f);
  EXPECT_EQ(GetLLReduceStore()->GetReduceCoef(2, 12, 3002, &value), 1);
  EXPECT_EQ(value, 0.95f);
}

// With parameter 309 at 0 an unset gravity coefficient reads -0: still no engineer's value.
TEST_F(LlcoPageTest, AnUnsetGravityCoefficientOfZeroIsNoEngineersValue) {
  Install(PageDocument(json::array(), 0.0));
  GetLLReduceStore()->curSet = 2;
  EnterLlcoPage();
  EXPECT_TRUE(Texts(kEngineer).empty());
  EXPECT_EQ(Texts(kAutomatic), (std::vector<std::wstring>{L"0.00", L"0.00"}));
}

TEST_F(LlcoPageTest, LeavingSavesTheStoreAndTheNextVisitReadsItBack) {
  EnterLlcoPage();
  Answer(L"panel \"活荷折减系数\"=0.7\npick " + Picked(13, 0) + L"\n");
  OnCmdLLCO_SETBRACE();  // nothing the floor has: no value, no failure
  Answer(L"panel \"活荷折减系数\"=0.65\npick " + Picked(1, 3001) + L"\n");
  OnCmdLLCO_SETWALL();  // a wall pick takes the id it carries
  OnQuitLlcoModule();
  EXPECT_FALSE(CPModuleInterface::IsMode(kModeLiveLoad));
  EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
  std::string buffer(1000, '\0');
  std::int32_t size = 0;
  CPreSectionFile(L"demo.pre").ReadSection(L"LLCO", buffer.data(), size, static_cast<std::int64_t>(buffer.size()));
  EXPECT_GT(size, 0) << "leaving writes the section";
  GetLLReduceStore()->reduceCoefs.clear();
  EnterLlcoPage();
  EXPECT_EQ(Reduce(3001), 0.65f);
}

// With a custom case carrying factors, the beam command shows the case panel: the basic live load
// sets only the reduction coefficient, a custom case only its own factor.
TEST_F(LlcoPageTest, TheCasePanelSetsTheBasicCoefficientOrOneCasesFactor) {
  Install(PageDocument(CustomCases()));
  EnterLlcoPage();
  const CVornLLReduce& store = *GetLLReduceStore();
  ASSERT_TRUE(store.caseCoefs.contains(5));
  float value = 0;
  ASSERT_EQ(GetCaseCoef(&store, 5, 1, 12, 3001, &value), 1);
  EXPECT_EQ(value, -0.7f);

  Answer(L"panel \"折减系数\"=0.6\npick " + Picked(12, 3001) + L"\n");
  OnCmdLLCO_SETBEAM();
  const CDlgCustcaseReduce& panel = GetCustcaseReducePanel()->m_dlg;
  const DialogControl* combo = panel.FindControl(CDlgCustcaseReduce::kCaseCombo);
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->items, (std::vector<std::wstring>{L"基本活荷", L"书库"}));
  EXPECT_EQ(combo->selection, 0);
  EXPECT_EQ(Reduce(3001), 0.6f);
  EXPECT_FALSE(store.caseCoefs.contains(0)) << "the basic live load is no case of its own";
  EXPECT_EQ(GetCaseCoef(&store, 5, 1, 12, 3001, &value), 1);
  EXPECT_EQ(value, -0.7f);

  // Case 5 chosen: the view labels that case, and only its factor changes.
  Answer(L"panel 1191 select:1237=1\npanel \"折减系数\"=0.4\npick " + Picked(12, 3001) + L"\n");
  OnCmdLLCO_SETBEAM();
  EXPECT_EQ(store.curSet, -5);
  EXPECT_EQ(GetCaseCoef(&store, 5, 1, 12, 3001, &value), 1);
  EXPECT_EQ(value, 0.4f);
  EXPECT_EQ(Reduce(3001), 0.6f);
  EXPECT_EQ(Texts(kEngineer), std::vector<std::wstring>{L"0.40"});
  EXPECT_EQ(Texts(kAutomatic), std::vector<std::wstring>{L"0.70"});

  // The basic live load chosen again labels the reduction coefficients.
  ShowCase(GetLLReduceStore(), 1, 0);
  EXPECT_EQ(store.curSet, 1);
  EXPECT_EQ(Texts(kEngineer), std::vector<std::wstring>{L"0.60"});

  // The gravity command on beams keeps the plain value row.
  Answer(L"panel \"活荷重力荷载代表值系数\"=0.55\npick " + Picked(12, 3002) + L"\n");
  OnCmdLLCO_SETBEAMM();
  EXPECT_EQ(store.GetGravCoef(1, 12, 3002, &value), 1);
  EXPECT_EQ(value, 0.55f);
}

TEST(CustcaseReducePanel, TheComboTextNamesTheCase) {
  CDlgCustcaseReduce& panel = GetCustcaseReducePanel()->m_dlg;
  PropValueMap values;
  panel.GetPropertyValues(values);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values.begin()->first, CString(L"折减系数"));
  EXPECT_EQ(values.begin()->second.fltVal, 1.0f);

  panel.caseList = {{0, L"基本活荷"}, {7, L"same"}, {3, L"same"}};
  panel.FillCaseCombo();
  DialogControl& combo = panel.Control(CDlgCustcaseReduce::kCaseCombo);
  EXPECT_EQ(combo.items, (std::vector<std::wstring>{L"基本活荷", L"same", L"same"}));
  EXPECT_EQ(panel.SelectedCaseId(), 0) << "nothing chosen";
  combo.selection = 2;
  EXPECT_EQ(panel.SelectedCaseId(), 3) << "of two cases of one name the lower id";
  combo.selection = -1;
  combo.text = L"other";
  EXPECT_EQ(panel.SelectedCaseId(), 0) << "a text that names no case is the basic live load";

  // Without a listener a new choice does nothing; with one, it is told the case.
  combo.selection = 1;
  panel.NotifyControl(CDlgCustcaseReduce::kCaseCombo, ControlEvent::kSelect);
  int told = -1;
  panel.onCaseChanged = [&told](int id) { told = id; };
  panel.NotifyControl(CDlgCustcaseReduce::kCaseCombo, ControlEvent::kSelect);
  EXPECT_EQ(told, 3);
}

// The view of the example's first floor with the beams' reduction coefficients, in plan and in 3D,
// against golden drawings.
class LlcoViewGolden : public LlcoPageTest {
 protected:
  void SetUp() override {
    const auto example =
        std::filesystem::path(KVQ_SOURCE_DIR) / "examples" / "frame-shear-wall" / "frame-shear-wall.building.json";
    std::ifstream in(example, std::ios::binary);
    Install(json::parse(in));
  }
  // The first beam carries the engineer's 0.85, the second an automatic 0.9, the others nothing.
  static void ExpectGolden(int mode, const char* file) {
    EnterLlcoPage();
    const ModelRelationData& floor = *Get();
    ASSERT_GE(floor.beams.size(), 2u);
    GetLLReduceStore()->SetReduceCoef(1, 12, floor.beams[0].id, 0.85f);
    GetLLReduceStore()->SetReduceCoef(1, 12, floor.beams[1].id, -0.9f);
    SpecDrawMode = mode;
    CurrentDrawing().Reset();
    RedrawLlcoView();
    const std::string got = CurrentDrawing().DumpJson();
    const auto golden = std::filesystem::path(KVQ_FIXTURES_DIR) / "stores" / "llco" / file;
    // KVQ_UPDATE_GOLDEN=1 rewrites the golden file from this run (check the difference by hand).
    if (std::getenv("KVQ_UPDATE_GOLDEN")) std::ofstream(golden) << got;
    std::ifstream expected(golden, std::ios::binary);
    EXPECT_EQ(got, std::string(std::istreambuf_iterator<char>(expected), {})) << file;
  }
};

TEST_F(LlcoViewGolden, ThePlanOfTheFirstFloor) { ExpectGolden(2, "frame-shear-wall-plan.golden.json"); }
TEST_F(LlcoViewGolden, The3DViewOfTheFirstFloor) { ExpectGolden(3, "frame-shear-wall-3d.golden.json"); }

}  // namespace
