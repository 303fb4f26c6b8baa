// The floor copy: the ticked attributes of picked members and slabs of the current floor reach the
// members and slabs in the same place on the ticked floors, and nothing else changes.
#include "SpecViewFixture.h"
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "host/CommandFunc.h"
#include "specdef/dialogs/FloorCopyDialog.h"

#include <algorithm>

using namespace SpecialDefine;

namespace {

// Three standard floors with the same plan: joints a (0, 0), b (6000, 0), c (6000, 6000),
// d (0, 6000); columns on a and b, a beam a-b, a wall c-d and rooms. Floor 1 has a brace rising
// from a to b; floor 2 one falling and one level between them, floor 3 one rising from a to b but
// stored from b. Rooms: floor 1 the square abcd, a strip above it and a square beside it;
// floor 2 the same three, the square listed from another vertex the other way round; floor 3 the
// square twice.
specdeftest::PlanBuilder CopyFloors() {
  specdeftest::PlanBuilder plan(3);
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
  plan.document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 300}, {"h", 300}}};
  const std::vector<std::vector<double>> square{{0, 0, 0}, {6000, 0, 0}, {6000, 6000, 0}, {0, 6000, 0}};
  // The same corners as c, b, a, d: another starting vertex and clockwise instead of
  // anticlockwise, so a match cannot rest on the order of the points.
  const std::vector<std::vector<double>> squareOtherWay{{6000, 6000, 0}, {6000, 0, 0}, {0, 0, 0}, {0, 6000, 0}};
  const std::vector<std::vector<double>> strip{{0, 6000, 0}, {6000, 6000, 0}, {6000, 9000, 0}, {0, 9000, 0}};
  const std::vector<std::vector<double>> beside{{6000, 0, 0}, {9000, 0, 0}, {9000, 6000, 0}, {6000, 6000, 0}};
  for (int f = 1; f <= 3; ++f) {
    const int a = plan.Joint(0, 0, f), b = plan.Joint(6000, 0, f), c = plan.Joint(6000, 6000, f),
              d = plan.Joint(0, 6000, f);
    const int ab = plan.Grid(a, b, f), bc = plan.Grid(b, c, f), cd = plan.Grid(c, d, f), da = plan.Grid(d, a, f);
    plan.Column(a, f);
    plan.Column(b, f);
    plan.Beam(ab, f);
    plan.Wall(cd, specdeftest::PlanBuilder::k200, nlohmann::json::object(), f);
    // An end height of 1 stands for the plan level and 0 for the foot of the storey, while 1500 is
    // an actual height. This brace therefore rises from a to b, and the pair on floor 2 falls from
    // a to b and runs level.
    if (f == 1) plan.Brace(a, 0, b, 1, f);
    if (f == 2) {
      plan.Brace(a, 1, b, 0, f);
      plan.Brace(a, 1500, b, 1500, f);
    }
    if (f == 3) plan.Brace(b, 1, a, 0, f);
    // Each room is given these same four grid lines, the strip and the one beside included, so
    // only the outlines tell the rooms apart.
    const std::vector<int> edges{ab, bc, cd, da};
    // The twins become rooms 1 and 2 of floor 3, which has no counterpart for the strip or the
    // room beside.
    if (f == 3) {
      plan.Room(edges, square, nlohmann::json::object(), f);
      plan.Room(edges, square, nlohmann::json::object(), f);
      continue;
    }
    // The order fixes the numbers the tests use on floors 1 and 2: room 1 is the square, 2 the
    // strip and 3 the one beside.
    plan.Room(edges, f == 1 ? square : squareOtherWay, nlohmann::json::object(), f);
    plan.Room(edges, strip, nlohmann::json::object(), f);
    plan.Room(edges, beside, nlohmann::json::object(), f);
  }
  return plan;
}

// Every test starts with the plan opened afresh and the view entered. The builder is kept as a
// member because Id asks it for the model's id of a member, given its list, its number on the
// floor and the floor.
class FloorCopy : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = CopyFloors();
    Open(plan.document);
    CPModuleInterface::SetMode(L"");
    EnterSpecView();
  }

  // Answers the dialog with the ticks (tree items, then floors "N层"), picks the members and runs
  // the command.
  void Run(const std::vector<std::wstring>& ticks, const std::vector<std::pair<int, int>>& picked) {
    // The command takes its answers from the script, so the whole script is put together and
    // parsed before the command is called: one line for the dialog, then one for the pick.
    std::wstring script = L"dialog 1004";
    for (const auto& tick : ticks) script += L" \"tick:" + tick + L"\"";
    script += L" ok\npick";
    for (const auto& [kind, id] : picked) {
      // A pick names drawn entities, not member ids, so the view must already be drawn. Zero means
      // that the member has no drawing; the assertion then leaves before the command runs.
      const hoxEntityId entity = DrawnMemberEntity(kind, id);
      ASSERT_NE(entity, 0) << kind << " " << id;
      script += L" " + std::to_wstring(entity);
    }
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(script + L"\n", error)) << kvq::WideToUtf8(error);
    SpecFloorCopy();
  }

  std::int32_t Id(const char* list, int number, int floor) const { return plan.Id(list, number, floor); }
  specdeftest::PlanBuilder plan;
};

// S is deduced from the getter that is passed, so GetSColumn gives an SColumn. The record starts
// with its defaults before the getter fills it.
template <class S>
S Read(std::int32_t id, void (*get)(std::int32_t, S&)) {
  S record;
  get(id, record);
  return record;
}

// GetSSlab returns a value, so a pointer to it does not fit the void getter that Read expects;
// slabs need this helper of their own.
SSlab ReadSlab(std::int32_t id) {
  SSlab record;
  GetSSlab(id, record);
  return record;
}

// Reads the stored record first, so that writing it back changes only these two fields.
void PutSlab(std::int32_t id, int code, int civilDefence) {
  SSlab record = ReadSlab(id);
  record.slabKindCode = code;
  record.civilDefence = civilDefence;
  PutSSlab(id, record);
}

// The positions at which two stored arrays differ.
std::vector<std::size_t> Differences(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<std::size_t> found;
  // Runs to the longer length and counts positions that one array lacks: {1, 2} against {1, 3, 4}
  // gives 1 and 2. The length checks come first, so neither array is read past its end.
  for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k)
    if (k >= a.size() || k >= b.size() || a[k] != b[k]) found.push_back(k);
  return found;
}

TEST_F(FloorCopy, TickedColumnAttributesReachTheMatchedColumnsOfBothFloorsAndNothingElse) {
  SColumn source = Read(Id("columns", 1, 1), GetSColumn);
  source.cornerColumn = 1;
  source.widthThicknessClass = 75003;
  source.transferColumn = 1;  // not ticked
  source.seismicGrade = 70102;
  PutSColumn(Id("columns", 1, 1), source);
  // Taken before the command runs, as the copy overwrites these arrays. Column 2 stands on joint b
  // and is not picked, so its array has to stay identical.
  const auto before2 = specdeftest::Stored(Id("columns", 1, 2), L"SpColm");
  const auto before3 = specdeftest::Stored(Id("columns", 1, 3), L"SpColm");
  const auto otherBefore = specdeftest::Stored(Id("columns", 2, 2), L"SpColm");

  Run({L"1019=特殊柱/角柱", L"1019=特殊柱/宽厚比等级", L"1010=2层", L"1010=3层"}, {{11, Id("columns", 1, 1)}});

  for (int floor : {2, 3}) {
    const std::int32_t target = Id("columns", 1, floor);
    const SColumn copied = Read(target, GetSColumn);
    EXPECT_EQ(copied.cornerColumn, 1) << floor;
    EXPECT_EQ(copied.widthThicknessClass, 75003) << floor;
    // Two attributes are ticked, so exactly two positions may change. A copied transfer mark or
    // seismic grade would raise the count.
    EXPECT_EQ(Differences(specdeftest::Stored(target, L"SpColm"), floor == 2 ? before2 : before3).size(), 2u) << floor;
  }
  EXPECT_EQ(specdeftest::Stored(Id("columns", 2, 2), L"SpColm"), otherBefore);
  EXPECT_EQ(kvqhost::CommandLineLines().back(), L"层间复制完成。");
}

TEST_F(FloorCopy, ABraceMatchesBracesRunningTheSameWayUpOrLevelAndTensionOnlyNeedsATensionSource) {
  SBrace source = Read(Id("braces", 1, 1), GetSBrace);
  source.seismicGrade = 70102;
  source.forceMode = 2;  // compression only: "单拉杆" copies nothing
  PutSBrace(Id("braces", 1, 1), source);
  // The grades and modes to compare with are read before the copy.
  const SBrace falling = Read(Id("braces", 1, 2), GetSBrace);
  const SBrace reversedBefore = Read(Id("braces", 1, 3), GetSBrace);

  Run({L"1019=特殊支撑/抗震等级", L"1019=特殊支撑/单拉杆", L"1010=2层", L"1010=3层"}, {{13, Id("braces", 1, 1)}});

  // It joins the same two joints in plan, but falls where the source rises, so it is no match.
  EXPECT_EQ(Read(Id("braces", 1, 2), GetSBrace).seismicGrade, falling.seismicGrade);  // falling
  EXPECT_EQ(Read(Id("braces", 2, 2), GetSBrace).seismicGrade, 70102);                 // level
  // The direction follows from the heights of the ends, not from which end is stored first: b at
  // the plan level and a at the foot is still a rise from a to b.
  const SBrace reversed = Read(Id("braces", 1, 3), GetSBrace);                        // rising, stored from b
  EXPECT_EQ(reversed.seismicGrade, 70102);
  EXPECT_EQ(reversed.forceMode, reversedBefore.forceMode);
}

TEST_F(FloorCopy, BeamsAndWallsOnTheMatchedJointsTakeTheirAttributes) {
  SBeam beam = Read(Id("beams", 1, 1), GetSBeam);
  beam.torsionReduction = 0.6f;
  PutSBeam(Id("beams", 1, 1), beam);
  SWall wall = Read(Id("walls", 1, 1), GetSWall);
  wall.dualLimbLeft = 1;
  wall.dualLimbRight = 2;
  PutSWall(Id("walls", 1, 1), wall);

  // One pick may mix kinds; the beam takes its attributes from the beam category and the wall from
  // the wall category.
  Run({L"1019=特殊梁/扭矩折减系数", L"1019=特殊墙/双肢墙", L"1010=3层"},
      {{12, Id("beams", 1, 1)}, {1, Id("walls", 1, 1)}});

  EXPECT_FLOAT_EQ(Read(Id("beams", 1, 3), GetSBeam).torsionReduction, 0.6f);
  const SWall copied = Read(Id("walls", 1, 3), GetSWall);
  EXPECT_EQ(copied.dualLimbLeft, 1);
  EXPECT_EQ(copied.dualLimbRight, 2);
  EXPECT_NE(Read(Id("beams", 1, 2), GetSBeam).torsionReduction, 0.6f);  // floor 2 not ticked
}

TEST_F(FloorCopy, SlabKindsLoseTheirBlockNumberAndOnlyTheFirstOfTwinsAndNoUnsetSourceCopies) {
  PutSlab(Id("rooms", 1, 1), -23, 0);
  // Its civil defence flag is set to show that a slab of kind 0 passes on nothing at all: the
  // target must keep both -41 and 0, although both attributes are ticked.
  PutSlab(Id("rooms", 2, 1), 0, 1);  // no slab kind: no source
  PutSlab(Id("rooms", 3, 1), 12, 0);
  // -41 is none of the results expected from a copy, so an untouched target can be told from a
  // written one.
  for (int room : {1, 2, 3}) PutSlab(Id("rooms", room, 2), -41, 0);
  PutSlab(Id("rooms", 1, 3), -41, 0);
  PutSlab(Id("rooms", 2, 3), -41, 0);

  Run({L"1019=板属性/板模型", L"1019=板属性/人防", L"1010=2层", L"1010=3层"},
      {{65, Id("rooms", 1, 1)}, {65, Id("rooms", 2, 1)}, {65, Id("rooms", 3, 1)}});

  EXPECT_EQ(ReadSlab(Id("rooms", 1, 2)).slabKindCode, -3);  // outline listed the other way round
  EXPECT_EQ(ReadSlab(Id("rooms", 2, 2)).slabKindCode, -41);
  EXPECT_EQ(ReadSlab(Id("rooms", 2, 2)).civilDefence, 0);
  EXPECT_EQ(ReadSlab(Id("rooms", 3, 2)).slabKindCode, 2);
  // Both rooms have the source's outline, yet only the first takes -3; the second keeps -41.
  EXPECT_EQ(ReadSlab(Id("rooms", 1, 3)).slabKindCode, -3);
  EXPECT_EQ(ReadSlab(Id("rooms", 2, 3)).slabKindCode, -41);
}

TEST_F(FloorCopy, TickedSlabsShowTheSlabLabelsBeforeThePickWithCivilDefenceMarksWhenThoseAreCopied) {
  PutSlab(Id("rooms", 1, 1), -11, 1);
  bool marked[2] = {};
  const wchar_t* attributes[2] = {L"板模型", L"人防"};
  for (int k = 0; k < 2; ++k) {
    // Cleared, and the flag below set to 1, before each run, so the checks afterwards can only
    // pass if this run set the redraw and reset the flag.
    SpecKindRedraw = nullptr;
    GetSpecText()->showRigidSlabBlocks = 1;
    std::wstring error;
    // The pick ends without a slab, so the labels examined do not depend on anything having been
    // copied.
    ASSERT_TRUE(kvqhost::Script().Parse(
        std::wstring(L"dialog 1004 \"tick:1019=板属性/") + attributes[k] + L"\" \"tick:1010=2层\" ok\npick end\n",
        error));
    SpecFloorCopy();
    EXPECT_TRUE(SpecKindRedraw);
    EXPECT_EQ(GetSpecText()->showRigidSlabBlocks, 0);
    for (const DrawingEntity* label : Labels(Id("rooms", 1, 1)))
      marked[k] |= label->text.find(L"AD") != std::wstring::npos;
  }
  // The first run ticks only the slab model and must show no AD in the room's labels; the second
  // ticks civil defence and must show it.
  EXPECT_FALSE(marked[0]);
  EXPECT_TRUE(marked[1]);
}

TEST_F(FloorCopy, ACancelledDialogOrPickOrAnEmptyChoiceCopiesNothing) {
  SColumn source = Read(Id("columns", 1, 1), GetSColumn);
  // Makes the source differ from the target, so a copy that did run would show in the stored
  // array.
  source.cornerColumn = 1;
  PutSColumn(Id("columns", 1, 1), source);
  const auto before = specdeftest::Stored(Id("columns", 1, 2), L"SpColm");
  // The four ways out are a cancelled dialog, no floor ticked, no attribute ticked, and a pick
  // ended with nothing chosen.
  const std::wstring scripts[] = {
      L"dialog 1004 \"tick:1019=特殊柱/角柱\" \"tick:1010=2层\" cancel\n",
      L"dialog 1004 \"tick:1019=特殊柱/角柱\" ok\n",  // no floor
      L"dialog 1004 \"tick:1010=2层\" ok\n",          // nothing to copy
      L"dialog 1004 \"tick:1019=特殊柱/角柱\" \"tick:1010=2层\" ok\npick end\n",
  };
  for (const std::wstring& script : scripts) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(script, error)) << kvq::WideToUtf8(error);
    // Without this, lines left by an earlier command could be counted as this run's.
    kvqhost::ClearCommandLine();
    SpecFloorCopy();
    EXPECT_EQ(specdeftest::Stored(Id("columns", 1, 2), L"SpColm"), before);
    const auto& lines = kvqhost::CommandLineLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L"层间复制完成。"), 0);
  }
}

TEST_F(FloorCopy, TheDialogOffersTheOtherFloorsAndKeepsEachAttributeUnderItsCategory) {
  std::wstring error;
  ASSERT_TRUE(
      kvqhost::Script().Parse(L"dialog 1004 \"tick:1019=特殊梁/抗震等级\" \"tick:1019=特殊墙\" "
                              L"\"tick:1019=特殊柱/抗震等级\" \"tick:1010=3层\" \"tick:1010=1层\" ok\n",
                              error));
  // The dialog is run on its own, without the command, to look at the choices it hands over.
  CDlgSpecFlrCopy dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.TargetFloors, std::vector<int>{3});  // floor 1 is current: not offered
  ASSERT_EQ(dialog.CopyItems.size(), 3u);
  // 抗震等级 is ticked under beams and under columns; only the category keeps the two apart, so each
  // list must hold it once.
  EXPECT_EQ(dialog.CopyItems.at(L"特殊梁"), std::vector<CString>{L"抗震等级"});
  EXPECT_EQ(dialog.CopyItems.at(L"特殊柱"), std::vector<CString>{L"抗震等级"});
  EXPECT_EQ(dialog.CopyItems.at(L"特殊墙").size(), 18u);  // a category takes all its attributes
  std::vector<CString> order;                             // by text: 墙 U+5899, 柱 U+67F1, 梁 U+6881
  for (const auto& [category, attributes] : dialog.CopyItems) order.push_back(category);
  EXPECT_EQ(order, (std::vector<CString>{L"特殊墙", L"特殊柱", L"特殊梁"}));
}

}  // namespace
