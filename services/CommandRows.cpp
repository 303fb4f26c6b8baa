#include "services/CommandRows.h"

#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/FrameStringIds.h"
#include "win/CodePage.h"
#include "win/Format.h"

#include <exception>

namespace kvq {

namespace {

void ReportStopped(const std::wstring& reason) {
  const std::wstring& command = kvqhost::RunningCommand();
  std::wstring line = FormatWide(LoadResString(kStrCommandStopped), command.c_str(), reason.c_str());
  CommandFunc::RefPrint(line.c_str());
  LogError(L"%s", line.c_str());
  kvqhost::ReportCommandFailure(reason);
}

}  // namespace

void RunGuarded(CommandHandler handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    ReportStopped(Utf8ToWide(failure.what()));
  } catch (...) {
    ReportStopped(LoadResString(kStrUnknownFailure).GetString());
  }
}

}  // namespace kvq
