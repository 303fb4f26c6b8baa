#pragma once
// The member temperature panel of the temperature page and the uniform temperature dialog.
#include "mfc/Dialog.h"
#include "mfc/PropertyGridCtrl.h"
#include "services/DockedPanel.h"

// The panel: which member kinds a pick takes, and the two temperatures it gives them. Its check
// boxes and grid values persist between commands.
class CDlgTempEx : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1192;
  static constexpr UINT kNodeCheck = 1239;
  static constexpr UINT kColumnCheck = 1240;
  static constexpr UINT kBeamCheck = 1034;
  static constexpr UINT kBraceCheck = 1036;
  static constexpr UINT kWallCheck = 1035;
  static constexpr UINT kFireCalcButton = 1119;  // hidden

  CDlgTempEx() : CDialog(kTemplateId) {}
  BOOL OnInitDialog() override;
  bool EditGridRow(const std::wstring& name, const std::wstring* text) override;

  // Whether a picked entity of the kind code is taken: the five kinds by their check box, any
  // other kind always.
  bool Takes(int kind) const;
  // The grid rows' values in row order: rise, drop.
  void RowValues(float& rise, float& drop) const;
  // Whether both are temperatures; a message box tells of one that is not.
  static bool AcceptsRowValues(float rise, float drop);

  int m_bNode = 0, m_bColumn = 0, m_bBeam = 0, m_bBrace = 0, m_bWall = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  CMFCPropertyGridCtrl grid_;
};

using CDlgTempEx_QManagerWnd = kvq::services::DockedPanelWnd<CDlgTempEx>;
CDlgTempEx_QManagerWnd* GetTempExPanel();
void ShowTempExPanel();
void CloseTempExPanel();

// Modal: the rise and drop given to every joint of the building.
class CDlgUniTemp : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1025;
  static constexpr UINT kRiseEdit = 1067;
  static constexpr UINT kDropEdit = 1068;

  CDlgUniTemp() : CDialog(kTemplateId) {}
  float m_fRise = 0;
  float m_fDrop = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // A value that is no temperature is refused with a message; the dialog stays open.
  void OnOK() override;
};
