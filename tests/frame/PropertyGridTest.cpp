// The property panel's grid: rows at the program default show "<默认>" and come back as -9999
// while it stands; every row but an integer one comes back as a float; typed text that is no number
// is refused and the row keeps its value.
#include "FrameFixture.h"

#include "core/HostRecord.h"
#include "mfc/MessageBox.h"
#include "services/PropertyPanel.h"

namespace {

TEST_F(FrameTest, ADefaultRowShowsItsDefaultAndComesBackAsTheDefaultFloatUntilANumberIsTyped) {
  FillPropertyPanel({PropGridRow{L"系数", COleVariant(-9999.0f), L""}, PropGridRow{L"层数", COleVariant(2), L""},
                     PropGridRow{L"长度", COleVariant(1.5), L""}});
  CDlgVornProp& grid = GetPropertyPanel()->m_dlgProp;
  ASSERT_EQ(grid.rows().size(), 3u);
  EXPECT_EQ(grid.rows()[0].value.vt, VT_BSTR);
  EXPECT_EQ(grid.rows()[0].value.bstrVal, L"<默认>");

  PropValueMap values{{L"stale", COleVariant(1)}};
  grid.GetPropertyValues(values);
  ASSERT_EQ(values.size(), 3u) << "the map is emptied first";
  EXPECT_EQ(values[L"系数"].vt, VT_R4);
  EXPECT_EQ(values[L"系数"].fltVal, -9999.0f);
  EXPECT_EQ(values[L"层数"].vt, VT_I4);
  EXPECT_EQ(values[L"长度"].vt, VT_R4) << "a double row comes back as a float";
  EXPECT_EQ(values[L"长度"].fltVal, 1.5f);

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

}  // namespace
