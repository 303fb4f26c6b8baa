// The automatic definition commands and the composite-beam commands, driven through their option
// dialogs and picks; results read back from the host model's stored definitions.
#include "SpecViewFixture.h"
#include "core/HostScript.h"
#include "core/Journal.h"
#include "core/Utf8.h"
#include "specrecords/DefinitionStorage.h"

#include <algorithm>
#include <cmath>

using namespace SpecialDefine;

namespace {

// Kind passed to DrawnMemberEntity to find a beam's composite-beam entity, so that a scripted pick
// can select it.
constexpr int kCompositeBeamKind = 12;

// Shared base of the command tests. A derived fixture fills plan and opens its document; a test
// then parses a script for the dialog or picks where it needs one, calls the command handler and
// reads the stored records back through the helpers below.
class AutoDefinitions : public SpecViewTest {
 protected:
  // ASSERT_TRUE returns from this helper alone, so after a script that fails to parse the test is
  // marked failed but still runs on to its command.
  void Script(const std::wstring& text) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(text, error)) << kvq::WideToUtf8(error);
  }
  // No success check is made, so a beam with nothing stored reads as whatever the getter leaves in
  // a default record. Tests that must prove that nothing was written look at specdeftest::Stored
  // instead.
  static SBeam BeamOf(int id) {
    SBeam record;
    GetSBeam(id, record);
    return record;
  }
  static SColumn ColumnOf(int id) {
    SColumn record;
    GetSColumn(id, record);
    return record;
  }
  // Absence is tested by comparing the result with SCombBeam{}, so a stored record of pure
  // defaults would look the same as none.
  static SCombBeam CompositeOf(int id) {
    SCombBeam record;
    GetSCombBeam(id, record);
    return record;
  }
  // Gives grid line g an axis number; the floor's axes up to that number are made along the grid.
  void Axis(int g, int axis, int floor = 1) {
    // Grid line numbers start at 1, the JSON array at 0.
    nlohmann::json& grid = plan.Floor(floor)["grids"][static_cast<std::size_t>(g - 1)];
    grid["axis"] = axis;
    // Missing axes are appended with the end joints of this grid line, and existing ones keep
    // theirs. Calling with rising numbers therefore gives each new axis the run of the first grid
    // line that names it; a jump from 0 to 3 would lay three axes along the same line.
    nlohmann::json& axes = plan.Floor(floor)["axes"];
    while (static_cast<int>(axes.size()) < axis) axes.push_back({{"i", grid["i"]}, {"j", grid["j"]}});
  }
  // Counts whole-line matches among the lines recorded so far, so an unchanged count after a
  // second command shows that it did not print the line again.
  static long Printed(const std::wstring& line) {
    const auto& lines = kvqhost::CommandLineLines();
    return std::count(lines.begin(), lines.end(), line);
  }
  // A plan of standard floors with a concrete column section.
  static specdeftest::PlanBuilder NewPlan(int floors) {
    specdeftest::PlanBuilder built(floors);
    built.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
    return built;
  }
  // Kept as a member so that a test can alter the document after SetUp; the change takes effect
  // once Open is called again.
  specdeftest::PlanBuilder plan;
};

// ---- Composite beams ----

// A steel I beam (web 8, flanges 200 x 12) from (0, 0) to (6000, 0) on two columns, a slab of 120
// on each side: 3000 deep above it, 2400 below; a second steel beam on the slab's far edge.
class CompositeBeams : public AutoDefinitions {
 protected:
  void SetUp() override {
    plan = NewPlan(3);
    // The id must agree with the sect value 2 that AddFloor gives the two steel beams. The flange
    // width of 200 enters the expected widths below.
    plan.document["beamSections"].push_back(
        {{"id", 2}, {"type", 2}, {"material", 5}, {"b", 8}, {"h", 400}, {"dims", {200, 12, 200, 12}}});
    plan.document["naturalFloors"][2]["std"] = 1;  // standard floor 3 is used by no natural floor
    for (int floor : {1, 2, 3}) AddFloor(floor);
    Open(plan.document);
  }
  void AddFloor(int floor) {
    const int a = plan.Joint(0, 0, floor), b = plan.Joint(6000, 0, floor), c = plan.Joint(6000, 3000, floor),
              d = plan.Joint(0, 3000, floor), e = plan.Joint(0, -2400, floor), f = plan.Joint(6000, -2400, floor);
    // Each grid line runs towards +x or +y. Looking from a to b, the 3000 slab is therefore on the
    // left and the 2400 slab on the right, which the span test relies on.
    const int ab = plan.Grid(a, b, floor), bc = plan.Grid(b, c, floor), cd = plan.Grid(d, c, floor),
              da = plan.Grid(a, d, floor), ef = plan.Grid(e, f, floor), ae = plan.Grid(e, a, floor),
              bf = plan.Grid(f, b, floor);
    for (int g : {ab, bc, cd, da, ef, ae, bf}) Axis(g, g, floor);  // each its own continuous beam
    // The order of creation fixes the beam numbers: a-b becomes 1 and d-c becomes 2, as SteelBeam
    // and EdgeBeam expect, and the concrete beams follow from 3. The section is set on the last
    // entry, so it must come straight after plan.Beam.
    for (int g : {ab, cd}) {
      plan.Beam(g, floor);
      plan.Floor(floor)["beams"].back()["sect"] = 2;
    }
    for (int g : {bc, da, ef, ae, bf}) plan.Beam(g, floor);
    // With a column on all six joints every beam here is a frame beam, which the sub-beam option
    // must pass over.
    for (int j : {a, b, c, d, e, f}) plan.Column(j, floor);
    // This room is entry 0 and the one below a-b is entry 1; the thin-outline test edits the
    // second by its index.
    plan.Room({ab, bc, cd, da}, {{0, 0, 0}, {6000, 0, 0}, {6000, 3000, 0}, {0, 3000, 0}}, {}, floor);
    plan.Room({ef, bf, ab, ae}, {{0, -2400, 0}, {6000, -2400, 0}, {6000, 0, 0}, {0, 0, 0}}, {}, floor);
  }
  int SteelBeam(int floor = 1) const { return plan.Id("beams", 1, floor); }
  int EdgeBeam(int floor = 1) const { return plan.Id("beams", 2, floor); }
  // Has to equal the printed line character for character, because Printed compares whole lines.
  // It says that existing composite beam data is not overwritten and must be cleared first to be
  // generated anew.
  static std::wstring KeptDataMessage() {
    return L"已经存在组合梁数据,自动生成时不会覆盖已有数据,若需全部重生成请先清空组合梁数据。";
  }
};

TEST_F(CompositeBeams, TheSlabSpansBesideABeamAreTheRectangleSidesAcrossIt) {
  const wepModelFloor& floor = *wepProjectInfo::Instance().FloorAt(0);
  // Starting from -1 exposes a side that the function leaves unwritten, since a side without a
  // slab must come back as 0.
  float left = -1, right = -1;
  SlabSpansBesideBeam(floor, 1, &left, &right);
  EXPECT_FLOAT_EQ(left, 3000.0f);
  EXPECT_FLOAT_EQ(right, 2400.0f);
  SlabSpansBesideBeam(floor, 2, &left, &right);  // the far edge has a slab on one side only
  // The sum and the minimum together demand one span of 3000 and one of 0 without fixing which
  // side the slab is on.
  EXPECT_FLOAT_EQ(left + right, 3000.0f);
  EXPECT_EQ(std::min(left, right), 0.0f);
}

TEST_F(CompositeBeams, ASlabOutlineOfFewerThanThreePointsHasNoSpan) {
  // Two points enclose no area, yet the room entry stays, so the slab is still found beside the
  // beam while its span is 0.
  plan.Floor(1)["rooms"][1]["outline"] = {{0, -2400, 0}, {6000, -2400, 0}};
  Open(plan.document);
  const wepModelFloor& floor = *wepProjectInfo::Instance().FloorAt(0);
  ASSERT_NE(floor.BeamSegAt(0)->SlabBeside(wepBeamSeg::kRight), nullptr) << "the slab is there, its outline a line";
  float left = -1, right = -1;
  SlabSpansBesideBeam(floor, 1, &left, &right);
  EXPECT_FLOAT_EQ(left, 3000.0f);
  EXPECT_EQ(right, 0.0f);
  OnCmdSPECBEAM_SETCOMBBEAMAUTO();
  // Had the 2400 slab still counted, the slab limit would be 2700 and the span limit 2232 would
  // govern. With one side gone the slab limit drops to 1516 and becomes the smaller one.
  EXPECT_EQ(CompositeOf(SteelBeam()).be, 1516) << "the thin side counts as G: (3000 + 32) / 2";
}

TEST_F(CompositeBeams, ASteelBeamGetsItsFlangeWidthFromTheSpanAndTheSlabs) {
  OnCmdSPECBEAM_SETCOMBBEAMAUTO();  // the dialog's initial options
  // min((3000 + 2400) / 2, 200 + 32 + 6000 / 6 + 6000 / 6) = min(2700, 2232)
  EXPECT_EQ(CompositeOf(SteelBeam()), (SCombBeam{2232, 120}));
  // One slab: min((3000 + 32) / 2, 2232) = 1516.
  EXPECT_EQ(CompositeOf(EdgeBeam()), (SCombBeam{1516, 120}));
  EXPECT_LT(BeamOf(SteelBeam()).stiffnessFactor, 0.0f) << "the composite factor stays a default";
  EXPECT_EQ(CompositeOf(plan.Id("beams", 3)), SCombBeam{}) << "a concrete beam takes none";
  EXPECT_EQ(Labels(SteelBeam()).size(), 1u);
  // No composite data existed before the run, so there was nothing to keep and nothing to report.
  EXPECT_EQ(Printed(KeptDataMessage()), 0);
}

TEST_F(CompositeBeams, ExistingDataIsKeptAndSaidOnceUnlessRemovedFirst) {
  PutSCombBeam(SteelBeam(), SCombBeam{1500, 100});
  // The first five values describe the section, the last five the shear connectors. Filling both
  // groups lets the second run show that removal clears the whole record.
  PutSCombBeam(EdgeBeam(), SCombBeam{1400, 100, 0, 0, 0, 1, 16, 2, 200, 80});
  OnCmdSPECBEAM_SETCOMBBEAMAUTO();
  EXPECT_EQ(CompositeOf(SteelBeam()), (SCombBeam{1500, 100}));
  EXPECT_EQ(CompositeOf(EdgeBeam()).be, 1400);
  // Two beams were kept, but the message is printed once per command, not once per beam.
  EXPECT_EQ(Printed(KeptDataMessage()), 1);

  // Check box 1033 of this dialog removes the existing data before deriving, so both beams get
  // fresh values and the message count below stays at 1.
  Script(L"dialog 1178 check:1033=1 ok\n");
  OnCmdSPECBEAM_SETCOMBBEAMAUTO();
  EXPECT_EQ(CompositeOf(SteelBeam()), (SCombBeam{2232, 120}));
  EXPECT_EQ(CompositeOf(EdgeBeam()), (SCombBeam{1516, 120})) << "the studs went with the removed data";
  EXPECT_EQ(Printed(KeptDataMessage()), 1);
}

TEST_F(CompositeBeams, SubBeamsOnlyLeavesFrameBeamsAlone) {
  // In dialog 1178 control 1034 limits the command to sub-beams; in the hinge dialog 1180 the same
  // number is the steel choice.
  Script(L"dialog 1178 check:1034=1 ok\n");
  OnCmdSPECBEAM_SETCOMBBEAMAUTO();
  EXPECT_EQ(CompositeOf(SteelBeam()), SCombBeam{}) << "a beam on columns is a frame beam";
}

TEST_F(CompositeBeams, ACancelledDialogChangesNothing) {
  // Removal is ticked although the dialog is cancelled, so a command that cleared the data before
  // looking at the answer would lose the 1500 stored next.
  Script(L"dialog 1178 check:1033=1 cancel\n");
  PutSCombBeam(SteelBeam(), SCombBeam{1500, 100});
  OnCmdSPECBEAM_SETCOMBBEAMAUTO();
  Script(L"dialog 1178 cancel\n");
  OnCmdSPECBEAM_SETCOMBBEAMALLAUTO();
  EXPECT_EQ(CompositeOf(SteelBeam()), (SCombBeam{1500, 100}));
  EXPECT_EQ(CompositeOf(EdgeBeam()), SCombBeam{});
  EXPECT_EQ(CompositeOf(SteelBeam(2)), SCombBeam{});
  EXPECT_TRUE(CurrentDrawing().entities().empty()) << "the view was not entered";
}

TEST_F(CompositeBeams, EveryUsedFloorIsDerivedAndTheCurrentFloorComesBack) {
  // Starting on floor 2 makes the last check meaningful: a command that simply ended on floor 1
  // would fail it.
  Get()->ReadFlr(2);
  OnCmdSPECBEAM_SETCOMBBEAMALLAUTO();
  EXPECT_EQ(CompositeOf(SteelBeam(1)).be, 2232);
  EXPECT_EQ(CompositeOf(SteelBeam(2)).be, 2232);
  EXPECT_EQ(CompositeOf(SteelBeam(3)), SCombBeam{}) << "standard floor 3 is used by no natural floor";
  EXPECT_EQ(*Get()->currentFloor, 2);
}

TEST_F(CompositeBeams, RemovingExistingDataOverTheBuildingSparesTheUnusedFloor) {
  // Floor 3 gets data too, to show that removal follows the same choice of floors as the
  // derivation: its 1500 survives.
  for (int floor : {1, 2, 3}) PutSCombBeam(SteelBeam(floor), SCombBeam{1500, 100});
  Script(L"dialog 1178 check:1033=1 ok\n");
  OnCmdSPECBEAM_SETCOMBBEAMALLAUTO();
  EXPECT_EQ(CompositeOf(SteelBeam(1)), (SCombBeam{2232, 120}));
  EXPECT_EQ(CompositeOf(SteelBeam(2)), (SCombBeam{2232, 120}));
  EXPECT_EQ(CompositeOf(SteelBeam(3)), (SCombBeam{1500, 100})) << "no natural floor uses standard floor 3";
  EXPECT_EQ(Printed(KeptDataMessage()), 0) << "nothing was kept";
  EXPECT_EQ(*Get()->currentFloor, 1);
}

TEST_F(CompositeBeams, DeletesClearTheRecordOrItsShearConnectorsAlone) {
  const SCombBeam studded{2232, 120, 50, 300, 200, 1, 16, 2, 200, 80};
  PutSCombBeam(SteelBeam(), studded);
  PutSCombBeam(EdgeBeam(), studded);
  // The records were stored directly, so the view has to be redrawn before there are entities for
  // the picks to name.
  RedrawSpecView();
  Script(L"pick " + std::to_wstring(DrawnMemberEntity(kCompositeBeamKind, SteelBeam())) + L"\npick end\n");
  OnCmdSPECBEAM_DELSHEARCON();
  // The five section values stay as stored and the five connector values return to their defaults.
  EXPECT_EQ(CompositeOf(SteelBeam()), (SCombBeam{2232, 120, 50, 300, 200}));
  EXPECT_EQ(CompositeOf(EdgeBeam()), studded) << "only the picked beam";
  const auto label = Labels(SteelBeam());
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0]->text, L"ZHL:be:2232 hc1:120 hc2:50 Tb:300 Bb:200") << "the connector line is gone";
  // The entity is looked up after the first command has run, so the pick names what is in the
  // drawing at that moment.
  Script(L"pick " + std::to_wstring(DrawnMemberEntity(kCompositeBeamKind, EdgeBeam())) + L"\npick end\n");
  OnCmdSPECBEAM_DELCOMBBEAM();
  EXPECT_EQ(CompositeOf(EdgeBeam()), SCombBeam{});
  EXPECT_TRUE(Labels(EdgeBeam()).empty());
}

TEST_F(CompositeBeams, EnteredValuesFillAllFiveSectionFields) {
  PutSCombBeam(SteelBeam(), SCombBeam{2232, 120, 50, 300, 200});
  RedrawSpecView();
  // The panel line names the width alone. The stored 120, 50, 300 and 200 must not survive,
  // because the command writes all five section fields rather than merging the entered one into
  // the old record.
  Script(L"panel 砼翼板有效宽度be=1500\npick " + std::to_wstring(DrawnMemberEntity(kCompositeBeamKind, SteelBeam())) +
         L"\npick end\n");
  OnCmdSPECBEAM_SETCOMBBEAM();
  EXPECT_EQ(CompositeOf(SteelBeam()), (SCombBeam{1500}));
}

// ---- Sub-beam hinges ----

// A frame of four beams on corner columns, and a secondary beam across it in two segments, the
// second drawn against the beam's run (from its far end to the middle).
class SubBeamHinges : public AutoDefinitions {
 protected:
  void SetUp() override {
    plan = NewPlan(2);
    for (int floor : {1, 2}) {
      // m and n lie halfway along the lower and upper frame sides, so the secondary beam ends on
      // beams there and not on columns.
      const int a = plan.Joint(0, 0, floor), m = plan.Joint(3000, 0, floor), b = plan.Joint(6000, 0, floor);
      const int c = plan.Joint(6000, 6000, floor), n = plan.Joint(3000, 6000, floor), d = plan.Joint(0, 6000, floor);
      const int middle = plan.Joint(3000, 3000, floor);
      const int grids[] = {plan.Grid(a, m, floor),      plan.Grid(m, b, floor),     plan.Grid(b, c, floor),
                           plan.Grid(c, n, floor),      plan.Grid(n, d, floor),     plan.Grid(d, a, floor),
                           plan.Grid(m, middle, floor), plan.Grid(n, middle, floor)};
      // Segments with the same axis form one continuous beam: both halves of the lower and upper
      // sides, and the two secondary segments on axis 5.
      const int axes[] = {1, 1, 2, 3, 3, 4, 5, 5};
      for (int i = 0; i < 8; ++i) {
        Axis(grids[i], axes[i], floor);
        plan.Beam(grids[i], floor);
      }
      // Columns stand on the four corners alone; one at m, n or the middle joint would change
      // which beams count as secondary.
      for (int j : {a, b, c, d}) plan.Column(j, floor);
    }
    Open(plan.document);
  }
  int FirstSubBeam(int floor = 1) const { return plan.Id("beams", 7, floor); }
  int SecondSubBeam(int floor = 1) const { return plan.Id("beams", 8, floor); }
};

TEST_F(SubBeamHinges, SteelOnlyLeavesConcreteSubBeamsAlone) {
  OnCmdSPECBEAM_AUTOHINGE();                 // the dialog's initial choice: steel beams only
  Script(L"dialog 1180 check:1034=0 ok\n");  // no material at all
  OnCmdSPECBEAM_AUTOHINGE();
  // Checked after both runs, so a write by either one is caught. Looking at the stored text is
  // stricter than reading a record, which could hold defaults.
  for (int beam : {FirstSubBeam(), SecondSubBeam()})
    EXPECT_TRUE(specdeftest::Stored(beam, L"SpBeam").empty()) << "nothing written to " << beam;
}

TEST_F(SubBeamHinges, ConcreteSpansGetTheirOuterEndsHingedOverUserValues) {
  SBeam user;
  // The value 2 differs from both the hinge value 1 and the default 0, so an end that was
  // overwritten can be told from one that was left alone.
  user.leftEndRestraint = 2;
  user.rightEndRestraint = 2;
  PutSBeam(SecondSubBeam(), user);
  Script(L"dialog 1180 check:1033=1 ok\n");
  OnCmdSPECBEAM_AUTOHINGE();
  const SBeam first = BeamOf(FirstSubBeam()), second = BeamOf(SecondSubBeam());
  EXPECT_EQ(first.leftEndRestraint, 1) << "end I at the frame beam";
  EXPECT_EQ(first.rightEndRestraint, 0) << "the middle joint stays";
  EXPECT_EQ(second.leftEndRestraint, 1) << "drawn from the far frame beam: its end I is the outer end";
  EXPECT_EQ(second.rightEndRestraint, 2) << "its inner end keeps the engineer's value";
  EXPECT_TRUE(specdeftest::Stored(plan.Id("beams", 1), L"SpBeam").empty()) << "frame beams stay";
  EXPECT_EQ(BeamOf(FirstSubBeam(2)).leftEndRestraint, 0) << "the current floor only";

  // Selecting entry 1 of control 1021 extends the command to the whole building, so floor 2,
  // untouched by the first run, is now hinged.
  Script(L"dialog 1180 check:1033=1 select:1021=1 ok\n");
  OnCmdSPECBEAM_AUTOHINGE();
  EXPECT_EQ(BeamOf(FirstSubBeam(2)).leftEndRestraint, 1);
  EXPECT_EQ(*Get()->currentFloor, 1);
}

TEST_F(SubBeamHinges, TheInitialChoiceHingesSteelSubBeams) {
  plan.document["beamSections"].push_back(
      {{"id", 2}, {"type", 2}, {"material", 5}, {"b", 8}, {"h", 400}, {"dims", {200, 12, 200, 12}}});
  // Zero-based positions 6 and 7 are beams 7 and 8, the two secondary segments; the frame stays
  // concrete.
  for (std::size_t b : {6u, 7u}) plan.Floor(1)["beams"][b]["sect"] = 2;
  Open(plan.document);
  OnCmdSPECBEAM_AUTOHINGE();
  const SBeam first = BeamOf(FirstSubBeam()), second = BeamOf(SecondSubBeam());
  EXPECT_EQ(std::make_pair(first.leftEndRestraint, first.rightEndRestraint), std::make_pair(1, 0));
  EXPECT_EQ(std::make_pair(second.leftEndRestraint, second.rightEndRestraint), std::make_pair(1, 0));
  EXPECT_TRUE(specdeftest::Stored(plan.Id("beams", 1), L"SpBeam").empty()) << "frame beams stay";
}

TEST_F(SubBeamHinges, ACancelledDialogChangesNothing) {
  // Concrete is ticked because the initial choice would skip these beams anyway, and the test
  // would then pass without the cancel having any effect.
  Script(L"dialog 1180 check:1033=1 cancel\n");
  OnCmdSPECBEAM_AUTOHINGE();
  EXPECT_TRUE(specdeftest::Stored(FirstSubBeam(), L"SpBeam").empty());
}

// ---- Corner columns ----

struct CornerCase {
  const char* name;
  // Points in drawing order; the last one is joined back to the first. The two vectors below run
  // parallel to it, so axes needs one entry per point.
  std::vector<std::pair<double, double>> outline;
  std::vector<int> axes;     // of the edge from each point to the next
  std::vector<bool> corner;  // whether the column on each point is one
};

class CornerColumns : public AutoDefinitions {
 protected:
  // The outline's joints with beams on its edges and a column on every joint, on floors 1 and 2.
  void Build(const CornerCase& c) {
    // Starting from a new plan lets one test build several cases in turn without joints left over
    // from the case before.
    plan = NewPlan(2);
    for (int floor : {1, 2}) {
      std::vector<int> joints;
      for (const auto& [x, y] : c.outline) joints.push_back(plan.Joint(x, y, floor));
      // Columns are added in outline order, so the column on point i has number i + 1 on either
      // floor.
      for (std::size_t i = 0; i < joints.size(); ++i) {
        const int g = plan.Grid(joints[i], joints[(i + 1) % joints.size()], floor);
        Axis(g, c.axes[i], floor);
        plan.Beam(g, floor);
        plan.Column(joints[i], floor);
      }
    }
    Open(plan.document);
  }
};

TEST_F(CornerColumns, ConvexTurnsOfMoreThanAnEighthTurnBetweenAxesAreCorners) {
  // acos(-1) is pi, so the angle is 30 degrees. The slanted edge is 3000 long and ends near (8598,
  // 1500). The turn into it is 30 degrees, below the 45 needed for a corner; the turn from it to
  // the vertical edge is 60 degrees and counts.
  const double bendX = 6000 + 3000 * std::cos(std::acos(-1.0) / 6), bendY = 3000 * std::sin(std::acos(-1.0) / 6);
  // Each case guards a different condition: two edges on one axis make no corner, a shallow bend
  // makes none, and a turn against the outline's own sense makes none. In the clockwise square
  // every convex turn goes right, so a test for left turns alone would find no corners.
  const CornerCase cases[] = {
      {"rectangle with a joint inside its first side",
       {{0, 0}, {3000, 0}, {6000, 0}, {6000, 4000}, {0, 4000}},
       {1, 1, 2, 3, 4},
       {true, false, true, true, true}},
      {"a bend of 30 degrees",
       {{0, 0}, {6000, 0}, {bendX, bendY}, {bendX, 6000}, {0, 6000}},
       {1, 2, 3, 4, 5},
       {true, false, true, true, true}},
      {"an L whose inner corner turns right",
       {{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}},
       {1, 2, 3, 4, 5, 6},
       {true, true, true, false, true, true}},
      {"a square drawn clockwise",
       {{0, 0}, {0, 6000}, {6000, 6000}, {6000, 0}},
       {1, 2, 3, 4},
       {true, true, true, true}},
  };
  for (const CornerCase& c : cases) {
    Build(c);
    // No script is given, so the command takes the dialog's initial options, which cover the
    // current floor. Floor 2 has the same geometry and would show corners if it were processed.
    OnCmdSPECCOLUMN_JIAOAUTO();
    for (std::size_t i = 0; i < c.corner.size(); ++i) {
      EXPECT_EQ(ColumnOf(plan.Id("columns", static_cast<int>(i) + 1)).cornerColumn, c.corner[i] ? 1 : 0)
          << c.name << ", point " << i;
      EXPECT_EQ(ColumnOf(plan.Id("columns", static_cast<int>(i) + 1, 2)).cornerColumn, 0) << "the current floor only";
    }
  }
}

TEST_F(CornerColumns, TheWholeBuildingOrACancelledDialog) {
  Build({"square", {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, {1, 2, 3, 4}, {true, true, true, true}});
  // The whole building is selected before cancelling, so neither floor may receive a record.
  Script(L"dialog 1182 select:1021=1 cancel\n");
  OnCmdSPECCOLUMN_JIAOAUTO();
  for (int floor : {1, 2})
    EXPECT_TRUE(specdeftest::Stored(plan.Id("columns", 1, floor), L"SpColm").empty()) << "cancelled, floor " << floor;
  Script(L"dialog 1182 select:1021=1 ok\n");
  OnCmdSPECCOLUMN_JIAOAUTO();
  EXPECT_EQ(ColumnOf(plan.Id("columns", 1, 2)).cornerColumn, 1);
  EXPECT_EQ(ColumnOf(plan.Id("columns", 4, 1)).cornerColumn, 1);
  EXPECT_EQ(*Get()->currentFloor, 1);
}

TEST_F(CornerColumns, ASpatialFloorIsLeftAlone) {
  // The expected corners are left empty because Build does not read them; this test checks two
  // columns directly.
  const CornerCase square{"square", {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}, {1, 2, 3, 4}, {}};
  Build(square);
  // Build has already opened the plan, so the changed floor must be opened again to take effect.
  plan.Floor(2)["hostId"] = -2;  // standard floor 2 is a spatial floor
  Open(plan.document);
  // The whole building is chosen so that floor 2 is within reach. Column 1 stands on the same
  // corner on both floors, which leaves the floor's kind as the reason for the different results.
  Script(L"dialog 1182 select:1021=1 ok\n");
  OnCmdSPECCOLUMN_JIAOAUTO();
  EXPECT_EQ(ColumnOf(plan.Id("columns", 1, 1)).cornerColumn, 1);
  EXPECT_TRUE(specdeftest::Stored(plan.Id("columns", 1, 2), L"SpColm").empty());
}

// ---- Wall-supporting transfer beams ----

// Floor 1: a continuous beam a-b-c on columns at a and c (no support at b), a beam d-e on columns
// elsewhere, and a beam f-g on a wall of its own floor. Floor 2 (another standard floor): a wall
// over a-b, a wall over f-g and a wall from d away from d-e.
class TransferBeams : public AutoDefinitions {
 protected:
  void SetUp() override {
    plan = NewPlan(2);
    const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(12000, 0);
    const int d = plan.Joint(0, 8000), e = plan.Joint(6000, 8000);
    const int f = plan.Joint(0, 16000), g = plan.Joint(6000, 16000);
    const int ab = plan.Grid(a, b), bc = plan.Grid(b, c), de = plan.Grid(d, e), fg = plan.Grid(f, g);
    for (int grid : {ab, bc, de, fg}) plan.Beam(grid);
    // Sharing axis 1 while b has no column makes a-b and b-c one span of 12000 from a to c, so a
    // wall over the first half concerns the second half too.
    Axis(ab, 1);
    Axis(bc, 1);
    Axis(de, 2);
    Axis(fg, 3);
    plan.Wall(fg);
    for (int j : {a, c, d, e, f, g}) plan.Column(j);
    // These joints repeat the plan positions of a, b, f and g, so the walls of floor 2 stand
    // exactly over beams 1 and 4.
    const int a2 = plan.Joint(0, 0, 2), b2 = plan.Joint(6000, 0, 2);
    const int f2 = plan.Joint(0, 16000, 2), g2 = plan.Joint(6000, 16000, 2);
    plan.Wall(plan.Grid(a2, b2, 2), specdeftest::PlanBuilder::k200, nlohmann::json::object(), 2);
    plan.Wall(plan.Grid(f2, g2, 2), specdeftest::PlanBuilder::k200, nlohmann::json::object(), 2);
    // A wall above d that runs away from the beam d-e: it stands on one end joint only.
    const int d2 = plan.Joint(0, 8000, 2), h2 = plan.Joint(0, 12000, 2);
    plan.Wall(plan.Grid(d2, h2, 2), specdeftest::PlanBuilder::k200, nlohmann::json::object(), 2);
    Open(plan.document);
  }
};

TEST_F(TransferBeams, ABeamUnderAnUpperWallBecomesADefaultTransferBeamWithItsSpan) {
  // Beam 1 has a wall over both its ends and beam 2 follows as part of the same span. Beam 3 has a
  // wall above d alone, and beam 4 already carries a wall on its own floor, so neither is marked.
  // The value -1 is the automatic mark, distinct from a setting such as 3.
  OnCmdSPECBEAM_ZHAUTO();
  EXPECT_EQ(BeamOf(plan.Id("beams", 1)).transferBeam, -1) << "under the wall";
  EXPECT_EQ(BeamOf(plan.Id("beams", 2)).transferBeam, -1) << "the rest of its span";
  EXPECT_EQ(BeamOf(plan.Id("beams", 3)).transferBeam, 0) << "a wall above one end only";
  EXPECT_EQ(BeamOf(plan.Id("beams", 4)).transferBeam, 0) << "a wall on its own grid line";
  EXPECT_EQ(Labels(plan.Id("beams", 1)).size(), 1u);
}

TEST_F(TransferBeams, TheEngineersTransferSettingStays) {
  SBeam user;
  user.transferBeam = 3;
  // The setting is placed on the half without a wall above. It survives there and does not stop
  // the command from marking the other half, so existing settings are respected beam by beam, not
  // for the whole span.
  PutSBeam(plan.Id("beams", 2), user);
  OnCmdSPECBEAM_ZHAUTO();
  EXPECT_EQ(BeamOf(plan.Id("beams", 2)).transferBeam, 3);
  EXPECT_EQ(BeamOf(plan.Id("beams", 1)).transferBeam, -1);
}

}  // namespace
