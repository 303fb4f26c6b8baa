// The beam commands that act on the end nearer the picked point: hinge and sliding-support toggles
// and the partial rotational release typed in the panel, by a click or by a window over the joints.
#include "SpecViewFixture.h"
#include "building/PlanEntities.h"
#include "core/HostRecord.h"
#include "specdef/view/BeamPlanCurve.h"

#include <algorithm>

using namespace SpecialDefine;

namespace beamendtest {

constexpr int kBeamEntityKind = 12;
constexpr int kColumnEntityKind = 11;

// A beam A-B from (0, 0) to (6000, 0) with a column at A.
class BeamEndReleases : public SpecViewTest {
 protected:
  void SetUp() override {
    const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0);
    plan.Beam(plan.Grid(a, b));
    plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
    plan.Column(a);
    Open(plan.document);
    RedrawSpecView();
  }
  // A click on the beam's drawn entity at (x, y), or a window from (x1, y1) to (x2, y2) over it.
  std::wstring ClickAt(double x, double y) const {
    return L"pick " + std::to_wstring(DrawnMemberEntity(kBeamEntityKind, Beam())) + L" at " + std::to_wstring(x) +
           L" " + std::to_wstring(y) + L"\n";
  }
  std::wstring Window(double x1, double y1, double x2, double y2) const {
    return L"pick " + std::to_wstring(DrawnMemberEntity(kBeamEntityKind, Beam())) + L" at " + std::to_wstring(x1) +
           L" " + std::to_wstring(y1) + L" " + std::to_wstring(x2) + L" " + std::to_wstring(y2) + L"\n";
  }
  void RunWith(void (*command)(), const std::wstring& picks) {
    Answer(picks + L"pick end\n");
    command();
  }
  int Beam() const { return plan.Id("beams", 1); }
  SBeam Stored() const {
    SBeam record;
    GetSBeam(Beam(), record);
    return record;
  }
  void StoreEnds(std::int32_t left, std::int32_t right) {
    SBeam record;
    record.leftEndRestraint = left;
    record.rightEndRestraint = right;
    PutSBeam(Beam(), record);
  }
  specdeftest::PlanBuilder plan;
};

TEST_F(BeamEndReleases, AHingeNearJointIGoesOnOffOnAndTheMiddleCountsAsEndI) {
  std::vector<std::int32_t> seen;
  for (int i = 0; i < 3; ++i) {
    RunWith(OnCmdSPECBEAM_HINGE1, ClickAt(1000, 150));
    seen.push_back(Stored().leftEndRestraint);
  }
  EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 3, 1}));
  EXPECT_EQ(Stored().rightEndRestraint, 0);
  EXPECT_EQ(Marks(Beam()).size(), 1u) << "one hinge circle at end I";
  EXPECT_EQ(kvqhost::CommandLineLines().front(), L"请指定需要设置为铰接的梁端:");

  StoreEnds(0, 0);
  RunWith(OnCmdSPECBEAM_HINGE1, ClickAt(3000, -80));
  EXPECT_EQ(Stored().leftEndRestraint, 1) << "t = 0.5";
  EXPECT_EQ(Stored().rightEndRestraint, 0);
}

TEST_F(BeamEndReleases, TogglesTakeTheEndsCodeByItsAbsoluteValue) {
  struct Case {
    void (*command)();
    double x;  // where the beam is picked
    std::int32_t before;
    std::int32_t after;
  };
  const Case cases[] = {
      {OnCmdSPECBEAM_SLIDE, 5500, -2, 3},                                         // a default slide at end J
      {OnCmdSPECBEAM_SLIDE, 5500, 1, 2},   {OnCmdSPECBEAM_HINGE1, 5500, 501, 1},  // a partial release
      {OnCmdSPECBEAM_HINGE1, 5500, -1, 3}, {OnCmdSPECBEAM_HINGE1, 7000, 2, 1},    // beyond joint J
  };
  for (const Case& c : cases) {
    StoreEnds(0, c.before);
    RunWith(c.command, ClickAt(c.x, 0));
    EXPECT_EQ(Stored().rightEndRestraint, c.after) << c.before << " at " << c.x;
    EXPECT_EQ(Stored().leftEndRestraint, 0);
  }
}

TEST_F(BeamEndReleases, PicksOfOtherMembersAndUnknownBeamsAreSkippedAndThePickGoesOn) {
  hoxEntityId stray = 0;
  GraphicFunc::AddLine2d(0, 9000, 6000, 9000, &stray);
  kvqhost::plan::TagMember(stray, kBeamEntityKind, 999999);  // a beam the host does not know
  const hoxEntityId column = DrawnMemberEntity(kColumnEntityKind, plan.Id("columns", 1));
  RunWith(OnCmdSPECBEAM_HINGE1, L"pick " + std::to_wstring(column) + L" at 0 0\npick " + std::to_wstring(stray) +
                                    L" at 100 9000\npick nothing at 50 50\n" + ClickAt(100, 0));
  EXPECT_EQ(Stored().leftEndRestraint, 1) << "the last pick still reached the beam";
  EXPECT_TRUE(specdeftest::Stored(plan.Id("columns", 1), L"SpColm").empty());
  EXPECT_TRUE(specdeftest::Stored(999999, L"SpBeam").empty());
}

TEST(BeamPlanCurveTest, ThePickedPointsPlaceAlongTheCurveAndNoneWithoutLength) {
  kvq::specdef::BeamPlanCurve line;
  line.line = geLine2d(1000, 0, 1000, 4000);
  EXPECT_EQ(line.ParameterOf(gePoint2d(-300, 1000)), 0.25);
  EXPECT_DOUBLE_EQ(line.ParameterOf(gePoint2d(1000, -400)), -0.1);
  kvq::specdef::BeamPlanCurve arc;  // a quarter circle of radius 1000 from (1000, 0) to (0, 1000)
  arc.arc = geArc2d(gePoint2d(1000, 0), gePoint2d(0, 1000), gePoint2d(0, 0));
  EXPECT_NEAR(arc.ParameterOf(gePoint2d(2000, 2000)), 0.5, 1e-12);
  EXPECT_NEAR(arc.ParameterOf(gePoint2d(1732.0508075688772, 1000)), 1.0 / 3.0, 1e-12) << "30 degrees of 90";
  kvq::specdef::BeamPlanCurve point;
  point.line = geLine2d(500, 500, 500, 500);
  EXPECT_EQ(point.ParameterOf(gePoint2d(900, 500)), 0.0) << "end I";
}

TEST_F(BeamEndReleases, APartialReleaseWritesTheRatioAsItsEndCode) {
  const std::pair<int, std::int32_t> cases[] = {{50, 501}, {100, 1}, {0, 3}, {30, 301}, {1, 11}};
  for (const auto& [ratio, code] : cases) {
    StoreEnds(0, 0);
    RunWith(BeamSemiHinge, L"panel 转动释放比例(%)=" + std::to_wstring(ratio) + L"\n" + ClickAt(900, 0));
    EXPECT_EQ(Stored().leftEndRestraint, code) << ratio;
    EXPECT_EQ(Stored().rightEndRestraint, 0) << ratio;
  }
  StoreEnds(0, 0);
  RunWith(BeamSemiHinge, ClickAt(5000, 0));
  EXPECT_EQ(Stored().rightEndRestraint, 501) << "the row starts at 50";
}

TEST_F(BeamEndReleases, AWindowReleasesTheEndsWhoseJointsItHoldsEdgesIncluded) {
  struct Case {
    double x1, y1, x2, y2;
    std::int32_t left, right;
  };
  const Case cases[] = {
      {5000, -500, 7000, 500, 0, 301},    // joint J alone
      {7000, 500, 5000, -500, 0, 301},    // the corners either way round
      {-100, -100, 6000, 100, 301, 301},  // joint J on the window's edge
      {1000, -100, 5000, 100, 0, 0},      // no joint: the beam is written as it was
      {-100, 0, 100, 400, 301, 0},        // joint I on the lower edge
  };
  for (const Case& c : cases) {
    StoreEnds(0, 0);
    RunWith(BeamSemiHinge, L"panel 转动释放比例(%)=30\n" + Window(c.x1, c.y1, c.x2, c.y2));
    EXPECT_EQ(Stored().leftEndRestraint, c.left) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(Stored().rightEndRestraint, c.right) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(BeamEndReleases, ARatioOutsideZeroToHundredIsRefusedWithAMessageAndWritesNothing) {
  for (const wchar_t* ratio : {L"120", L"-5"}) {
    RunWith(BeamSemiHinge,
            L"panel 转动释放比例(%)=" + std::wstring(ratio) + L"\n" + ClickAt(900, 0) + Window(-100, -100, 7000, 100));
    EXPECT_TRUE(specdeftest::Stored(Beam(), L"SpBeam").empty()) << ratio;
    const auto& lines = kvqhost::CommandLineLines();
    const std::wstring message = L"转动释放比例应在0到100之间，" + std::wstring(ratio) + L"未采用，梁端未修改。";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), message), 2) << "once a pick";
  }
  RunWith(BeamSemiHinge,
          L"panel 转动释放比例(%)=120\n" + ClickAt(900, 0) + L"panel 转动释放比例(%)=40\n" + ClickAt(900, 0));
  EXPECT_EQ(Stored().leftEndRestraint, 401) << "a corrected ratio reaches the later pick";
}

}  // namespace beamendtest
