// An error added to the check report after the run that wrote it.
#include "generation/Generation.h"
#include "generation/driver/CheckReport.h"
#include "services/LogManager.h"

void AppendCheckReportError(const wchar_t* text) {
  KVQLogNS::FileLogHandler report(kvq::gen::kCheckReportFile, L"a, ccs=UNICODE", 0);
  GetLogManager()->AddHandler(&report);
  LogError(L"%s", text);
  GetLogManager()->RemoveHandler(&report);
  report.Close();
}
