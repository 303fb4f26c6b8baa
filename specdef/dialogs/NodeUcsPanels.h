#pragma once
// The node local-axes panels: x' and y' of the local axes that the node and slab local-axes
// commands apply, given as two vectors (the vector panel, and the first page of the node axes
// panel) or by three points: an origin, a point on x' and a point in the x'o'y' plane (the second
// page). Every value can also be picked in the view. The axes come out orthonormal; zero or
// parallel x' and y' are refused.
#include "mfc/Dialog.h"
#include "mfc/TabCtrl.h"
#include "services/DockedPanel.h"

#include <array>

// x' then y', unit vectors at right angles.
struct NodeAxes {
  std::array<float, 3> x{};
  std::array<float, 3> y{};
};

// The two vectors, x' (edits 1044–1046) and y' (1047–1049); "拾取" 1190 and 1066 take x' and y'
// from a rubber-band line in the view.
class CDlgNodeUCSVec : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1024;
  static constexpr std::array<UINT, 3> kXEdits{1044, 1045, 1046};
  static constexpr std::array<UINT, 3> kYEdits{1047, 1048, 1049};
  static constexpr UINT kPickX = 1190;
  static constexpr UINT kPickY = 1066;

  CDlgNodeUCSVec();
  BOOL OnInitDialog() override;
  // The axes from the controls: x' normalised, z = x' × y', y' = z × x'. False, out unchanged and
  // the refusal shown, when an edit holds no number or x' and y' are zero or parallel.
  bool GetAxes(NodeAxes& out);

  std::array<float, 3> xAxis{1.0f, 0.0f, 0.0f};
  std::array<float, 3> yAxis{0.0f, 1.0f, 0.0f};

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // A docked panel: Enter and Escape leave it open.
  void OnOK() override {}
  void OnCancel() override {}

 private:
  void PickDirection(UINT promptId, std::array<float, 3>& axis, const std::array<UINT, 3>& edits);
};

// The three points: origin O (edits 1061, 1062, 1064), a point P1 on x' (1074–1076) and a point
// P2 in the x'o'y' plane (1077–1079); "拾取" 1065, 1080 and 1081 take each from the view.
class CDlgNodeUCSTriP : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1022;
  static constexpr std::array<UINT, 3> kOriginEdits{1061, 1062, 1064};
  static constexpr std::array<UINT, 3> kOnXEdits{1074, 1075, 1076};
  static constexpr std::array<UINT, 3> kInPlaneEdits{1077, 1078, 1079};
  static constexpr UINT kPickOrigin = 1065;
  static constexpr UINT kPickOnX = 1080;
  static constexpr UINT kPickInPlane = 1081;

  CDlgNodeUCSTriP();
  BOOL OnInitDialog() override;
  // The axes from the controls: x' = P1 − O and y' = P2 − O made orthonormal (x' normalised,
  // z = x' × y', y' = z × x'). False, out unchanged and the refusal shown, as the vector page.
  bool GetAxes(NodeAxes& out);

  std::array<float, 3> origin{1.0f, 0.0f, 0.0f};
  std::array<float, 3> onX{0.0f, 1.0f, 0.0f};
  std::array<float, 3> inPlane{0.0f, 0.0f, 1.0f};

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  void PickPoint(UINT promptId, std::array<float, 3>& point, const std::array<UINT, 3>& edits);
};

// The node axes panel: a tab control (1060) with the vector page (tab 0) and the three-point page
// (tab 1).
class CDlgNodeUCS : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1017;
  static constexpr UINT kTabs = 1060;
  // The pages sit below the tabs' band.
  static constexpr int kTabBand = 23;

  CDlgNodeUCS();
  BOOL OnInitDialog() override;
  // The axes of the page shown; false (out unchanged) when it refuses them or no page is shown.
  bool GetAxes(NodeAxes& out);

  CTabCtrl& tabs() { return tabs_; }
  CDlgNodeUCSVec& vectorPage() { return vectorPage_; }
  CDlgNodeUCSTriP& pointsPage() { return pointsPage_; }

 protected:
  void OnOK() override {}
  void OnCancel() override {}

 private:
  void ShowPageOfTab();

  CTabCtrl tabs_;
  CDlgNodeUCSVec vectorPage_;
  CDlgNodeUCSTriP pointsPage_;
};

kvq::services::DockedPanelWnd<CDlgNodeUCS>* GetNodeUCSPanel();
void ShowNodeUCSPanel();
void CloseNodeUCSPanel();

kvq::services::DockedPanelWnd<CDlgNodeUCSVec>* GetNodeUCSVecPanel();
void ShowNodeUCSVecPanel();
void CloseNodeUCSVecPanel();
