#pragma once
// How the module's shared file services report a refused or failed operation: a line on the host's
// command line, and the same text as a warning in the log (so that a generation run's check report
// holds it too).

namespace kvq::services {

void ReportProblem(const wchar_t* format, ...);

}  // namespace kvq::services
