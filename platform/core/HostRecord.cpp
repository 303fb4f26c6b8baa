/*
 * Journals the calls made to the host's user interface and, independently of that, prints what an
 * engineer would see while echo is on.
 */
#include "core/HostRecord.h"

#include "core/Journal.h"
#include "core/ProcessState.h"
#include "core/Utf8.h"

#include <cstdio>

namespace kvqhost {

namespace {

kvq::core::JournalChannel<std::wstring>& Calls() {
  static kvq::core::JournalChannel<std::wstring> calls(L"host", [](const std::wstring& line) { return line; });
  return calls;
}
bool g_echo = false;

// A process reset turns echo off, so one run's setting does not carry into the next.
const kvq::core::ResetRegistration kResetEcho(L"echo", kvq::core::ResetOrder::kPlatform, [] { g_echo = false; });

}  // namespace

void RecordCall(const std::wstring& line) { Calls().Add(line); }
const std::vector<std::wstring>& RecordedCalls() { return Calls().records(); }
void ClearRecordedCalls() { Calls().Clear(); }

void SetHostEcho(bool echo) { g_echo = echo; }
bool HostEcho() { return g_echo; }

void HostShow(const std::wstring& what, const std::wstring& text) {
  if (!g_echo) return;
  std::string line = kvq::WideToUtf8(L"[" + what + L"] " + text);
  std::fprintf(stdout, "%s\n", line.c_str());
  // Flushed per line, so the text appears at once even when output goes to a pipe.
  std::fflush(stdout);
}

}  // namespace kvqhost
