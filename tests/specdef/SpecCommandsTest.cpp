// The definition commands driven by scripted picks and panel values in the definition view: fixed
// changes, entered values, floor-wide deletes and resets, node deletes and the civil-defence marks
// of every kind. Results are read back from the host model's stored definitions.
#include "SpecViewFixture.h"
#include "building/PlanEntities.h"
#include "building/Parameters.h"
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "host/CommandFunc.h"
#include "host/VornProgress.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecDefRulesStringIds.h"
#include "specdef/commands/SpecSetters.h"
#include "specdef/dialogs/SpecPanels.h"

#include <algorithm>

using namespace SpecialDefine;
using specdeftest::Stored;

namespace {

// Runs the definition command handlers against a small two-floor plan and checks what they leave
// in the stored records, the labels and the current floor. The fixture rebuilds the plan, opens it
// and draws the view for each test. A test then queues a script, calls the handler, which takes
// its picks and panel values from that script, and reads the record back with the getter of its
// kind. The script has to be queued before the handler runs. Successive runs inside one test build
// on each other, since each starts from the record the last one stored.
constexpr int kWallKind = 1;
constexpr int kColumnKind = 11;
constexpr int kBeamKind = 12;
constexpr int kBraceKind = 13;
// Nodes have no drawn member in these tests, so a test that picks one draws a short line and tags
// it with this kind and the joint's id.
constexpr int kNodeKind = -1;

// Floor 1: two beams on columns, a brace, a wall, three rooms and two mid slabs; floor 2: a beam.
specdeftest::PlanBuilder CommandFloors() {
  specdeftest::PlanBuilder plan(2);
  // The two column sections differ in material alone, so the columns differ in material while
  // sharing one 400 by 400 shape.
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}},
                                     {{"id", 2}, {"type", 1}, {"material", 5}, {"b", 400}, {"h", 400}}};
  plan.document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 300}, {"h", 300}}};
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(0, 4000), d = plan.Joint(6000, 4000);
  const int e = plan.Joint(12000, 0), f = plan.Joint(12000, 4000);
  const int ab = plan.Grid(a, b), cd = plan.Grid(c, d), ac = plan.Grid(a, c), bd = plan.Grid(b, d);
  const int be = plan.Grid(b, e), df = plan.Grid(d, f), ef = plan.Grid(e, f);
  plan.Beam(ab);
  plan.Beam(cd);
  plan.Column(a);
  plan.Column(b);
  // The array counts from 0 and Column(n) from 1, so this is the member that Column(2) returns.
  plan.Floor(1)["columns"][1]["sect"] = 2;  // a steel column
  plan.Wall(ac);
  // The brace is appended by hand with a fixed id, which Brace() has to repeat.
  plan.Floor(1)["braces"].push_back({{"id", 199990}, {"sect", 1}, {"i", b}, {"j", d}, {"hi", 1}, {"hj", 0}});
  plan.Room({ab, bd, cd, ac}, {{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0, 4000, 0}});
  plan.Room({be, ef, df, bd}, {{6000, 0, 0}, {12000, 0, 0}, {12000, 4000, 0}, {6000, 4000, 0}});
  // Same grid lines as the room before, with an outline 4000 further in y. The three rooms become
  // slabs 1 to 3 and the mid slabs 4 and 5, an order the slab delete test relies on.
  plan.Room({be, ef, df, bd}, {{6000, 4000, 0}, {12000, 4000, 0}, {12000, 8000, 0}, {6000, 8000, 0}});
  plan.MidSlab({{1000, 1000, 0}, {2000, 1000, 0}, {2000, 2000, 0}});
  plan.MidSlab({{3000, 1000, 0}, {4000, 1000, 0}, {4000, 2000, 0}});
  // The last argument is the floor. The all-floor tests need a member here to show that they reach
  // beyond floor 1.
  plan.Beam(plan.Grid(plan.Joint(0, 0, 2), plan.Joint(6000, 0, 2), 2), 2);
  plan.Parameter(501, 0);
  // Replaces the entry made just above with a float one. The redistribution test expects minus
  // this 0.85 as the default factor.
  plan.document["parameters"]["501"] = {{"float", 0.85}};
  return plan;
}

class SpecCommands : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = CommandFloors();
    Open(plan.document);
    // Pick looks up the entity drawn for a member, so the view has to be drawn before a test
    // writes its script.
    RedrawSpecView();
  }
  void Script(const std::wstring& text) {
    std::wstring error;
    // A failed ASSERT leaves this helper but not the test that called it: a script that does not
    // parse marks the test as failed, and the command still runs.
    ASSERT_TRUE(kvqhost::Script().Parse(text, error)) << kvq::WideToUtf8(error);
  }
  // A pick of the member's first drawn entity.
  static std::wstring Pick(int kind, int hostId) {
    return L"pick " + std::to_wstring(DrawnMemberEntity(kind, hostId)) + L"\n";
  }
  // Runs the command with the member picked `times` times, one pick each, then ended.
  void RunPicked(void (*command)(), int kind, int hostId, int times = 1, const std::wstring& before = L"") {
    // Panel values come first in the script, ahead of the picks that apply them. Two picks of an
    // entity 57 without panel values give "pick 57", "pick 57", "pick end", each on its own line.
    std::wstring script = before;
    for (int i = 0; i < times; ++i) script += Pick(kind, hostId);
    Script(script + L"pick end\n");
    command();
  }
  // The member's stored record, read by the storage operation of its kind.
  template <class S, class R>
  static S Read(int hostId, R (*get)(std::int32_t, S&)) {
    // The getter's result is dropped, so this does not tell whether a record exists. Tests that
    // need to know look at the raw array through Stored.
    S record;
    get(hostId, record);
    return record;
  }
  int Beam(int n = 1) const { return plan.Id("beams", n); }
  int Column(int n = 1) const { return plan.Id("columns", n); }
  int Wall() const { return plan.Id("walls", 1); }
  static int Brace() { return 199990; }
  specdeftest::PlanBuilder plan;
};

// The stored number decides the outcome, and the fields differ in how they say "off". The shell
// model goes from 2 to 1 and then from 1 to 0, while the column's mark goes from -1 to 2 and then
// from 2 to 1.
TEST_F(SpecCommands, FixedChangesFollowTheirRuleFromTheStoredOrDefaultValue) {
  SBeam beam;
  beam.shellModel = 2;
  // -1 is a default that already counts as yes, so the first crane command has to switch it off by
  // writing 2 rather than 1. The two shell runs before it leave this field alone.
  beam.craneBeam = -1;
  PutSBeam(Beam(), beam);
  RunPicked(OnCmdSPECBEAM_HSHELL, kBeamKind, Beam());
  EXPECT_EQ(Read(Beam(), GetSBeam).shellModel, 1);
  RunPicked(OnCmdSPECBEAM_HSHELL, kBeamKind, Beam());
  EXPECT_EQ(Read(Beam(), GetSBeam).shellModel, 0);
  RunPicked(OnCmdSPECBEAM_CRANE, kBeamKind, Beam());
  EXPECT_EQ(Read(Beam(), GetSBeam).craneBeam, 2) << "the default already shows a crane beam";

  SColumn column;
  column.civilDefence = -1;
  PutSColumn(Column(), column);
  RunPicked(OnCmdSPECAD_CL, kColumnKind, Column());
  EXPECT_EQ(Read(Column(), GetSColumn).civilDefence, 2);
  RunPicked(OnCmdSPECAD_CL, kColumnKind, Column());
  EXPECT_EQ(Read(Column(), GetSColumn).civilDefence, 1);
}

// An end restraint is 0 when unset, 1 when hinged and 2 when fixed. The toggle goes from 0 to 1 to
// 2 and does not return to 0, because the default rules may fill in an unset end.
TEST_F(SpecCommands, HingeTogglesOfBracesAndColumnsWriteAStatedFixedEnd) {
  RunPicked(OnCmdSPECCOLUMN_HINGE1, kColumnKind, Column());
  EXPECT_EQ(Read(Column(), GetSColumn).topEndRestraint, 1);
  RunPicked(OnCmdSPECCOLUMN_HINGE1, kColumnKind, Column());
  EXPECT_EQ(Read(Column(), GetSColumn).topEndRestraint, 2) << "fixed, not 0 (unset)";
  // Two picks in one run: the second has to see the 1 written by the first, or the end would
  // finish hinged instead of fixed.
  RunPicked(OnCmdSPECBRACE_HINGE1, kBraceKind, Brace(), 2);
  EXPECT_EQ(Read(Brace(), GetSBrace).topEndRestraint, 2);
  RunPicked(OnCmdSPECCOLUMN_FIXBOTH, kColumnKind, Column(2));
  const SColumn fixed = Read(Column(2), GetSColumn);
  EXPECT_EQ(fixed.topEndRestraint, 2);
  EXPECT_EQ(fixed.bottomEndRestraint, 2);
  EXPECT_FALSE(Marks(Column(2)).size() > 0) << "a fixed column shows no hinge marks";
}

TEST_F(SpecCommands, AFixedTrussWebColumnIsNotHingedAgainByTheDefaults) {
  SColumn web;
  // With this role and structure kind the default rule hinges ends that are still unset, which
  // gives the command something to overrule.
  web.trussMemberRole = 2;
  web.spaceStructureKind = 1;
  PutSColumn(Column(2), web);
  RefreshDefaultDefs();
  // Has to hold before the command runs: if the rule had not hinged the end, the checks after the
  // second refresh would prove nothing.
  ASSERT_EQ(Read(Column(2), GetSColumn).topEndRestraint, 1) << "the rule hinges a web column's unset ends";
  RunPicked(OnCmdSPECCOLUMN_FIXBOTH, kColumnKind, Column(2));
  // The refresh runs the rule again over the stated 2. Had the command written 0, the ends would
  // count as unset and be hinged once more.
  RefreshDefaultDefs();
  const SColumn fixed = Read(Column(2), GetSColumn);
  EXPECT_EQ(fixed.topEndRestraint, 2);
  EXPECT_EQ(fixed.bottomEndRestraint, 2);
}

TEST_F(SpecCommands, RedistributionFlagCarriesADefaultFactorAlong) {
  // The factor's sign marks a default. Flag 1 brings -1.0, no reduction, and the second run's flag
  // 2 brings -0.85; both stay negative because nobody typed them.
  RunPicked(OnCmdSPECBEAM_NTF, kBeamKind, Beam());
  SBeam beam = Read(Beam(), GetSBeam);
  EXPECT_EQ(beam.noRedistribution, 1);
  EXPECT_EQ(beam.redistributionFactor, -1.0f);
  RunPicked(OnCmdSPECBEAM_NTF, kBeamKind, Beam());
  beam = Read(Beam(), GetSBeam);
  EXPECT_EQ(beam.noRedistribution, 2);
  EXPECT_EQ(beam.redistributionFactor, -0.85f) << "minus analysis parameter 501";
}

TEST_F(SpecCommands, AReinforcementFormMakesACouplingBeamThatStaysWhenTheFormGoes) {
  RunPicked(OnCmdSPECBEAM_LLBRACE, kBeamKind, Beam());
  SBeam beam = Read(Beam(), GetSBeam);
  EXPECT_EQ(beam.couplingRebarForm, 2);
  EXPECT_EQ(beam.couplingBeam, 1);
  // The second run takes back the form alone. The coupling beam mark set along with it remains, so
  // the two fields are not undone together.
  RunPicked(OnCmdSPECBEAM_LLBRACE, kBeamKind, Beam());
  beam = Read(Beam(), GetSBeam);
  EXPECT_EQ(beam.couplingRebarForm, 0);
  EXPECT_EQ(beam.couplingBeam, 1);
  ASSERT_EQ(Labels(Beam()).size(), 0u) << "form 0 shows no label";
}

TEST_F(SpecCommands, BraceLayoutCommandsChangeOnePickAndRedrawEveryBrace) {
  struct Case {
    void (*command)();
    std::int32_t before;
    std::int32_t after;
  };
  // A cross is the bit pattern 10 of the two-bit field, which reads back as -2.
  const Case cases[] = {
      {OnCmdSPECBRACE_X, -2, 0}, {OnCmdSPECBRACE_X, 1, -2}, {OnCmdSPECBRACE_Y, 1, 0}, {OnCmdSPECBRACE_Y, -2, 1}};
  // A command given its own layout clears it to 0 and given the other one replaces it: X takes -2
  // to 0 and 1 to -2, Y takes 1 to 0 and -2 to 1. Each case stores a fresh record first, so the
  // order of the cases does not matter.
  for (const Case& c : cases) {
    SBrace brace;
    brace.braceLayout = c.before;
    PutSBrace(Brace(), brace);
    Script(Pick(kBraceKind, Brace()));  // one pick ends the command
    c.command();
    EXPECT_EQ(Read(Brace(), GetSBrace).braceLayout, c.after) << c.before;
    EXPECT_EQ(Labels(Brace()).size(), c.after == 0 ? 0u : 1u);
  }
}

TEST_F(SpecCommands, EnteredValuesReachTheirFieldsAndSetters) {
  RunPicked(OnCmdSPECRIG_COLUMN, kColumnKind, Column(), 1, L"panel 截面积=0.5\n");
  const SColumn column = Read(Column(), GetSColumn);
  ASSERT_TRUE(column.barRig);
  // The one typed value fills the first field; the five not typed stay at -1.
  EXPECT_EQ(*column.barRig, (SBarRig{0.5f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f}));

  RunPicked(OnCmdSPECBEAM_LLGBBH, kBeamKind, Beam(), 1, L"panel 钢板厚(mm)=8\npanel 钢板高(mm)=400\n");
  // Both panel values share one integer, the thickness above the low 16 bits and the height in
  // them: 8 * 65536 + 400 = 524688.
  EXPECT_EQ(Read(Beam(), GetSBeam).couplingSteelPlate, 8 * 65536 + 400);

  SBeam kept;
  // With flag 1 the typed 0.7 is not taken over and the factor is stored as -1.0. The first beam
  // has no such flag and gets 0.7, positive because it was typed.
  kept.noRedistribution = 1;
  PutSBeam(Beam(2), kept);
  RunPicked(OnCmdSPECBEAM_TFSX, kBeamKind, Beam(2), 1, L"panel 调幅系数=0.7\n");
  EXPECT_EQ(Read(Beam(2), GetSBeam).redistributionFactor, -1.0f) << "a beam that is not redistributed";
  RunPicked(OnCmdSPECBEAM_TFSX, kBeamKind, Beam(), 1, L"panel 调幅系数=0.7\n");
  EXPECT_EQ(Read(Beam(), GetSBeam).redistributionFactor, 0.7f);

  RunPicked(OnCmdSPECCOLUMN_SHEAR, kColumnKind, Column(2), 1, L"panel x向剪力系数=1.5\n");
  const SColumn shear = Read(Column(2), GetSColumn);
  EXPECT_EQ(shear.shearFactorX, 1.5f);
  EXPECT_EQ(shear.shearFactorY, 3.0f) << "the row's initial value";
}

// The importance factor of each kind: a default -1.0 shows "1.00" on the default layer; 1.2 typed
// and picked is stored and shows "1.20" on the engineer's layer.
TEST_F(SpecCommands, ImportanceFactorsAreStoredAndTheirLabelsMoveToTheEngineersLayer) {
  struct Case {
    const char* what;
    void (*command)();
    int kind;
    int hostId;
    // Read is static, so the lambdas in the table capture nothing and convert to this plain
    // function pointer.
    float (*stored)(int hostId);
  };
  const Case cases[] = {
      {"beam", OnCmdSPECETA_BE, kBeamKind, Beam(), [](int id) { return Read(id, GetSBeam).importanceFactor; }},
      {"brace", OnCmdSPECETA_BR, kBraceKind, Brace(), [](int id) { return Read(id, GetSBrace).importanceFactor; }},
      {"column", OnCmdSPECETA_CL, kColumnKind, Column(),
       [](int id) { return Read(id, GetSColumn).importanceFactor; }},
      {"coupling beam of a wall", OnCmdSPECETA_WB, kWallKind, Wall(),
       [](int id) { return Read(id, GetSWall).importanceBeam; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Ending without a pick leaves the records alone but makes the command show its labels, so the
    // default can be checked before a value is stored.
    Script(L"pick end\n");
    c.command();
    // Stops the test before element 0 of an empty list is used. It also requires exactly one
    // label, so the new text must replace the old one rather than join it.
    ASSERT_EQ(Labels(c.hostId).size(), 1u);
    EXPECT_EQ(Labels(c.hostId)[0]->text, L"1.00");
    EXPECT_EQ(Labels(c.hostId)[0]->layer, L"VORN_SPECINFODEF");

    RunPicked(c.command, c.kind, c.hostId, 1, L"panel 重要性系数=1.2\n");
    EXPECT_EQ(c.stored(c.hostId), 1.2f);
    ASSERT_EQ(Labels(c.hostId).size(), 1u);
    EXPECT_EQ(Labels(c.hostId)[0]->text, L"1.20");
    EXPECT_EQ(Labels(c.hostId)[0]->layer, L"VORN_SPECINFO");
  }
  EXPECT_EQ(Read(Beam(2), GetSBeam).importanceFactor, -1.0f) << "a beam not picked";
}

// The performance design type is stored as typed; under the provincial rules (1601 = 160102) a
// default importance factor becomes minus the factor of the type (1604 .. 1606), one the engineer
// set stays, and under other rules every factor stays.
TEST_F(SpecCommands, PerformanceTypeSetsADefaultImportanceFactorUnderTheProvincialRules) {
  // Three different factors, so the result shows which parameter was used: type 2 reads 1605 and
  // stores -1.05, and type -1 counts as 1, reads 1604 and stores -1.1.
  kvqSetPvel(1604, 1.1f);
  kvqSetPvel(1605, 1.05f);
  kvqSetPvel(1606, 0.9f);
  struct Case {
    const char* what;
    int rules;
    std::wstring type;
    float before;
    float after;
  };
  const Case cases[] = {
      {"type 2, provincial", 160102, L"2", -1.0f, -1.05f},
      {"type 3, provincial", 160102, L"3", -1.0f, -0.9f},
      {"type -1 counts as 1", 160102, L"-1", -1.0f, -1.1f},
      {"engineer's factor", 160102, L"2", 1.3f, 1.3f},
      {"type 0 has no factor", 160102, L"0", -1.0f, -1.0f},
      {"other rules", 160101, L"2", -1.0f, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kvqSetPvel(1601, c.rules);
    SBeam beam;
    beam.importanceFactor = c.before;
    // Overwrites the whole record, so neither the type nor the factor of the case before carries
    // over.
    PutSBeam(Beam(), beam);
    RunPicked(OnCmdSPECPB_BE, kBeamKind, Beam(), 1, L"panel 性能设计类型=" + c.type + L"\n");
    const SBeam stored = Read(Beam(), GetSBeam);
    // The type keeps its sign even where the factor is looked up without it: -1 is stored as -1.
    EXPECT_EQ(stored.performanceType, std::stoi(c.type));
    EXPECT_EQ(stored.importanceFactor, c.after);
  }
  // The last case left other rules in force, under which the wall beam's factor would stay as it
  // was.
  kvqSetPvel(1601, 160102);
  RunPicked(OnCmdSPECPB_WB, kWallKind, Wall(), 1, L"panel 性能设计类型=1\n");
  const SWall wall = Read(Wall(), GetSWall);
  EXPECT_EQ(wall.performanceTypeBeam, 1);
  EXPECT_EQ(wall.importanceBeam, -1.1f);
  EXPECT_EQ(wall.performanceTypeLeft, -3) << "the wall columns' types are not the wall beam's";
}

// The panel's targets replace the whole packed level: under the major earthquake (1603 other than
// 160301) elastic normal and unyielding oblique sections give 4030; under the moderate one both
// unyielding give 404, the major earthquake's digits gone.
TEST_F(SpecCommands, PerformanceLevelsReplaceTheWholePackedCode) {
  kvqSetPvel(1607, 1);
  kvqSetPvel(1601, 160101);
  kvqSetPvel(1603, 160302);
  // Elastic gives the digit 3 and unyielding 4. Under the major earthquake the normal section
  // fills the tens and the oblique one the thousands: 4 * 1000 + 3 * 10 = 4030.
  RunPicked(OnCmdSPECPLVL_BE, kBeamKind, Beam(), 1, L"panel 1189 select:1024=1 select:1027=0\n");
  EXPECT_EQ(Read(Beam(), GetSBeam).performanceLevel, 4030);
  kvqSetPvel(1603, 160301);
  GetPerLvlPanel()->m_dlg.SyncWithParameters();  // as entering the view does
  RunPicked(OnCmdSPECPLVL_BE, kBeamKind, Beam(), 1, L"panel 1189 select:1024=0 select:1027=0\n");
  // 4 * 100 + 4 = 404. Had the earlier digits been kept, the two codes would have merged into
  // 4434.
  EXPECT_EQ(Read(Beam(), GetSBeam).performanceLevel, 404);

  RunPicked(OnCmdSPECPLVL_WB, kWallKind, Wall(), 1, L"panel 1189 select:1024=1 select:1027=1\n");
  const SWall wall = Read(Wall(), GetSWall);
  // Both sections elastic under the moderate earthquake: 3 * 100 + 3 = 303.
  EXPECT_EQ(wall.performanceLevelBeam, 303);
  EXPECT_EQ(wall.performanceLevelLeft, 0) << "the wall columns keep theirs";
}

TEST_F(SpecCommands, SlabAndWallMarksShowAsAD) {
  constexpr int kSlabKind = 65;
  const int room = plan.Id("rooms", 1);
  RunPicked(OnCmdSPECAD_SB, kSlabKind, room);
  EXPECT_EQ(Read(room, GetSSlab).civilDefence, 1);
  EXPECT_EQ(GetSpecText()->showRigidSlabBlocks, 0);
  RunPicked(OnCmdSPECAD_WA, kWallKind, Wall());
  EXPECT_EQ(Read(Wall(), GetSWall).civilDefence, 1);
  ASSERT_EQ(Labels(Wall()).size(), 1u);
  EXPECT_EQ(Labels(Wall())[0]->text, L"AD");
}

TEST_F(SpecCommands, TheSlabFoundationSetterConvertsTheValueByItsType) {
  SSlab slab;
  slab.civilDefence = 1;
  kvq::specdef::SetSlabFoundation(slab, COleVariant(5));
  // The variant holds an integer here and has to be converted: its bits read as a float would give
  // about 7e-45 instead of 5.
  EXPECT_EQ(slab.values[6], 5.0f);
  EXPECT_EQ(slab.slabKindCode, 3);
  EXPECT_EQ(slab.civilDefence, 1) << "the other flags stay";
  kvq::specdef::SetSlabFoundation(slab, COleVariant(2.5f));
  EXPECT_EQ(slab.values[6], 2.5f);
}

TEST_F(SpecCommands, FloorDeleteOfSlabsTakesRoomsAndMidSlabsAndTheMarkResetRoomsOnly) {
  const ModelRelationData& floor = *Get();
  // Three rooms and two mid slabs. The loops below ask for slabs 1 to 5 by number, so the test
  // stops if the count differs.
  ASSERT_EQ(floor.slabCount, 5);
  std::vector<std::int32_t> slabs;
  for (int n = 1; n <= 5; ++n) {
    std::int32_t id = 0;
    floor.SlabHostId(n, id);
    slabs.push_back(id);
    SSlab slab;
    slab.civilDefence = 1;
    PutSSlab(id, slab);
  }
  // The mark reset takes slabs 1 to 3 back to 0 and leaves 1 on the mid slabs.
  OnCmdSPECAD_DELFLR();
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(Read(slabs[static_cast<std::size_t>(n - 1)], GetSSlab).civilDefence, n <= 3 ? 0 : 1) << n;
  // A delete removes the stored array itself, mid slabs included, while the reset above changes
  // one field and keeps the record.
  OnCmdSPECDEL_FLRSB();
  for (std::int32_t id : slabs) EXPECT_TRUE(Stored(id, L"SpSlab").empty()) << id;
}

TEST_F(SpecCommands, PerformanceTypeResetGivesTheWallItsDefaults) {
  SWall wall;
  wall.performanceTypeBeam = wall.performanceTypeLeft = wall.performanceTypeRight = 1;
  PutSWall(Wall(), wall);
  OnCmdSPECPB_DELFLR();
  const SWall reset = Read(Wall(), GetSWall);
  // The reset writes a default for each part: -3 for the wall beam and -2 for both wall columns,
  // not one shared number.
  EXPECT_EQ(reset.performanceTypeBeam, -3);
  EXPECT_EQ(reset.performanceTypeLeft, -2);
  EXPECT_EQ(reset.performanceTypeRight, -2);
}

TEST_F(SpecCommands, AllFloorDeletesAndResetsLeaveTheCurrentFloorCurrent) {
  const int upper = plan.Id("beams", 1, 2);
  for (int id : {Beam(), upper}) {
    SBeam beam;
    beam.importanceFactor = 1.2f;
    PutSBeam(id, beam);
  }
  OnCmdSPECETA_DELALL();
  // The command has to visit floor 2 to change its beam, so it must make floor 1 current again
  // before it returns.
  EXPECT_EQ(*Get()->currentFloor, 1);
  for (int id : {Beam(), upper}) EXPECT_EQ(Read(id, GetSBeam).importanceFactor, -1.0f) << id;
  OnCmdSPECDEL_ALLBE();
  EXPECT_EQ(*Get()->currentFloor, 1);
  for (int id : {Beam(), upper}) EXPECT_TRUE(Stored(id, L"SpBeam").empty()) << id;
  const auto& progress = kvqhost::ProgressCalls();
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](const kvqhost::ProgressCall& c) {
    // Comparing with a wstring_view compares the characters, also where the recorded operation is
    // a plain pointer.
    return c.operation == std::wstring_view(L"SetText") && c.text == L"    删除第2标准层特殊构件定义信息...";
  }));
}

TEST_F(SpecCommands, BracesOfEveryFloorAreFixedAndTheCurrentFloorStays) {
  SBrace hinged;
  hinged.topEndRestraint = hinged.bottomEndRestraint = 1;
  PutSBrace(Brace(), hinged);
  // Floor 2 holds no brace, so the walk over the floors also has to get past an empty one and come
  // back to floor 1.
  OnCmdSPECBRACE_FIX2ALL();
  EXPECT_EQ(*Get()->currentFloor, 1);
  const SBrace fixed = Read(Brace(), GetSBrace);
  EXPECT_EQ(fixed.topEndRestraint, 2);
  EXPECT_EQ(fixed.bottomEndRestraint, 2);
}

TEST_F(SpecCommands, AConstraintDeleteClearsThePartnerOnlyWhenItPointsBack) {
  const int a = plan.Id("joints", 1), b = plan.Id("joints", 2), c = plan.Id("joints", 3);
  auto constrain = [](int node, int partner) {
    SNode record;
    record.constraintPartner = partner;
    record.dofFlags = {1, 1, 0, 0, 0, 0};
    PutSNode(node, record);
  };
  constrain(a, b);
  // The partner is stored with a minus sign and still counts as pointing back, so the comparison
  // must ignore the sign.
  constrain(b, -a);
  constrain(c, b);
  hoxEntityId pieces[2] = {};
  for (int i = 0; i < 2; ++i) {
    GraphicFunc::AddLine2d(0, 10.0 * i, 1, 10.0 * i, &pieces[i]);
    // Node c is picked first. Its partner b points at a, so b does not go with c; node a follows,
    // b points back at it as -a, and both are cleared.
    kvqhost::plan::TagMember(pieces[i], kNodeKind, i == 0 ? c : a);
  }
  Script(L"pick " + std::to_wstring(pieces[0]) + L"\npick " + std::to_wstring(pieces[1]) + L"\npick end\n");
  OnCmdSPECNODE_DELCONS();
  EXPECT_EQ(Read(c, GetSNode).constraintPartner, 0);
  EXPECT_EQ(Read(a, GetSNode).constraintPartner, 0);
  const SNode partner = Read(b, GetSNode);
  EXPECT_EQ(partner.constraintPartner, 0) << "cleared with node a, which it pointed back at";
  // Clearing a partner also takes back the freedom flags that were set with it, here from 1 to 0.
  EXPECT_EQ(partner.dofFlags[0], 0);
}

TEST_F(SpecCommands, AConstraintPartnerThatPointsElsewhereKeepsItsConstraint) {
  const int a = plan.Id("joints", 1), b = plan.Id("joints", 2);
  SNode node;
  node.constraintPartner = b;
  PutSNode(a, node);
  SNode partner;
  // Node b names a joint other than a, so deleting a's constraint must not reach it.
  partner.constraintPartner = -4;
  partner.dofFlags[2] = 1;
  PutSNode(b, partner);
  hoxEntityId piece = 0;
  GraphicFunc::AddLine2d(0, 0, 1, 0, &piece);
  kvqhost::plan::TagMember(piece, kNodeKind, a);
  Script(L"pick " + std::to_wstring(piece) + L"\npick end\n");
  OnCmdSPECNODE_DELCONS();
  EXPECT_EQ(Read(a, GetSNode).constraintPartner, 0);
  // Compares the whole record, so the flag set above has to survive as well as the partner number.
  EXPECT_EQ(Read(b, GetSNode), partner);
}

TEST_F(SpecCommands, CivilDefenceOfAllKindsSwitchesEachPickedMemberOnce) {
  SWall wall;
  // The wall starts from a default that counts as marked and goes to 2, which shows no label. The
  // beam has no record yet and goes to 1, which shows "AD".
  wall.civilDefence = -1;
  PutSWall(Wall(), wall);
  // All ids go on one pick line, so the command receives them as one selection and has to find by
  // itself that several entities belong to the same beam.
  std::wstring pick = L"pick " + std::to_wstring(DrawnMemberEntity(kBeamKind, Beam())) + L" " +
                      std::to_wstring(DrawnMemberEntity(kWallKind, Wall()));
  // The beam drawn as two more entities, and a node.
  for (double y : {100.0, 200.0}) {
    hoxEntityId piece = 0;
    GraphicFunc::AddLine2d(0, y, 6000, y, &piece);
    kvqhost::plan::TagMember(piece, kBeamKind, Beam());
    pick += L" " + std::to_wstring(piece);
  }
  hoxEntityId node = 0;
  GraphicFunc::AddLine2d(0, 300, 1, 300, &node);
  kvqhost::plan::TagMember(node, kNodeKind, plan.Id("joints", 1));
  Script(pick + L" " + std::to_wstring(node) + L"\npick end\n");
  SpecAdAll();
  EXPECT_EQ(Read(Beam(), GetSBeam).civilDefence, 1);
  EXPECT_EQ(Read(Wall(), GetSWall).civilDefence, 2);
  EXPECT_TRUE(Stored(plan.Id("joints", 1), L"SpNode").empty()) << "a node changes nothing";
  ASSERT_EQ(Labels(Beam()).size(), 1u);
  EXPECT_EQ(Labels(Beam())[0]->text, L"AD");
  EXPECT_TRUE(Labels(Wall()).empty());
}

void RunDeleteOfFloorBeams() { OnCmdSPECDEL_FLRBE(); }
void RunHShell() { OnCmdSPECBEAM_HSHELL(); }

TEST_F(SpecCommands, TheCommandAfterADeleteRefreshesTheDefaultsOfTheOpenView) {
  // RunCommand finds a command by its group and name joined with an underscore. The test goes that
  // way, not through the handlers directly, because the refresh is checked between registered
  // commands.
  CommandFunc::AddCommand(L"kvqVorn", L"SPECDEL_FLRBE", RunDeleteOfFloorBeams, 0, L"", nullptr, 0, nullptr);
  CommandFunc::AddCommand(L"kvqVorn", L"SPECBEAM_HSHELL", RunHShell, 0, L"", nullptr, 0, nullptr);
  // The recorded calls are not cleared between runs, so this counts from the start of the test: 0
  // before the delete and 1 after the command that follows it.
  auto refreshes = [] {
    const std::wstring caption = LoadResString(kStrRefreshingDefaults).str();
    const auto& calls = kvqhost::ProgressCalls();
    return std::count_if(calls.begin(), calls.end(), [&](const kvqhost::ProgressCall& c) {
      return c.operation == std::wstring_view(L"SetCaption") && c.text == caption;
    });
  };
  // One "pick end" for each of the two shell commands; the floor delete between them takes no
  // pick.
  Script(L"pick end\npick end\n");
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_SPECBEAM_HSHELL"));
  EXPECT_EQ(refreshes(), 0) << "the view is open";
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_SPECDEL_FLRBE"));
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_SPECBEAM_HSHELL"));
  EXPECT_EQ(refreshes(), 1);
  EXPECT_TRUE(CPModuleInterface::IsMode(kModeSpecDef));
}

TEST_F(SpecCommands, TheCommandNotOfferedYetSaysSoAndChangesNothing) {
  OnCmdSPECBEAM_NGAP();
  const auto& lines = kvqhost::CommandLineLines();
  // Calling back() on an empty list is undefined, so the test stops here if nothing was printed.
  // No script is queued either: the command must answer without asking for a pick.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), L"该功能暂未开放。");
}

}  // namespace
