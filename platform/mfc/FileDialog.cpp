#include "mfc/FileDialog.h"

#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "mfc/MessageBox.h"

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD,
                         const wchar_t* filter, CWnd*)
    : open_(openFileDialog),
      defaultExtension_(defaultExtension ? defaultExtension : L""),
      filter_(filter ? filter : L""),
      path_(fileName ? fileName : L"") {}

INT_PTR CFileDialog::DoModal() {
  const std::optional<std::wstring> choice = kvqhost::Script().TakeFileChoice();
  kvqhost::RecordCall(std::wstring(open_ ? L"file open" : L"file save") + L" \"" + m_strTitle.GetString() +
                      L"\" filter \"" + filter_.GetString() + L"\" extension \"" + defaultExtension_.GetString() +
                      L"\": " + (choice ? *choice : std::wstring(L"cancelled")));
  if (!choice) return IDCANCEL;
  path_ = choice->c_str();
  return IDOK;
}
