#pragma once
// How the module's shared file services report a refused or failed operation: a line on the host's
// command line, and the same text as a warning in the log (so that a generation run's check report
// holds it too). The text is the string-table text of stringId, formatted with the arguments.
#include "win/WinTypes.h"

namespace kvq::services {

void ReportProblem(UINT stringId, ...);

// A project file the module had to write and could not: reported as ReportProblem does, and handed
// to the host with the same text (kvqhost::ReportFileNotWritten), so that the host program's exit
// status says that a file was not written. A file already reported is not reported again.
void ReportFileNotWritten(const wchar_t* file, UINT stringId, ...);

}  // namespace kvq::services
