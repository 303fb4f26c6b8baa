#pragma once
// Opening documents with the program the desktop associates with them. Every request is recorded;
// it is carried out (xdg-open, or the editor named by $VISUAL or $EDITOR for a text editor, each
// started with an argument list, never through a shell) only when the host program asks for it.
#include "win/WinTypes.h"

#include <string>
#include <vector>

// The answers of ShellExecuteW above 32 mean success; these are failures.
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_NOASSOC = 31;

// Opens file with verb (empty: the default verb). Answers a value above 32 on success.
HINSTANCE ShellExecuteW(HWND window, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                        const wchar_t* directory, int showCommand);

// HTML Help's command that shows a topic ("file.chm::topic.htm").
constexpr UINT HH_DISPLAY_TOPIC = 0;
// Shows a help topic. There is no help viewer here: the request is recorded (program "help", the
// topic as its file) and no window is answered.
HWND HtmlHelpW(HWND caller, const wchar_t* file, UINT command, DWORD_PTR data);

// Starts a program from a command line in the ANSI code page. Here it only records the request
// (program "winexec", the line decoded from the ANSI code page, and its bytes) and runs nothing.
UINT WinExec(const char* commandLine, UINT showCommand);

namespace kvqhost {

// Opens file in a plain text editor (where Windows would start Notepad); true when it was started.
bool OpenInTextEditor(const std::wstring& file, int showCommand);

struct ShellRequest {
  std::wstring program;  // "shell" for ShellExecuteW, "editor" for OpenInTextEditor, "help" for HtmlHelpW
  std::wstring verb;
  std::wstring file;
  int showCommand = 0;
  bool performed = false;
  std::string bytes;  // WinExec: the command line as the caller encoded it
};
const std::vector<ShellRequest>& ShellRequests();
void ClearShellRequests();

// Whether requests are carried out (off unless the host program turns it on).
void SetShellRequestsPerformed(bool performed);
// What WinExec answers (33, success, unless set; 31 or less is a failure).
void SetWinExecAnswer(UINT answer);

// Whether the desktop knows a program for documents (on by default); off makes ShellExecuteW answer
// SE_ERR_NOASSOC, as for a file type without an associated program.
void SetShellAssociations(bool available);

}  // namespace kvqhost
