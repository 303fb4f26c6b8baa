#pragma once
// Headless MFC dialogs. A dialog holds its controls' values by id (made on first use, or declared
// by the dialog), runs its initialisation, data exchange and OK/Cancel logic as the Windows one
// does, and DoModal takes the engineer's answer from the host's script: control values to set and
// the button that ends it (OK with the initial values when the script has no answer).
#include "mfc/MessageBox.h"
#include "mfc/Window.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct DialogControl {
  UINT id = 0;
  std::wstring text;
  int check = 0;       // check boxes and radio buttons: 0, 1 (2 indeterminate)
  int selection = -1;  // combo and list boxes: the selected index; radio groups: the chosen button
  std::vector<std::wstring> items;
  bool enabled = true;
  bool visible = true;
  bool readOnly = false;  // an edit the engineer cannot type into
  int position = 0;       // a progress bar's position
  CRect rect;  // in the dialog's client coordinates
};

// What a dialog is told of its controls and of itself (control 0): a button, check box or radio
// button clicked, a choice in a combo or list box or tab control, a grid row changed, the dialog
// shown or hidden, its size changed.
enum class ControlEvent { kClick, kSelect, kGridChange, kShow, kSize };
struct ControlNotification {
  ControlEvent event = ControlEvent::kClick;
  UINT control = 0;
  friend bool operator==(const ControlNotification&, const ControlNotification&) = default;
};

class CDialog;
class CMFCPropertyGridCtrl;

class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
  // Refuses the exchange for a control, with the message the engineer is shown.
  void Fail(UINT control, const std::wstring& message);
  bool failed() const { return failed_; }
  UINT failedControl() const { return failedControl_; }
  const std::wstring& message() const { return message_; }

  CDialog* m_pDlgWnd;
  BOOL m_bSaveAndValidate;

 private:
  bool failed_ = false;
  UINT failedControl_ = 0;
  std::wstring message_;
};

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
  ~CDialog() override;

  // Modeless: makes the dialog window (hidden) and runs its initialisation.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Modal: makes the window, initialises it, lets the engineer answer, and answers the end code.
  virtual INT_PTR DoModal();
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  // Runs the data exchange in one direction; FALSE (and the message shown) when it is refused.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  void EndDialog(int result);

  UINT templateId() const { return templateId_; }
  bool ended() const { return ended_; }
  int endCode() const { return endCode_; }

  // Controls by id.
  DialogControl& Control(UINT id);
  // The control windows made as children of the dialog (grids, check-box lists, tab controls), by
  // id; GetDlgItem answers null for an id without one.
  void AttachControl(UINT id, CWnd* control) { children_[id] = control; }
  CWnd* GetDlgItem(int id) const;
  // The dialog's property grid, when it made one.
  CMFCPropertyGridCtrl* PropertyGrid() const;
  const DialogControl* FindControl(UINT id) const;
  const std::map<UINT, DialogControl>& controls() const { return controls_; }
  void SetDlgItemText(int id, const wchar_t* text) { Control(static_cast<UINT>(id)).text = text ? text : L""; }
  int GetDlgItemText(int id, CString& text) const;
  void CheckDlgButton(int id, UINT check) { Control(static_cast<UINT>(id)).check = static_cast<int>(check); }
  UINT IsDlgButtonChecked(int id) const;
  void EnableControl(int id, BOOL enable) { Control(static_cast<UINT>(id)).enabled = enable != FALSE; }
  void ShowControl(int id, BOOL show) { Control(static_cast<UINT>(id)).visible = show != FALSE; }
  // An edit's read-only state (CEdit::SetReadOnly) and a progress bar's position (CProgressCtrl::SetPos).
  void SetReadOnly(int id, BOOL readOnly) { Control(static_cast<UINT>(id)).readOnly = readOnly != FALSE; }
  void SetProgressPos(int id, int position) { Control(static_cast<UINT>(id)).position = position; }
  // The shown control under a point of the client area: of those whose rectangle holds it, the
  // smallest (so a group box does not hide what lies in it); 0 when none does.
  UINT ChildControlAt(CPoint point) const;
  // The engineer moves the pointer to a point of the client area. A point outside the client area
  // reaches no window of the dialog.
  void MovePointer(CPoint point);
  // Radio buttons that exclude each other, in their order: choosing one clears the others, and the
  // group's chosen index (DDX_Radio) is kept on its first button.
  void DeclareRadioGroup(std::vector<UINT> buttons);
  // The group a radio button belongs to (empty for a control of no group).
  const std::vector<UINT>& RadioGroupOf(UINT id) const;
  // Chooses button index of the group whose first button is first (-1: none).
  void SelectRadio(UINT first, int index);
  // Whether the engineer can reach the control: enabled and shown.
  bool IsControlUsable(UINT id) const;

  // The engineer presses a button: 1 is OK, 2 is Cancel, other ids go to their handlers.
  void PressButton(UINT id);
  // Adds a handler of a button to the dialog's message map.
  void OnButton(UINT id, std::function<void()> handler) { buttons_[id] = std::move(handler); }
  // The engineer clicks a check box (its state turns over) or a radio button (it is chosen), then the
  // dialog is notified. A control the engineer cannot reach is not clicked.
  void ClickControl(UINT id);
  // The engineer rests the pointer on a control (a script's hover:ID). By default the pointer moves
  // to the middle of the control, which a dialog that watches pointer moves sees.
  virtual void OnHover(UINT id);
  // The engineer asks for help (F1, a script's help). By default nothing happens.
  virtual void OnHelp() {}
  // The notification of a control the engineer changed (a radio button or check box clicked, a
  // combo box's choice): runs its handler, when the dialog has one.
  void NotifyControl(UINT id, ControlEvent event = ControlEvent::kClick);
  // Every notification the dialog was sent, in order.
  const std::vector<ControlNotification>& notifications() const { return notifications_; }

  // The engineer types text into the row of the dialog's property grid (no text: chooses the row's
  // default). False when the dialog has no such row; a value the row refuses is refused by the
  // dialog, with a message, and the row keeps its value.
  virtual bool EditGridRow(const std::wstring& name, const std::wstring* text);
  // The engineer clicks the check box of an item of the dialog's tree or list view control (a tree
  // item named by the texts from its root down, joined by "/"). False when the dialog has no such
  // item; a dialog without such controls has none.
  virtual bool ClickItemCheckBox(UINT control, const std::wstring& item);
  // The engineer sets the check box of an item of the dialog's tree (named as above) to check (0 or
  // 1), clicking it only when it shows the other state. False when the dialog has no such item.
  virtual bool SetTreeItemCheck(const std::wstring& item, int check);

 protected:
  virtual void DoDataExchange(CDataExchange* dx);
  // A pointer move over the dialog or one of its controls, before the dialog's own handling.
  virtual void OnPointerMove(CPoint) {}
  bool IsDialogWindow() const override { return true; }
  void OnShowWindow(BOOL show) override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  UINT templateId_;
  CWnd* parentWindow_;
  std::map<UINT, DialogControl> controls_;
  std::map<UINT, CWnd*> children_;
  std::map<UINT, std::function<void()>> buttons_;
  std::vector<std::vector<UINT>> radioGroups_;
  std::vector<ControlNotification> notifications_;
  bool ended_ = false;
  int endCode_ = 0;
  bool modeless_ = false;
};

// Makes the control window a child of the parent, found in a parent dialog by its id.
BOOL CreateChildControl(CWnd& control, CWnd* parent, const CRect& rect, UINT id);

// Data exchange between a control and a member, MFC's way: on load the member's value is written
// into the control; on save the control's text is converted, and text that is not a number
// refuses the exchange.
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// A radio group whose first button is id: the chosen index (-1 for none).
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& value);

namespace kvqhost {
struct PanelEdit;
// Applies a scripted change to the open panels: a modeless dialog that is shown, in a shown
// window, of the edit's template (any template for 0). Each control setting is applied and
// notified; each row goes to the first such dialog that has it. What no open panel takes is
// printed as "[panel] ...". A setting of a disabled or hidden control, or a hidden grid row, is
// nothing the engineer could do: the host prints it with the script's line and drops the rest of
// the script.
void DeliverPanelEdit(const PanelEdit& edit);
// The open panels of the template (any template for 0), in the order they were made.
std::vector<CDialog*> OpenPanels(unsigned int templateId);
// Every modeless dialog that exists, in the order they were made.
const std::vector<CDialog*>& ModelessPanels();

// Every modal dialog run, in order: template id and end code.
struct ModalRecord {
  UINT templateId = 0;
  int endCode = 0;
};
const std::vector<ModalRecord>& ModalDialogs();
void ClearModalDialogs();
}  // namespace kvqhost
