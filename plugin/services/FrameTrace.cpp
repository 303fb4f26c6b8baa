/*
 * Keeps the routine names passed to Trace, in call order, in one list shared by the whole process.
 */
#include "plugin/services/FrameTrace.h"

namespace kvqframe {

namespace {
// Built on first use, so tracing works even during static initialisation.
std::vector<std::wstring>& Lines() {
  static std::vector<std::wstring> lines;
  return lines;
}
}  // namespace

void Trace(const wchar_t* routine) { Lines().emplace_back(routine); }
// Returns the live list, not a copy: later Trace calls add to it and ClearTrace empties it.
const std::vector<std::wstring>& Traced() { return Lines(); }
void ClearTrace() { Lines().clear(); }

}  // namespace kvqframe
