// The custom delete, run as the engineer runs it: the script ticks properties and floors in its
// dialog, and the chosen properties of every member of the chosen floors go back to their
// defaults (or, stored apart, are removed) while everything else stays as stored.
#include "SpecViewFixture.h"
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "resources/StringTable.h"
#include "mfc/CheckListBox.h"
#include "mfc/TreeCtrl.h"
#include "specdef/dialogs/CustomDeleteDialog.h"
#include "specdef/dialogs/CustomDeleteTable.h"
#include "specdef/dialogs/FloorCopyDialog.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <tuple>

using namespace SpecialDefine;
using specdeftest::Stored;
using specdeftest::StoredScalar;

namespace {

// Three standard floors alike: joints a (0, 0), b (6000, 0), c (0, 4000), d (6000, 4000); a beam
// a-b, columns on a and b, a wall a-c, a brace rising from b to d, a room and a mid slab. No
// natural floor uses standard floor 3.
specdeftest::PlanBuilder DeleteFloors() {
  specdeftest::PlanBuilder plan(3);
  plan.document["naturalFloors"].erase(2);
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
  plan.document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 300}, {"h", 300}}};
  for (int f = 1; f <= 3; ++f) {
    const int a = plan.Joint(0, 0, f), b = plan.Joint(6000, 0, f), c = plan.Joint(0, 4000, f),
              d = plan.Joint(6000, 4000, f);
    const int ab = plan.Grid(a, b, f), cd = plan.Grid(c, d, f), ac = plan.Grid(a, c, f), bd = plan.Grid(b, d, f);
    plan.Beam(ab, f);
    plan.Column(a, f);
    plan.Column(b, f);
    plan.Wall(ac, specdeftest::PlanBuilder::k200, nlohmann::json::object(), f);
    plan.Brace(b, 1, d, 0, f);
    plan.Room({ab, bd, cd, ac}, {{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0, 4000, 0}}, nlohmann::json::object(), f);
    plan.MidSlab({{1000, 1000, 0}, {2000, 1000, 0}, {2000, 2000, 0}}, 120, f);
  }
  return plan;
}

// Every property the definitions are stored in.
const wchar_t* const kStoredNames[] = {L"SpBeam", L"SpColm",     L"SpBrac",   L"SpWall",   L"SpSlab",
                                       L"SpNode", L"SpCombBeam", L"SpEndRig", L"SpBarRig", L"SpNLProp"};
const wchar_t* const kGradeNames[] = {L"HNTDJ", L"GANGH", L"hntdjinner"};
const char* const kMemberLists[] = {"joints", "beams", "columns", "walls", "braces", "rooms", "midSlabs"};

class CustomDelete : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = DeleteFloors();
    Open(plan.document);
    RedrawSpecView();
    ShowColumnLabels();
  }
  // A label at every column of the floor.
  static void ShowColumnLabels() {
    RedrawAllColumnDefs([](SColumn&, CString& text) {
      text = L"C";
      return 1;
    });
  }

  // Answers the dialog with the settings and the ending (a button that leaves it open takes
  // another line: "\ndialog 1009 ..."), and runs the command.
  void Run(const std::wstring& answer) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(L"dialog 1009 " + answer + L"\n", error)) << kvq::WideToUtf8(error);
    OnCmdSPECDEL_CUSTOMDEL();
  }

  std::int32_t Id(const char* list, int floor, int number = 1) const { return plan.Id(list, number, floor); }

  // What the host holds of every member of a floor: its stored arrays and grades by entity and name.
  std::map<std::pair<std::int32_t, std::wstring>, std::vector<double>> Snapshot(int floor) const {
    std::map<std::pair<std::int32_t, std::wstring>, std::vector<double>> held;
    for (const char* list : kMemberLists)
      for (const auto& member : plan.Floor(floor)[list]) {
        const std::int32_t id = member["id"].get<std::int32_t>();
        for (const wchar_t* name : kStoredNames) held[{id, name}] = Stored(id, name);
        for (const wchar_t* name : kGradeNames)
          if (auto value = StoredScalar(id, name)) held[{id, name}] = {*value};
      }
    return held;
  }

  static long DeleteSettlements() {
    const auto& calls = kvqhost::RecordedHostCalls();
    return std::count(calls.begin(), calls.end(), L"kvqJzbzc(3,0)");
  }
  static bool LabelsShown() { return !GetSpecText()->labelEntities.empty(); }

  specdeftest::PlanBuilder plan;
};

template <class S, class R>
S ReadBack(std::int32_t id, R (*get)(std::int32_t, S&)) {
  S record;
  get(id, record);
  return record;
}

TEST_F(CustomDelete, ChosenPropertiesOfTheChosenFloorGoBackToTheirDefaultsAndNothingElseChanges) {
  for (int floor : {1, 2, 3}) {
    SBeam beam;
    beam.stiffnessFactor = 1.5f;
    beam.torsionReduction = 0.6f;
    beam.portalFrameBeam = 1;
    beam.dissipativeBeam = 1;
    beam.seismicGrade = 70102;
    beam.concreteGrade = 35.0f;
    beam.steelGrade = 80202;  // Q345
    PutSBeam(Id("beams", floor), beam);
    PutSCombBeam(Id("beams", floor), SCombBeam{300, 120});
    SColumn column;
    column.cornerColumn = 1;
    column.transferColumn = 1;
    column.performanceType = 1;
    PutSColumn(Id("columns", floor), column);
    SWall wall;
    wall.performanceTypeBeam = wall.performanceTypeLeft = wall.performanceTypeRight = 1;
    PutSWall(Id("walls", floor), wall);
  }
  const auto floor1 = Snapshot(1), floor3 = Snapshot(3);
  ASSERT_TRUE(LabelsShown());

  Run(L"\"tick:1019=特殊梁/刚度系数\" \"tick:1019=特殊梁/耗能梁\" \"tick:1019=特殊梁/组合梁\" "
      L"\"tick:1019=特殊梁/材料强度\" \"tick:1019=特殊柱/角柱\" \"tick:1019=特殊柱/性能设计类型\" "
      L"\"tick:1019=特殊墙/性能设计类型\" \"tick:1010=2层\" ok");

  const std::int32_t beam = Id("beams", 2);
  const SBeam reset = ReadBack(beam, GetSBeam);
  EXPECT_EQ(reset.stiffnessFactor, -1.0f);
  EXPECT_EQ(reset.torsionReduction, 0.6f);
  EXPECT_EQ(reset.seismicGrade, 70102);
  EXPECT_EQ(Stored(beam, L"SpBeam").at(5), 1.0);  // portal mark 1 kept, dissipative tens cleared
  ASSERT_EQ(StoredScalar(Id("beams", 1), L"GANGH").value_or(0.0), 345.0) << "floor 1 keeps its steel grade";
  EXPECT_EQ(StoredScalar(beam, L"HNTDJ").value_or(-1.0), 0.0);
  EXPECT_EQ(StoredScalar(beam, L"GANGH").value_or(-1.0), 0.0) << "both grades in one step";
  EXPECT_TRUE(Stored(beam, L"SpCombBeam").empty());
  const SColumn column = ReadBack(Id("columns", 2), GetSColumn);
  EXPECT_EQ(Stored(Id("columns", 2), L"SpColm").at(2), 10.0);  // transfer mark kept, corner cleared
  EXPECT_EQ(column.performanceType, -3);
  const SWall wall = ReadBack(Id("walls", 2), GetSWall);
  EXPECT_EQ(std::tie(wall.performanceTypeBeam, wall.performanceTypeLeft, wall.performanceTypeRight),
            std::make_tuple(-3, -3, -3));

  EXPECT_EQ(Snapshot(1), floor1);
  EXPECT_EQ(Snapshot(3), floor3);
  EXPECT_EQ(*Get()->currentFloor, 1);
  EXPECT_EQ(DeleteSettlements(), 1);
  EXPECT_FALSE(LabelsShown());
}

TEST_F(CustomDelete, CancelOrAnEmptyChoiceChangesNothing) {
  SColumn column;
  column.cornerColumn = 1;
  PutSColumn(Id("columns", 1), column);
  const auto before = Snapshot(1);
  const struct {
    const wchar_t* answer;
    bool redrawn;
  } cases[] = {
      {L"\"tick:1019=特殊柱/角柱\" \"tick:1010=1层\" cancel", false},
      {L"\"tick:1019=特殊柱/角柱\" ok", true},  // no floor
      {L"\"tick:1010=1层\" ok", true},          // nothing to delete
      {L"\"tick:1019=特殊柱\" button:1014\ndialog 1009 \"tick:1010=1层\" ok", true},
      {L"\"tick:1019=特殊柱\" \"tick:1010=1层\" button:1016\ndialog 1009 ok", true},
  };
  for (const auto& c : cases) {
    ShowColumnLabels();
    Run(c.answer);
    EXPECT_EQ(Snapshot(1), before) << kvq::WideToUtf8(c.answer);
    EXPECT_EQ(DeleteSettlements(), 0) << kvq::WideToUtf8(c.answer);
    EXPECT_EQ(LabelsShown(), !c.redrawn) << kvq::WideToUtf8(c.answer);
  }
}

TEST_F(CustomDelete, APropertyStoredApartIsRemovedWholeAndTheRecordStays) {
  const std::int32_t beam = Id("beams", 1), brace = Id("braces", 1);
  SBeam beamRecord;
  beamRecord.barRig = std::make_shared<SBarRig>(SBarRig{2.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f});
  beamRecord.craneBeam = 1;
  PutSBeam(beam, beamRecord);
  SEndRig rig;
  rig.endRigMode = 1;
  rig.dofFlags[0] = 1;
  PutSEndRig(beam, rig);
  PutSEndRig(brace, rig);
  PutSCombBeam(beam, SCombBeam{300, 120});
  SNLProp link;
  link.linkType = 2;
  PutSNLProp(brace, link);
  PutSBrace(brace, SBrace{});
  const auto beamArray = Stored(beam, L"SpBeam");
  const auto braceArray = Stored(brace, L"SpBrac");

  Run(L"\"tick:1019=特殊梁/杆端释放\" \"tick:1019=特殊梁/构件刚度系数\" \"tick:1019=特殊支撑/减震单元\" "
      L"\"tick:1010=1层\" ok");

  EXPECT_TRUE(Stored(beam, L"SpEndRig").empty());
  EXPECT_TRUE(Stored(beam, L"SpBarRig").empty());
  EXPECT_FALSE(Stored(beam, L"SpCombBeam").empty());
  EXPECT_EQ(Stored(beam, L"SpBeam"), beamArray);
  EXPECT_TRUE(Stored(brace, L"SpNLProp").empty());
  EXPECT_FALSE(Stored(brace, L"SpEndRig").empty());
  EXPECT_EQ(Stored(brace, L"SpBrac"), braceArray);
}

TEST_F(CustomDelete, EachForceModeIsResetOnlyByThePropertyThatNamesIt) {
  const struct {
    int mode;
    const wchar_t* ticks;
    int expected;
  } cases[] = {
      {1, L"\"tick:1019=特殊支撑/单拉杆\"", 0},
      {2, L"\"tick:1019=特殊支撑/单拉杆\"", 2},
      {2, L"\"tick:1019=特殊支撑/单压杆\"", 0},
      {1, L"\"tick:1019=特殊支撑/单压杆\"", 1},
      {1, L"\"tick:1019=特殊支撑/单拉杆\" \"tick:1019=特殊支撑/单压杆\"", 0},
      {2, L"\"tick:1019=特殊支撑/单拉杆\" \"tick:1019=特殊支撑/单压杆\"", 0},
  };
  for (const auto& c : cases) {
    SBrace brace;
    brace.forceMode = c.mode;
    PutSBrace(Id("braces", 1), brace);
    Run(std::wstring(c.ticks) + L" \"tick:1010=1层\" ok");
    EXPECT_EQ(ReadBack(Id("braces", 1), GetSBrace).forceMode, c.expected) << c.mode << " " << kvq::WideToUtf8(c.ticks);
  }
}

TEST_F(CustomDelete, ALabelActsOnlyWithinItsFamilyOnSlabsAndNodes) {
  SBeam beam;
  beam.civilDefence = 1;
  PutSBeam(Id("beams", 1), beam);
  for (std::int32_t id : {Id("rooms", 1), Id("midSlabs", 1)}) {
    SSlab slab;
    slab.slabKindCode = 12;
    slab.civilDefence = 1;
    slab.values = {1, 0, 0, 0, 1, 0, 5000};
    PutSSlab(id, slab);
  }
  SNode node;
  node.constraintPartner = Id("joints", 1, 2);
  node.dofFlags = {1, 1, 0, 0, 0, 0};
  node.dofValues = {0.5f, 0, 0, 0, 0, 0};
  node.link.linkType = 2;
  node.mass = {1.5f, 1.5f, 0.0f};
  node.localFrame = 1;
  node.supportDisplacement[2] = 10.0f;
  PutSNode(Id("joints", 1), node);

  Run(L"\"tick:1019=板属性/人防\" \"tick:1019=板属性/局部坐标系\" \"tick:1019=节点属性/节点约束\" "
      L"\"tick:1019=节点属性/附加质量\" \"tick:1010=1层\" ok");

  EXPECT_EQ(ReadBack(Id("beams", 1), GetSBeam).civilDefence, 1);
  for (std::int32_t id : {Id("rooms", 1), Id("midSlabs", 1)}) {
    const SSlab slab = ReadBack(id, GetSSlab);
    EXPECT_EQ(slab.civilDefence, 0) << id;
    EXPECT_EQ(slab.slabKindCode, 12) << id;
    EXPECT_EQ(slab.values, (std::array<float, 7>{0, 0, 0, 0, 0, 0, 5000})) << id;
  }
  const SNode cleared = ReadBack(Id("joints", 1), GetSNode);
  EXPECT_EQ(cleared.constraintPartner, 0);
  EXPECT_EQ(cleared.dofFlags, (std::array<std::int32_t, 6>{}));
  EXPECT_EQ(cleared.dofValues, (std::array<float, 6>{}));
  EXPECT_EQ(cleared.link, SNLProp{});
  EXPECT_EQ(cleared.mass, (std::array<float, 3>{}));
  EXPECT_EQ(cleared.localFrame, 1);
  EXPECT_EQ(cleared.supportDisplacement[2], 10.0f);
}

TEST_F(CustomDelete, SolidAndVerticalSeismicPropertiesReachOnlyTheirMemberKind) {
  SBeam beam;
  beam.solidElement = 1;
  beam.verticalSeismic = 1;
  PutSBeam(Id("beams", 1), beam);
  SColumn column;
  column.solidElement = 1;
  PutSColumn(Id("columns", 1), column);
  SBrace brace;
  brace.verticalSeismic = 1;
  PutSBrace(Id("braces", 1), brace);
  const auto walls = Stored(Id("walls", 1), L"SpWall");

  Run(L"\"tick:1019=实体元/实体柱\" \"tick:1019=竖向地震/支撑\" \"tick:1010=1层\" ok");

  EXPECT_EQ(ReadBack(Id("columns", 1), GetSColumn).solidElement, 0);
  EXPECT_EQ(ReadBack(Id("braces", 1), GetSBrace).verticalSeismic, 0);
  const SBeam untouched = ReadBack(Id("beams", 1), GetSBeam);
  EXPECT_EQ(untouched.solidElement, 1);
  EXPECT_EQ(untouched.verticalSeismic, 1);
  EXPECT_EQ(Stored(Id("walls", 1), L"SpWall"), walls);  // no wall property chosen: not rewritten
}

TEST_F(CustomDelete, AllFloorsMeansTheFloorsInUseAndTheCurrentOneIsOffered) {
  for (int floor : {1, 2, 3}) {
    SBeam beam;
    beam.craneBeam = 1;
    PutSBeam(Id("beams", floor), beam);
  }
  Run(L"\"tick:1019=特殊梁/吊车梁\" button:1015\ndialog 1009 ok");
  EXPECT_EQ(ReadBack(Id("beams", 1), GetSBeam).craneBeam, 0);
  EXPECT_EQ(ReadBack(Id("beams", 2), GetSBeam).craneBeam, 0);
  EXPECT_EQ(ReadBack(Id("beams", 3), GetSBeam).craneBeam, 1);  // no natural floor: not offered
}

TEST(CustomDeleteTree, OffersEveryFamilyWithItsPropertiesInOrder) {
  const struct {
    const wchar_t* family;
    std::size_t count;
    const wchar_t* first;
    const wchar_t* last;
  } expected[] = {
      {L"特殊梁", 26, L"不调幅梁", L"空间属性"},
      {L"特殊柱", 21, L"角柱", L"空间属性"},
      {L"特殊支撑", 20, L"转换柱", L"节点自重比例(%)"},
      {L"特殊墙", 18, L"地下外墙/临空墙", L"防屈曲钢板墙"},
      {L"板属性", 3, L"板模型", L"人防"},
      {L"节点属性", 4, L"附加质量", L"支座位移:"},
      {L"实体元", 3, L"实体梁", L"实体墙"},
      {L"竖向地震", 4, L"梁", L"墙"},
  };
  const auto families = kvq::specdef::CustomDeleteFamilies();
  ASSERT_EQ(families.size(), std::size(expected));
  for (std::size_t k = 0; k < families.size(); ++k) {
    const auto& properties = families[k].properties;
    EXPECT_EQ(LoadResString(families[k].text), expected[k].family);
    ASSERT_EQ(properties.size(), expected[k].count) << k;
    EXPECT_EQ(LoadResString(properties.front()), expected[k].first) << k;
    EXPECT_EQ(LoadResString(properties.back()), expected[k].last) << k;
    for (unsigned int text : properties) EXPECT_FALSE(LoadResString(text).IsEmpty()) << text;
  }
}

TEST_F(CustomDelete, OnlyRecordsTheDeleteChangesAreWrittenBack) {
  // A family chosen alone changes nothing, so no member gains a record it did not hold.
  const std::int32_t wall = Id("walls", 1);
  ASSERT_TRUE(Stored(wall, L"SpWall").empty());
  const auto columns = Stored(Id("columns", 1), L"SpColm");
  kvq::specdef::DeleteChosenDefinitions({1}, {{L"特殊墙", {}}});
  EXPECT_TRUE(Stored(wall, L"SpWall").empty());
  EXPECT_EQ(Stored(Id("columns", 1), L"SpColm"), columns);

  // A chosen property reaches a member that set it; one already at its default stays unwritten.
  SBeam beam;
  beam.stiffnessFactor = 1.5f;
  PutSBeam(Id("beams", 2), beam);
  const std::int32_t bare = Id("walls", 2);
  ASSERT_TRUE(Stored(bare, L"SpWall").empty());
  kvq::specdef::DeleteChosenDefinitions({2}, {{L"特殊梁", {L"刚度系数"}}, {L"特殊墙", {L"连梁刚度折减"}}});
  EXPECT_EQ(ReadBack(Id("beams", 2), GetSBeam).stiffnessFactor, -1.0f);
  EXPECT_TRUE(Stored(bare, L"SpWall").empty());
}

// The dialog as the engineer first sees it, one line per item: its check box ("[ ]" clear, "[x]"
// ticked), its text, "+" after an expanded family, and " = N" with a floor's number; the tree's
// properties indented under their family, then the floor list.
std::string DialogAfterInitialisation(CDialog& dialog) {
  auto* tree = dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(1019));
  auto* floors = dynamic_cast<CCheckListBox*>(dialog.GetDlgItem(1010));
  EXPECT_TRUE(tree && floors);
  if (!tree || !floors) return {};
  const auto box = [](int check) { return std::string(check ? "[x] " : "[ ] "); };
  std::string text;
  for (HTREEITEM root = tree->GetRootItem(); root; root = tree->GetNextSiblingItem(root)) {
    const bool expanded = (tree->GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    text += box(tree->GetCheck(root)) + kvq::WideToUtf8(tree->GetItemText(root).str()) + (expanded ? " +" : "") + "\n";
    for (HTREEITEM child = tree->GetChildItem(root); child; child = tree->GetNextSiblingItem(child))
      text += "    " + box(tree->GetCheck(child)) + kvq::WideToUtf8(tree->GetItemText(child).str()) + "\n";
  }
  for (int index = 0; index < floors->GetCount(); ++index) {
    CString item;
    floors->GetText(index, item);
    text += box(floors->GetCheck(index)) + kvq::WideToUtf8(item.str()) + " = " +
            std::to_string(floors->GetItemData(index)) + "\n";
  }
  return text;
}

TEST_F(CustomDelete, TheDialogAfterItsInitialisation) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(L"dialog 1009 cancel\n", error));
  CDlgSpecCustDel dialog;
  ASSERT_EQ(dialog.DoModal(), IDCANCEL);
  const std::string got = DialogAfterInitialisation(dialog);
  const std::filesystem::path golden = std::filesystem::path(KVQ_FIXTURES_DIR) / "specdef" / "custom-delete-1009.txt";
  // KVQ_UPDATE_GOLDEN=1 rewrites the golden file from this run (check the difference by hand).
  if (std::getenv("KVQ_UPDATE_GOLDEN")) std::ofstream(golden) << got;
  std::ifstream in(golden);
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(got, expected);
}

TEST_F(CustomDelete, TreeAndListSettingsOfTheScript) {
  for (int floor = 1; floor <= 2; ++floor) {
    SBeam beam;
    beam.stiffnessFactor = 2.0f;
    PutSBeam(Id("beams", floor), beam);
    SCombBeam composite;
    PutSCombBeam(Id("beams", floor), composite);
  }
  // Setting a tree item twice leaves it ticked (a click would have cleared it again); item 1 of
  // the floor list is "2层".
  Run(L"\"tree:特殊梁/刚度系数=1\" \"tree:特殊梁/刚度系数=1\" \"tree:特殊梁/组合梁=1\" item:1010:1=1 ok");
  EXPECT_EQ(ReadBack(Id("beams", 2), GetSBeam).stiffnessFactor, -1.0f);
  EXPECT_TRUE(Stored(Id("beams", 2), L"SpCombBeam").empty());
  EXPECT_EQ(ReadBack(Id("beams", 1), GetSBeam).stiffnessFactor, 2.0f);
  EXPECT_FALSE(Stored(Id("beams", 1), L"SpCombBeam").empty());
  EXPECT_EQ(DeleteSettlements(), 1);

  // A family set and one of its properties cleared again: the family's other properties go.
  Run(L"\"tree:特殊梁=1\" \"tree:特殊梁/组合梁=0\" item:1010:0=1 ok");
  EXPECT_EQ(ReadBack(Id("beams", 1), GetSBeam).stiffnessFactor, -1.0f);
  EXPECT_FALSE(Stored(Id("beams", 1), L"SpCombBeam").empty());
}

TEST_F(CustomDelete, TheFloorCopyOffersEveryOtherFloorWithItsNumber) {
  // Floor 1 is current; floor 3, which no natural floor uses, is offered too (item 1).
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(
      L"dialog 1004 \"tree:特殊梁/抗震等级=1\" \"tree:特殊柱/抗震等级=1\" item:1010:1=1 ok\n"
      L"dialog 1004 ok\n",
      error));
  CDlgSpecFlrCopy chosen;
  ASSERT_EQ(chosen.DoModal(), IDOK);
  EXPECT_EQ(chosen.TargetFloors, std::vector<int>{3});
  EXPECT_EQ(chosen.CopyItems.at(L"特殊梁"), std::vector<CString>{L"抗震等级"});
  EXPECT_EQ(chosen.CopyItems.at(L"特殊柱"), std::vector<CString>{L"抗震等级"});
  CDlgSpecFlrCopy nothing;
  ASSERT_EQ(nothing.DoModal(), IDOK);
  EXPECT_TRUE(nothing.TargetFloors.empty());
  EXPECT_TRUE(nothing.CopyItems.empty());
}

}  // namespace
