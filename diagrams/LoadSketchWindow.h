#pragma once
// The load-sketch window: a modal dialog whose client area is a second host drawing view. The view
// window takes the host's current drawing view (and its 3D display settings) while it has the
// focus and gives them back when it loses it, draws the sketch through its redraw interface at its
// first paint, and passes the engineer's keys and mouse to the host's view commands.
#include "host/DrawingViews.h"
#include "mfc/Dialog.h"

class VwiRedrawInterface;

class vwiShowWnd : public CWnd {
 public:
  // Window messages the view handles.
  static constexpr UINT kKeyDown = 0x0100;
  static constexpr UINT kMouseMove = 0x0200;
  static constexpr UINT kLeftButtonDown = 0x0201;
  static constexpr UINT kMiddleButtonDown = 0x0207;
  static constexpr UINT kMouseWheel = 0x020A;
  static constexpr UINT kMouseHover = 0x02A1;
  static constexpr UINT kMouseLeave = 0x02A3;
  // The size types of a resize: minimised, hidden by a maximised window.
  static constexpr UINT kSizeMinimized = 1;
  static constexpr UINT kSizeMaxHide = 4;
  // The Ctrl key's flag in a mouse message.
  static constexpr UINT kControlKey = 0x0008;

  ~vwiShowWnd() override;

  void SetWantedRenderMode(int mode);
  void SetWantedRenderSDK(int sdk);
  void SetWantedDisplayMode(int mode);
  // Registers the window as a drawing view: 1 when the window exists, else 0.
  int AttachView();
  void EnterView();
  void LeaveView();
  void ReleaseView();
  BOOL DestroyWindow() override;

  // The engineer's input. Each message is offered to the host's view first; when the host keeps
  // it, the window's own handling is skipped.
  void OnSetFocus();
  void OnKillFocus();
  void OnKeyDown(UINT key);
  void OnLButtonDown();
  void OnMButtonDown(UINT keyFlags);
  void OnMouseWheel(short delta, UINT keyFlags, CPoint cursor);
  void OnMouseMove();
  void OnMouseHover();
  void OnMouseLeave();
  void OnPaint() override;
  void OnSize(UINT type, int cx, int cy) override;

  bool IsCurrentView() const;

  VwiRedrawInterface* redrawInterface = nullptr;  // not owned
  int viewAttached = 0;
  int mouseTracking = 0;
  int engineParam = 0;
  int busy = 0;
  int wantedRenderMode = 0, wantedRenderSDK = 0, wantedDisplayMode = 0;
  int savedRenderMode = 0, savedRenderSDK = 0, savedDisplayMode = 0;

 private:
  bool Offered(UINT message, WPARAM wParam, LPARAM lParam);
  // Runs a host view command while the view is current and not busy.
  void RunViewCommand(const wchar_t* name);
  void RunViewCommand(const wchar_t* name, int first, int second);
  void RestoreSavedSettings();
  CRect ClientSize() const;
};

class CDlgLoadSketch : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1183;
  static constexpr UINT kViewControl = 1119;
  static constexpr UINT kCloseButton = 8;
  static constexpr UINT kExportButton = 10;
  // The template's size in pixels at the host's dialog units, and the view's part of it.
  static constexpr int kViewWidth = 657;
  static constexpr int kViewHeight = 382;

  explicit CDlgLoadSketch(CWnd* owner = nullptr) : CDialog(kTemplateId, owner) {}

  BOOL OnInitDialog() override;
  vwiShowWnd& View() { return view_; }
  // The close box of the caption.
  void OnClose();
  // A key pressed while the dialog translates messages: true when the dialog took it (Enter is
  // sent to the dialog itself as a plain key, so that it neither presses a button nor ends it).
  bool PreTranslateKeyDown(UINT key);
  BOOL DestroyWindow() override;

 protected:
  void OnOK() override {}
  void OnCancel() override;

 private:
  void CloseView();

  vwiShowWnd view_;
};
