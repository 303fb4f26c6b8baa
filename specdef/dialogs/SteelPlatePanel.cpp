#include "specdef/dialogs/SteelPlatePanel.h"

#include "building/Parameters.h"
#include "resources/StringTable.h"
#include "resources/strings/FloorCopyStringIds.h"
#include "services/PropertyGridSetup.h"

#include <array>

namespace {

constexpr int kClassParameter = 750;
constexpr int kDuctilityParameter = 1611;
constexpr int kBetaEParameter = 1615;

// The width-thickness classes by code 75001.. and the ductility grades by code 161101...
constexpr std::array<const wchar_t*, 4> kClasses{L"S1", L"S2", L"S3", L"S4"};
constexpr std::array<const wchar_t*, 3> kBraceClasses{L"BS1", L"BS2", L"BS3"};
constexpr std::array<const wchar_t*, 5> kGrades{L"I", L"II", L"III", L"IV", L"V"};

// The text of a parameter's code among the texts counted from the first code; the fallback for
// any other code.
template <size_t N>
CString TextOfCode(int code, int firstCode, const std::array<const wchar_t*, N>& texts, const wchar_t* fallback) {
  const int index = code - firstCode;
  return index >= 0 && index < static_cast<int>(N) ? texts[static_cast<size_t>(index)] : fallback;
}

// The code of a text among the texts counted from the first code; 0 for a text not among them.
template <size_t N>
int CodeOfText(const CString& text, int firstCode, const std::array<const wchar_t*, N>& texts) {
  for (size_t place = 0; place < N; ++place)
    if (text == texts[place]) return firstCode + static_cast<int>(place);
  return 0;
}

template <size_t N>
void Append(std::vector<CString>& options, const std::array<const wchar_t*, N>& texts) {
  for (const wchar_t* text : texts) options.emplace_back(text);
}

std::vector<CString> ClassOptions(bool braces) {
  std::vector<CString> options;
  Append(options, kClasses);
  if (braces) Append(options, kBraceClasses);
  return options;
}

CMFCPropertyGridProperty RowOfKind(int kind, bool braces) {
  CMFCPropertyGridProperty row;
  row.allowEdit = false;
  if (kind == CDlgSteelPB::kWidthThickness) {
    row.name = LoadResString(kStrCopyWidthThickness);
    row.value = COleVariant(TextOfCode(kvqGetPvel(kClassParameter)->Int(), 75001, kClasses, L"S2"));
    row.options = ClassOptions(braces);
  } else if (kind == CDlgSteelPB::kDuctility) {
    row.name = LoadResString(kStrCopyDuctility);
    row.value = COleVariant(TextOfCode(kvqGetPvel(kDuctilityParameter)->Int(), 161101, kGrades, L""));
    Append(row.options, kGrades);
  } else {
    row.name = LoadResString(kStrCopyBetaE);
    row.value = COleVariant(kvqGetPvel(kBetaEParameter)->Float());
    row.allowEdit = true;
  }
  return row;
}

kvq::services::DockedPanel<CDlgSteelPB>& SteelPBPanel() {
  static kvq::services::DockedPanel<CDlgSteelPB> panel(L"steel width-thickness panel",
                                                       kvq::services::FloatingLayout(CRect(80, 250, 290, 400)));
  return panel;
}

}  // namespace

CDlgSteelPB::CDlgSteelPB() : CDialog(kTemplateId) { OnButton(kBraceBox, [this] { OnBraceClicked(); }); }

BOOL CDlgSteelPB::OnInitDialog() {
  CDialog::OnInitDialog();
  kvq::services::CreatePropertyGrid(*this, grid_);
  return TRUE;
}

void CDlgSteelPB::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, kColumnBox, columns_);
  DDX_Check(dx, kBeamBox, beams_);
  DDX_Check(dx, kBraceBox, braces_);
}

// The grid sits under the check boxes, 8 pixels below the column box, across the whole panel.
void CDlgSteelPB::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (!GetSafeHwnd() || !grid_.GetSafeHwnd()) return;
  CRect client;
  GetClientRect(&client);
  Control(kvq::services::kGridPlaceholder).rect = client;
  const int top = Control(kColumnBox).rect.bottom + 8;
  grid_.MoveWindow(CRect(client.left, top, client.right, client.bottom), TRUE);
}

void CDlgSteelPB::ShowProperty(int kind) {
  grid_.RemoveAll();
  grid_.ShowWindow(kind != kNoRow ? SW_SHOW : SW_HIDE);
  if (kind == kWidthThickness) UpdateData(TRUE);
  if (kind < kWidthThickness || kind > kBetaE) return;
  grid_.AddProperty(RowOfKind(kind, braces_ == 1));
  grid_.SetCurSel(0);
}

void CDlgSteelPB::OnBraceClicked() {
  UpdateData(TRUE);
  if (grid_.GetPropertyCount() == 0 || grid_.GetProperty(0).name != LoadResString(kStrCopyWidthThickness)) return;
  CMFCPropertyGridProperty& row = grid_.GetProperty(0);
  const COleVariant shown = row.value;
  row.options = ClassOptions(braces_ == 1);
  row.value = shown;
}

bool CDlgSteelPB::EditGridRow(const std::wstring& name, const std::wstring* text) {
  return grid_.IsWindowVisible() && kvq::services::TypeIntoGrid(*this, grid_, name, text);
}

int CDlgSteelPB::WidthThicknessCode(const CString& name) {
  if (const int code = CodeOfText(name, 75001, kClasses)) return code;
  return CodeOfText(name, 75001 + static_cast<int>(kClasses.size()), kBraceClasses);
}

int CDlgSteelPB::DuctilityCode(const CString& name) { return CodeOfText(name, 161101, kGrades); }

COleVariant CDlgSteelPB::FirstValue() const {
  return grid_.GetPropertyCount() > 0 ? grid_.GetProperty(0).value : COleVariant();
}

kvq::services::DockedPanelWnd<CDlgSteelPB>* GetSteelPBPanel() { return SteelPBPanel().Get(); }
void ShowSteelPBPanel() { SteelPBPanel().Show(); }
void CloseSteelPBPanel() { SteelPBPanel().Close(); }
