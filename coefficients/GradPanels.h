#pragma once
// The panel and dialogs of the temperature-gradient cases: the gradient panel that picks take
// their values from, the automatic gradient dialog, and the case name dialog. Both the panel and
// the automatic dialog add and delete cases of the store's list.
#include "coefficients/TemperatureLoad.h"
#include "mfc/Dialog.h"
#include "services/DockedPanel.h"

#include <functional>
#include <vector>

// The case name: any text, the empty one included; a name longer than the temperature section
// keeps (259 bytes in the ANSI code page) is refused with a message.
class CDlgTempGLCMgr : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1187;
  static constexpr UINT kNameEdit = 1107;
  CDlgTempGLCMgr() : CDialog(kTemplateId) {}
  void OnOK() override;
  CString m_strName;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

// The controls the panel and the automatic dialog share: the case buttons, the case list and the
// four values.
class CGradCaseDialog : public CDialog {
 public:
  static constexpr UINT kAddButton = 1119;
  static constexpr UINT kDeleteButton = 1120;
  static constexpr UINT kCaseList = 1232;
  static constexpr UINT kFirstValueEdit = 1107;   // ΔT2, or the perimeter ΔT
  static constexpr UINT kFirstHeightEdit = 1109;  // H2, or the perimeter's height
  static constexpr UINT kSecondValueEdit = 1108;  // ΔT3, or the roof ΔT
  static constexpr UINT kSecondHeightEdit = 1110; // H3, or the roof's height

  explicit CGradCaseDialog(UINT templateId) : CDialog(templateId) {}
  BOOL OnInitDialog() override;
  // The store's case list the buttons edit; the combo is filled from it and its first case chosen.
  void SetCases(std::vector<TemperatureLoad::TempGradCase>* cases);
  // The case chosen (from 1); 0 when the list is empty.
  int SelectedCase() const { return m_nSelection + 1; }

  int m_nSelection = -1;
  float m_fValue1 = 0, m_fHeight1 = 0, m_fValue2 = 0, m_fHeight2 = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // After the engineer added, deleted or chose a case.
  virtual void OnCaseChanged() {}
  void FillCaseList();

 private:
  void AddCase();
  void DeleteCase();
  std::vector<TemperatureLoad::TempGradCase>* cases_ = nullptr;
};

// The gradient panel: the case shown follows the engineer's choice through the callback.
class CDlgTempGrade : public CGradCaseDialog {
 public:
  static constexpr UINT kTemplateId = 1186;
  CDlgTempGrade() : CGradCaseDialog(kTemplateId) {}
  BOOL OnInitDialog() override;
  void SetCaseChanged(std::function<void(int)> changed) { changed_ = std::move(changed); }
  // Refills the list from the store and chooses the first case, which is then shown.
  void Refill();

 protected:
  void OnCaseChanged() override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  std::function<void(int)> changed_;
};

using CDlgTempGrade_QManagerWnd = kvq::services::DockedPanelWnd<CDlgTempGrade>;
CDlgTempGrade_QManagerWnd* GetTempGradePanel();
void ShowTempGradePanel();
void CloseTempGradePanel();

// Modal: the floors (0 the current one, 1 all), the perimeter and roof values and the case to fill.
class CDlgTempGradAuto : public CGradCaseDialog {
 public:
  static constexpr UINT kTemplateId = 1188;
  static constexpr UINT kCurrentFloorRadio = 1233;
  static constexpr UINT kAllFloorsRadio = 1234;
  CDlgTempGradAuto() : CGradCaseDialog(kTemplateId) {}
  BOOL OnInitDialog() override;
  int m_nFloors = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
