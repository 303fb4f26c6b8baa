// The node local-axes panels: the axes each page makes of what the engineer typed, the refusal of
// zero and parallel axes, the tabs, and the pick buttons answered by rubber-band lines and points.
#include "SpecViewFixture.h"
#include "host/CommandFunc.h"
#include "mfc/MessageBox.h"
#include "specdef/dialogs/NodeUcsPanels.h"

#include <cmath>

namespace {

using Triple = std::array<float, 3>;

class NodeUcsPanels : public SpecViewTest {
 protected:
  void SetUp() override {
    Open(specdeftest::PlanBuilder().document);
    ShowNodeUCSPanel();
  }
  static CDlgNodeUCS& Panel() { return GetNodeUCSPanel()->m_dlg; }
  static void Type(CDialog& page, const std::array<UINT, 3>& edits, const Triple& values) {
    for (size_t k = 0; k < 3; ++k) page.SetDlgItemText(static_cast<int>(edits[k]), std::to_wstring(values[k]).c_str());
  }
  static void ExpectNear(const Triple& actual, const Triple& expected, const char* what) {
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(actual[k], expected[k], 1e-6) << what << " component " << k;
  }
};

// Hand-computed: (3, 4, 0) gives x' (0.6, 0.8, 0); with y' (1, 1, 1), z ∝ (0.8, −0.6, −0.2) and
// y' = z × x' = (0.16, −0.12, 1.0) / √1.04.
TEST_F(NodeUcsPanels, TheVectorPageMakesTheAxesOrthonormal) {
  struct Case {
    Triple x, y, expectedX, expectedY;
  };
  const double r = std::sqrt(1.04);
  const Case cases[] = {
      {{2, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, -5}, {1, 0, 0}, {0, 0, -1}, {1, 0, 0}},
      {{3, 4, 0}, {1, 1, 1}, {0.6f, 0.8f, 0}, {float(0.16 / r), float(-0.12 / r), float(1.0 / r)}},
  };
  CDlgNodeUCSVec& page = Panel().vectorPage();
  for (const Case& c : cases) {
    Type(page, CDlgNodeUCSVec::kXEdits, c.x);
    Type(page, CDlgNodeUCSVec::kYEdits, c.y);
    NodeAxes axes;
    ASSERT_TRUE(Panel().GetAxes(axes));
    ExpectNear(axes.x, c.expectedX, "x'");
    ExpectNear(axes.y, c.expectedY, "y'");
  }
  EXPECT_TRUE(kvqhost::MessageBoxes().empty());
}

TEST_F(NodeUcsPanels, ThePointsPageTakesTheAxesFromTheOriginAndItsTwoPoints) {
  CDlgNodeUCSTriP& page = Panel().pointsPage();
  struct Case {
    Triple o, p1, p2, expectedX, expectedY;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 5, 0}, {-3, 1, 0}, {0, 1, 0}, {-1, 0, 0}},
      {{1, 1, 1}, {1, 1, 4}, {3, 1, 1}, {0, 0, 1}, {1, 0, 0}},
  };
  Panel().tabs().SetCurSel(1);
  for (const Case& c : cases) {
    Type(page, CDlgNodeUCSTriP::kOriginEdits, c.o);
    Type(page, CDlgNodeUCSTriP::kOnXEdits, c.p1);
    Type(page, CDlgNodeUCSTriP::kInPlaneEdits, c.p2);
    NodeAxes axes;
    ASSERT_TRUE(Panel().GetAxes(axes));
    ExpectNear(axes.x, c.expectedX, "x'");
    ExpectNear(axes.y, c.expectedY, "y'");
  }
}

// Axes that are zero or parallel are refused with a message and the record given stays as it was;
// so is text that is no number.
TEST_F(NodeUcsPanels, ZeroOrParallelAxesAreRefused) {
  struct Case {
    Triple x, y;
  };
  CDlgNodeUCSVec& page = Panel().vectorPage();
  for (const Case& c : {Case{{0, 0, 0}, {0, 1, 0}}, Case{{1, 0, 0}, {0, 0, 0}}, Case{{1, 2, 3}, {2, 4, 6}},
                        Case{{1, 2, 3}, {-1, -2, -3}}}) {
    kvqhost::ClearMessageBoxes();
    Type(page, CDlgNodeUCSVec::kXEdits, c.x);
    Type(page, CDlgNodeUCSVec::kYEdits, c.y);
    NodeAxes axes;
    axes.x = {7, 7, 7};
    EXPECT_FALSE(Panel().GetAxes(axes));
    EXPECT_EQ(axes.x, (Triple{7, 7, 7}));
    ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
    EXPECT_NE(kvqhost::MessageBoxes()[0].text.find(L"平行"), std::wstring::npos);
  }
  // Three points on one line.
  Panel().tabs().SetCurSel(1);
  CDlgNodeUCSTriP& points = Panel().pointsPage();
  Type(points, CDlgNodeUCSTriP::kOriginEdits, {0, 0, 0});
  Type(points, CDlgNodeUCSTriP::kOnXEdits, {1, 1, 0});
  Type(points, CDlgNodeUCSTriP::kInPlaneEdits, {3, 3, 0});
  NodeAxes axes;
  EXPECT_FALSE(Panel().GetAxes(axes));
  points.SetDlgItemText(1075, L"abc");
  kvqhost::ClearMessageBoxes();
  EXPECT_FALSE(Panel().GetAxes(axes));
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 1u);
}

TEST_F(NodeUcsPanels, TheTabsShowOnePageAndThePanelsStartFromTheirDefaults) {
  CDlgNodeUCS& panel = Panel();
  ASSERT_EQ(panel.tabs().GetItemCount(), 2);
  EXPECT_EQ(panel.tabs().GetItemText(0), CString(L"向量"));
  EXPECT_EQ(panel.tabs().GetItemText(1), CString(L"3点"));
  EXPECT_TRUE(panel.vectorPage().IsWindowVisible());
  EXPECT_FALSE(panel.pointsPage().IsWindowVisible());
  NodeAxes axes;
  ASSERT_TRUE(panel.GetAxes(axes));  // the vector page's (1, 0, 0) and (0, 1, 0)
  EXPECT_EQ(axes.x, (Triple{1, 0, 0}));
  EXPECT_EQ(axes.y, (Triple{0, 1, 0}));

  Answer(L"panel 1017 select:1060=1\npick end\n");
  hoxSelection selection;
  CommandFunc::GetEntitiesC(selection, L"");  // the host delivers the panel change while it waits
  EXPECT_FALSE(panel.vectorPage().IsWindowVisible());
  EXPECT_TRUE(panel.pointsPage().IsWindowVisible());
  // The three-point page's start, O (1, 0, 0), P1 (0, 1, 0), P2 (0, 0, 1): x' ∝ (−1, 1, 0),
  // y' ∝ (−1, 0, 1), z ∝ (1, 1, 1), y' = z × x' ∝ (−1, −1, 2).
  ASSERT_TRUE(panel.GetAxes(axes));
  const float a = float(1 / std::sqrt(2.0)), b = float(1 / std::sqrt(6.0));
  ExpectNear(axes.x, {-a, a, 0}, "x'");
  ExpectNear(axes.y, {-b, -b, 2 * b}, "y'");

  ShowNodeUCSVecPanel();
  CDlgNodeUCSVec& alone = GetNodeUCSVecPanel()->m_dlg;
  EXPECT_NE(&alone, &panel.vectorPage());
  ASSERT_TRUE(alone.GetAxes(axes));
  EXPECT_EQ(axes.x, (Triple{1, 0, 0}));
  EXPECT_EQ(axes.y, (Triple{0, 1, 0}));
  CloseNodeUCSVecPanel();
}

// A rubber-band line gives the direction from its first point to its second; a point in space goes
// into its row, asked again while none is given; an ended input changes nothing. What the engineer
// typed in the other rows stays.
TEST_F(NodeUcsPanels, ThePickButtonsFillTheirRowAlone) {
  CDlgNodeUCSVec& page = Panel().vectorPage();
  page.SetDlgItemText(1047, L"0");
  page.SetDlgItemText(1048, L"0");
  page.SetDlgItemText(1049, L"3");
  Answer(L"points 1000 1000 4000 5000\npoints end\n");
  kvqhost::ClearCommandLine();
  page.PressButton(CDlgNodeUCSVec::kPickX);
  page.PressButton(CDlgNodeUCSVec::kPickY);  // ended: y' stays as typed
  ASSERT_TRUE(page.UpdateData(TRUE));
  ExpectNear(page.xAxis, {0.6f, 0.8f, 0}, "x'");
  EXPECT_EQ(page.yAxis, (Triple{0, 0, 3}));
  EXPECT_EQ(kvqhost::CommandLineLines(),
            (std::vector<std::wstring>{L"指定坐标系x'轴正向", L"指定坐标系y'轴正向"}));

  CDlgNodeUCSTriP& points = Panel().pointsPage();
  points.SetDlgItemText(1061, L"9");
  Answer(L"point nothing\npoint 2 3 4\npoint end\n");
  kvqhost::ClearCommandLine();
  points.PressButton(CDlgNodeUCSTriP::kPickOnX);
  points.PressButton(CDlgNodeUCSTriP::kPickInPlane);
  ASSERT_TRUE(points.UpdateData(TRUE));
  EXPECT_EQ(points.onX, (Triple{2, 3, 4}));
  EXPECT_EQ(points.inPlane, (Triple{0, 0, 1}));
  EXPECT_EQ(points.origin, (Triple{9, 0, 0}));
  EXPECT_EQ(kvqhost::CommandLineLines(),
            (std::vector<std::wstring>{L"拾取坐标系x'轴上一点:", L"拾取坐标系x'oy'平面内一点:"}));
}

// A rubber band in space gives a sloped direction: from (0, 0, 0) to (0, 3000, 4000), x' = (0, 0.6, 0.8).
TEST_F(NodeUcsPanels, ARubberBandInSpaceGivesASlopedDirection) {
  CDlgNodeUCSVec& page = Panel().vectorPage();
  Answer(L"line 0 0 0 0 3000 4000\n");
  page.PressButton(CDlgNodeUCSVec::kPickX);
  ASSERT_TRUE(page.UpdateData(TRUE));
  ExpectNear(page.xAxis, {0, 0.6f, 0.8f}, "x'");
}

}  // namespace
