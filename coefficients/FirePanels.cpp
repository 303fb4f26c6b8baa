/*
 * Three dialogs for the fire protection of steel members. The docked panel keeps its values in a
 * grid whose third row changes meaning with the coating kind; ReadFireParams interprets that row
 * by the same kind and returns checked values or nothing, while the floor buttons hand over to a
 * bound callback. The second dialog reads and writes the encasement codes held in the analysis
 * parameters. The third passes typed values to the steel temperature library and shows the result,
 * without touching any member.
 */
#include "coefficients/FirePanels.h"

#include "building/Parameters.h"
#include "coefficients/PanelValueRanges.h"
#include "coefficients/SteelTemperatureLibrary.h"
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "services/PropertyGridSetup.h"

namespace {

constexpr int kGridTopGap = 12;
constexpr int kGridBottomGap = 33;
constexpr int kButtonTopGap = 25;
constexpr int kButtonLeft = 5;
constexpr int kButtonGap = 10;
constexpr int kCoatingIntumescent = 0;
constexpr int kCoatingNonIntumescent = 1;
constexpr int kCoatingMortar = 2;
constexpr int kBeamParameter = 2006;
constexpr int kColumnParameter = 2007;
constexpr int kBraceParameter = 2008;
constexpr int kOuterEdge = 200601;
constexpr int kNotOuterEdge = 200602;

kvq::services::DockedPanel<CDlgFirePara>& FireParaPanel() {
  static kvq::services::DockedPanel<CDlgFirePara> panel(L"fire parameter panel",
                                                        kvq::services::FloatingLayout(CRect(80, 250, 310, 470)));
  return panel;
}

CString Text(unsigned int id) { return LoadResString(id); }

CMFCPropertyGridProperty Row(unsigned int nameId, COleVariant value, unsigned int unitId = 0) {
  CMFCPropertyGridProperty row;
  row.name = Text(nameId);
  row.value = value;
  if (unitId != 0) row.description = Text(unitId);
  return row;
}

// The kind a text of the protection row stands for.
int CoatingOf(const CString& text) {
  if (text == Text(kStrFireIntumescent)) return kCoatingIntumescent;
  if (text == Text(kStrFireNonIntumescent)) return kCoatingNonIntumescent;
  // Any text other than the two coatings counts as mortar.
  return kCoatingMortar;
}

}  // namespace

BOOL CDlgFirePara::OnInitDialog() {
  CDialog::OnInitDialog();
  // A click moves the check boxes into m_bColumn, m_bBeam and m_bBrace at once.
  for (UINT check : {kColumnCheck, kBeamCheck, kBraceCheck}) OnButton(check, [this] { UpdateData(TRUE); });
  // The callback takes 0 for the current floor and -1 for all floors; with none bound, both
  // buttons do nothing.
  OnButton(kCurrentFloorButton, [this] {
    if (autoFire_) autoFire_(0);
  });
  OnButton(kAllFloorsButton, [this] {
    if (autoFire_) autoFire_(-1);
  });
  kvq::services::CreatePropertyGrid(*this, grid_, 1);
  // Rows are later addressed by position, so the order of these AddProperty calls must agree with
  // kRatingRow, kCoatingRow, kValueRow and kThicknessRow.
  grid_.AddProperty(Row(kStrFireRowRating, COleVariant(2.0f)));
  CMFCPropertyGridProperty coating = Row(kStrFireRowCoating, COleVariant(Text(kStrFireIntumescent)));
  coating.options = {Text(kStrFireIntumescent), Text(kStrFireNonIntumescent), Text(kStrFireMortar)};
  // The text can only be picked from the options, which keeps it one of the strings that CoatingOf
  // compares.
  coating.allowEdit = false;
  grid_.AddProperty(std::move(coating));
  grid_.AddProperty(Row(kStrFireRowResistance, COleVariant(0.3f), kStrFireUnitResistance));
  CMFCPropertyGridProperty thickness = Row(kStrFireRowThickness, COleVariant(10.0f), kStrFireUnitThickness);
  // Hidden at first because the panel opens with the intumescent coating.
  thickness.visible = false;
  grid_.AddProperty(std::move(thickness));
  grid_.OnPropertyChanged([this](int row) {
    if (grid_.GetProperty(row).name == Text(kStrFireRowCoating)) OnCoatingChanged();
  });
  return TRUE;
}

// Row 3 takes the value and unit of the chosen kind afresh; row 4 is shown for the
// non-intumescent coating only.
void CDlgFirePara::OnCoatingChanged() {
  const int kind = CoatingOf(grid_.GetProperty(kCoatingRow).value.bstrVal);
  // A reference into the grid: assigning to it replaces the row's name, value and unit in place,
  // and what was typed for the former kind is lost.
  CMFCPropertyGridProperty& value = grid_.GetProperty(kValueRow);
  if (kind == kCoatingIntumescent) value = Row(kStrFireRowResistance, COleVariant(0.3f), kStrFireUnitResistance);
  if (kind == kCoatingNonIntumescent)
    value = Row(kStrFireRowConductivity, COleVariant(0.5f), kStrFireUnitConductivity);
  if (kind == kCoatingMortar) value = Row(kStrFireRowThickness, COleVariant(25.0f), kStrFireUnitThickness);
  // Row leaves the initial value unset, so the new default is also recorded as the row's initial
  // value.
  value.initial = value.value;
  // Hiding the row keeps its value, so a thickness typed earlier is there again when the
  // non-intumescent coating is chosen once more.
  grid_.GetProperty(kThicknessRow).visible = kind == kCoatingNonIntumescent;
}

void CDlgFirePara::DoDataExchange(CDataExchange* dx) {
  DDX_Check(dx, static_cast<int>(kColumnCheck), m_bColumn);
  DDX_Check(dx, static_cast<int>(kBeamCheck), m_bBeam);
  DDX_Check(dx, static_cast<int>(kBraceCheck), m_bBrace);
}

void CDlgFirePara::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // A size message can arrive before OnInitDialog has created the grid; there is nothing to place
  // then.
  if (!GetSafeHwnd() || !grid_.GetSafeHwnd()) return;
  CRect client;
  GetClientRect(&client);
  // The grid fills the space between the check boxes and the buttons. In a client area 300 high
  // with check boxes 14 high, it runs from 26 to 267 and the buttons start at 275.
  grid_.MoveWindow(CRect(client.left, client.top + kGridTopGap + Control(kColumnCheck).rect.Height(), client.right,
                         client.bottom - kGridBottomGap),
                   TRUE);
  CRect& first = Control(kCurrentFloorButton).rect;
  CRect& second = Control(kAllFloorsButton).rect;
  const int top = client.bottom - kButtonTopGap;
  first = CRect(kButtonLeft, top, kButtonLeft + first.Width(), top + first.Height());
  // Counted from the client's left edge: a first button 80 wide covers 5 to 85 and the second
  // starts at 90.
  const int left = first.Width() + kButtonGap;
  second = CRect(left, top, left + second.Width(), top + second.Height());
}

bool CDlgFirePara::EditGridRow(const std::wstring& name, const std::wstring* text) {
  return kvq::services::TypeIntoGrid(*this, grid_, name, text);
}

std::optional<FireParams> CDlgFirePara::ReadFireParams() {
  using kvq::coefficients::AcceptPanelValue;
  // Also refreshes the check box members, which the assignments consult after this call.
  UpdateData(TRUE);
  FireParams params;
  const CMFCPropertyGridProperty& rating = grid_.GetProperty(kRatingRow);
  const CMFCPropertyGridProperty& value = grid_.GetProperty(kValueRow);
  const CMFCPropertyGridProperty& thickness = grid_.GetProperty(kThicknessRow);
  params.rating = rating.value.fltVal;
  // The first value that is not accepted ends the reading, so a caller never gets partly checked
  // parameters.
  if (!AcceptPanelValue(rating.name, params.rating, kvq::coefficients::kFireRatingRange)) return std::nullopt;
  params.coatingKind = CoatingOf(grid_.GetProperty(kCoatingRow).value.bstrVal);
  // For mortar the value row holds the thickness, 25 by default, and thermalValue keeps the
  // initial value of FireParams. For the two coatings the same row holds the resistance or
  // conductivity, and the thickness comes from its own row.
  if (params.coatingKind == kCoatingMortar) {
    params.thickness = value.value.fltVal;
    if (!AcceptPanelValue(value.name, params.thickness, kvq::coefficients::kFireThicknessRange)) return std::nullopt;
  } else {
    params.thermalValue = value.value.fltVal;
    params.thickness = thickness.value.fltVal;
    // The thickness is checked for the intumescent coating too, although its row is hidden then;
    // it starts at 10.
    if (!AcceptPanelValue(value.name, params.thermalValue, kvq::coefficients::kFireThermalValueRange) ||
        !AcceptPanelValue(thickness.name, params.thickness, kvq::coefficients::kFireThicknessRange))
      return std::nullopt;
  }
  return params;
}

CDlgFirePara_QManagerWnd* GetFireParaPanel() { return FireParaPanel().Get(); }
void ShowFireParaPanel() { FireParaPanel().Show(); }
void CloseFireParaPanel() { FireParaPanel().Close(); }

namespace {
// Ties each list to the parameter it edits. Loading and saving both walk this table, so an entry
// added here is handled by both.
constexpr struct {
  UINT list;
  int parameter;
} kEncasementLists[] = {{CDlgFireProType::kBeamList, kBeamParameter},
                        {CDlgFireProType::kColumnList, kColumnParameter},
                        {CDlgFireProType::kBraceList, kBraceParameter}};
}  // namespace

BOOL CDlgFireProType::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const auto& entry : kEncasementLists) {
    DialogControl& list = Control(entry.list);
    list.items = {Text(kStrFireExternalEdge).GetString(), Text(kStrFireNotExternalEdge).GetString()};
    const int code = kvqGetPvel(entry.parameter)->Int();
    // A code that is neither of the two leaves the list without a selection, and OnOK then leaves
    // that parameter as it is.
    list.selection = code == kOuterEdge ? 0 : code == kNotOuterEdge ? 1 : -1;
  }
  return TRUE;
}

void CDlgFireProType::OnOK() {
  for (const auto& entry : kEncasementLists) {
    const int selection = Control(entry.list).selection;
    if (selection == 0 || selection == 1) kvqSetPvel(entry.parameter, selection == 0 ? kOuterEdge : kNotOuterEdge);
  }
  CDialog::OnOK();
}

BOOL CDlgFireTempCalc::OnInitDialog() {
  // The groups are declared before CDialog::OnInitDialog, which moves the members into the
  // controls and so already needs them for DDX_Radio.
  DeclareRadioGroup({kCellulosicRadio, kHydrocarbonRadio});
  DeclareRadioGroup({kIntumescentRadio, kOtherRadio});
  CDialog::OnInitDialog();
  SetReadOnly(static_cast<int>(kResultEdit), TRUE);
  EnableControl(static_cast<int>(kResultEdit), FALSE);
  for (UINT radio : {kIntumescentRadio, kOtherRadio})
    OnButton(radio, [this] {
      // EnableCoatingEdits decides by m_nCoatingKind, so the clicked radio must be moved into it
      // first.
      UpdateData(TRUE);
      EnableCoatingEdits();
    });
  EnableCoatingEdits();
  return TRUE;
}

// Kind 0 opens the resistance edit alone; any other value opens conductivity and thickness
// instead.
void CDlgFireTempCalc::EnableCoatingEdits() {
  const BOOL intumescent = m_nCoatingKind == 0 ? TRUE : FALSE;
  EnableControl(static_cast<int>(kResistanceEdit), intumescent);
  EnableControl(static_cast<int>(kConductivityEdit), !intumescent);
  EnableControl(static_cast<int>(kThicknessEdit), !intumescent);
}

void CDlgFireTempCalc::DoDataExchange(CDataExchange* dx) {
  // The member receives the position in the group, from 0: cellulosic is 0 and hydrocarbon 1. The
  // order of the declared buttons therefore fixes the codes handed to the library.
  DDX_Radio(dx, static_cast<int>(kCellulosicRadio), m_nFireKind);
  DDX_Radio(dx, static_cast<int>(kIntumescentRadio), m_nCoatingKind);
  DDX_Text(dx, static_cast<int>(kResistanceEdit), m_fRi);
  DDX_Text(dx, static_cast<int>(kConductivityEdit), m_fLambda);
  DDX_Text(dx, static_cast<int>(kThicknessEdit), m_fThickness);
  DDX_Text(dx, static_cast<int>(kRatingEdit), m_fRating);
  DDX_Text(dx, static_cast<int>(kFactorEdit), m_fSectionFactor);
  DDX_Text(dx, static_cast<int>(kResultEdit), m_fResult);
}

// "计算": the library's temperature for the typed values; the dialog stays open.
void CDlgFireTempCalc::OnOK() {
  // Input that cannot be converted stops here, and the former result stays on display.
  if (!UpdateData(TRUE)) return;
  kvq::coefficients::SteelTemperatureLibrary library;
  // The values of disabled edits are passed as well; the coating kind goes with them.
  m_fResult = library.Temperature(
      {m_nFireKind, m_nCoatingKind, m_fRi, m_fLambda, m_fThickness, m_fRating, m_fSectionFactor});
  UpdateData(FALSE);
}
