// The slab commands on picked slabs: the slab model, the foundation slab, and the local axes of
// slabs with the projection of the panel's x' on each slab's plane.
#include "SpecViewFixture.h"
#include "host/CommandFunc.h"
#include "specdef/commands/SlabLocalAxes.h"
#include "specdef/view/SpecView.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

using namespace SpecialDefine;
using specdeftest::PlanBuilder;
using specdeftest::Stored;

namespace {

constexpr int kSlabKind = 65;

// Floor 1: a flat room (0..6000 × 0..4000), a room rising 3 mm per 4 mm in y (0..6000 × 4000..8000,
// heights 0 to 3000), a room rising 3 mm per 4 mm in x (6000..10000 × 0..4000), a flat mid slab whose
// outline runs clockwise (its frame's normal points down) and a wall.
PlanBuilder SlabFloor() {
  PlanBuilder plan;
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(6000, 4000), d = plan.Joint(0, 4000);
  const int e = plan.Joint(6000, 8000), f = plan.Joint(0, 8000), g = plan.Joint(10000, 0), h = plan.Joint(10000, 4000);
  const int ab = plan.Grid(a, b), bc = plan.Grid(b, c), cd = plan.Grid(c, d), da = plan.Grid(d, a);
  const int ce = plan.Grid(c, e), ef = plan.Grid(e, f), fd = plan.Grid(f, d);
  const int bg = plan.Grid(b, g), gh = plan.Grid(g, h), hc = plan.Grid(h, c);
  plan.Room({ab, bc, cd, da}, {{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0, 4000, 0}});
  plan.Room({cd, ce, ef, fd}, {{0, 4000, 0}, {6000, 4000, 0}, {6000, 8000, 3000}, {0, 8000, 3000}});
  plan.Room({bg, gh, hc, bc}, {{6000, 0, 0}, {10000, 0, 3000}, {10000, 4000, 3000}, {6000, 4000, 0}});
  plan.MidSlab({{1000, 1000, 0}, {2000, 1000, 0}, {2000, 2000, 0}, {1000, 2000, 0}});
  plan.Wall(da);
  return plan;
}

class SlabCommands : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = SlabFloor();
    Open(plan.document);
    RedrawSpecView();
    kvqhost::ClearCommandLine();
  }
  int Room(int n) const { return plan.Id("rooms", n); }
  int MidSlab() const { return plan.Id("midSlabs", 1); }
  std::wstring Pick(int kind, int hostId) const {
    return L"pick " + std::to_wstring(DrawnMemberEntity(kind, hostId)) + L"\n";
  }
  // The texts among the slab's label entities (its symbol has none).
  static std::vector<std::wstring> LabelTexts(int hostId) {
    std::vector<std::wstring> texts;
    for (const DrawingEntity* e : Labels(hostId))
      if (!e->text.empty()) texts.push_back(e->text);
    return texts;
  }
  static SSlab Read(int hostId) {
    SSlab slab;
    GetSSlab(hostId, slab);
    return slab;
  }
  // The slab axes command with a panel that gives x' and y' (or refuses, when refuse is set).
  void RunAxes(const std::wstring& picks, std::array<float, 3> x, std::array<float, 3> y, bool refuse = false) {
    Answer(picks + L"pick end\n");
    kvq::specdef::SlabAxesPanel panel;
    panel.show = [this] { ++shown; };
    panel.close = [this] { ++closed; };
    panel.axes = [=](std::array<float, 3>& xOut, std::array<float, 3>& yOut) {
      xOut = x;
      yOut = y;
      return !refuse;
    };
    kvq::specdef::SlabLocalAxesCommand(panel);
  }
  static void ExpectAxes(const SSlab& slab, std::array<float, 3> x, std::array<float, 3> y) {
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(slab.values[static_cast<std::size_t>(k)], x[static_cast<std::size_t>(k)], 1e-6) << "x " << k;
      EXPECT_NEAR(slab.values[static_cast<std::size_t>(3 + k)], y[static_cast<std::size_t>(k)], 1e-6) << "y " << k;
    }
  }

  PlanBuilder plan;
  int shown = 0;
  int closed = 0;
};

// Each command gives a picked slab its model (the kind digit of the stored code, which the refresh
// after the picks may number with a rigid-slab block); the slabs not picked keep theirs, and the
// rigid-slab blocks are not hatched after a slab command.
TEST_F(SlabCommands, PickedSlabsTakeTheCommandsModel) {
  struct Case {
    void (*command)();
    int model;
  };
  const Case cases[] = {{OnCmdSPECSLAB_RIG, 1}, {OnCmdSPECSLAB_3, 2}, {OnCmdSPECSLAB_6, 3},
                        {OnCmdSPECSLAB_M, 4},   {OnCmdSPECSLAB_S, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    Answer(Pick(kSlabKind, Room(1)) + Pick(kSlabKind, MidSlab()) + L"pick end\n");
    c.command();
    EXPECT_EQ(std::abs(Read(Room(1)).slabKindCode) % 10, c.model);
    EXPECT_EQ(std::abs(Read(MidSlab()).slabKindCode) % 10, c.model);
    EXPECT_EQ(GetSpecText()->showRigidSlabBlocks, 0);
  }
  EXPECT_NE(std::abs(Read(Room(2)).slabKindCode) % 10, 5) << "a room not picked";
}

// A foundation slab is elastic slab "6" with its stiffness, 0 too, and shows the stiffness.
TEST_F(SlabCommands, AFoundationSlabIsElasticSlab6WithItsStiffnessEvenZero) {
  Answer(Pick(kSlabKind, Room(1)) + L"pick end\n");
  OnCmdSPECSLAB_BASE();
  SSlab slab = Read(Room(1));
  EXPECT_EQ(std::abs(slab.slabKindCode) % 10, 3);
  EXPECT_EQ(slab.values[6], 0.0f);
  EXPECT_EQ(LabelTexts(Room(1)), std::vector<std::wstring>{L"0.00"});

  Answer(L"panel \"地基刚度(kN/m3)\"=1500\n" + Pick(kSlabKind, Room(1)) + L"pick end\n");
  OnCmdSPECSLAB_BASE();
  EXPECT_EQ(Read(Room(1)).values[6], 1500.0f);
  EXPECT_EQ(LabelTexts(Room(1)), std::vector<std::wstring>{L"1500.00"});
}

// Two slabs sloped in different directions, picked in one pass: each takes the panel's x' = (0, 1, 0)
// projected on its own plane. The slab rising in y has the normal (0, -0.6, 0.8): x = (0, 0.64,
// 0.48), y = s × x' = (-0.8, 0, 0). The slab rising in x has (-0.6, 0, 0.8): x' lies in its plane,
// x = (0, 1, 0), y = (-0.8, 0, -0.6).
TEST_F(SlabCommands, EachSlopedSlabTakesTheProjectionOfXPrimeOnItsPlane) {
  RunAxes(Pick(kSlabKind, Room(2)) + L"pick " + std::to_wstring(DrawnMemberEntity(kSlabKind, Room(2))) + L" " +
              std::to_wstring(DrawnMemberEntity(kSlabKind, Room(3))) + L"\n",
          {0, 1, 0}, {-1, 0, 0});
  ExpectAxes(Read(Room(2)), {0, 0.64f, 0.48f}, {-0.8f, 0, 0});
  ExpectAxes(Read(Room(3)), {0, 1, 0}, {-0.8f, 0, -0.6f});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(GetSpecText()->showRigidSlabBlocks, 0);
}

// The mid slab's frame normal points down (0, 0, -1); the panel's normal x' × y' points up, so the
// slab's normal is reversed first: y = (0, 0, 1) × (1, 0, 0) = (0, 1, 0), not (0, -1, 0).
TEST_F(SlabCommands, ADownwardSlabNormalIsReversedToThePanelsSide) {
  RunAxes(Pick(kSlabKind, MidSlab()), {1, 0, 0}, {0, 1, 0});
  ExpectAxes(Read(MidSlab()), {1, 0, 0}, {0, 1, 0});
}

// x' along a slab's normal gives no axes: the slab keeps its record and the engineer is told; other
// members picked, and a pass whose panel refuses its axes, change nothing.
TEST_F(SlabCommands, NoAxesAreWrittenFromXPrimeAlongTheNormalOrARefusedPanel) {
  RunAxes(Pick(kSlabKind, Room(1)), {0, 0, 1}, {1, 0, 0});
  EXPECT_TRUE(Stored(Room(1), L"SpSlab").empty());
  const auto& lines = kvqhost::CommandLineLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), L"板的法向与局部坐标系x'轴平行，该板的局部坐标系未修改。"),
            lines.end());

  RunAxes(Pick(kSlabKind, Room(1)), {1, 0, 0}, {0, 1, 0}, true);
  EXPECT_TRUE(Stored(Room(1), L"SpSlab").empty());

  const int wall = plan.Id("walls", 1);
  RunAxes(Pick(1, wall) + Pick(kSlabKind, Room(1)), {1, 0, 0}, {0, 1, 0});
  EXPECT_TRUE(Stored(wall, L"SpWall").empty());
  ExpectAxes(Read(Room(1)), {1, 0, 0}, {0, 1, 0});
}

// The command reads x' and y' from the node axes' vector panel: x' = (0, 1, 0), y' = (-1, 0, 0) give
// the sloped slab the axes of the projection above.
TEST_F(SlabCommands, TheCommandTakesItsAxesFromTheVectorPanel) {
  Answer(L"panel 1024 text:1044=0 text:1045=1 text:1046=0 text:1047=-1 text:1048=0 text:1049=0\n" +
         Pick(kSlabKind, Room(2)) + L"pick end\n");
  OnCmdSPECSLAB_LCS();
  ExpectAxes(Read(Room(2)), {0, 0.64f, 0.48f}, {-0.8f, 0, 0});
}

}  // namespace
