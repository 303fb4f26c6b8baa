#pragma once
// The display-switch panel beside the 3D line diagram: a tree of check boxes, one per kind of
// content and, under the wall-surface and member load items, one per load case; a locate field;
// and the load-sketch button. The panel holds no drawing logic: it changes the diagram settings it
// was given and calls the handlers the 3D line drawer installed.
#include "diagrams/DiagramPanel.h"
#include "mfc/Dialog.h"
#include "mfc/TreeCtrl.h"
#include "services/DockedPanel.h"

#include <memory>

// What a second drawing view calls when it paints and its flag is set (it clears the flag after).
class VwiRedrawInterface {
 public:
  virtual ~VwiRedrawInterface() = default;
  virtual void Redraw() = 0;
  int needsRedraw = 1;
};

// Redraws the load sketch through a function of no arguments; without one, nothing.
class VwiRILoadSketch : public VwiRedrawInterface {
 public:
  explicit VwiRILoadSketch(std::function<void()> draw) : draw_(std::move(draw)) {}
  void Redraw() override {
    if (draw_) draw_();
  }

 private:
  std::function<void()> draw_;
};

class CDlgJSJT3DSwitch : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1013;
  static constexpr UINT kLocateKind = 1205;    // combo box: the kind of object to locate
  static constexpr UINT kLocateNumber = 1107;  // edit: its number
  static constexpr UINT kLocateButton = 1119;
  static constexpr UINT kSwitchTree = 1225;
  static constexpr UINT kSketchButton = 1120;
  // The strip above the tree that holds the locate controls, in pixels.
  static constexpr int kTopStrip = 26;

  CDlgJSJT3DSwitch() : CDialog(kTemplateId) {}

  BOOL OnInitDialog() override;
  // Replaces the children of the item whose text is itemText; they are ticked as the filter says.
  void FillLoadCaseItems(const CString& itemText, const kvq::diagrams::LoadCaseItems& items);
  // The engineer clicks the check box of a tree item ("杆件荷载/恒" for a case under its group).
  bool ClickItemCheckBox(UINT control, const std::wstring& item) override;

  CTreeCtrl& Tree() { return tree_; }
  // Installed by the 3D line drawer at every draw.
  kvq::diagrams::DiagramSettings* settings = nullptr;
  kvq::diagrams::SwitchPanelHandlers handlers;
  // The redraw of the last load sketch opened; it outlives the sketch's dialog.
  const VwiRILoadSketch* SketchRedraw() const { return sketchRedraw_.get(); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Enter in the panel locates, as the button does; the panel stays open.
  void OnOK() override { Locate(); }
  void OnCancel() override {}
  void OnSize(UINT type, int cx, int cy) override;

 private:
  void OnItemChanged(HTREEITEM item);
  void OnCaseItemChanged(HTREEITEM item, bool ticked, int loadCase);
  HTREEITEM FindTopItem(const CString& text) const;
  HTREEITEM FindItem(const std::wstring& path) const;
  void Locate();
  void OpenLoadSketch();

  CTreeCtrl tree_;
  int number_ = 0;
  std::unique_ptr<VwiRILoadSketch> sketchRedraw_;
};

using CDlgJSJT3DSwitch_QManagerWnd = kvq::services::DockedPanelWnd<CDlgJSJT3DSwitch>;

// The panel's window, made on the first call.
CDlgJSJT3DSwitch_QManagerWnd* GetSwitchPanel();
