#pragma once
// Message boxes: recorded by the host, shown by the host program, answered from the script or
// with the box's default button.
#include "win/WinTypes.h"

#include <string>
#include <vector>

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;
constexpr UINT MB_TASKMODAL = 0x2000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

int AfxMessageBox(const wchar_t* text, UINT type = MB_OK, UINT helpId = 0);
// The Windows message box: the owner window is not used here.
int MessageBoxW(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

namespace kvqhost {

struct ShownMessageBox {
  std::wstring text;
  std::wstring caption;
  UINT type = 0;
  int answer = 0;
};

// Shows a box: answers the scripted button when the box has it, else the default button.
int ShowMessageBox(const wchar_t* text, const wchar_t* caption, UINT type);
const std::vector<ShownMessageBox>& MessageBoxes();
void ClearMessageBoxes();

}  // namespace kvqhost
