#pragma once
// The construction-order view (mode "VORN_BORDER"): every member of the current floor labelled
// with its construction step, its own on one layer, the floor's on another; and the docked member
// panel through which the engineer gives picked members a step of their own (the envelope pick
// uses its kind switches too).
#include "mfc/Dialog.h"
#include "services/DockedPanel.h"

class CDlgBuildOrderGJ : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1038;
  static constexpr UINT kStepEdit = 1107;
  static constexpr UINT kStepLabel = 1151;
  static constexpr UINT kColumns = 1033;
  static constexpr UINT kBeams = 1034;
  static constexpr UINT kWalls = 1035;
  static constexpr UINT kBraces = 1036;

  CDlgBuildOrderGJ() : CDialog(kTemplateId) {}
  BOOL OnInitDialog() override;
  // Whether the switch of a member kind (11 column, 12 beam, 13 brace, 1 wall) is on.
  bool KindOn(int kind) const;

  int m_nStep = 0;
  int m_bColumn = 1;
  int m_bBrace = 1;
  int m_bBeam = 1;
  int m_bWall = 1;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnCancel() override {}
};

using CDlgBuildOrderGJ_QManagerWnd = kvq::services::DockedPanelWnd<CDlgBuildOrderGJ>;

// The panel, made on first use.
CDlgBuildOrderGJ_QManagerWnd* GetBuildOrderGJPanel();
void ShowBuildOrderGJPanel();
// The step number and its label shown or hidden (the envelope pick hides them).
void ShowStepControls(CDlgBuildOrderGJ& dialog, bool show);

void EnterBuildOrderView();
void RedrawBuildOrderView();
// The step labels of natural floor n (the host's current floor must be n's standard floor); draw
// mode 2 plan, 3 3D, 0 the view's.
void DrawBuildOrder(int floor, int drawMode);
