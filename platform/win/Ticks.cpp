#include "win/Ticks.h"

#include <chrono>

namespace {
std::function<DWORD()>& Source() {
  static std::function<DWORD()> source;
  return source;
}
}  // namespace

DWORD GetTickCount() {
  if (Source()) return Source()();
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

namespace kvq {
void SetTickSource(std::function<DWORD()> source) { Source() = std::move(source); }
}  // namespace kvq
