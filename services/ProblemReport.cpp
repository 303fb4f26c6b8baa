#include "services/ProblemReport.h"

#include "host/CommandFunc.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "win/Format.h"

#include <algorithm>
#include <cstdarg>
#include <string>

namespace kvq::services {

namespace {

std::wstring ShowProblem(UINT stringId, va_list args) {
  const CString format = LoadResString(stringId);
  std::wstring text = kvq::FormatWideV(format, args).value_or(format.GetString());
  CommandFunc::RefPrint(text.c_str(), 1);
  LogWarning(L"%s", text.c_str());
  return text;
}

}  // namespace

void ReportProblem(UINT stringId, ...) {
  va_list args;
  va_start(args, stringId);
  ShowProblem(stringId, args);
  va_end(args);
}

void ReportFileNotWritten(const wchar_t* file, UINT stringId, ...) {
  // A file is told once: a folder that cannot be written into refuses every key of a settings file.
  const std::wstring name = file ? file : L"";
  const auto& told = kvqhost::FilesNotWritten();
  if (std::any_of(told.begin(), told.end(), [&](const kvqhost::FileNotWritten& seen) { return seen.file == name; }))
    return;
  va_list args;
  va_start(args, stringId);
  const std::wstring text = ShowProblem(stringId, args);
  va_end(args);
  kvqhost::ReportFileNotWritten(name, text);
}

}  // namespace kvq::services
