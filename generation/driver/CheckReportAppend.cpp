// An error added to the report of an export's transfer run after that run.
#include "generation/Generation.h"
#include "generation/driver/CheckReport.h"
#include "services/LogManager.h"

void AppendCheckReportError(const wchar_t* text) {
  KVQLogNS::FileLogHandler report(kvq::gen::kTransferReportFile, L"a, ccs=UNICODE", 0);
  GetLogManager()->AddHandler(&report);
  LogError(L"%s", text);
  GetLogManager()->RemoveHandler(&report);
  report.Close();
}
