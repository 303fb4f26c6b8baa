#pragma once
// The frame of every docked panel of the module: one dialog in a panel window on a control bar of
// the host, made on first use (get, show or close) and kept until the module's state is reset;
// closing hides it. The dialog is made with the module's resource handle in force, which is given
// back also when the dialog cannot be made; it follows the panel's size.
#include "core/ProcessState.h"
#include "host/Docking.h"
#include "host/HostApp.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"

#include <memory>

namespace kvq::services {

// Where a panel's bar goes and how its dialog sits in the panel.
struct PanelLayout {
  CPoint freeSize{300, 300};
  CRect floating;       // the floating rectangle of a floating bar
  bool docked = false;  // docked in the host's frame instead (bar setting 6, zonal stamp 4)
  int zoneMaskA = 15;
  int zoneMaskB = 15;
  int dialogTop = 2;  // docked: pixels above the dialog (the member panel keeps a band of 22 free)
  UINT captionId = 0;  // string id of the bar's and the panel window's caption; 0: no caption
};

// A docked bar: setting 6 and zonal stamp 4, as the host's frame docks the member panel.
inline PanelLayout DockedLayout(CPoint freeSize, int zoneMaskA) {
  PanelLayout layout;
  layout.freeSize = freeSize;
  layout.docked = true;
  layout.zoneMaskA = zoneMaskA;
  layout.dialogTop = 22;
  return layout;
}

inline PanelLayout FloatingLayout(const CRect& floating, UINT captionId = 0) {
  PanelLayout layout;
  layout.floating = floating;
  layout.captionId = captionId;
  return layout;
}

template <class Dialog>
class DockedPanelWnd : public QManagerWnd {
 public:
  explicit DockedPanelWnd(const PanelLayout& layout) : layout_(layout) {}
  Dialog m_dlg;
  int ZoneMaskA() const override { return layout_.zoneMaskA; }
  int ZoneMaskB() const override { return layout_.zoneMaskB; }

 protected:
  int OnCreate() override {
    if (QManagerWnd::OnCreate() == -1) return -1;
    ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
    if (m_dlg.Create(Dialog::kTemplateId, this)) m_dlg.ShowWindow(SW_SHOW);
    return 0;
  }
  // A floating panel's dialog takes the new size less 2 pixels at each side; the docked one sits
  // below the free band of its client rectangle, 4 pixels in from the right and the bottom. A size
  // with no width or no height leaves the dialog where it is.
  void OnSize(UINT type, int cx, int cy) override {
    QManagerWnd::OnSize(type, cx, cy);
    if (cx <= 0 || cy <= 0) return;
    if (!layout_.docked) {
      m_dlg.MoveWindow(2, 2, cx - 4, cy - 4, TRUE);
      return;
    }
    CRect client;
    GetClientRect(&client);
    const int left = client.left + 2, top = client.top + layout_.dialogTop;
    m_dlg.MoveWindow(left, top, (client.right - 4) - left, (client.bottom - 4) - top, TRUE);
  }

 private:
  PanelLayout layout_;
};

// The panel of one dialog type.
template <class Dialog>
class DockedPanel {
 public:
  DockedPanel(const wchar_t* name, const PanelLayout& layout)
      : layout_(layout), reset_(name, kvq::core::ResetOrder::kModule, [this] {
          window_.reset();
          bar_.reset();
        }) {}

  DockedPanelWnd<Dialog>* Get() {
    if (window_) return window_.get();
    const CString caption = layout_.captionId != 0 ? LoadResString(layout_.captionId) : CString();
    bar_ = std::make_unique<QControlBar>();
    bar_->Create(caption.GetString(), QGetMainCWnd(), 0, 0, 0);
    window_ = std::make_unique<DockedPanelWnd<Dialog>>(layout_);
    window_->Create(caption.GetString(), bar_.get(), 0, 0, 0);
    bar_->SetWndManager(window_.get());
    bar_->SetFreeSize(layout_.freeSize.x, layout_.freeSize.y);
    if (layout_.docked) {
      bar_->SetBarSetting(6);
      bar_->SetZonalStamp(4);
      QDockUnmanagedPane(bar_.get());
    } else {
      bar_->SetFloatingWindowRect(layout_.floating);
    }
    return window_.get();
  }
  QControlBar* Bar() {
    Get();
    return bar_.get();
  }
  void Show() { QShowControlBar(Bar()); }
  void Close() { QCloseWindow(Bar()); }

 private:
  PanelLayout layout_;
  // The window goes before its bar.
  std::unique_ptr<QControlBar> bar_;
  std::unique_ptr<DockedPanelWnd<Dialog>> window_;
  kvq::core::ResetRegistration reset_;
};

}  // namespace kvq::services
