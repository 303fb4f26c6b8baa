/*
 * Puts the "not available" line together from the string table's format and one name, then prints
 * it on the host's command line.
 */
#include "plugin/pending/PendingCommand.h"

#include "host/CommandFunc.h"
#include "plugin/PluginEntry.h"
#include "resources/strings/FrameStringIds.h"
#include "win/Format.h"

namespace kvqframe {

void ReportUnavailable(const wchar_t* routine) {
  const std::wstring& command = kvqhost::RunningCommand();
  CString format = LoadResString(kStrCommandUnavailable);
  // The formatted text is a temporary that lives until RefPrint returns.
  CommandFunc::RefPrint(kvq::FormatWide(format, command.empty() ? routine : command.c_str()).c_str());
}

}  // namespace kvqframe
