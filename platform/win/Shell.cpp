#include "win/Shell.h"

#include "core/HostRecord.h"
#include "core/Journal.h"
#include "core/ProcessState.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>

extern char** environ;

namespace kvqhost {
namespace {

struct ShellState {
  bool performed = false;
  bool associations = true;
  UINT winExecAnswer = 33;
};
ShellState& State() {
  static ShellState state;
  return state;
}

kvq::core::JournalChannel<ShellRequest>& Requests() {
  static kvq::core::JournalChannel<ShellRequest> requests(L"shell", [](const ShellRequest& request) {
    return request.program + L" " + request.verb + L" " + request.file + (request.performed ? L" (performed)" : L"");
  });
  return requests;
}

const kvq::core::ResetRegistration kResetShell(L"shell", kvq::core::ResetOrder::kPlatform,
                                               [] { State() = ShellState{}; });

// Starts program with the file as its one argument and does not wait for it to end.
bool Start(const std::string& program, const std::wstring& file) {
  std::string path = kvq::ToFsPath(file).string();
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()), nullptr};
  pid_t child = 0;
  return posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) == 0;
}

std::string EditorProgram() {
  for (const char* name : {"VISUAL", "EDITOR"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

bool OpenInTextEditor(const std::wstring& file, int showCommand) {
  ShellRequest request{L"editor", L"", file, showCommand, false, {}};
  bool started = true;
  if (State().performed) {
    std::string editor = EditorProgram();
    started = !editor.empty() && Start(editor, file);
    request.performed = started;
  }
  Requests().Add(request);
  HostShow(L"editor", file);
  return started;
}

const std::vector<ShellRequest>& ShellRequests() { return Requests().records(); }
void ClearShellRequests() { Requests().Clear(); }
void SetShellRequestsPerformed(bool performed) { State().performed = performed; }
void SetShellAssociations(bool available) { State().associations = available; }
void SetWinExecAnswer(UINT answer) { State().winExecAnswer = answer; }

}  // namespace kvqhost

HINSTANCE ShellExecuteW(HWND, const wchar_t* verb, const wchar_t* file, const wchar_t*, const wchar_t*,
                        int showCommand) {
  auto& state = kvqhost::State();
  kvqhost::ShellRequest request{L"shell", verb ? verb : L"", file ? file : L"", showCommand, false, {}};
  int answer = 42;
  if (!file || !*file) {
    answer = SE_ERR_FNF;
  } else if (!state.associations) {
    answer = SE_ERR_NOASSOC;
  } else if (state.performed) {
    request.performed = kvqhost::Start("xdg-open", request.file);
    if (!request.performed) answer = SE_ERR_NOASSOC;
  }
  kvqhost::Requests().Add(request);
  kvqhost::HostShow(L"shell open", request.file);
  return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(answer));
}

UINT WinExec(const char* commandLine, UINT showCommand) {
  const std::string bytes = commandLine ? commandLine : "";
  kvqhost::ShellRequest request{L"winexec", L"", kvq::AnsiToWideReplacing(bytes), static_cast<int>(showCommand), false,
                                bytes};
  kvqhost::Requests().Add(request);
  kvqhost::HostShow(L"winexec", request.file);
  return kvqhost::State().winExecAnswer;
}

HWND HtmlHelpW(HWND, const wchar_t* file, UINT, DWORD_PTR) {
  kvqhost::ShellRequest request{L"help", L"", file ? file : L"", 0, false, {}};
  kvqhost::Requests().Add(request);
  kvqhost::HostShow(L"help", request.file);
  return nullptr;
}
