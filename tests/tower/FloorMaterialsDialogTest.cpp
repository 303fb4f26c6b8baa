// The floor materials dialog through the engineer's scripted answers: the four grids' headers and
// texts, cells read back with their rules and marks, tower floors that do not exist left alone,
// and old tower data given its defaults before the dialog opens.
#include "TowerDataFixture.h"
#include "host/HostApp.h"
#include "services/ModuleInterface.h"
#include "services/SectionStream.h"
#include "tower/FloorMaterialTexts.h"
#include "tower/FloorMaterialsDialog.h"
#include "tower/UserEditMarks.h"

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::GetSTow;
using StructureTowerInfo::STow;
using towertest::Answer;

namespace {

// Each grid has two header rows above the floors, so floor n is on row n + 1 and twenty floors
// make 22 rows.
constexpr int kFloors = 20;

// Tower 1 on floors 1 to 20, tower 2 on floors 1 to 10, with derived grades.
class FloorMaterialsCommand : public ::testing::Test {
 protected:
  // The member initializer opens the project before the body runs. SaveFreshData needs that order
  // because it writes into the open project. All twenty natural floors stand on one standard
  // floor.
  FloorMaterialsCommand()
      : building_(towertest::BuildingOf({towertest::OneBayFloor()}, std::vector<int>(kFloors, 1))) {
    SaveFreshData();
  }
  // The tower data of the project as the fixture made it, the module outside the tower view.
  static void SaveFreshData() {
    // Drops the tower data held in memory, so the next GetTowerData call does not return edits
    // left by an earlier case.
    FreeTowerData();
    CPModuleInterface::SetMode(L"");
    CPTowPre data;
    for (int floor = 1; floor <= kFloors; ++floor)
      for (int tower : {1, 2}) {
        // Tower 2 ends at floor 10, which leaves the gap on floors 11 to 20 that the tests on
        // floor 15 rely on.
        if (tower == 2 && floor > 10) continue;
        STow& s = towertest::PutTower(data, floor, tower, towertest::Rectangle(0, 0, 4000, 4000));
        // The sign tells the origin: a negative value is derived, a positive one is typed by the
        // engineer. The grids show only the magnitude, so -30 reads 30, and typing 35 over it
        // stores +35.
        s.fColumnC = -30;
        s.fWallC = -35;
        s.fBraceC = -30;
        s.fBeamC = -25;
        s.fSlabC = -25;
        s.nSteel = -80201;
        // In the seismic grid these entries alternate with those of nKZGZ, two columns per kind.
        // For tower 1, nKZ[k] is at column 1 + 2k and nKZGZ[k] at 2 + 2k. The fourth entry,
        // -70102, therefore shows as 1级 in column 7.
        s.nKZ = {-70103, -70103, -70104, -70102, -70103};
        s.nKZGZ = {-70103, -70103, -70104, -70102, -70103};
        // The eight grades fill the tower's first eight columns in the rebar grid, and fWallRho
        // takes the ninth.
        s.nRebar = {-81104, -81104, -81104, -81102, -81102, -81102, -81102, -81104};
        s.fWallRho = -0.25f;
      }
    data.SaveTowerData();
  }
  // Marks are keyed by the natural floor's identifier, not by its number. A tower floor without an
  // entry counts as 0, the same as one with no mark set.
  static int Marks(int floor, int tower) {
    const auto& marks = GetTowerData()->m_mapUserSet;
    const auto found = marks.find({kvq::services::NaturalFloorId(floor), tower});
    return found == marks.end() ? 0 : found->second;
  }
  towertest::OpenBuilding building_;
};

// The grids' texts when the engineer confirms.
class GridCapture : public CDlgPreMat {
 public:
  // Appends one entry per grid in the order of kGrids, so index 0 in sizes, visible and texts is
  // the first grid of that list.
  void OnOK() override {
    for (UINT id : kGrids) {
      auto* grid = dynamic_cast<CGridCtrl*>(GetDlgItem(static_cast<int>(id)));
      ASSERT_NE(grid, nullptr);
      sizes.emplace_back(grid->GetRowCount(), grid->GetColumnCount());
      visible.push_back(grid->IsWindowVisible());
      texts.emplace_back();
      for (int row = 0; row < grid->GetRowCount(); ++row) {
        texts.back().emplace_back();
        for (int column = 0; column < grid->GetColumnCount(); ++column)
          texts.back().back().push_back(grid->GetItemText(row, column).GetString());
      }
    }
    // Called last: the grid controls must still exist while their texts are copied, and the base
    // handler ends the dialog.
    CDlgPreMat::OnOK();
  }
  std::vector<std::pair<int, int>> sizes;
  std::vector<bool> visible;
  std::vector<std::vector<std::vector<std::wstring>>> texts;  // grid, row, column
};

TEST_F(FloorMaterialsCommand, TheGridsShowEveryTowerFloorUnderItsTowerHeader) {
  StructureTowerInfo::OnEnterModule();
  Answer(L"dialog 1029 select:1206=3 ok\n");
  GridCapture dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(dialog.sizes.size(), 4u);
  // One column for the floor names plus a group per tower: 1 + 2 × 6 = 13 here, and groups of 10,
  // 8 and 9 columns in the other three grids.
  EXPECT_EQ(dialog.sizes[0], std::make_pair(22, 13));
  EXPECT_EQ(dialog.sizes[1], std::make_pair(22, 21));
  EXPECT_EQ(dialog.sizes[2], std::make_pair(22, 17));
  EXPECT_EQ(dialog.sizes[3], std::make_pair(22, 19));
  // The tab chosen shows its grid alone.
  EXPECT_EQ(dialog.visible, (std::vector<bool>{false, false, false, true}));
  const auto& grades = dialog.texts[0];
  EXPECT_EQ(grades[0][1], L"1塔");
  EXPECT_EQ(grades[0][6], L"1塔");  // merged over the group
  EXPECT_EQ(grades[0][7], L"2塔");
  EXPECT_EQ(grades[1], (std::vector<std::wstring>{L"", L"柱", L"墙", L"支撑", L"梁", L"板", L"钢号", L"柱", L"墙",
                                                  L"支撑", L"梁", L"板", L"钢号"}));
  // Both groups show the derived grades without their minus sign, and steel -80201 appears as its
  // strength, 235.
  EXPECT_EQ(grades[2], (std::vector<std::wstring>{L"1层", L"30", L"35", L"30", L"25", L"25", L"235", L"30", L"35",
                                                  L"30", L"25", L"25", L"235"}));
  // Floor 15: tower 2 does not stand there.
  EXPECT_EQ(grades[16][0], L"15层");
  EXPECT_EQ(grades[16][7], L"");
  EXPECT_EQ(dialog.texts[1][1][2], L"柱构造");
  EXPECT_EQ(dialog.texts[1][2][1], L"2级");
  EXPECT_EQ(dialog.texts[1][2][7], L"1级");
  EXPECT_EQ(dialog.texts[2][1][7], L"支撑");
  EXPECT_EQ(dialog.texts[3][1][6], L"边缘构件箍筋");
  EXPECT_EQ(dialog.texts[3][2][1], L"HRB400");
  EXPECT_EQ(dialog.texts[3][2][9], L"0.25");
}

// A cell edited on floor 1, tower 1 (grid row 2; the tower's columns from 1), and what it leaves.
TEST_F(FloorMaterialsCommand, EditedCellsAreReadBackWithTheirRulesAndMarks) {
  struct Case {
    const char* what;
    // A cell step names grid, row and column: cell:1109:2:6 is the steel grade of floor 1, tower
    // 1.
    const wchar_t* script;
    // Compared as a whole value, so an edit in one grid must not set the mark of another. An
    // unreadable text, or a number equal to the one shown, leaves 0.
    int marks;
    std::function<void(const STow&)> check;
  } cases[] = {
      {"C35 is no number", L"dialog 1029 cell:1109:2:1=C35 ok\n", 0,
       [](const STow& s) { EXPECT_EQ(s.fColumnC, -30.0f); }},
      {"35 is the engineer's", L"dialog 1029 cell:1109:2:1=35 ok\n", kvq::tower::kMarkGrades,
       [](const STow& s) { EXPECT_EQ(s.fColumnC, 35.0f); }},
      {"the same grade typed again", L"dialog 1029 cell:1109:2:2=35.0 ok\n", 0,
       [](const STow& s) { EXPECT_EQ(s.fWallC, -35.0f); }},
      {"Q345 names no grade", L"dialog 1029 cell:1109:2:6=Q345 ok\n", 0,
       [](const STow& s) { EXPECT_EQ(s.nSteel, -80201); }},
      {"345 is a steel value", L"dialog 1029 cell:1109:2:6=345 ok\n", kvq::tower::kMarkGrades,
       [](const STow& s) { EXPECT_EQ(s.nSteel, 80202); }},
      {"a named steel grade", L"dialog 1029 cell:1109:2:6=S355 ok\n", kvq::tower::kMarkGrades,
       [](const STow& s) { EXPECT_EQ(s.nSteel, 80253); }},
      {"a seismic grade", L"dialog 1029 cell:1207:2:4=特一级 ok\n", kvq::tower::kMarkSeismicGrades,
       [](const STow& s) { EXPECT_EQ(s.nKZGZ[1], 70101); }},
      {"a steel member's grade", L"dialog 1029 cell:1208:2:7=非抗震 ok\n", kvq::tower::kMarkSeismicGrades,
       [](const STow& s) { EXPECT_EQ(s.nSteelKZ[3], 70106); }},
      {"a rebar grade", L"dialog 1029 cell:1317:2:1=HRB500 ok\n", kvq::tower::kMarkRebar,
       [](const STow& s) { EXPECT_EQ(s.nRebar[0], 81105); }},
      {"the ratio alone", L"dialog 1029 cell:1317:2:9=0.3 ok\n", kvq::tower::kMarkRebar,
       [](const STow& s) {
         EXPECT_EQ(s.fWallRho, 0.3f);
         // The ratio shares its mark with the rebar grades, yet typing it must not turn those
         // grades into the engineer's: they stay negative.
         EXPECT_EQ(s.nRebar[0], -81104);
       }},
      {"nothing changed", L"dialog 1029 ok\n", 0, [](const STow& s) { EXPECT_EQ(s.fWallRho, -0.25f); }},
      {"cancel", L"dialog 1029 cell:1109:2:1=40 cancel\n", 0, [](const STow& s) { EXPECT_EQ(s.fColumnC, -30.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from stored derived values. Otherwise the 35 typed in one case would still
    // be there for the next.
    SaveFreshData();
    Answer(c.script);
    OnCmdTOWER_MATDLG();
    EXPECT_EQ(Marks(1, 1), c.marks);
    // Looked up after the command, since SaveFreshData has freed the data that any earlier pointer
    // referred to.
    c.check(*GetSTow(1, 1));
  }
}

TEST_F(FloorMaterialsCommand, CellsOfATowerFloorThatDoesNotExistAreNotRead) {
  StructureTowerInfo::OnEnterModule();
  // Floor 15 is grid row 16; tower 2's group starts at column 7.
  Answer(L"dialog 1029 cell:1109:16:7=40 cell:1109:16:1=40 ok\n");
  OnCmdTOWER_MATDLG();
  EXPECT_EQ(GetSTow(15, 2), nullptr);
  // The second cell is the control: it shows that row 16 was read, so only the missing tower floor
  // was passed over.
  EXPECT_EQ(GetSTow(15, 1)->fColumnC, 40.0f);
  EXPECT_EQ(Marks(15, 2), 0);
}

// Uses no fixture, because it needs its own building and a hand-made section in place of freshly
// saved data.
TEST(FloorMaterialsOldData, TowerDataOlderThanTheGradesGetsItsDefaultsBeforeTheDialog) {
  // The floor's materials: beams C30, walls C35, columns C40, slabs C30, braces C30, steel 345.
  nlohmann::json document = towertest::BuildingOf({towertest::OneBayFloor()});
  document["standardFloors"][0]["layerPara"] = {300, 350, 400, 300, 300, 345};
  towertest::OpenBuilding building(document);
  // Version 20110924: one floor with tower 1, grades and height; no rebar or seismic grades.
  std::string bytes;
  // Appends the raw bytes of a value with no padding, so the argument's type sets the field width.
  // The two flags below are written as std::uint8_t because a plain 0 would take four bytes.
  auto put = [&bytes](auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
  for (std::int32_t v : {20110924, 1, 1, 1, 0, 0, 0}) put(v);
  for (float v : {-30.0f, -25.0f, -35.0f, -30.0f, -30.0f}) put(v);
  for (std::int32_t v : {-80201, 3000}) put(v);
  put(std::uint8_t{0});
  put(std::uint8_t{0});
  for (std::int32_t v : {0, 0}) put(v);
  ASSERT_TRUE(kvq::services::WriteProjectSection({L"DOTA", 20110924, 10000000}, bytes));
  // Checks the precondition: without it, the expectations below would not prove that the dialog
  // command filled in the defaults.
  ASSERT_TRUE(kvq::tower::StoredTowerDataLacksGrades());
  Answer(L"dialog 1029 ok\n");
  OnCmdTOWER_MATDLG();
  ASSERT_NE(GetSTow(1, 1), nullptr);
  // No stored float is -40 and the stored steel is -80201, so both results must come from the
  // floor's materials. They are negative because defaults count as derived.
  EXPECT_EQ(GetSTow(1, 1)->fColumnC, -40.0f);
  EXPECT_EQ(GetSTow(1, 1)->nSteel, -80202);
  // Saved again at the current version, the data no longer lacks them.
  GetTowerData()->SaveTowerData();
  EXPECT_FALSE(kvq::tower::StoredTowerDataLacksGrades());
}

// Text lookups ignore the sign, while code lookups answer positive codes, as for a value the
// engineer typed. A text that names no grade gives 0.
TEST(FloorMaterialTexts, GradesShowAndReadBackAsTheirTexts) {
  EXPECT_EQ(kvq::tower::SteelCellText(-80210), L"235GJ");
  EXPECT_EQ(kvq::tower::SteelCellText(80215), L"355");
  EXPECT_EQ(kvq::tower::SteelCellText(80254), L"S450");
  EXPECT_EQ(kvq::tower::SteelCellText(80272), L"A53(Gr.B)");
  EXPECT_EQ(kvq::tower::SteelCellText(80203), L"390");
  // An unknown steel code shows as its number, whereas unknown seismic and rebar codes give an
  // empty text.
  EXPECT_EQ(kvq::tower::SteelCellText(0), L"0");
  EXPECT_EQ(kvq::tower::SteelCellCode(L"355"), 80215);
  EXPECT_EQ(kvq::tower::SteelCellCode(L"390"), 80203);
  EXPECT_EQ(kvq::tower::SteelCellCode(L"A992"), 80278);
  EXPECT_EQ(kvq::tower::SteelCellCode(L"999"), 0);
  EXPECT_EQ(kvq::tower::SeismicCellText(-70105), L"4级");
  EXPECT_EQ(kvq::tower::SeismicCellText(0), L"");
  EXPECT_EQ(kvq::tower::SeismicCellCode(L"非抗震"), 70106);
  EXPECT_EQ(kvq::tower::SeismicCellCode(L"五级"), 0);
  EXPECT_EQ(kvq::tower::RebarGradeOptions(false).size(), 9u);
  EXPECT_EQ(kvq::tower::RebarGradeOptions(true).back(), L"G75");
  EXPECT_EQ(kvq::tower::RebarCellText(-81109), L"CRB600H");
  EXPECT_EQ(kvq::tower::RebarCellText(81110), L"");
  EXPECT_EQ(kvq::tower::RebarCellCode(L"B500"), 81153);
  EXPECT_EQ(kvq::tower::RebarCellCode(L"HRB999"), 0);
}

}  // namespace
