#include "specdef/dialogs/LinkPropertyEditor.h"

#include "resources/strings/LinkDialogStringIds.h"
#include "specdef/NLPropDefStore.h"

#include <array>

using SpecialDefine::SNLProp;

namespace kvq::specdef {

namespace {
// Type codes by combo position: linear, buckling-restrained brace, damper, Wen, isolator, gap.
constexpr std::array<int, kLinkComboEntries> kCodeOfEntry{1, 8, 2, 6, 3, 7};
}  // namespace

int LinkTypeFromComboIndex(int index) {
  return index >= 0 && index < kLinkComboEntries ? kCodeOfEntry[static_cast<size_t>(index)] : 2;
}

int ComboIndexFromLinkType(int code) {
  for (int i = 0; i < kLinkComboEntries; ++i)
    if (kCodeOfEntry[static_cast<size_t>(i)] == code) return i;
  return 0;
}

}  // namespace kvq::specdef

using kvq::specdef::ComboIndexFromLinkType;
using kvq::specdef::LinkTypeFromComboIndex;

namespace {

constexpr int kLinear = 1, kDamper = 2, kIsolator = 3, kVelocityLinear = 4, kVelocityNonlinear = 5, kWen = 6,
              kGap = 7, kBuckling = 8;

// Headers: effective damping, "non-linear", the four columns, and the isolator's two extra ones.
constexpr UINT kCeHeader = 1209, kNonLinearHeader = 1174, kFirstHeader = 1172, kSecondHeader = 1170,
               kThirdHeader = 1171, kFourthHeader = 1173, kIsolatorYieldHeader = 1175, kIsolatorRatioHeader = 1176;
// Rows are 16 dialog units apart; the first starts below the headers.
constexpr int kFirstRowTop = 40, kRowPitch = 16, kRowHeight = 12;

kvq::services::DockedPanel<CDlgNLProp>& NLPropPanel() {
  static kvq::services::DockedPanel<CDlgNLProp> panel(L"link property panel",
                                                       kvq::services::FloatingLayout(CRect(80, 250, 540, 470)));
  return panel;
}

// The eight controls of a row that move with the isolator's headers.
std::array<UINT, 8> MovingControls(int r) {
  return {CDlgNLProp::DofBox(r),         CDlgNLProp::KeEdit(r),         CDlgNLProp::CeEdit(r),
          CDlgNLProp::NonLinearBox(r),   CDlgNLProp::ColumnEdit(0, r), CDlgNLProp::ColumnEdit(1, r),
          CDlgNLProp::ColumnEdit(2, r), CDlgNLProp::ColumnEdit(3, r)};
}

}  // namespace

CDlgNLProp::CDlgNLProp() : CDialog(kTemplateId) {
  for (UINT text : {kStrLinkTypeLinear, kStrLinkTypeBuckling, kStrLinkTypeDamper, kStrLinkTypeWen,
                    kStrLinkTypeIsolator, kStrLinkTypeGap})
    Control(kTypeCombo).items.push_back(LoadResString(text).GetString());
  for (int r = 0; r < kRows; ++r) {
    const int top = kFirstRowTop + kRowPitch * r;
    int left = 4;
    for (UINT id : MovingControls(r)) {
      Control(id).rect = CRect(left, top, left + 36, top + kRowHeight);
      left += 40;
    }
    Control(FixBox(r)).rect = CRect(left, top, left + 12, top + kRowHeight);
    Control(FixBox(r)).visible = false;
    OnButton(DofBox(r), [this, r] { OnDofToggled(r); });
    OnButton(FixBox(r), [this, r] { OnFixToggled(r); });
    OnButton(NonLinearBox(r), [this, r] { OnNonLinearToggled(r); });
  }
  OnButton(kTypeCombo, [this] { OnTypeChanged(); });
  OnButton(kDefinitionCombo, [this] { OnUserDefinitionSelected(); });
}

BOOL CDlgNLProp::OnInitDialog() {
  CDialog::OnInitDialog();
  userDefIndex = 0;
  // The block goes into the controls first, so that the enabling rules read its flags.
  UpdateData(FALSE);
  ApplyTypeLayout(LinkTypeFromComboIndex(linkBlock.linkType));
  ApplyDofRules();
  return TRUE;
}

void CDlgNLProp::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  SNLProp& b = linkBlock;
  DDX_CBIndex(dx, kTypeCombo, b.linkType);
  DDX_CBIndex(dx, kDefinitionCombo, userDefIndex);
  for (int r = 0; r < kRows; ++r) {
    const auto i = static_cast<size_t>(r);
    DDX_Check(dx, static_cast<int>(DofBox(r)), b.dofActive[i]);
    DDX_Check(dx, static_cast<int>(FixBox(r)), b.dofFixed[i]);
    DDX_Text(dx, static_cast<int>(KeEdit(r)), b.ke[i]);
    DDX_Text(dx, static_cast<int>(CeEdit(r)), b.ce[i]);
    DDX_Check(dx, static_cast<int>(NonLinearBox(r)), b.dofNonlinear[i]);
    DDX_Text(dx, static_cast<int>(ColumnEdit(0, r)), b.k[i]);
    DDX_Text(dx, static_cast<int>(ColumnEdit(1, r)), b.p2[i]);
    DDX_Text(dx, static_cast<int>(ColumnEdit(2, r)), b.p3[i]);
    DDX_Text(dx, static_cast<int>(ColumnEdit(3, r)), b.p4[i]);
  }
}

void CDlgNLProp::ReadFlags() {
  for (int r = 0; r < kRows; ++r) {
    const auto i = static_cast<size_t>(r);
    linkBlock.dofActive[i] = static_cast<std::int32_t>(IsDlgButtonChecked(static_cast<int>(DofBox(r))));
    linkBlock.dofFixed[i] = static_cast<std::int32_t>(IsDlgButtonChecked(static_cast<int>(FixBox(r))));
    linkBlock.dofNonlinear[i] = static_cast<std::int32_t>(IsDlgButtonChecked(static_cast<int>(NonLinearBox(r))));
  }
  if (const DialogControl* combo = FindControl(kTypeCombo)) linkBlock.linkType = combo->selection;
}

int CDlgNLProp::CurrentTypeCode() const { return LinkTypeFromComboIndex(linkBlock.linkType); }

void CDlgNLProp::ShiftIsolatorRows(int code) {
  const bool wasIsolator = lastTypeCode == kIsolator, isIsolator = code == kIsolator;
  if (wasIsolator != isIsolator) {
    const int dy = isIsolator ? kIsolatorShift : -kIsolatorShift;
    for (int r = 1; r < kRows; ++r)
      for (UINT id : MovingControls(r)) {
        CRect& rect = Control(id).rect;
        rect.top += dy;
        rect.bottom += dy;
      }
  }
  lastTypeCode = code;
  Invalidate();
}

// Shows or hides the non-linear boxes and the first `columns` non-linear columns of every row.
void CDlgNLProp::ShowColumns(bool nonLinear, int columns) {
  for (int r = 0; r < kRows; ++r) {
    ShowControl(static_cast<int>(NonLinearBox(r)), nonLinear);
    for (int c = 0; c < 4; ++c) ShowControl(static_cast<int>(ColumnEdit(c, r)), nonLinear && c < columns);
  }
}

void CDlgNLProp::ApplyTypeLayout(int code) {
  ShiftIsolatorRows(code);
  ShowControl(kCeHeader, TRUE);
  for (int r = 0; r < kRows; ++r) ShowControl(static_cast<int>(CeEdit(r)), TRUE);
  ShowControl(kIsolatorYieldHeader, FALSE);
  ShowControl(kIsolatorRatioHeader, FALSE);
  SetDlgItemText(kFirstHeader, LoadResString(kStrLinkGapStiffnessHeader));
  auto headers = [this](bool second, bool third, bool fourth) {
    ShowControl(kNonLinearHeader, TRUE);
    ShowControl(kFirstHeader, TRUE);
    ShowControl(kSecondHeader, second);
    ShowControl(kThirdHeader, third);
    ShowControl(kFourthHeader, fourth);
  };
  switch (code) {
    case kLinear:
      ShowControl(kCeHeader, FALSE);
      for (int r = 0; r < kRows; ++r) ShowControl(static_cast<int>(CeEdit(r)), FALSE);
      for (UINT id : {kNonLinearHeader, kFirstHeader, kSecondHeader, kThirdHeader, kFourthHeader})
        ShowControl(static_cast<int>(id), FALSE);
      ShowColumns(false, 0);
      break;
    case kDamper:
    case kVelocityLinear:
    case kVelocityNonlinear:
      headers(true, true, false);
      SetDlgItemText(kSecondHeader, LoadResString(kStrLinkDampingHeader));
      SetDlgItemText(kThirdHeader, LoadResString(kStrLinkExponentHeader));
      ShowColumns(true, 3);
      break;
    case kIsolator:
      headers(true, true, false);
      SetDlgItemText(kSecondHeader, LoadResString(kStrLinkTensionStiffnessHeader));
      SetDlgItemText(kThirdHeader, LoadResString(kStrLinkAreaHeader));
      ShowControl(kIsolatorYieldHeader, TRUE);
      ShowControl(kIsolatorRatioHeader, TRUE);
      ShowColumns(true, 3);
      // The rotations carry no non-linear values in a bearing.
      for (int r = 3; r < kRows; ++r) {
        ShowControl(static_cast<int>(NonLinearBox(r)), FALSE);
        CheckDlgButton(static_cast<int>(NonLinearBox(r)), 0);
        for (int c = 0; c < 3; ++c) ShowControl(static_cast<int>(ColumnEdit(c, r)), FALSE);
      }
      break;
    case kWen:
    case kBuckling:
      headers(true, true, true);
      SetDlgItemText(kSecondHeader, LoadResString(kStrLinkYieldForceHeader));
      SetDlgItemText(kThirdHeader, LoadResString(kStrLinkPostYieldRatioHeader));
      ShowColumns(true, 4);
      break;
    case kGap:
      headers(true, false, false);
      SetDlgItemText(kSecondHeader, LoadResString(kStrLinkGapOpeningHeader));
      ShowColumns(true, 2);
      break;
    default: break;
  }
}

void CDlgNLProp::OnDofToggled(int r) {
  ReadFlags();
  const BOOL on = linkBlock.dofActive[static_cast<size_t>(r)] != 0;
  for (UINT id : {FixBox(r), KeEdit(r), CeEdit(r), NonLinearBox(r)}) EnableControl(static_cast<int>(id), on);
  OnNonLinearToggled(r);
  OnFixToggled(r);
}

void CDlgNLProp::OnFixToggled(int r) {
  ReadFlags();
  const bool on = linkBlock.dofActive[static_cast<size_t>(r)] != 0;
  // A ticked direction of a linear link is fixed: its stiffness is open only while it is free.
  const bool linear = linkBlock.linkType == 0;
  EnableControl(static_cast<int>(KeEdit(r)), linear ? !on : on);
  EnableControl(static_cast<int>(CeEdit(r)), on);
  EnableControl(static_cast<int>(NonLinearBox(r)), on);
  OnNonLinearToggled(r);
}

void CDlgNLProp::OnNonLinearToggled(int r) {
  ReadFlags();
  const auto i = static_cast<size_t>(r);
  const bool open = linkBlock.dofActive[i] != 0 && linkBlock.dofNonlinear[i] != 0 && linkBlock.dofFixed[i] == 0;
  for (int c = 0; c < 4; ++c) EnableControl(static_cast<int>(ColumnEdit(c, r)), open);
}

void CDlgNLProp::ApplyDofRules() {
  for (int r = 0; r < kRows; ++r) OnDofToggled(r);
}

void CDlgNLProp::OnTypeChanged() {
  ReadFlags();
  const int code = CurrentTypeCode();
  ApplyTypeLayout(code);
  ApplyDofRules();
  if (onTypeChanged) onTypeChanged(code);
}

void CDlgNLProp::RefreshFromBlock() {
  UpdateData(FALSE);
  ApplyTypeLayout(CurrentTypeCode());
  ApplyDofRules();
}

void CDlgNLProp::ShowStoredBlock(const SNLProp& stored) {
  linkBlock = stored;
  linkBlock.linkType = ComboIndexFromLinkType(stored.linkType);
  RefreshFromBlock();
}

bool CDlgNLProp::ReadStoredBlock(SNLProp& out) {
  if (!UpdateData(TRUE)) return false;
  out = linkBlock;
  out.linkType = CurrentTypeCode();
  return true;
}

void CDlgNLProp::OnPaint() {
  const DialogControl* combo = FindControl(kDefinitionCombo);
  if (!combo || combo->visible) FillUserDefinitionList();
}

void CDlgNLProp::FillUserDefinitionList() {
  NLPropDefStore* store = GetNLPropDefStore();
  store->Load();
  DialogControl& combo = Control(kDefinitionCombo);
  combo.items.assign(1, LoadResString(kStrLinkNoDefinition).GetString());
  for (const auto& [id, definition] : store->defs) combo.items.push_back(definition.name);
  combo.selection = userDefIndex;
}

void CDlgNLProp::OnUserDefinitionSelected() {
  if (!UpdateData(TRUE)) return;
  const NLPropDefStore* store = GetNLPropDefStore();
  // A position beyond the definitions (one deleted since the list was filled) takes none.
  if (userDefIndex <= 0 || static_cast<size_t>(userDefIndex) > store->defs.size()) {
    linkBlock.definitionId = 0;
    return;
  }
  auto definition = std::next(store->defs.begin(), userDefIndex - 1);
  linkBlock = SNLProp::FromWords(definition->second.block.values);
  linkBlock.definitionId = definition->first;
  const int index = ComboIndexFromLinkType(linkBlock.linkType);
  if (outerTypeCombo) outerTypeCombo->selection = index;
  linkBlock.linkType = index;
  RefreshFromBlock();
}

kvq::services::DockedPanelWnd<CDlgNLProp>* GetNLPropPanel() { return NLPropPanel().Get(); }
void ShowNLPropPanel() { NLPropPanel().Show(); }
void CloseNLPropPanel() { NLPropPanel().Close(); }
