#include "host/HostRecord.h"

#include "host/CommandFunc.h"
#include "win/CodePage.h"

#include <cstdio>

namespace kvqhost {

namespace {
std::vector<std::wstring>& Calls() {
  static std::vector<std::wstring> calls;
  return calls;
}
}  // namespace

void RecordCall(const std::wstring& line) { Calls().push_back(line); }
const std::vector<std::wstring>& RecordedCalls() { return Calls(); }
void ClearRecordedCalls() { Calls().clear(); }

void HostShow(const std::wstring& what, const std::wstring& text) {
  if (!CommandLineEcho()) return;
  std::string line = kvq::WideToUtf8(L"[" + what + L"] " + text);
  std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace kvqhost
