#pragma once
// The progress window of an interactive ABAQUS export (dialog template 1030): the stage text in a
// read-only edit, a bar of 0 to 100 and the percentage. It also keeps what it was told, in order.
#include "mfc/CString.h"
#include "services/DllDialog.h"

#include <utility>
#include <vector>

class InterFacePb : public CDllDialog {
 public:
  static constexpr UINT kTemplateId = 1030;
  static constexpr UINT kStage = 1107;
  static constexpr UINT kBar = 1056;
  static constexpr UINT kPercent = 1113;
  explicit InterFacePb(CWnd* parent = nullptr) : CDllDialog(kTemplateId, parent) {}

  // Shows the stage and the position (0 to 100) at once.
  void SetProgress(int position, const CString& text);

  std::vector<std::pair<int, CString>> m_vecSteps;

 protected:
  BOOL OnInitDialog() override;
};
