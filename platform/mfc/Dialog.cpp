#include "mfc/Dialog.h"

#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "core/Journal.h"
#include "mfc/CheckListBox.h"
#include "mfc/GridCtrl.h"
#include "mfc/MessageBox.h"
#include "mfc/PropertyGridCtrl.h"
#include "mfc/TabCtrl.h"
#include "win/Format.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <cwchar>
#include <cwctype>

namespace {

kvq::core::JournalChannel<kvqhost::ModalRecord>& Modals() {
  static kvq::core::JournalChannel<kvqhost::ModalRecord> modals(L"dialog", [](const kvqhost::ModalRecord& modal) {
    return std::to_wstring(modal.templateId) + L" -> " + std::to_wstring(modal.endCode);
  });
  return modals;
}

// The modeless dialogs that exist, in the order they were made. The list is never destroyed: a
// dialog held in a static of the module is destroyed at exit after the list would be, and takes
// itself off it then.
std::vector<CDialog*>& ModelessDialogs() {
  static auto* const dialogs = new std::vector<CDialog*>;
  return *dialogs;
}

void ForgetModeless(CDialog* dialog) {
  auto& dialogs = ModelessDialogs();
  dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), dialog), dialogs.end());
}

// A panel the engineer sees: the dialog and every window around it up to the main window are shown.
bool IsOpenPanel(const CDialog& dialog) {
  if (!dialog.IsWindowVisible()) return false;
  for (const CWnd* window = dialog.GetParent(); window && window->GetParent(); window = window->GetParent())
    if (!window->IsWindowVisible()) return false;
  return true;
}

void ShowRefused(const CDialog& dialog, const std::wstring& what) {
  kvqhost::HostShow(L"dialog " + std::to_wstring(dialog.templateId()), what);
  kvqhost::RecordCall(L"dialog " + std::to_wstring(dialog.templateId()) + L" " + what);
}

// The engineer types into a cell of a grid control; what the grid refuses is shown.
void EditCell(CDialog& dialog, const kvqhost::ControlSetting& setting) {
  auto* grid = dynamic_cast<CGridCtrl*>(dialog.GetDlgItem(static_cast<int>(setting.control)));
  const std::wstring cell = std::to_wstring(setting.row) + L":" + std::to_wstring(setting.column);
  if (!grid || !grid->IsValid(setting.row, setting.column))
    ShowRefused(dialog, L"no cell " + cell + L" in grid " + std::to_wstring(setting.control));
  else if (!grid->EditCell(setting.row, setting.column, setting.value))
    ShowRefused(dialog, L"the cell " + cell + L" of grid " + std::to_wstring(setting.control) + L" does not take \"" +
                            setting.value + L"\"");
}

// The engineer sets the box of a check-box cell (clicking it when it shows the other state) or
// selects a cell (1) or takes it out of the selection (0).
void MarkCell(CDialog& dialog, const kvqhost::ControlSetting& setting, int mark) {
  auto* grid = dynamic_cast<CGridCtrl*>(dialog.GetDlgItem(static_cast<int>(setting.control)));
  const std::wstring cell = std::to_wstring(setting.row) + L":" + std::to_wstring(setting.column);
  if (!grid || !grid->IsValid(setting.row, setting.column)) {
    ShowRefused(dialog, L"no cell " + cell + L" in grid " + std::to_wstring(setting.control));
    return;
  }
  if (setting.kind == kvqhost::ControlSetting::kCellSelect) {
    grid->SetSelected(setting.row, setting.column, mark != 0);
    return;
  }
  if ((grid->GetCheck(setting.row, setting.column) != FALSE) != (mark != 0) &&
      !grid->ClickCheck(setting.row, setting.column))
    ShowRefused(dialog, L"the cell " + cell + L" of grid " + std::to_wstring(setting.control) + L" has no check box");
}

// The engineer clicks the check box of an item of a check-box list.
bool TickItem(CDialog& dialog, const kvqhost::ControlSetting& setting, int check) {
  auto* list = dynamic_cast<CCheckListBox*>(dialog.GetDlgItem(static_cast<int>(setting.control)));
  if (list && list->SetCheck(setting.row, check) == 0) return true;
  ShowRefused(dialog, L"no item " + std::to_wstring(setting.row) + L" in list " + std::to_wstring(setting.control));
  return false;
}

// Applies a scripted setting to the dialog's controls; true when the control told the dialog
// itself, as a tab control or a check-box list does when the engineer changes it.
bool ApplySetting(CDialog& dialog, const kvqhost::ControlSetting& setting) {
  DialogControl& control = dialog.Control(setting.control);
  int number = static_cast<int>(std::wcstol(setting.value.c_str(), nullptr, 10));
  const std::vector<UINT>& group = dialog.RadioGroupOf(setting.control);
  switch (setting.kind) {
    case kvqhost::ControlSetting::kText:
      if (control.readOnly) {
        ShowRefused(dialog, L"control " + std::to_wstring(setting.control) + L" is read-only");
        return true;
      }
      control.text = setting.value;
      break;
    case kvqhost::ControlSetting::kCheck:
      if (group.empty() || number == 0) {
        control.check = number;
        break;
      }
      dialog.ClickControl(setting.control);
      return true;
    case kvqhost::ControlSetting::kHover: dialog.OnHover(setting.control); return true;
    case kvqhost::ControlSetting::kHelp: dialog.OnHelp(); return true;
    case kvqhost::ControlSetting::kSelect:
      if (!group.empty() && group.front() == setting.control) {
        if (number >= 0 && static_cast<std::size_t>(number) < group.size())
          dialog.ClickControl(group[static_cast<std::size_t>(number)]);
        else
          dialog.SelectRadio(setting.control, -1);
        return true;
      }
      control.selection = number;
      if (auto* tabs = dynamic_cast<CTabCtrl*>(dialog.GetDlgItem(static_cast<int>(setting.control)))) {
        if (tabs->SetCurSel(number) < 0) {
          ShowRefused(dialog, L"no tab " + std::to_wstring(number) + L" in control " + std::to_wstring(setting.control));
          return true;
        }
        dialog.NotifyControl(setting.control, ControlEvent::kSelect);
        return true;
      }
      break;
    case kvqhost::ControlSetting::kTick:
      if (!dialog.ClickItemCheckBox(setting.control, setting.value))
        kvqhost::HostShow(L"dialog " + std::to_wstring(dialog.templateId()),
                          L"no item \"" + setting.value + L"\" in control " + std::to_wstring(setting.control));
      break;
    case kvqhost::ControlSetting::kTree:
      if (!dialog.SetTreeItemCheck(setting.value, setting.row))
        kvqhost::HostShow(L"dialog " + std::to_wstring(dialog.templateId()), L"no item \"" + setting.value + L"\" in its tree");
      break;
    case kvqhost::ControlSetting::kCell: EditCell(dialog, setting); break;
    case kvqhost::ControlSetting::kCellCheck:
    case kvqhost::ControlSetting::kCellSelect: MarkCell(dialog, setting, number); break;
    case kvqhost::ControlSetting::kItem:
      if (TickItem(dialog, setting, number)) dialog.NotifyControl(setting.control);
      return true;
  }
  return false;
}

// The whole text, surrounding blanks allowed, must be the number, and the number must fit the
// field: a whole number within T's range, any other a finite number (a value that overflows is
// refused as text that is no number is, never wrapped or taken as infinite).
template <class T, class Convert>
bool ParseNumber(const std::wstring& text, T& value, Convert convert) {
  const wchar_t* start = text.c_str();
  wchar_t* end = nullptr;
  errno = 0;
  auto parsed = convert(start, &end);
  [[maybe_unused]] const bool overflowed = errno == ERANGE;
  if (end == start) return false;
  while (*end && std::iswspace(*end)) ++end;
  if (*end) return false;
  if constexpr (std::is_integral_v<T>) {
    if (overflowed || parsed < std::numeric_limits<T>::min() || parsed > std::numeric_limits<T>::max()) return false;
  } else {
    if (!std::isfinite(parsed)) return false;
  }
  value = static_cast<T>(parsed);
  return true;
}

template <class T, class Convert>
void ExchangeNumber(CDataExchange* dx, int id, T& value, const wchar_t* format, const wchar_t* message,
                    Convert convert) {
  DialogControl& control = dx->m_pDlgWnd->Control(static_cast<UINT>(id));
  if (!dx->m_bSaveAndValidate) {
    control.text = kvq::FormatWide(format, value);
    return;
  }
  if (!ParseNumber(control.text, value, convert)) dx->Fail(static_cast<UINT>(id), message);
}

}  // namespace

void CDataExchange::Fail(UINT control, const std::wstring& message) {
  if (failed_) return;
  failed_ = true;
  failedControl_ = control;
  message_ = message;
}

CDialog::CDialog(UINT templateId, CWnd* parent) : templateId_(templateId), parentWindow_(parent) {}
CDialog::~CDialog() { ForgetModeless(this); }

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  templateId_ = templateId;
  parentWindow_ = parent;
  ended_ = false;
  if (!CreateEx(L"", parent, CRect())) return FALSE;
  if (!modeless_) ModelessDialogs().push_back(this);
  modeless_ = true;
  OnInitDialog();
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  ended_ = false;
  endCode_ = IDCANCEL;
  if (!CreateEx(L"", parentWindow_, CRect())) return -1;
  ShowWindow(SW_SHOW);
  OnInitDialog();
  bool defaulted = false;
  while (!ended_) {
    if (auto answer = kvqhost::Script().TakeDialog(templateId_)) {
      // Check boxes, radio buttons and combo boxes tell the dialog of the engineer's change.
      for (const auto& setting : answer->settings)
        if (!ApplySetting(*this, setting) && (setting.kind == kvqhost::ControlSetting::kCheck ||
                                              setting.kind == kvqhost::ControlSetting::kSelect))
          NotifyControl(setting.control, setting.kind == kvqhost::ControlSetting::kSelect ? ControlEvent::kSelect
                                                                                           : ControlEvent::kClick);
      PressButton(answer->button);
    } else if (!defaulted) {
      defaulted = true;
      PressButton(IDOK);
    } else {
      EndDialog(IDCANCEL);  // the dialog refuses its values and the script has no other answer
    }
  }
  DestroyWindow();
  Modals().Add({templateId_, endCode_});
  kvqhost::RecordCall(L"DoModal " + std::to_wstring(templateId_) + L" " + std::to_wstring(endCode_));
  kvqhost::HostShow(L"dialog " + std::to_wstring(templateId_), endCode_ == IDOK       ? L"OK"
                                                               : endCode_ == IDCANCEL ? L"Cancel"
                                                                                      : std::to_wstring(endCode_));
  return endCode_;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::ClickItemCheckBox(UINT, const std::wstring&) { return false; }

bool CDialog::SetTreeItemCheck(const std::wstring&, int) { return false; }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  if (!dx.failed()) return TRUE;
  AfxMessageBox(dx.message().c_str(), MB_OK | MB_ICONWARNING);
  return FALSE;
}

void CDialog::EndDialog(int result) {
  ended_ = true;
  endCode_ = result;
  if (m_hWnd) ShowWindow(SW_HIDE);
}

CMFCPropertyGridCtrl* CDialog::PropertyGrid() const {
  for (const auto& [id, child] : children_)
    if (auto* grid = dynamic_cast<CMFCPropertyGridCtrl*>(child)) return grid;
  return nullptr;
}

CWnd* CDialog::GetDlgItem(int id) const {
  auto it = children_.find(static_cast<UINT>(id));
  return it == children_.end() ? nullptr : it->second;
}

BOOL CreateChildControl(CWnd& control, CWnd* parent, const CRect& rect, UINT id) {
  if (!control.CreateEx(L"", parent, rect)) return FALSE;
  if (auto* dialog = dynamic_cast<CDialog*>(parent)) dialog->AttachControl(id, &control);
  return TRUE;
}

DialogControl& CDialog::Control(UINT id) {
  auto [it, added] = controls_.try_emplace(id);
  if (added) it->second.id = id;
  return it->second;
}

const DialogControl* CDialog::FindControl(UINT id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : &it->second;
}

int CDialog::GetDlgItemText(int id, CString& text) const {
  const DialogControl* control = FindControl(static_cast<UINT>(id));
  text = control ? control->text.c_str() : L"";
  return text.GetLength();
}

UINT CDialog::IsDlgButtonChecked(int id) const {
  const DialogControl* control = FindControl(static_cast<UINT>(id));
  return control ? static_cast<UINT>(control->check) : 0;
}

void CDialog::PressButton(UINT id) {
  if (!IsControlUsable(id)) return;
  notifications_.push_back({ControlEvent::kClick, id});
  if (auto handler = buttons_.find(id); handler != buttons_.end()) {
    handler->second();
  } else if (id == IDOK) {
    OnOK();
  } else if (id == IDCANCEL) {
    OnCancel();
  }
}

void CDialog::DeclareRadioGroup(std::vector<UINT> buttons) {
  if (!buttons.empty()) radioGroups_.push_back(std::move(buttons));
}

const std::vector<UINT>& CDialog::RadioGroupOf(UINT id) const {
  static const std::vector<UINT> none;
  for (const std::vector<UINT>& group : radioGroups_)
    if (std::find(group.begin(), group.end(), id) != group.end()) return group;
  return none;
}

void CDialog::SelectRadio(UINT first, int index) {
  const std::vector<UINT>& group = RadioGroupOf(first);
  Control(first).selection = index;
  for (std::size_t i = 0; i < group.size(); ++i) Control(group[i]).check = static_cast<int>(i) == index ? 1 : 0;
}

void CDialog::ClickControl(UINT id) {
  if (!IsControlUsable(id)) return;
  const std::vector<UINT>& group = RadioGroupOf(id);
  if (group.empty()) {
    DialogControl& box = Control(id);
    box.check = box.check ? 0 : 1;
  } else {
    SelectRadio(group.front(), static_cast<int>(std::find(group.begin(), group.end(), id) - group.begin()));
  }
  NotifyControl(id);
}

void CDialog::NotifyControl(UINT id, ControlEvent event) {
  notifications_.push_back({event, id});
  if (auto handler = buttons_.find(id); handler != buttons_.end()) handler->second();
}

bool CDialog::IsControlUsable(UINT id) const {
  const DialogControl* control = FindControl(id);
  return !control || (control->enabled && control->visible);
}

UINT CDialog::ChildControlAt(CPoint point) const {
  UINT found = 0;
  long long smallest = 0;
  for (const auto& [id, control] : controls_) {
    if (!control.visible || !control.rect.PtInRect(point)) continue;
    const long long area = static_cast<long long>(control.rect.Width()) * control.rect.Height();
    if (found == 0 || area < smallest) {
      found = id;
      smallest = area;
    }
  }
  return found;
}

void CDialog::OnHover(UINT id) {
  const CRect& rect = Control(id).rect;
  MovePointer(CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
}

void CDialog::MovePointer(CPoint point) {
  CRect client;
  GetClientRect(&client);
  if (client.PtInRect(point)) OnPointerMove(point);
}

void CDialog::OnShowWindow(BOOL) { notifications_.push_back({ControlEvent::kShow, 0}); }

void CDialog::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  notifications_.push_back({ControlEvent::kSize, 0});
}

bool CDialog::EditGridRow(const std::wstring&, const std::wstring*) { return false; }

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  DialogControl& control = dx->m_pDlgWnd->Control(static_cast<UINT>(id));
  if (dx->m_bSaveAndValidate)
    value = control.text.c_str();
  else
    control.text = value.str();
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  ExchangeNumber(dx, id, value, L"%d", L"请输入一个整数。",
                 [](const wchar_t* s, wchar_t** end) { return std::wcstol(s, end, 10); });
}

void DDX_Text(CDataExchange* dx, int id, float& value) {
  double widened = value;
  ExchangeNumber(dx, id, widened, L"%.6g", L"请输入一个数字。",
                 [](const wchar_t* s, wchar_t** end) { return std::wcstod(s, end); });
  if (!dx->m_bSaveAndValidate || dx->failed()) return;
  // Beyond the float range the field would hold an infinity: refused as any number that does not fit.
  if (std::fabs(widened) > std::numeric_limits<float>::max())
    dx->Fail(static_cast<UINT>(id), L"请输入一个数字。");
  else
    value = static_cast<float>(widened);
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
  ExchangeNumber(dx, id, value, L"%.15g", L"请输入一个数字。",
                 [](const wchar_t* s, wchar_t** end) { return std::wcstod(s, end); });
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  DialogControl& control = dx->m_pDlgWnd->Control(static_cast<UINT>(id));
  if (dx->m_bSaveAndValidate)
    value = control.check;
  else
    control.check = value;
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  CDialog& dialog = *dx->m_pDlgWnd;
  if (dx->m_bSaveAndValidate)
    value = dialog.Control(static_cast<UINT>(id)).selection;
  else
    dialog.SelectRadio(static_cast<UINT>(id), value);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& value) { DDX_Radio(dx, id, value); }

namespace kvqhost {

namespace {
// A scripted change that no open panel takes: shown and recorded, so that a script that expects a
// panel which is not open says so.
void NotTaken(const std::wstring& what) {
  HostShow(L"panel", what);
  RecordCall(L"panel " + what);
}

// Why the engineer cannot reach the control: disabled or hidden; none when it can be reached.
std::optional<std::wstring> UnreachableControl(const CDialog& panel, UINT id) {
  const DialogControl* control = panel.FindControl(id);
  if (control && !control->visible) return L"control " + std::to_wstring(id) + L" is hidden";
  if (control && !control->enabled) return L"control " + std::to_wstring(id) + L" is disabled";
  return std::nullopt;
}

std::optional<std::wstring> UnreachableRow(const CDialog& panel, const std::wstring& name) {
  const CMFCPropertyGridCtrl* grid = panel.PropertyGrid();
  const int row = grid ? grid->FindProperty(name.c_str()) : -1;
  if (row >= 0 && !grid->GetProperty(row).visible) return L"the row \"" + name + L"\" is hidden";
  return std::nullopt;
}

// The engineer could not do what the line says: the script is wrong from there on, and the host
// stops taking answers from it.
void StopScript(const PanelEdit& edit, const CDialog& panel, const std::wstring& why) {
  NotTaken(L"line " + std::to_wstring(edit.line) + L": in panel " + std::to_wstring(panel.templateId()) + L" " + why +
           L"; the script stops here");
  Script().Clear();
}

}  // namespace

void DeliverPanelEdit(const PanelEdit& edit) {
  std::vector<CDialog*> panels = OpenPanels(edit.templateId);
  const std::wstring where = edit.templateId ? L" " + std::to_wstring(edit.templateId) : L"";
  if (!edit.settings.empty() && panels.empty()) NotTaken(L"no open panel" + where + L" takes the settings");
  for (CDialog* panel : panels)
    for (const auto& setting : edit.settings) {
      if (auto why = UnreachableControl(*panel, setting.control)) return StopScript(edit, *panel, *why);
      if (!ApplySetting(*panel, setting))
        panel->NotifyControl(setting.control,
                             setting.kind == ControlSetting::kSelect ? ControlEvent::kSelect : ControlEvent::kClick);
    }
  for (const auto& row : edit.rows) {
    bool taken = false;
    for (CDialog* panel : panels) {
      if (auto why = UnreachableRow(*panel, row.name)) return StopScript(edit, *panel, *why);
      if ((taken = panel->EditGridRow(row.name, row.toDefault ? nullptr : &row.value))) break;
    }
    if (!taken) NotTaken(L"no open panel" + where + L" has the row \"" + row.name + L"\"");
  }
}

std::vector<CDialog*> OpenPanels(unsigned int templateId) {
  std::vector<CDialog*> panels;
  for (CDialog* dialog : ModelessDialogs())
    if ((templateId == 0 || dialog->templateId() == templateId) && IsOpenPanel(*dialog)) panels.push_back(dialog);
  return panels;
}

const std::vector<CDialog*>& ModelessPanels() { return ModelessDialogs(); }

const std::vector<ModalRecord>& ModalDialogs() { return Modals().records(); }
void ClearModalDialogs() { Modals().Clear(); }
}  // namespace kvqhost
