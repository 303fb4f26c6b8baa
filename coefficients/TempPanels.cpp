/*
 * Runs the docked panel and the modal dialog in which a temperature rise and drop are entered. The
 * panel is one shared instance reached through the free functions at the end. Its check boxes are
 * copied into flags at each click, and Takes tests a picked kind against them, while RowValues
 * reads the two numbers straight from the grid. Both windows share AcceptsRowValues as their range
 * check: the dialog calls it before closing, but RowValues itself checks nothing, so its caller
 * must.
 */
#include "coefficients/TempPanels.h"

#include "building/MemberKinds.h"
#include "coefficients/FirePanels.h"
#include "coefficients/PanelValueRanges.h"
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "services/PropertyGridSetup.h"

namespace {

constexpr int kGridTopGap = 23;

kvq::services::DockedPanel<CDlgTempEx>& TempExPanel() {
  // The static is built at the first call and then lives on, so the get, show and close functions
  // all act on the same panel.
  static kvq::services::DockedPanel<CDlgTempEx> panel(L"member temperature panel",
                                                      kvq::services::FloatingLayout(CRect(80, 250, 280, 400)));
  return panel;
}

CMFCPropertyGridProperty FloatRow(unsigned int nameId) {
  CMFCPropertyGridProperty row;
  row.name = LoadResString(nameId);
  // The value starts as a float variant, which RowValues relies on when it reads fltVal.
  row.value = COleVariant(0.0f);
  return row;
}

}  // namespace

BOOL CDlgTempEx::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowControl(static_cast<int>(kFireCalcButton), FALSE);
  OnButton(kFireCalcButton, [] {
    CDlgFireTempCalc dialog;
    dialog.DoModal();
  });
  // The panel's OnOK does nothing, so no closing step would carry the boxes into the flags; each
  // click does it at once.
  for (UINT check : {kNodeCheck, kColumnCheck, kBeamCheck, kBraceCheck, kWallCheck})
    OnButton(check, [this] { UpdateData(TRUE); });
  kvq::services::CreatePropertyGrid(*this, grid_);
  // RowValues reads the rows by position, so rise must be added before drop.
  grid_.AddProperty(FloatRow(kStrTempRowRise));
  grid_.AddProperty(FloatRow(kStrTempRowDrop));
  return TRUE;
}

void CDlgTempEx::DoDataExchange(CDataExchange* dx) {
  DDX_Check(dx, static_cast<int>(kNodeCheck), m_bNode);
  DDX_Check(dx, static_cast<int>(kColumnCheck), m_bColumn);
  DDX_Check(dx, static_cast<int>(kBeamCheck), m_bBeam);
  DDX_Check(dx, static_cast<int>(kBraceCheck), m_bBrace);
  DDX_Check(dx, static_cast<int>(kWallCheck), m_bWall);
}

// The grid spans the width, from 23 pixels plus twice a check box's height below the top.
void CDlgTempEx::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // For a check box 20 pixels high the grid starts at 23 + 2 * 20 = 63 pixels.
  kvq::services::PlaceGridBelow(*this, grid_, kGridTopGap + 2 * Control(kColumnCheck).rect.Height());
}

bool CDlgTempEx::EditGridRow(const std::wstring& name, const std::wstring* text) {
  return kvq::services::TypeIntoGrid(*this, grid_, name, text);
}

bool CDlgTempEx::Takes(int kind) const {
  switch (kind) {
    case kNodeKind: return m_bNode != 0;
    case kColumnKind: return m_bColumn != 0;
    case kBeamKind: return m_bBeam != 0;
    case kBraceKind: return m_bBrace != 0;
    case kWallKind: return m_bWall != 0;
    default: return true;
  }
}

void CDlgTempEx::RowValues(float& rise, float& drop) const {
  float values[2] = {0, 0};
  // Stopping at the real row count keeps this usable before the rows exist; missing rows read as
  // 0.
  for (int i = 0; i < grid_.GetPropertyCount() && i < 2; ++i) values[i] = grid_.GetProperty(i).value.fltVal;
  rise = values[0];
  drop = values[1];
}

bool CDlgTempEx::AcceptsRowValues(float rise, float drop) {
  using kvq::coefficients::AcceptPanelValue;
  using kvq::coefficients::kTemperatureRange;
  // The second check runs only if the first passes, so a refused rise is reported without a second
  // message about the drop.
  return AcceptPanelValue(LoadResString(kStrTempRowRise), rise, kTemperatureRange) &&
         AcceptPanelValue(LoadResString(kStrTempRowDrop), drop, kTemperatureRange);
}

CDlgTempEx_QManagerWnd* GetTempExPanel() { return TempExPanel().Get(); }
void ShowTempExPanel() { TempExPanel().Show(); }
void CloseTempExPanel() { TempExPanel().Close(); }

void CDlgUniTemp::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, static_cast<int>(kRiseEdit), m_fRise);
  DDX_Text(dx, static_cast<int>(kDropEdit), m_fDrop);
}

void CDlgUniTemp::OnOK() {
  // UpdateData comes first because the members hold the old values until it has copied the edit
  // fields; returning here leaves the dialog open.
  if (!UpdateData(TRUE) || !CDlgTempEx::AcceptsRowValues(m_fRise, m_fDrop)) return;
  EndDialog(IDOK);
}
