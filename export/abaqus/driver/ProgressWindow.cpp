// The progress window of an interactive ABAQUS export.
#include "export/abaqus/driver/ProgressWindow.h"

#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "win/Format.h"

BOOL InterFacePb::OnInitDialog() {
  CDllDialog::OnInitDialog();
  SetWindowText(LoadResString(kStrAbaqusProgressCaption).GetString());
  SetReadOnly(kStage, TRUE);
  SetProgressPos(kBar, 0);
  return TRUE;
}

void InterFacePb::SetProgress(int position, const CString& text) {
  m_vecSteps.emplace_back(position, text);
  SetDlgItemText(kStage, text.GetString());
  SetDlgItemText(kPercent, kvq::FormatWide(L"%d%%", position).c_str());
  SetProgressPos(kBar, position);
  UpdateWindow();
}
