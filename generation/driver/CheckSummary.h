#pragma once
// The end of a full run's check report: the counts of its findings on the host's command line and
// in the check-result box, or a line in the report that the check found nothing.
#include "generation/driver/CheckReport.h"

#include <string>

namespace kvq::services {
class OutputSet;
}

namespace KVQLogNS {
class FileLogHandler;
}

namespace kvq::gen {

// Sums up what the report's handler has counted. A report that could not be opened holds nothing
// to sum up: the command line and the check-result box say that the report is missing.
void SummarizeCheckReport(const KVQLogNS::FileLogHandler& report);

// Says on the command line and in the check-result box that the report could not be written, and
// tells the host; the check report of the run is then missing (gen_check shows no older one). A
// transfer run's report (another file) leaves the check report's state alone.
void ReportMissingCheckReport(const wchar_t* file = kCheckReportFile);
// The same for a report opened but not written in full (a line failed, as on a full disk).
void ReportCutCheckReport(const wchar_t* file = kCheckReportFile);
// A run opened its report; whether the last run's report is missing.
void NoteCheckReportOpened();
bool LastCheckReportMissing();
// Says that the files of the run were not put in place, so that the files of the run before stay;
// tells the host when putting them in place failed (a file that failed to be written was reported
// by its writer).
void ReportOutputSetKept(const kvq::services::OutputSet& outputs);
// Whether the files in place answer for the last run: when not (a run that did not finish, or a
// file of the set gone or changed), says so on the command line and answers false.
bool OutputSetAnswersForLastRun();

}  // namespace kvq::gen
