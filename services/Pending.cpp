#include "services/Pending.h"

#include "host/CommandFunc.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/FrameStringIds.h"
#include "win/Format.h"

#include <algorithm>
#include <set>

namespace kvq {

namespace {
std::set<std::wstring>& Registered() {
  static std::set<std::wstring> registered;
  return registered;
}
std::set<std::wstring>& RoutineNames() {
  static std::set<std::wstring> names;
  return names;
}
}  // namespace

void ReportUnavailable(const wchar_t* routine) {
  const std::wstring& command = kvqhost::RunningCommand();
  CString format = LoadResString(kStrCommandUnavailable);
  CommandFunc::RefPrint(FormatWide(format, command.empty() ? routine : command.c_str()).c_str());
  kvqhost::ReportCommandUnavailable(command.empty() ? routine : command);
}

BOOL EndPendingDialog(CDialog& dialog, const wchar_t* name) {
  ReportUnavailable(name);
  dialog.EndDialog(IDCANCEL);
  return TRUE;
}

PendingRoutines::PendingRoutines(const wchar_t* subsystem, std::initializer_list<const wchar_t*> routines) {
  for (const wchar_t* routine : routines) {
    Registered().insert(std::wstring(subsystem) + L" " + routine);
    RoutineNames().insert(routine);
  }
}

std::vector<std::wstring> PendingList() { return {Registered().begin(), Registered().end()}; }

bool IsPending(const std::wstring& routine) { return RoutineNames().count(routine) != 0; }

}  // namespace kvq
