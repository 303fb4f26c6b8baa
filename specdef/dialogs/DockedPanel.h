#pragma once
// A docked panel of the definition view: one dialog in a panel window on a control bar of the
// host, made on first use and kept until the module's state is reset.
#include "core/ProcessState.h"
#include "host/Docking.h"
#include "host/HostApp.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"

#include <memory>

namespace kvq::specdef {

template <class Dialog>
class DockedPanelWnd : public QManagerWnd {
 public:
  Dialog m_dlg;
  int DockZones() const override { return 15; }
  int FloatZones() const override { return 15; }

 protected:
  int OnCreate() override {
    if (QManagerWnd::OnCreate() == -1) return -1;
    ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
    if (m_dlg.Create(Dialog::kTemplateId, this)) m_dlg.ShowWindow(SW_SHOW);
    return 0;
  }
  void OnSize(UINT type, int cx, int cy) override {
    QManagerWnd::OnSize(type, cx, cy);
    if (cx > 0 && cy > 0) m_dlg.MoveWindow(2, 2, cx - 4, cy - 4, TRUE);
  }
};

// The panel of one dialog type: made by Get, shown and closed on its bar.
template <class Dialog>
class DockedPanel {
 public:
  explicit DockedPanel(const wchar_t* name)
      : reset_(name, kvq::core::ResetOrder::kModule, [this] {
          window_.reset();
          bar_.reset();
        }) {}

  DockedPanelWnd<Dialog>* Get() {
    if (window_) return window_.get();
    bar_ = std::make_unique<QControlBar>();
    bar_->Create(L"", QGetMainCWnd(), 0, 0, 0);
    window_ = std::make_unique<DockedPanelWnd<Dialog>>();
    window_->Create(L"", bar_.get(), 0, 0, 0);
    bar_->SetWndManager(window_.get());
    bar_->SetFreeSize(300, 300);
    return window_.get();
  }
  void Show() {
    Get();
    QShowControlBar(bar_.get());
  }
  void Close() {
    if (bar_) QCloseWindow(bar_.get());
  }

 private:
  // The window goes before its bar.
  std::unique_ptr<QControlBar> bar_;
  std::unique_ptr<DockedPanelWnd<Dialog>> window_;
  kvq::core::ResetRegistration reset_;
};

}  // namespace kvq::specdef
