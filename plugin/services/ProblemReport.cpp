#include "plugin/services/ProblemReport.h"

#include "host/CommandFunc.h"
#include "plugin/services/LogManager.h"
#include "win/Format.h"

#include <cstdarg>

namespace kvq::services {

void ReportProblem(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring text = kvq::FormatWideV(format, args).value_or(format ? format : L"");
  va_end(args);
  CommandFunc::RefPrint(text.c_str(), 1);
  LogWarning(L"%s", text.c_str());
}

}  // namespace kvq::services
