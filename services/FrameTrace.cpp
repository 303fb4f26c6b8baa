#include "services/FrameTrace.h"

#include "core/Journal.h"

namespace kvq::services {

namespace {
kvq::core::JournalChannel<std::wstring>& Lines() {
  static kvq::core::JournalChannel<std::wstring> lines(L"trace", [](const std::wstring& line) { return line; });
  return lines;
}
}  // namespace

void Trace(const wchar_t* routine) { Lines().Add(routine); }
const std::vector<std::wstring>& Traced() { return Lines().records(); }
void ClearTrace() { Lines().Clear(); }

}  // namespace kvq::services
