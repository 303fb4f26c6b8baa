/*
 * Turns the counts of a run's report handler into one line for the command line and the
 * check-result box, and decides whether the report on disk may still be shown. A report that could
 * not be opened or was cut short sets a flag, which lasts until a later run opens its report or
 * the module state is reset. The summary also logs closing lines, so the report's handler must
 * still be registered with the log manager when it is called.
 */
#include "generation/driver/CheckSummary.h"

#include "core/ProcessState.h"
#include "core/Utf8.h"
#include "generation/driver/CheckReport.h"
#include "generation/driver/GenerationDriver.h"
#include "generation/loads/FloorLoadTransferReport.h"
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/GenerationStringIds.h"
#include "resources/strings/ServicesStringIds.h"
#include "services/LogManager.h"
#include "services/ModelessMsg.h"
#include "services/OutputSet.h"

#include <string_view>

namespace kvq::gen {

namespace {

void Announce(const CString& line) {
  CommandFunc::RefPrint(line.GetString(), 1);
  ShowModelessMsg(line.GetString());
}

// A zero count adds nothing: 2 errors, 0 warnings and 1 other give the head followed by two parts.
void AppendCount(CString& line, unsigned int stringId, int count) {
  if (count != 0) line.AppendFormat(LoadResString(stringId).GetString(), count);
}

}  // namespace

namespace {
bool g_lastReportMissing = false;
const kvq::core::ResetRegistration kResetReport(L"check report", kvq::core::ResetOrder::kModule,
                                                [] { g_lastReportMissing = false; });

// Says that the run's report is missing, and why, on the command line, in the box and to the host.
void ReportNotWritten(const wchar_t* file, unsigned int reasonId) {
  // Compares the text of the paths, since equal paths may lie at different addresses.
  if (std::wstring_view(file) == std::wstring_view(kCheckReportFile)) g_lastReportMissing = true;
  CString line;
  line.Format(LoadResString(kStrCheckReportUnwritable).GetString(), file);
  Announce(line);
  kvqhost::ReportFileNotWritten(file, LoadResString(reasonId).GetString());
}

}  // namespace

void ReportMissingCheckReport(const wchar_t* file) { ReportNotWritten(file, kStrReportNotOpened); }

void ReportOutputSetKept(const kvq::services::OutputSet& outputs) {
  Announce(LoadResString(kStrOutputSetKept));
  if (outputs.Whole())
    kvqhost::ReportFileNotWritten(kvq::Utf8ToWide(kvq::services::kOutputStampFile), kvq::Utf8ToWide(outputs.Error()));
}

bool OutputSetAnswersForLastRun() {
  const kvq::services::OutputSetState state = kvq::services::CheckOutputSet(".");
  CString line;
  // Without a stamp there is nothing to compare the files with, so they are accepted.
  if (!state.stamped) return true;
  // The first reason that applies is the one told: an unfinished run, then changed input, then
  // missing files, of which only the first is named.
  if (!state.lastRunFinished) {
    line.Format(LoadResString(kStrOutputSetOlderThanLastRun).GetString(), kvq::Utf8ToWide(state.set).c_str());
  } else if (state.inputChanged) {
    line.Format(LoadResString(kStrOutputSetOlderThanModel).GetString(), kvq::Utf8ToWide(state.set).c_str());
  } else if (!state.missing.empty()) {
    line.Format(LoadResString(kStrOutputSetIncomplete).GetString(), kvq::Utf8ToWide(state.missing.front()).c_str());
  } else {
    return true;
  }
  // Having no report of this model to show is a failure of gen_check, as having none at all is.
  CommandFunc::RefPrint(line.GetString(), 1);
  kvqhost::ReportCommandFailure(line.GetString());
  return false;
}
void ReportCutCheckReport(const wchar_t* file) { ReportNotWritten(file, kStrFileNotWrittenInFull); }

// Clears what an earlier run left; a write failure later in the same run sets the flag again
// through ReportCutCheckReport.
void NoteCheckReportOpened() { g_lastReportMissing = false; }
bool LastCheckReportMissing() { return g_lastReportMissing; }

void SummarizeCheckReport(const KVQLogNS::FileLogHandler& report) {
  if (!report.IsOpen()) {
    ReportMissingCheckReport();
    return;
  }
  // The counts are taken before the hint below is logged, so that they count the findings only.
  const int errors = report.m_nErrorCount;
  const int warnings = report.m_nWarningCount;
  const int others = report.m_nInfoCount;
  LogFloorLoadTransferTotals();
  // With no findings the result goes to the log only, and neither the command line nor the box
  // gets a summary.
  if (errors + warnings + others == 0) {
    LogInfo(LoadResString(kStrCheckNoProblem).GetString(), FormatLocalTime(std::time(nullptr), L"%c").GetString());
    return;
  }
  LogInfo(L"%s", LoadResString(kStrCheckHint).GetString());
  CString line = LoadResString(kStrCheckSummaryHead);
  AppendCount(line, kStrCheckSummaryErrors, errors);
  AppendCount(line, kStrCheckSummaryWarnings, warnings);
  AppendCount(line, kStrCheckSummaryOthers, others);
  Announce(line);
}

}  // namespace kvq::gen
