#pragma once
// The fire temperature's panel and dialogs: the fire parameter panel of the automatic and picked
// assignment, the encasement dialog and the auxiliary calculation dialog.
#include "mfc/Dialog.h"
#include "mfc/PropertyGridCtrl.h"
#include "services/DockedPanel.h"

#include <functional>
#include <optional>

// What the fire parameter panel gives a member.
struct FireParams {
  float rating = 0;       // h
  int coatingKind = 0;    // 0 intumescent, 1 non-intumescent, 2 cement mortar
  float thermalValue = 0;  // kind 0: Ri; kind 1: λi; kind 2: 0
  float thickness = 0;    // mm
};

class CDlgFirePara : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1197;
  static constexpr UINT kColumnCheck = 1240;
  static constexpr UINT kBeamCheck = 1034;
  static constexpr UINT kBraceCheck = 1036;
  static constexpr UINT kCurrentFloorButton = 3;
  static constexpr UINT kAllFloorsButton = 1247;

  CDlgFirePara() : CDialog(kTemplateId) {}
  BOOL OnInitDialog() override;
  bool EditGridRow(const std::wstring& name, const std::wstring* text) override;

  // The panel's controls and rows read into the values (the check boxes into their members); none,
  // after a message box, when a row's value is out of its physical range.
  std::optional<FireParams> ReadFireParams();
  // What the two buttons run: the automatic assignment of a floor (0 current, -1 all). Bound by the
  // command while it runs; unbound, the buttons do nothing.
  void BindAutoFire(std::function<void(int)> autoFire) { autoFire_ = std::move(autoFire); }

  const CMFCPropertyGridCtrl& grid() const { return grid_; }

  int m_bColumn = 0, m_bBeam = 0, m_bBrace = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  static constexpr int kRatingRow = 0;
  static constexpr int kCoatingRow = 1;
  static constexpr int kValueRow = 2;
  static constexpr int kThicknessRow = 3;
  void OnCoatingChanged();

  CMFCPropertyGridCtrl grid_;
  std::function<void(int)> autoFire_;
};

using CDlgFirePara_QManagerWnd = kvq::services::DockedPanelWnd<CDlgFirePara>;
CDlgFirePara_QManagerWnd* GetFireParaPanel();
void ShowFireParaPanel();
void CloseFireParaPanel();

// Modal: the encasement of beams, columns and braces (analysis parameters 2006, 2007, 2008).
class CDlgFireProType : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1194;
  static constexpr UINT kBeamList = 1244;
  static constexpr UINT kColumnList = 1238;
  static constexpr UINT kBraceList = 1239;

  CDlgFireProType() : CDialog(kTemplateId) {}
  BOOL OnInitDialog() override;
  void OnOK() override;
};

// Modal: the library's steel temperature for typed values; "计算" (OK) shows it and stays open.
class CDlgFireTempCalc : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1193;
  static constexpr UINT kCellulosicRadio = 1241;
  static constexpr UINT kHydrocarbonRadio = 1242;
  static constexpr UINT kIntumescentRadio = 1023;
  static constexpr UINT kOtherRadio = 1243;
  static constexpr UINT kResistanceEdit = 1107;
  static constexpr UINT kConductivityEdit = 1108;
  static constexpr UINT kThicknessEdit = 1109;
  static constexpr UINT kRatingEdit = 1110;
  static constexpr UINT kFactorEdit = 1111;
  static constexpr UINT kResultEdit = 1112;

  CDlgFireTempCalc() : CDialog(kTemplateId) {}
  BOOL OnInitDialog() override;
  void OnOK() override;

  int m_nFireKind = 0;
  int m_nCoatingKind = 0;
  float m_fRi = 0.1f;
  float m_fLambda = 0.05f;
  float m_fThickness = 10;
  float m_fRating = 1.0f;
  float m_fSectionFactor = 100;
  float m_fResult = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void EnableCoatingEdits();
};
