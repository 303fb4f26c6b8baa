// The seismic-grade, material and shear-connector commands driven by scripted picks and panel
// values: which fields a row changes, on which members, the rows' initial values from the building,
// and the labels the view draws. Results are read back from the host model's stored definitions.
#include "SpecViewFixture.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "host/CommandFunc.h"

#include <algorithm>
#include <string>

using namespace SpecialDefine;

namespace {

constexpr int kWallKindCode = 1;
constexpr int kColumnKindCode = 11;
constexpr int kBeamKindCode = 12;
constexpr int kBraceKindCode = 13;
constexpr int kBeamsOnFloor = 5;

// One floor: five beams side by side, a column, a brace and a wall; the floor's grades are beams
// C30 (stored 305), walls C40, columns C35, braces C32.
specdeftest::PlanBuilder GradeFloor() {
  specdeftest::PlanBuilder plan;
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
  plan.document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 300}, {"h", 300}}};
  for (int n = 0; n < kBeamsOnFloor; ++n) plan.Beam(plan.Grid(plan.Joint(0, 3000.0 * n), plan.Joint(6000, 3000.0 * n)));
  const int a = plan.Joint(0, -3000), b = plan.Joint(6000, -3000), c = plan.Joint(6000, -6000);
  plan.Column(a);
  plan.Brace(b, 1, c, 0);
  plan.Wall(plan.Grid(plan.Joint(0, -9000), plan.Joint(6000, -9000)));
  plan.Floor(1)["layerPara"] = {305, 400, 350, 250, 320, 345};
  plan.Parameter(701, 70103);
  plan.Parameter(703, 70102);
  return plan;
}

class GradeMaterialCommands : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = GradeFloor();
    Open(plan.document);
    RedrawSpecView();
  }
  // The command with the panel rows typed first, then one pick of the members and its end.
  void Run(void (*command)(), const std::wstring& rows, int kind, const std::vector<int>& hostIds) {
    std::wstring script = rows + L"pick";
    for (int id : hostIds) script += L" " + std::to_wstring(DrawnMemberEntity(kind, id));
    Answer(script + L"\npick end\n");
    command();
  }
  int Beam(int n) const { return plan.Id("beams", n); }
  int Column() const { return plan.Id("columns", 1); }
  int Brace() const { return plan.Id("braces", 1); }
  int Wall() const { return plan.Id("walls", 1); }
  template <class S, class R>
  static S Stored(int hostId, R (*get)(std::int32_t, S&)) {
    S record;
    get(hostId, record);
    return record;
  }
  // The stored seismic grade and detailing grade of a member.
  template <class S, void (*Get)(std::int32_t, S&)>
  static std::pair<std::int32_t, std::int32_t> GradesOf(int hostId) {
    const S record = Stored(hostId, Get);
    return {record.seismicGrade, record.detailingSeismicGrade};
  }
  // The member's only label: its text and whether it stands on the engineer's layer.
  static std::pair<std::wstring, bool> LabelOf(int hostId) {
    const auto labels = Labels(hostId);
    if (labels.size() != 1) return {L"<" + std::to_wstring(labels.size()) + L" labels>", false};
    return {labels[0]->text, labels[0]->layer == L"VORN_SPECINFO"};
  }
  specdeftest::PlanBuilder plan;
};

const std::wstring kGrades2And3 = L"panel 抗震等级=2\npanel 抗震构造措施抗震等级=3\n";

// Both grades become the typed ones, set by the engineer, whatever the detailing grade was; the
// picked member is labelled "seismic/detailing" on the engineer's layer.
TEST_F(GradeMaterialCommands, TwoRowCommandsStoreBothTypedGradesOnEveryKind) {
  struct Case {
    const char* what;
    void (*command)();
    int kind;
    int hostId;
    std::pair<std::int32_t, std::int32_t> (*stored)(int hostId);
  };
  const Case cases[] = {
      {"beam", OnCmdSPECKZDJ_BE, kBeamKindCode, Beam(1), &GradesOf<SBeam, GetSBeam>},
      {"brace", OnCmdSPECKZDJ_BR, kBraceKindCode, Brace(), &GradesOf<SBrace, GetSBrace>},
      {"column", OnCmdSPECKZDJ_CL, kColumnKindCode, Column(), &GradesOf<SColumn, GetSColumn>},
      {"wall", OnCmdSPECKZDJ_WA, kWallKindCode, Wall(), &GradesOf<SWall, GetSWall>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(c.command, kGrades2And3, c.kind, {c.hostId});
    EXPECT_EQ(c.stored(c.hostId), (std::pair<std::int32_t, std::int32_t>{70103, 70104}));
    EXPECT_EQ(LabelOf(c.hostId), (std::pair<std::wstring, bool>{L"2级/3级", true}));
  }
  // A detailing grade the engineer set before is replaced as well.
  SBeam beam;
  beam.detailingSeismicGrade = 70101;
  PutSBeam(Beam(2), beam);
  Run(OnCmdSPECKZDJ_BE, kGrades2And3, kBeamKindCode, {Beam(2)});
  EXPECT_EQ(Stored(Beam(2), GetSBeam).detailingSeismicGrade, 70104);
  const auto& lines = kvqhost::CommandLineLines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::wstring& line) {
    return line == L"修改构件抗震等级后，请注意同时指定抗震构造措施的抗震等级。";
  })) << "the two-row commands remind the engineer of the detailing grade at each pick";
}

// The kind is labelled with its seismic grade alone; the default shows on the default layer.
TEST_F(GradeMaterialCommands, TheViewLabelsTheSeismicGradeAndADefaultOnTheDefaultLayer) {
  SBeam beam;
  beam.seismicGrade = -70103;
  PutSBeam(Beam(1), beam);
  SColumn column;
  column.seismicGrade = 70101;
  PutSColumn(Column(), column);
  Answer(L"pick end\n");
  OnCmdSPECKZDJ_BE();
  EXPECT_EQ(LabelOf(Beam(1)), (std::pair<std::wstring, bool>{L"2级", false}));
  Answer(L"pick end\n");
  OnCmdSPECKZDJ_CL();
  EXPECT_EQ(LabelOf(Column()), (std::pair<std::wstring, bool>{L"特一级", true}));
}

// The rows start at the index of the building's grade: parameter 701 for bars (70103 -> 2), 703
// for walls (70102 -> 1). The one-row commands change the detailing grade alone.
TEST_F(GradeMaterialCommands, OneRowCommandsSetTheDetailingGradeFromTheRowAsShown) {
  Run(OnCmdSPECKZDJ_BEGZ, L"", kBeamKindCode, {Beam(1)});
  const SBeam beam = Stored(Beam(1), GetSBeam);
  EXPECT_EQ(beam.detailingSeismicGrade, 70103);
  EXPECT_EQ(LabelOf(Beam(1)), (std::pair<std::wstring, bool>{L"2级", true}));
  Run(OnCmdSPECKZDJ_WAGZ, L"", kWallKindCode, {Wall()});
  EXPECT_EQ(Stored(Wall(), GetSWall).detailingSeismicGrade, 70102);

  SColumn column;
  column.seismicGrade = 70105;
  PutSColumn(Column(), column);
  Run(OnCmdSPECKZDJ_CLGZ, L"panel 抗震构造措施抗震等级=5\n", kColumnKindCode, {Column()});
  const SColumn stored = Stored(Column(), GetSColumn);
  EXPECT_EQ(stored.detailingSeismicGrade, 70106);
  EXPECT_EQ(stored.seismicGrade, 70105);
  Run(OnCmdSPECKZDJ_BRGZ, L"panel 抗震构造措施抗震等级=0\n", kBraceKindCode, {Brace()});
  EXPECT_EQ(Stored(Brace(), GetSBrace).detailingSeismicGrade, 70101);
}

// The main-beam and secondary-beam forms change a beam of their role that is neither a transfer
// beam nor a coupling beam; the others are picked, written back unchanged and relabelled.
TEST_F(GradeMaterialCommands, MainAndSecondaryFormsChangeOnlyPlainBeamsOfTheirRole) {
  struct Beamed {
    const char* what;
    std::int32_t role, transfer, coupling;
    bool main, secondary;
  };
  const Beamed beams[kBeamsOnFloor] = {
      {"plain main beam", 1, 0, -2, true, false},
      {"secondary beam, role stored negative", -2, 3, 0, false, true},
      {"main beam carrying a wall", 1, 1, -2, false, false},
      {"main coupling beam", 1, 0, 1, false, false},
      {"secondary beam carrying no wall", 2, 2, 2, false, false},
  };
  struct Form {
    const char* what;
    void (*command)();
    std::wstring rows;
    bool Beamed::*changes;
  };
  const Form forms[] = {
      {"main, both grades", OnCmdSPECKZDJ_BEM, kGrades2And3, &Beamed::main},
      {"secondary, both grades", OnCmdSPECKZDJ_BES, kGrades2And3, &Beamed::secondary},
      {"main, detailing grade", OnCmdSPECKZDJ_BEMGZ, L"panel 抗震等级=3\n", &Beamed::main},
      {"secondary, detailing grade", OnCmdSPECKZDJ_BESGZ, L"panel 抗震等级=3\n", &Beamed::secondary},
  };
  std::vector<int> all;
  for (int n = 1; n <= kBeamsOnFloor; ++n) all.push_back(Beam(n));
  for (const Form& form : forms) {
    for (int n = 1; n <= kBeamsOnFloor; ++n) {
      SBeam beam;
      beam.frameRoleFlag = beams[n - 1].role;
      beam.transferBeam = beams[n - 1].transfer;
      beam.couplingBeam = beams[n - 1].coupling;
      beam.seismicGrade = -70105;
      beam.detailingSeismicGrade = -70105;
      PutSBeam(Beam(n), beam);
    }
    Run(form.command, form.rows, kBeamKindCode, all);
    for (int n = 1; n <= kBeamsOnFloor; ++n) {
      SCOPED_TRACE(std::string(form.what) + ": " + beams[n - 1].what);
      const SBeam stored = Stored(Beam(n), GetSBeam);
      EXPECT_EQ(stored.detailingSeismicGrade, beams[n - 1].*form.changes ? 70104 : -70105);
      const bool both = form.rows == kGrades2And3;
      EXPECT_EQ(stored.seismicGrade, beams[n - 1].*form.changes && both ? 70103 : -70105);
      EXPECT_EQ(Labels(Beam(n)).size(), 1u) << "every picked beam is relabelled";
    }
  }
}

// A concrete row changes a member with concrete, the steel row a member with steel: a concrete
// beam takes only the concrete grade, a steel beam (concrete grade 0) only the steel grade.
TEST_F(GradeMaterialCommands, MaterialRowsChangeOnlyTheMaterialsAMemberHas) {
  SBeam concrete;
  concrete.concreteGrade = -30.0f;
  PutSBeam(Beam(1), concrete);
  SBeam steel;
  steel.steelGrade = 80201;
  PutSBeam(Beam(2), steel);
  Run(OnCmdSPECMAT_BE, L"panel 混凝土等级=40\npanel 钢号=345GJ\n", kBeamKindCode, {Beam(1), Beam(2)});
  const SBeam c = Stored(Beam(1), GetSBeam), s = Stored(Beam(2), GetSBeam);
  EXPECT_EQ(c.concreteGrade, 40.0f);
  EXPECT_EQ(c.steelGrade, 0);
  EXPECT_EQ(s.concreteGrade, 0.0f);
  EXPECT_EQ(s.steelGrade, 80211);

  SWall wall;  // a wall takes the concrete grade even from 0
  PutSWall(Wall(), wall);
  Run(OnCmdSPECMAT_WA, L"panel 混凝土等级=45\n", kWallKindCode, {Wall()});
  EXPECT_EQ(Stored(Wall(), GetSWall).concreteGrade, 45.0f);
}

// The outer grade of a column or brace carries a default infill grade along (-30 -> -40), an
// infill grade the engineer set stays; the tube forms set the infill grade of a filled tube.
TEST_F(GradeMaterialCommands, TheOuterGradeCarriesADefaultInfillGradeAlong) {
  struct Case {
    const char* what;
    void (*command)();
    std::wstring rows;
    float inner;
    float outerAfter;
    float innerAfter;
  };
  const Case cases[] = {
      {"no infill", OnCmdSPECMAT_CL, L"panel 混凝土等级=40\n", 0.0f, 40.0f, 0.0f},
      {"tube without infill", OnCmdSPECMAT_CLDHZ, L"panel 钢管内混凝土等级=60\n", 0.0f, 35.0f, 0.0f},
      {"tube rows", OnCmdSPECMAT_CLDHZ, L"panel 钢管外混凝土等级=50\npanel 钢管内混凝土等级=60\n", -30.0f, 50.0f,
       60.0f},
      {"default infill follows", OnCmdSPECMAT_CL, L"panel 混凝土等级=40\n", -30.0f, 40.0f, -40.0f},
      {"engineer's infill stays", OnCmdSPECMAT_CL, L"panel 混凝土等级=40\n", 35.0f, 40.0f, 35.0f},
  };
  // The cases without infill come first: an infill grade once stored is not cleared by writing 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SColumn column;
    column.concreteGrade = -30.0f;
    column.innerConcreteGrade = c.inner;
    PutSColumn(Column(), column);
    Run(c.command, c.rows, kColumnKindCode, {Column()});
    const SColumn stored = Stored(Column(), GetSColumn);
    EXPECT_EQ(stored.concreteGrade, c.outerAfter);
    EXPECT_EQ(stored.innerConcreteGrade, c.innerAfter);
  }
  SBrace brace;
  brace.concreteGrade = -30.0f;
  brace.innerConcreteGrade = -30.0f;
  PutSBrace(Brace(), brace);
  Run(OnCmdSPECMAT_BRDHZ, L"", kBraceKindCode, {Brace()});
  const SBrace stored = Stored(Brace(), GetSBrace);
  EXPECT_EQ(stored.concreteGrade, 32.0f) << "the rows start at the floor's brace grade";
  EXPECT_EQ(stored.innerConcreteGrade, 32.0f) << "set by the infill row after the outer row";
}

// The rows as shown: the floor's grade of the kind cut to a whole number (305 -> 30) and steel 235.
TEST_F(GradeMaterialCommands, RowsStartAtTheFloorsGradeAndSteel235) {
  SBeam beam;
  beam.concreteGrade = -25.0f;
  beam.steelGrade = 80202;
  PutSBeam(Beam(1), beam);
  Run(OnCmdSPECMAT_BE, L"", kBeamKindCode, {Beam(1)});
  const SBeam stored = Stored(Beam(1), GetSBeam);
  EXPECT_EQ(stored.concreteGrade, 30.0f);
  EXPECT_EQ(stored.steelGrade, 80201);
}

// A steel name that is no grade leaves the grade and says so; the lookup alone would give Q235.
TEST_F(GradeMaterialCommands, AnUnknownSteelNameLeavesTheGradeAndIsReported) {
  SColumn column;
  column.steelGrade = 80202;
  PutSColumn(Column(), column);
  for (const std::wstring name : {L"560", L"Q345", L"abc"}) {
    SCOPED_TRACE(kvq::WideToUtf8(name));
    kvqhost::ClearCommandLine();
    Run(OnCmdSPECMAT_CL, L"panel 钢号=" + name + L"\n", kColumnKindCode, {Column()});
    EXPECT_EQ(Stored(Column(), GetSColumn).steelGrade, 80202);
    const auto& lines = kvqhost::CommandLineLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::wstring& line) {
      return line == L"钢号“" + name + L"”无法识别，构件的钢号未修改。";
    }));
  }
  Run(OnCmdSPECMAT_CL, L"panel 钢号=s355\n", kColumnKindCode, {Column()});
  EXPECT_EQ(Stored(Column(), GetSColumn).steelGrade, 80253) << "case does not matter";
}

// The five shear-connector rows go into the composite data after its slab, which they keep.
TEST_F(GradeMaterialCommands, ShearConnectorsAreStoredAndLabelledWithTheSlab) {
  SCombBeam composite;
  composite.be = 2000;
  composite.hc1 = 120;
  PutSCombBeam(Beam(1), composite);
  Run(OnCmdSPECBEAM_SETSHEARCON,
      L"panel 类型=2\npanel 栓钉型号=19\npanel 栓钉排数=2\npanel 栓钉间距(mm)=150\npanel 栓钉高度(mm)=100\n",
      kBeamKindCode, {Beam(1), Beam(2)});
  SCombBeam stored;
  GetSCombBeam(Beam(1), stored);
  EXPECT_EQ(stored, (SCombBeam{2000, 120, 0, 0, 0, 2, 19, 2, 150, 100}));
  EXPECT_EQ(LabelOf(Beam(1)),
            (std::pair<std::wstring, bool>{L"ZHL:be:2000 hc1:120\\P部分抗剪连接 M19 n:2 P:150 hd:100", true}));
  EXPECT_EQ(Labels(Beam(2)).size(), 0u) << "a beam without a slab shows nothing";
}

}  // namespace
