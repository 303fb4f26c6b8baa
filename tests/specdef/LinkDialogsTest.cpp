// The link property editor, the link panels and the node spring dialog as the engineer works them:
// which columns each link type shows, the isolator's row shift, the enabling of a row by its flags,
// a stored definition chosen in the editor, and the springs of a rigid direction.
#include "SpecViewFixture.h"
#include "specdef/NLPropDefStore.h"
#include "specdef/dialogs/LinkPanels.h"

using namespace SpecialDefine;
using kvq::specdef::ComboIndexFromLinkType;
using kvq::specdef::LinkTypeFromComboIndex;

namespace {

class LinkDialogs : public SpecViewTest {
 protected:
  void SetUp() override { Open(specdeftest::PlanBuilder().document); }
  void TearDown() override {
    DiscardNLPropDefStore();
    SpecViewTest::TearDown();
  }
  static bool Visible(const CDialog& d, UINT id) { return d.FindControl(id) && d.FindControl(id)->visible; }
  static bool Enabled(const CDialog& d, UINT id) { return d.FindControl(id) && d.FindControl(id)->enabled; }
  static std::wstring Text(const CDialog& d, UINT id) { return d.FindControl(id) ? d.FindControl(id)->text : L""; }
  static void ChooseType(CDlgNLProp& editor, int index) {
    editor.Control(CDlgNLProp::kTypeCombo).selection = index;
    editor.NotifyControl(CDlgNLProp::kTypeCombo, ControlEvent::kSelect);
  }
  static void Tick(CDialog& d, UINT id, int check) {
    d.CheckDlgButton(static_cast<int>(id), static_cast<UINT>(check));
    d.NotifyControl(id);
  }
};

TEST_F(LinkDialogs, TypeCodesAndComboPositionsMapBothWaysWithTheirFallbacks) {
  struct Case {
    int index, code;
  };
  for (Case c : {Case{0, 1}, {1, 8}, {2, 2}, {3, 6}, {4, 3}, {5, 7}}) {
    EXPECT_EQ(LinkTypeFromComboIndex(c.index), c.code);
    EXPECT_EQ(ComboIndexFromLinkType(c.code), c.index);
  }
  // A position outside the combo is a damper; a code without an entry shows as linear.
  EXPECT_EQ(LinkTypeFromComboIndex(-1), 2);
  EXPECT_EQ(LinkTypeFromComboIndex(6), 2);
  for (int code : {0, 4, 5, 9}) EXPECT_EQ(ComboIndexFromLinkType(code), 0) << code;
}

TEST_F(LinkDialogs, EachTypeShowsItsColumnsAndHeaders) {
  struct Case {
    int index;
    bool damping;            // Ce column
    int columns;             // non-linear columns shown in row U1
    bool rotationNonLinear;  // the non-linear box of row R1
    bool isolatorHeaders;
    const wchar_t* secondHeader;  // "" where the column is hidden
  };
  const Case cases[] = {
      {0, false, 0, false, false, L""},
      {1, true, 4, true, false, L"屈服力\nKY(kN)"},
      {2, true, 3, true, false, L"阻尼\nC(kN.s/m)"},
      {3, true, 4, true, false, L"屈服力\nKY(kN)"},
      {4, true, 3, false, true, L"抗拉刚度\nKt(kN/m)"},
      {5, true, 2, true, false, L"间隙\nOpen(m)"},
  };
  ShowNLPropPanel();
  CDlgNLProp& editor = GetNLPropPanel()->m_dlg;
  for (const Case& c : cases) {
    ChooseType(editor, c.index);
    EXPECT_EQ(Visible(editor, CDlgNLProp::CeEdit(0)), c.damping) << c.index;
    EXPECT_EQ(Visible(editor, 1209), c.damping) << c.index;
    EXPECT_EQ(Visible(editor, CDlgNLProp::NonLinearBox(0)), c.columns > 0) << c.index;
    for (int col = 0; col < 4; ++col)
      EXPECT_EQ(Visible(editor, CDlgNLProp::ColumnEdit(col, 0)), col < c.columns) << c.index << " column " << col;
    EXPECT_EQ(Visible(editor, CDlgNLProp::NonLinearBox(3)), c.rotationNonLinear) << c.index;
    EXPECT_EQ(Visible(editor, 1175), c.isolatorHeaders) << c.index;
    EXPECT_EQ(Visible(editor, 1176), c.isolatorHeaders) << c.index;
    EXPECT_EQ(Visible(editor, 1170), *c.secondHeader != 0) << c.index;
    if (*c.secondHeader) {
      EXPECT_EQ(Text(editor, 1170), c.secondHeader) << c.index;
    }
  }
}

TEST_F(LinkDialogs, ARowOpensByItsFlagsAndALinearDirectionTickedIsFixed) {
  ShowNLPropPanel();
  CDlgNLProp& editor = GetNLPropPanel()->m_dlg;
  // Linear: a ticked direction is rigid, so its stiffness is closed; a free one takes a spring.
  ChooseType(editor, 0);
  EXPECT_TRUE(Enabled(editor, CDlgNLProp::KeEdit(0)));
  Tick(editor, CDlgNLProp::DofBox(0), 1);
  EXPECT_FALSE(Enabled(editor, CDlgNLProp::KeEdit(0)));
  Tick(editor, CDlgNLProp::DofBox(0), 0);
  EXPECT_TRUE(Enabled(editor, CDlgNLProp::KeEdit(0)));

  // Damper: the row opens with its flag, its non-linear values with the non-linear flag as well.
  ChooseType(editor, 2);
  EXPECT_FALSE(Enabled(editor, CDlgNLProp::KeEdit(1)));
  EXPECT_FALSE(Enabled(editor, CDlgNLProp::NonLinearBox(1)));
  Tick(editor, CDlgNLProp::DofBox(1), 1);
  EXPECT_TRUE(Enabled(editor, CDlgNLProp::KeEdit(1)));
  EXPECT_TRUE(Enabled(editor, CDlgNLProp::CeEdit(1)));
  EXPECT_FALSE(Enabled(editor, CDlgNLProp::ColumnEdit(0, 1)));
  Tick(editor, CDlgNLProp::NonLinearBox(1), 1);
  for (int col = 0; col < 4; ++col) EXPECT_TRUE(Enabled(editor, CDlgNLProp::ColumnEdit(col, 1))) << col;
  // The direction cleared closes everything of the row, the non-linear values too.
  Tick(editor, CDlgNLProp::DofBox(1), 0);
  EXPECT_FALSE(Enabled(editor, CDlgNLProp::KeEdit(1)));
  EXPECT_FALSE(Enabled(editor, CDlgNLProp::ColumnEdit(0, 1)));
}

TEST_F(LinkDialogs, TheIsolatorMovesRowsU2ToR3DownOnceAndBackOnce) {
  ShowNLPropPanel();
  CDlgNLProp& editor = GetNLPropPanel()->m_dlg;
  ChooseType(editor, 2);
  const int u1 = editor.Control(CDlgNLProp::DofBox(0)).rect.top;
  const int u2 = editor.Control(CDlgNLProp::DofBox(1)).rect.top;
  const int r3Column = editor.Control(CDlgNLProp::ColumnEdit(3, 5)).rect.top;
  ChooseType(editor, 4);
  ChooseType(editor, 4);  // isolator again: nothing moves
  EXPECT_EQ(editor.Control(CDlgNLProp::DofBox(0)).rect.top, u1);
  EXPECT_EQ(editor.Control(CDlgNLProp::DofBox(1)).rect.top, u2 + 18);
  EXPECT_EQ(editor.Control(CDlgNLProp::ColumnEdit(3, 5)).rect.top, r3Column + 18);
  ChooseType(editor, 2);
  EXPECT_EQ(editor.Control(CDlgNLProp::DofBox(1)).rect.top, u2);
  EXPECT_EQ(editor.Control(CDlgNLProp::ColumnEdit(3, 5)).rect.top, r3Column);
}

TEST_F(LinkDialogs, ABlockGoesInAsItsComboPositionAndComesBackAsItsCode) {
  ShowNLPropPanel();
  CDlgNLProp& editor = GetNLPropPanel()->m_dlg;
  SNLProp stored;
  stored.linkType = 7;
  stored.dofActive[0] = 1;
  stored.ke[0] = 1500.0f;
  stored.dofNonlinear[0] = 1;
  stored.k[0] = 2000.0f;
  stored.p2[0] = 0.02f;
  editor.ShowStoredBlock(stored);
  EXPECT_EQ(editor.Control(CDlgNLProp::kTypeCombo).selection, 5);
  EXPECT_EQ(Text(editor, CDlgNLProp::ColumnEdit(1, 0)), L"0.02");
  SNLProp read;
  ASSERT_TRUE(editor.ReadStoredBlock(read));
  EXPECT_EQ(read, stored);

  // A velocity damper has no entry: it shows as linear.
  stored.linkType = 5;
  editor.ShowStoredBlock(stored);
  EXPECT_EQ(editor.Control(CDlgNLProp::kTypeCombo).selection, 0);
}

TEST_F(LinkDialogs, TheLinkPanelShowsSpringsForLinearAndTheEditorOtherwise) {
  ShowLinkPropPanel();
  CDlgLinkProp& panel = GetLinkPropPanel()->m_dlg;
  EXPECT_TRUE(panel.springs().IsWindowVisible());
  EXPECT_FALSE(panel.editor().IsWindowVisible());
  EXPECT_FALSE(Visible(panel.editor(), CDlgNLProp::kTypeCombo));
  EXPECT_FALSE(Visible(panel.springs(), CDlgNodeCons::kNote));

  panel.Control(CDlgLinkProp::kTypeCombo).selection = 5;  // "间隙"
  panel.NotifyControl(CDlgLinkProp::kTypeCombo, ControlEvent::kSelect);
  EXPECT_FALSE(panel.springs().IsWindowVisible());
  EXPECT_TRUE(panel.editor().IsWindowVisible());
  EXPECT_EQ(panel.editor().linkBlock.linkType, 5);
  EXPECT_TRUE(Visible(panel.editor(), CDlgNLProp::ColumnEdit(0, 0)));
  EXPECT_TRUE(Visible(panel.editor(), CDlgNLProp::ColumnEdit(1, 0)));
  EXPECT_FALSE(Visible(panel.editor(), CDlgNLProp::ColumnEdit(2, 0)));

  panel.Control(CDlgLinkProp::kTypeCombo).selection = 0;
  panel.NotifyControl(CDlgLinkProp::kTypeCombo, ControlEvent::kSelect);
  EXPECT_TRUE(panel.springs().IsWindowVisible());
  EXPECT_FALSE(panel.editor().IsWindowVisible());
}

TEST_F(LinkDialogs, AChosenDefinitionFillsTheEditorAndSetsThePanelsType) {
  NLPropDefStore* store = GetNLPropDefStore();
  kvq::specdef::LinkBlock damper, gap;
  SNLProp values;
  values.linkType = 2;
  damper.values = values.ToWords();
  values.linkType = 7;
  values.dofActive[0] = 1;
  values.ke[0] = 800.0f;
  values.p2[0] = 0.05f;
  gap.values = values.ToWords();
  store->Add(L"D1", damper);
  store->Add(L"G1", gap);
  store->Save();

  ShowLinkPropPanel();
  CDlgLinkProp& panel = GetLinkPropPanel()->m_dlg;
  panel.Control(CDlgLinkProp::kTypeCombo).selection = 2;
  panel.NotifyControl(CDlgLinkProp::kTypeCombo, ControlEvent::kSelect);
  CDlgNLProp& editor = panel.editor();
  editor.FillUserDefinitionList();
  EXPECT_EQ(editor.Control(CDlgNLProp::kDefinitionCombo).items,
            (std::vector<std::wstring>{L"无相关定义", L"D1", L"G1"}));

  editor.Control(CDlgNLProp::kDefinitionCombo).selection = 2;
  editor.NotifyControl(CDlgNLProp::kDefinitionCombo, ControlEvent::kSelect);
  EXPECT_EQ(panel.Control(CDlgLinkProp::kTypeCombo).selection, 5);
  EXPECT_EQ(editor.linkBlock.definitionId, 2);
  EXPECT_EQ(Text(editor, CDlgNLProp::KeEdit(0)), L"800");
  EXPECT_TRUE(Visible(editor, CDlgNLProp::ColumnEdit(1, 0)));
  EXPECT_FALSE(Visible(editor, CDlgNLProp::ColumnEdit(2, 0)));

  // "无相关定义" keeps the values and drops the reference.
  editor.Control(CDlgNLProp::kDefinitionCombo).selection = 0;
  editor.NotifyControl(CDlgNLProp::kDefinitionCombo, ControlEvent::kSelect);
  EXPECT_EQ(editor.linkBlock.definitionId, 0);
  EXPECT_EQ(editor.linkBlock.ke[0], 800.0f);
}

TEST_F(LinkDialogs, ARigidDirectionLosesItsSpringAndClearAllKeepsFreeOnes) {
  ShowLinkPropPanel();
  CDlgNodeCons& springs = GetLinkPropPanel()->m_dlg.springs();
  springs.SetDlgItemText(1047, L"5000");  // Z rotation
  springs.SetDlgItemText(1042, L"100");   // X translation
  Tick(springs, 1041, 1);                 // "Z转动"
  EXPECT_EQ(Text(springs, 1047), L"0");
  EXPECT_FALSE(Enabled(springs, 1047));
  Tick(springs, 1041, 0);
  EXPECT_EQ(Text(springs, 1047), L"0");
  EXPECT_TRUE(Enabled(springs, 1047));

  springs.SetDlgItemText(1043, L"250");
  springs.PressButton(CDlgNodeCons::kClearAll);
  EXPECT_EQ(Text(springs, 1042), L"100");
  EXPECT_EQ(Text(springs, 1043), L"250");
  springs.PressButton(CDlgNodeCons::kTickAll);
  for (UINT edit = 1042; edit <= 1047; ++edit) {
    EXPECT_EQ(Text(springs, edit), L"0") << edit;
    EXPECT_FALSE(Enabled(springs, edit)) << edit;
  }
  EXPECT_EQ(springs.fixedDirs, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
}

}  // namespace
