#include "win/LocalTime.h"

#include "core/ProcessState.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace {

std::function<SYSTEMTIME()>& Source() {
  static std::function<SYSTEMTIME()> source;
  return source;
}

const kvq::core::ResetRegistration kResetClock(L"local time", kvq::core::ResetOrder::kPlatform,
                                               [] { Source() = nullptr; });

SYSTEMTIME SystemClock() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceEpoch = now.time_since_epoch();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
  SYSTEMTIME time;
  time.wYear = static_cast<WORD>(local.tm_year + 1900);
  time.wMonth = static_cast<WORD>(local.tm_mon + 1);
  time.wDayOfWeek = static_cast<WORD>(local.tm_wday);
  time.wDay = static_cast<WORD>(local.tm_mday);
  time.wHour = static_cast<WORD>(local.tm_hour);
  time.wMinute = static_cast<WORD>(local.tm_min);
  time.wSecond = static_cast<WORD>(local.tm_sec);
  time.wMilliseconds = static_cast<WORD>(millis);
  return time;
}

}  // namespace

void GetLocalTime(SYSTEMTIME* time) {
  if (time == nullptr) return;
  *time = Source() ? Source()() : SystemClock();
}

void GetNativeSystemInfo(SYSTEM_INFO* info) {
  if (info == nullptr) return;
  info->wProcessorArchitecture = sizeof(void*) == 8 ? PROCESSOR_ARCHITECTURE_AMD64 : PROCESSOR_ARCHITECTURE_INTEL;
  info->dwNumberOfProcessors = std::max(1u, std::thread::hardware_concurrency());
}

void GetSystemInfo(SYSTEM_INFO* info) { GetNativeSystemInfo(info); }

namespace kvq {
void SetLocalTimeSource(std::function<SYSTEMTIME()> source) { Source() = std::move(source); }
}  // namespace kvq
