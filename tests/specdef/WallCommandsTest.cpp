// The wall commands driven by scripted picks and panel values in the definition view: the wall
// kinds of basement floors, the coupling beam over a wall's opening, the typed factors, and the
// wall-column commands that change a whole chain of collinear walls. Results are read back from the
// host model's stored definitions.
#include "SpecViewFixture.h"
#include "building/Parameters.h"
#include "core/HostRecord.h"
#include "host/CommandFunc.h"
#include "services/PropertyPanel.h"
#include "specdef/view/SpecView.h"

#include <algorithm>
#include <functional>
#include <string>

using namespace SpecialDefine;
using specdeftest::PlanBuilder;
using specdeftest::Stored;

namespace {

constexpr int kWallKind = 1;
constexpr int kSpatialMode = 3;

// Two standard floors, each one natural floor; floor 1 is the basement (parameter 106 = 1). Floor 1
// holds three 2000 mm walls in a row along x (one chain); a wall may carry a 1000 mm door at a
// position along it, which cuts the chain there. Floor 2 has one wall.
PlanBuilder WallFloors(int doorWall = 0, int doorPosition = 0) {
  PlanBuilder plan(2);
  int joint = plan.Joint(0, 0);
  for (int k = 1; k <= 3; ++k) {
    const int grid = plan.GridTowards(joint, 2000, 0);
    joint = k + 1;
    nlohmann::json fields = nlohmann::json::object();
    if (k == doorWall) fields["openings"] = nlohmann::json::array({plan.Opening(PlanBuilder::kDoor, doorPosition)});
    plan.Wall(grid, PlanBuilder::k200, fields);
  }
  plan.Wall(plan.Grid(plan.Joint(0, 0, 2), plan.Joint(3000, 0, 2), 2), PlanBuilder::k200, nlohmann::json::object(), 2);
  plan.Parameter(106, 1);
  return plan;
}

class WallCommands : public SpecViewTest {
 protected:
  void OpenWalls(int doorWall = 0, int doorPosition = 0) {
    plan = WallFloors(doorWall, doorPosition);
    Open(plan.document);
    // The walls' opening flags as the default pass derives them from the openings.
    for (int k = 1; k <= 3; ++k) {
      SWall wall;
      wall.hasOpeningBeam = k == doorWall ? 1 : 0;
      PutSWall(Wall(k), wall);
    }
    RedrawSpecView();
    kvqhost::ClearCommandLine();
  }
  void SetUp() override { OpenWalls(); }

  // Runs the command with one pick of each entity, then ended; before holds panel entries.
  void RunPicked(void (*command)(), const std::vector<hoxEntityId>& picks, const std::wstring& before = L"") {
    std::wstring script = before;
    for (hoxEntityId id : picks) script += L"pick " + std::to_wstring(id) + L"\n";
    Answer(script + L"pick end\n");
    command();
  }
  void RunOnWall(void (*command)(), int k, const std::wstring& before = L"") {
    RunPicked(command, {DrawnMemberEntity(kWallKind, Wall(k))}, before);
  }
  // The drawn entity of a part of wall k (0 whole, 1 before its opening, 2 after it).
  hoxEntityId WallPart(int k, int part) const {
    for (const auto& [id, e] : CurrentDrawing().entities())
      if (const hoxXDataArray* q = e.xdata.GetXDataset(kQotarSet);
          q && q->size() > 2 && q->at(0).I32() == kWallKind && q->at(1).I32() == Wall(k) && q->at(2).I32() == part)
        return id;
    return 0;
  }
  int Wall(int k, int floor = 1) const { return plan.Id("walls", floor == 1 ? k : 1, floor); }
  static SWall Read(int hostId) {
    SWall wall;
    GetSWall(hostId, wall);
    return wall;
  }
  void Store(int k, const std::function<void(SWall&)>& change) {
    SWall wall = Read(Wall(k));
    change(wall);
    PutSWall(Wall(k), wall);
  }
  static std::vector<std::wstring> Printed() { return kvqhost::CommandLineLines(); }
  static bool PrintedLine(const std::wstring& text) {
    const auto lines = Printed();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  void MakeFloor2Current() {
    Get()->ReadFlr(2);
    CPModuleInterface::SetCurFloorFunc([] { return 2; });
    RedrawSpecView();
  }

  PlanBuilder plan;
};

// The exterior-wall toggle: a default exterior wall (-1) is made "not exterior" (3) with the default
// ratio of its floor (parameter 821 when the floor is listed in 823, else 819); run again it is an
// exterior wall (1) whose default ratio is at least 0.3; a ratio the engineer set stays.
TEST_F(WallCommands, TheExteriorWallToggleCarriesTheDefaultRebarRatio) {
  kvqSetPvel(819, 0.25f);
  kvqSetPvel(821, 0.35f);
  struct Case {
    const char* what;
    std::vector<std::int32_t> listed;  // parameter 823: count, then floors
    std::int32_t kind;
    float ratio;
    std::int32_t kindAfter;
    float ratioAfter;
  };
  const Case cases[] = {
      {"default exterior wall, floor not listed", {0}, -1, -0.5f, 3, -0.25f},
      {"default exterior wall, floor listed", {1, 1}, -1, -0.5f, 3, -0.35f},
      {"an engineer's ratio stays", {0}, 1, 0.6f, 3, 0.6f},
      {"made exterior: a default ratio of 0.25 is raised", {0}, 3, -0.25f, 1, -0.3f},
      {"made exterior: a default ratio of 0.4 stays", {0}, 0, -0.4f, 1, -0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kvqSetPvelTable(823, c.listed);
    Store(1, [&](SWall& w) {
      w.wallKind = c.kind;
      w.verticalRebarRatio = c.ratio;
    });
    RunOnWall(OnCmdSPECWALL_OUT, 1);
    const SWall wall = Read(Wall(1));
    EXPECT_EQ(wall.wallKind, c.kindAfter);
    EXPECT_EQ(wall.verticalRebarRatio, c.ratioAfter);
  }
  ASSERT_EQ(Labels(Wall(1)).size(), 1u);
  EXPECT_EQ(Labels(Wall(1))[0]->text, L"地下室外墙");
}

TEST_F(WallCommands, TheExposedWallSwitchesBetweenNoneAndExposedAndSaysWhichWayTheLoadActs) {
  struct Case {
    std::int32_t before;
    std::int32_t after;
  };
  for (const Case c : {Case{0, 2}, Case{2, 0}, Case{-2, 0}, Case{1, 2}, Case{3, 2}}) {
    SCOPED_TRACE(c.before);
    Store(2, [&](SWall& w) { w.wallKind = c.before; });
    kvqhost::ClearCommandLine();
    RunOnWall(OnCmdSPECWALL_LK, 2);
    EXPECT_EQ(Read(Wall(2)).wallKind, c.after);
    EXPECT_TRUE(PrintedLine(L"请注意临空墙荷载的方向，荷载文字指向临空墙方向即为加载方向"));
  }
}

TEST_F(WallCommands, ExposedWallLoadIsTypedWithItsDirectionNote) {
  RunOnWall(OnCmdSPECWALL_LKLOAD, 3, L"panel 临空墙荷载=-150\n");
  EXPECT_EQ(Read(Wall(3)).exposedWallLoad, -150.0f);
  const auto& rows = GetPropertyPanel()->m_dlg.rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].description,
            CString(L"注意：通过荷载+-号控制荷载加载方向，荷载文字指向临空墙方向即为加载方向"));
}

// On a standard floor that no basement storey uses, the three basement commands print their
// refusal, draw nothing new and pick nothing.
TEST_F(WallCommands, BasementWallCommandsRefuseAFloorAboveTheBasement) {
  MakeFloor2Current();
  struct Case {
    void (*command)();
    const wchar_t* refusal;
  };
  const Case cases[] = {
      {OnCmdSPECWALL_LK, L"当前标准层未对应地下室楼层,不能设置临空墙"},
      {OnCmdSPECWALL_LKLOAD, L"当前标准层未对应地下室楼层,不能设置临空墙"},
      {OnCmdSPECWALL_OUT, L"当前标准层未对应地下室楼层,不能设置地下室外墙"},
  };
  for (const Case& c : cases) {
    SpecKindRedraw = nullptr;
    kvqhost::ClearCommandLine();
    kvqhost::Script().Clear();
    RunPicked(c.command, {DrawnMemberEntity(kWallKind, Wall(1, 2))});
    EXPECT_EQ(Printed(), std::vector<std::wstring>{c.refusal});
    EXPECT_FALSE(SpecKindRedraw) << "no kind redraw installed";
    EXPECT_EQ(kvqhost::Script().TakePick().result, 0) << "the pick was not asked for";
    EXPECT_TRUE(Stored(Wall(1, 2), L"SpWall").empty());
  }
}

// The reinforcement forms of the coupling beam over an opening: a form clears the slits, the same
// form again clears the form, a wall without opening is left. The slit count clears the form.
TEST_F(WallCommands, CouplingBeamFormsAndSlitsExcludeEachOther) {
  OpenWalls(2, 500);
  Store(2, [](SWall& w) { w.openingBeamSlits = 2; });
  RunPicked(OnCmdSPECWALL_LLBRACE, {WallPart(2, 1)});
  SWall wall = Read(Wall(2));
  EXPECT_EQ(wall.openingBeamRebarForm, 2);
  EXPECT_EQ(wall.openingBeamSlits, 0);
  ASSERT_EQ(Labels(Wall(2)).size(), 1u);
  EXPECT_EQ(Labels(Wall(2))[0]->text, L"对角暗撑");
  RunPicked(OnCmdSPECWALL_LLXSTL, {WallPart(2, 2)});
  EXPECT_EQ(Read(Wall(2)).openingBeamRebarForm, 1) << "another form replaces it";
  RunPicked(OnCmdSPECWALL_LLXSTL, {WallPart(2, 1)});
  EXPECT_EQ(Read(Wall(2)).openingBeamRebarForm, 0);
  EXPECT_TRUE(Labels(Wall(2)).empty());

  Store(1, [](SWall& w) { w.openingBeamSlits = 3; });
  const SWall plain = Read(Wall(1));
  RunOnWall(OnCmdSPECWALL_LLDSTL, 1);
  EXPECT_EQ(Read(Wall(1)), plain) << "no opening: nothing changes";

  struct Slits {
    int wall;
    const wchar_t* typed;
    std::int32_t slits;
    std::int32_t form;
  };
  Store(2, [](SWall& w) { w.openingBeamRebarForm = 3; });
  for (const Slits c : {Slits{1, L"2", 3, 0}, Slits{1, L"0", 0, 0}, Slits{2, L"0", 0, 3}, Slits{2, L"2", 2, 0}}) {
    SCOPED_TRACE(testing::Message() << "wall " << c.wall << " typed " << kvq::WideToUtf8(c.typed));
    RunOnWall(OnCmdSPECWALL_NGAP, c.wall, std::wstring(L"panel 连梁分缝数=") + c.typed + L"\n");
    EXPECT_EQ(Read(Wall(c.wall)).openingBeamSlits, c.slits);
    EXPECT_EQ(Read(Wall(c.wall)).openingBeamRebarForm, c.form);
  }
}

// Each typed factor reaches its field; the two coupling-beam rows start from the analysis
// parameters of the project.
TEST_F(WallCommands, TypedWallFactorsReachTheirFields) {
  kvqSetPvel(610, 0.6f);
  kvqSetPvel(819, 0.25f);
  struct Case {
    const char* what;
    void (*command)();
    std::wstring panel;  // none: the row's first value
    float SWall::*field;
    float stored;
  };
  const Case cases[] = {
      {"steel-plate concrete", OnCmdSPECWALL_DXGD, L"panel 钢板混凝土剪力墙刚度放大系数=1.5\n",
       &SWall::steelPlateStiffness, 1.5f},
      {"out of plane", OnCmdSPECWALL_DXGD2, L"panel 墙面外刚度系数=0.2\n", &SWall::outOfPlaneStiffness, 0.2f},
      {"shrinkage and creep", OnCmdSPECWALL_ZXGDZJ, L"panel 收缩徐变轴向刚度折减系数=0.8\n",
       &SWall::axialStiffnessReduction, 0.8f},
      {"coupling-beam stiffness from 610", OnCmdSPECWALL_LLZJ, L"", &SWall::openingBeamStiffness, 0.6f},
      {"rebar ratio from 819", OnCmdSPECWALL_VROU, L"", &SWall::verticalRebarRatio, 0.25f},
      {"rebar ratio typed", OnCmdSPECWALL_VROU, L"panel 竖向分布筋配筋率=0.4\n", &SWall::verticalRebarRatio, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunOnWall(c.command, 1, c.panel);
    EXPECT_EQ(Read(Wall(1)).*c.field, c.stored);
  }
  EXPECT_EQ(Read(Wall(2)).verticalRebarRatio, 0.0f) << "a wall not picked";

  RunOnWall(OnCmdSPECWALL_LLGBBH, 2, L"panel 钢板厚(mm)=8\npanel 钢板高(mm)=400\n");
  EXPECT_EQ(Read(Wall(2)).reserved24, 8 * 65536 + 400);
}

TEST_F(WallCommands, TheBucklingRestrainedPlateNeedsASteelGrade) {
  RunOnWall(OnCmdSPECWALL_BRW, 1);
  EXPECT_EQ(Read(Wall(1)).bucklingRestrainedPlate, 0) << "no steel";
  Store(1, [](SWall& w) { w.steelGrade = 80201; });
  RunOnWall(OnCmdSPECWALL_BRW, 1);
  EXPECT_EQ(Read(Wall(1)).bucklingRestrainedPlate, 1);
  RunOnWall(OnCmdSPECWALL_BRW, 1);
  EXPECT_EQ(Read(Wall(1)).bucklingRestrainedPlate, 0);
}

// Short-leg walls: a pick of one wall marks both wall columns of every wall of its chain (1, then
// 2 on the next pick); the part after an opening starts a chain whose first wall only changes its
// second wall column.
TEST_F(WallCommands, AShortLegWallPickMarksTheWholeChain) {
  RunOnWall(OnCmdSPECWALL_SHORT, 2);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Read(Wall(k)).shortPierLeft, 1) << k;
    EXPECT_EQ(Read(Wall(k)).shortPierRight, 1) << k;
  }
  RunOnWall(OnCmdSPECWALL_SHORT, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Read(Wall(k)).shortPierLeft, 2) << k;

  OpenWalls(1, 40);  // the chain: the part of wall 1 after its door, walls 2 and 3
  Store(1, [](SWall& w) { w.shortPierLeft = 7; });
  RunOnWall(OnCmdSPECWALL_SHORT, 3);
  EXPECT_EQ(Read(Wall(1)).shortPierLeft, 7) << "the part before the door is in no chain";
  EXPECT_EQ(Read(Wall(1)).shortPierRight, 1);
  EXPECT_EQ(Read(Wall(3)).shortPierRight, 1);
}

// Coupled walls, wall 2 cut by a door: the chains are (wall 1, wall 2 before the door) and (wall 2
// after the door, wall 3). A pick of the part after the door decides by wall 2's second wall column.
TEST_F(WallCommands, ACoupledWallPickedAfterTheOpeningDecidesByTheSecondWallColumn) {
  OpenWalls(2, 500);
  Store(1, [](SWall& w) { w.dualLimbLeft = w.dualLimbRight = 1; });
  Store(2, [](SWall& w) { w.dualLimbRight = 1; });
  Store(3, [](SWall& w) { w.dualLimbLeft = w.dualLimbRight = 1; });
  RunPicked(OnCmdSPECWALL_DUAL, {WallPart(2, 2)});
  EXPECT_EQ(Read(Wall(2)).dualLimbRight, 0) << "switched from its own 1";
  EXPECT_EQ(Read(Wall(2)).dualLimbLeft, 0);
  EXPECT_EQ(Read(Wall(3)).dualLimbLeft, 0);
  EXPECT_EQ(Read(Wall(3)).dualLimbRight, 0) << "a wall without opening is one wall column";
  EXPECT_EQ(Read(Wall(1)).dualLimbLeft, 1) << "the other chain";

  Store(1, [](SWall& w) { w.dualLimbLeft = w.dualLimbRight = 0; });
  RunPicked(OnCmdSPECWALL_DUAL, {WallPart(2, 1)});
  EXPECT_EQ(Read(Wall(1)).dualLimbLeft, 1) << "decided by wall 2's first wall column: 0 switched is 1";
  EXPECT_EQ(Read(Wall(1)).dualLimbRight, 1);
  EXPECT_EQ(Read(Wall(2)).dualLimbLeft, 1);
  EXPECT_EQ(Read(Wall(2)).dualLimbRight, 0) << "a wall with an opening: only the part's wall column";
}

// Outside the plan view the wall-column commands that need it print their refusal (the design type
// none), install no redraw and change nothing; the performance level has no such check.
TEST_F(WallCommands, WallColumnCommandsOutsideThePlanView) {
  SetDrawMode(kSpatialMode);
  struct Case {
    void (*command)();
    std::vector<std::wstring> printed;
  };
  const Case cases[] = {
      {OnCmdSPECWALL_SHORT, {L"非平面模式下无法交互指定短肢剪力墙。"}},
      {OnCmdSPECWALL_DUAL, {L"非平面模式下无法交互指定双肢墙。"}},
      {OnCmdSPECETA_WC, {L"非平面模式下无法交互指定墙柱系数。"}},
      {OnCmdSPECPB_WC, {}},
  };
  for (const Case& c : cases) {
    SpecKindRedraw = nullptr;
    kvqhost::ClearCommandLine();
    Answer(L"pick end\n");
    c.command();
    EXPECT_EQ(Printed(), c.printed);
    EXPECT_FALSE(SpecKindRedraw);
    EXPECT_EQ(kvqhost::Script().TakePick().result, 1) << "the pick was not asked for";
  }
  SpecKindRedraw = nullptr;
  Answer(L"pick end\n");
  OnCmdSPECPLVL_WC();
  EXPECT_TRUE(SpecKindRedraw);
}

// The importance factor and the performance design type of wall columns; under the provincial
// rules a default importance factor follows the type (1605 for type 2). Wall 2 has a door: a pick
// before it reaches its first wall column only.
TEST_F(WallCommands, TypedWallColumnValuesFollowTheEndCodes) {
  OpenWalls(2, 500);
  RunPicked(OnCmdSPECETA_WC, {WallPart(2, 1)}, L"panel 重要性系数=1.2\n");
  EXPECT_EQ(Read(Wall(1)).importanceLeft, 1.2f);
  EXPECT_EQ(Read(Wall(1)).importanceRight, 1.2f);
  EXPECT_EQ(Read(Wall(2)).importanceLeft, 1.2f);
  EXPECT_EQ(Read(Wall(2)).importanceRight, -1.0f);
  EXPECT_EQ(Read(Wall(3)).importanceLeft, -1.0f) << "the other chain";
  ASSERT_EQ(Labels(Wall(2)).size(), 1u);
  EXPECT_EQ(Labels(Wall(2))[0]->text, L"L:1.20 R:1.00");

  kvqSetPvel(1601, 160102);
  kvqSetPvel(1605, 1.05f);
  RunPicked(OnCmdSPECPB_WC, {WallPart(2, 2)}, L"panel 性能设计类型=2\n");
  const SWall second = Read(Wall(2));
  EXPECT_EQ(second.performanceTypeRight, 2);
  EXPECT_EQ(second.importanceRight, -1.05f);
  EXPECT_EQ(second.performanceTypeLeft, -3);
  EXPECT_EQ(second.importanceLeft, 1.2f) << "the engineer's factor of the other wall column";
  const SWall third = Read(Wall(3));
  EXPECT_EQ(third.performanceTypeLeft, 2);
  EXPECT_EQ(third.performanceTypeRight, 2);
  EXPECT_EQ(third.importanceLeft, -1.05f);
  EXPECT_EQ(third.importanceRight, -1.05f);
}

// The performance level of wall columns comes from the panel's choice; a pick that the host
// reports as made with nothing selected (result 0) changes nothing and still redraws the walls.
TEST_F(WallCommands, PerformanceLevelsOfWallColumnsAndAnEmptyPick) {
  kvqSetPvel(1607, 1);
  kvqSetPvel(1601, 160101);
  kvqSetPvel(1603, 160302);
  RunOnWall(OnCmdSPECPLVL_WC, 1, L"panel 1189 select:1024=1 select:1027=0\n");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Read(Wall(k)).performanceLevelLeft, 4030) << k;
    EXPECT_EQ(Read(Wall(k)).performanceLevelRight, 4030) << k;
    EXPECT_EQ(Read(Wall(k)).performanceLevelBeam, 0) << k;
  }

  const SWall before = Read(Wall(1));
  kvqhost::PickAnswer empty;
  empty.result = 0;
  kvqhost::Script().AddPick(empty);
  Answer(L"pick end\n");
  kvqhost::ClearRecordedCalls();
  OnCmdSPECPLVL_WC();
  EXPECT_EQ(Read(Wall(1)), before);
  const auto& calls = kvqhost::RecordedCalls();
  const auto picked = std::find(calls.begin(), calls.end(), L"GetEntitiesC 0");
  ASSERT_NE(picked, calls.end());
  EXPECT_NE(std::find(picked, calls.end(), L"OpenCurrentDB 1"), calls.end()) << "the walls are drawn again";
}

}  // namespace
