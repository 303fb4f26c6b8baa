// The property panel's grid: rows at the program default (a single-precision -9999 only) show
// "<默认>" and come back as -9999 while it stands; every other row comes back with its own type;
// typed text that is no number is refused and the row keeps its value.
#include "FrameFixture.h"

#include "core/HostRecord.h"
#include "core/Utf8.h"
#include "mfc/MessageBox.h"
#include "services/PropertyPanel.h"

namespace {

TEST_F(FrameTest, ADefaultRowShowsItsDefaultAndComesBackAsTheDefaultFloatUntilANumberIsTyped) {
  FillPropertyPanel({PropGridRow{L"系数", COleVariant(-9999.0f), L""}, PropGridRow{L"层数", COleVariant(2), L""},
                     PropGridRow{L"长度", COleVariant(1.5), L""}});
  CDlgVornProp& grid = GetPropertyPanel()->m_dlg;
  ASSERT_EQ(grid.rows().size(), 3u);
  EXPECT_EQ(grid.rows()[0].value.vt, VT_BSTR);
  EXPECT_EQ(grid.rows()[0].value.bstrVal, L"<默认>");

  PropValueMap values{{L"stale", COleVariant(1)}};
  grid.GetPropertyValues(values);
  ASSERT_EQ(values.size(), 3u) << "the map is emptied first";
  EXPECT_EQ(values[L"系数"].vt, VT_R4);
  EXPECT_EQ(values[L"系数"].fltVal, -9999.0f);
  EXPECT_EQ(values[L"层数"].vt, VT_I4);
  EXPECT_EQ(values[L"长度"].vt, VT_R8) << "a double row comes back as the double it is";
  EXPECT_EQ(values[L"长度"].dblVal, 1.5);

  const std::wstring four = L"4", word = L"abc";
  EXPECT_TRUE(grid.EditGridRow(L"系数", &four));
  EXPECT_TRUE(grid.EditGridRow(L"系数", &word));  // refused: the row keeps 4
  grid.GetPropertyValues(values);
  EXPECT_EQ(values[L"系数"].vt, VT_R4);
  EXPECT_EQ(values[L"系数"].fltVal, 4.0f);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_NE(kvqhost::MessageBoxes()[0].text.find(L"abc"), std::wstring::npos);

  EXPECT_TRUE(grid.EditGridRow(L"系数", nullptr));  // back to the default
  grid.GetPropertyValues(values);
  EXPECT_EQ(values[L"系数"].fltVal, -9999.0f);
  EXPECT_EQ(grid.rows()[0].value.bstrVal, L"<默认>");
}

// Only a single-precision -9999 is the default marker: an integer with the same bits
// (0xC61C3C00 = -1172620288) and a double -9999 are values of their own and come back unchanged.
TEST_F(FrameTest, OnlyASinglePrecisionMinus9999IsShownAsTheDefault) {
  struct Case {
    const wchar_t* name;
    COleVariant value;
    bool shownAsDefault;
    COleVariant readBack;
  };
  const Case cases[] = {
      {L"float default", COleVariant(-9999.0f), true, COleVariant(-9999.0f)},
      {L"int of the same bits", COleVariant(-1172620288), false, COleVariant(-1172620288)},
      {L"double default", COleVariant(-9999.0), false, COleVariant(-9999.0)},
      {L"int 50", COleVariant(50), false, COleVariant(50)},
      {L"text", COleVariant(L"Q345"), false, COleVariant(L"Q345")},
  };
  std::vector<PropGridRow> rows;
  for (const Case& c : cases) rows.push_back({c.name, c.value, L""});
  FillPropertyPanel(rows);
  CDlgVornProp& dialog = GetPropertyPanel()->m_dlg;
  PropValueMap values;
  dialog.GetPropertyValues(values);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(kvq::WideToUtf8(c.name));
    const CMFCPropertyGridProperty& row = dialog.rows()[i];
    EXPECT_EQ(row.value == COleVariant(L"<默认>"), c.shownAsDefault);
    EXPECT_EQ(row.options.size(), c.shownAsDefault ? 1u : 0u);
    EXPECT_EQ(values[c.name], c.readBack);
  }
}

// The engineer types into a default row: the typed number as a float, the default again as -9999,
// text that is no number refused with the row unchanged.
TEST_F(FrameTest, ADefaultRowTakesATypedNumberAsAFloat) {
  struct Step {
    const wchar_t* typed;  // null: the row's default
    float readBack;
    bool marked;  // shown modified (bold)
  };
  const Step steps[] = {
      {L"2.5", 2.5f, true}, {L"letters", 2.5f, true}, {nullptr, -9999.0f, false}, {L" -3 ", -3.0f, true}};
  FillPropertyPanel({PropGridRow{L"系数", COleVariant(-9999.0f), L""}});
  CDlgVornProp& dialog = GetPropertyPanel()->m_dlg;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed ? kvq::WideToUtf8(step.typed) : "default");
    const std::wstring typed = step.typed ? step.typed : L"";
    EXPECT_TRUE(dialog.EditGridRow(L"系数", step.typed ? &typed : nullptr));
    PropValueMap values;
    dialog.GetPropertyValues(values);
    EXPECT_EQ(values[L"系数"], COleVariant(step.readBack));
    EXPECT_EQ(dialog.rows()[0].IsModified(), step.marked);
  }
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 1u) << "only the letters were refused";
}

TEST_F(FrameTest, TheGridSelectsItsFirstRowShowsDescriptionsOnlyWhenGivenAndKeepsTheLaterOfTwoNames) {
  CDlgVornProp& dialog = GetPropertyPanel()->m_dlg;
  EXPECT_EQ(dialog.grid().nameCaption(), L"参数名");
  EXPECT_EQ(dialog.grid().valueCaption(), L"参数值");
  EXPECT_FALSE(dialog.grid().IsAlphabeticMode());
  EXPECT_TRUE(dialog.grid().marksModified());

  FillPropertyPanel({});
  PropValueMap values{{L"stale", COleVariant(1)}};
  dialog.GetPropertyValues(values);
  EXPECT_TRUE(values.empty());
  EXPECT_FALSE(dialog.grid().IsDescriptionArea());
  EXPECT_EQ(dialog.grid().GetCurSel(), -1);

  FillPropertyPanel({PropGridRow{L"a", COleVariant(1), L""}, PropGridRow{L"b", COleVariant(2), L"说明"},
                     PropGridRow{L"a", COleVariant(3), L""}});
  EXPECT_TRUE(dialog.grid().IsDescriptionArea());
  EXPECT_EQ(dialog.grid().GetCurSel(), 0);
  EXPECT_EQ(dialog.rows().size(), 3u) << "both rows named alike are shown";
  dialog.GetPropertyValues(values);
  EXPECT_EQ(values.size(), 2u);
  EXPECT_EQ(values[L"a"], COleVariant(3));
}

}  // namespace
