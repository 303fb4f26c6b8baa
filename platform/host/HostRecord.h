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

// Prints "[what] text" on standard output when the command line is echoed (the host program).
void HostShow(const std::wstring& what, const std::wstring& text);

}  // namespace kvqhost
