/*
 * Runs the dialogs that edit the gradient cases and their values. The panel and the automatic
 * dialog share a base that works directly on the caller's case list, so a case added or deleted
 * changes that list at once. The combo holds the names in the same order, and a position in one is
 * the position in the other. After such a change the controls are read back first and the
 * case-changed hook runs next, which the panel forwards to its callback.
 */
#include "coefficients/GradPanels.h"

#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "win/CodePage.h"

namespace {

// The bytes a case name may take in the temperature section.
constexpr std::size_t kMaxNameBytes = 259;

kvq::services::DockedPanel<CDlgTempGrade>& TempGradePanel() {
  static kvq::services::DockedPanel<CDlgTempGrade> panel(L"gradient panel",
                                                         kvq::services::FloatingLayout(CRect(80, 250, 280, 430)));
  return panel;
}

}  // namespace

void CDlgTempGLCMgr::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, static_cast<int>(kNameEdit), m_strName); }

void CDlgTempGLCMgr::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The limit counts ANSI bytes, not characters: 130 characters of two bytes each make 260 and are
  // refused, 129 make 258 and pass. After the message the dialog stays open.
  if (kvq::WideToAnsi(m_strName.GetString()).size() > kMaxNameBytes) {
    AfxMessageBox(LoadResString(kStrGradCaseNameTooLong).GetString());
    return;
  }
  EndDialog(IDOK);
}

BOOL CGradCaseDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  OnButton(kAddButton, [this] { AddCase(); });
  OnButton(kDeleteButton, [this] { DeleteCase(); });
  FillCaseList();
  return TRUE;
}

// Keeps the pointer, not a copy, so the list must outlive its use here. Before the window exists
// only the pointer is set, and OnInitDialog fills the combo later.
void CGradCaseDialog::SetCases(std::vector<TemperatureLoad::TempGradCase>* cases) {
  cases_ = cases;
  if (GetSafeHwnd()) FillCaseList();
}

void CGradCaseDialog::FillCaseList() {
  DialogControl& list = Control(kCaseList);
  list.items.clear();
  if (cases_)
    for (const TemperatureLoad::TempGradCase& gradCase : *cases_) list.items.push_back(gradCase.name);
  list.selection = list.items.empty() ? -1 : 0;
  m_nSelection = list.selection;
}

void CGradCaseDialog::DoDataExchange(CDataExchange* dx) {
  DDX_CBIndex(dx, static_cast<int>(kCaseList), m_nSelection);
  DDX_Text(dx, static_cast<int>(kFirstValueEdit), m_fValue1);
  DDX_Text(dx, static_cast<int>(kFirstHeightEdit), m_fHeight1);
  DDX_Text(dx, static_cast<int>(kSecondValueEdit), m_fValue2);
  DDX_Text(dx, static_cast<int>(kSecondHeightEdit), m_fHeight2);
}

void CGradCaseDialog::AddCase() {
  CDlgTempGLCMgr name;
  if (name.DoModal() != IDOK || !cases_) return;
  DialogControl& list = Control(kCaseList);
  list.items.push_back(name.m_strName.GetString());
  list.selection = static_cast<int>(list.items.size()) - 1;
  cases_->push_back({name.m_strName.GetString(), {}});
  // Brings the new position into m_nSelection before the hook asks for SelectedCase(): a case
  // added to two others has position 2 and number 3.
  UpdateData(TRUE);
  OnCaseChanged();
}

void CGradCaseDialog::DeleteCase() {
  DialogControl& list = Control(kCaseList);
  if (list.items.empty() || !cases_) return;
  if (AfxMessageBox(LoadResString(kStrGradDeleteCaseQuestion).GetString(), MB_YESNO) != IDYES) return;
  const int index = list.selection;
  // The same position goes from the list and the combo to keep them in step. Later cases move down
  // by one number: with case 2 of 3 deleted, the old case 3 becomes case 2.
  if (index >= 0 && index < static_cast<int>(cases_->size())) cases_->erase(cases_->begin() + index);
  if (index >= 0 && index < static_cast<int>(list.items.size())) list.items.erase(list.items.begin() + index);
  list.selection = list.items.empty() ? -1 : 0;
  UpdateData(TRUE);
  OnCaseChanged();
}

BOOL CDlgTempGrade::OnInitDialog() {
  CGradCaseDialog::OnInitDialog();
  OnButton(kCaseList, [this] {
    UpdateData(TRUE);
    OnCaseChanged();
  });
  return TRUE;
}

void CDlgTempGrade::Refill() {
  FillCaseList();
  // An empty list leaves the selection at -1, and no case is reported.
  if (m_nSelection >= 0) OnCaseChanged();
}

void CDlgTempGrade::OnCaseChanged() {
  if (changed_) changed_(SelectedCase());
}

CDlgTempGrade_QManagerWnd* GetTempGradePanel() { return TempGradePanel().Get(); }
void ShowTempGradePanel() { TempGradePanel().Show(); }
void CloseTempGradePanel() { TempGradePanel().Close(); }

BOOL CDlgTempGradAuto::OnInitDialog() {
  DeclareRadioGroup({kCurrentFloorRadio, kAllFloorsRadio});
  return CGradCaseDialog::OnInitDialog();
}

void CDlgTempGradAuto::DoDataExchange(CDataExchange* dx) {
  CGradCaseDialog::DoDataExchange(dx);
  DDX_Radio(dx, static_cast<int>(kCurrentFloorRadio), m_nFloors);
}
