#pragma once
// A headless file-open (or save) dialog: DoModal takes the engineer's choice from the host's script
// ("file PATH" or "file cancel"; without an answer the dialog is cancelled) and records the title,
// filter and default extension it was shown with.
#include "mfc/CString.h"
#include "mfc/Window.h"

// Flags of the Windows file dialogs that callers pass; the headless dialog takes no notice of them.
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;

class CFileDialog {
 public:
  CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension = nullptr, const wchar_t* fileName = nullptr,
              DWORD flags = 0, const wchar_t* filter = nullptr, CWnd* parent = nullptr);

  // IDOK with a chosen file, IDCANCEL otherwise.
  INT_PTR DoModal();
  CString GetPathName() const { return path_; }

  CString m_strTitle;  // the window title (lpstrTitle of the Windows dialog)

 private:
  BOOL open_;
  CString defaultExtension_;
  CString filter_;
  CString path_;
};
