/*
 * Turns a string id and its arguments into one text, printed on the host's command line and then
 * logged as a warning.
 */
#include "plugin/services/ProblemReport.h"

#include "host/CommandFunc.h"
#include "plugin/services/LogManager.h"
#include "resources/StringTable.h"
#include "win/Format.h"

#include <cstdarg>

namespace kvq::services {

void ReportProblem(UINT stringId, ...) {
  const CString format = LoadResString(stringId);
  va_list args;
  va_start(args, stringId);
  // When formatting fails, the raw format string is reported, so the problem is not lost.
  std::wstring text = kvq::FormatWideV(format, args).value_or(format.GetString());
  va_end(args);
  CommandFunc::RefPrint(text.c_str(), 1);
  // Passed as an argument, not as the format, so a percent sign in the text is not interpreted
  // again.
  LogWarning(L"%s", text.c_str());
}

}  // namespace kvq::services
