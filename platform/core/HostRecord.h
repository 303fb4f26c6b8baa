#pragma once
// What the module asked of the host's user-interface services, in order, so that tests assert on
// behaviour: one line per call, the call's name followed by its arguments ("QAddToolbar IDT_COMMON").
// The host program also shows what an engineer would see (flash tips, message boxes) on standard
// output; HostShow prints a line there when the command line echoes.
#include <string>
#include <vector>

namespace kvqhost {

void RecordCall(const std::wstring& line);
const std::vector<std::wstring>& RecordedCalls();
void ClearRecordedCalls();

// Whether what the engineer would see is echoed to standard output (the host program turns it on).
void SetHostEcho(bool echo);
bool HostEcho();
// Prints "[what] text" on standard output when echo is on.
void HostShow(const std::wstring& what, const std::wstring& text);

}  // namespace kvqhost
