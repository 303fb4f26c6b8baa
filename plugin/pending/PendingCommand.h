#pragma once
// Commands and services of subsystems that are not built yet say so on the host's command line.
namespace kvqframe {
// Prints that the running command (or, outside a command, the routine) is not available yet.
void ReportUnavailable(const wchar_t* routine);
}  // namespace kvqframe
