#pragma once
// The support displacement panel: six components (UX, UY, UZ in metres, RX, RY, RZ in radians),
// each a box that says it is prescribed and a value box that is open only while it is ticked.
// "全选" (button 3) ticks all six, "全清" (button 4) clears them. Ticks and values stay between uses.
#include "mfc/Dialog.h"
#include "services/DockedPanel.h"

#include <array>

class CDlgSupDsp : public CDialog {
 public:
  static constexpr UINT kTemplateId = 1021;
  static constexpr int kComponents = 6;
  // The boxes and value boxes, in the order UX, UY, UZ, RX, RY, RZ.
  static constexpr std::array<UINT, kComponents> kBoxes{1045, 1038, 1037, 1039, 1040, 1041};
  static constexpr UINT kFirstValue = 1046;
  static constexpr UINT kTickAll = 3;
  static constexpr UINT kClearAll = 4;

  CDlgSupDsp();
  BOOL OnInitDialog() override;
  // The six components as the panel gives them: the value of a ticked one, -9999 for one that is
  // not prescribed. False, out unchanged and the refusal shown, when a value box holds text that is
  // no number.
  bool GetDisplacements(float out[kComponents]);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  void UpdateEnabling();
  void SetAll(int check);

  std::array<int, kComponents> ticks_{};
  std::array<float, kComponents> values_{};
};

kvq::services::DockedPanelWnd<CDlgSupDsp>* GetSupDspPanel();
void ShowSupDspPanel();
void CloseSupDspPanel();
