#pragma once
// The local wall-clock time (GetLocalTime) and the machine's processor architecture
// (GetNativeSystemInfo, GetSystemInfo). Tests can put a clock of their own in place of the system's.
#include "win/WinTypes.h"

#include <functional>

struct SYSTEMTIME {
  WORD wYear = 0;
  WORD wMonth = 0;
  WORD wDayOfWeek = 0;
  WORD wDay = 0;
  WORD wHour = 0;
  WORD wMinute = 0;
  WORD wSecond = 0;
  WORD wMilliseconds = 0;
};

void GetLocalTime(SYSTEMTIME* time);

#define PROCESSOR_ARCHITECTURE_INTEL 0
#define PROCESSOR_ARCHITECTURE_IA64 6
#define PROCESSOR_ARCHITECTURE_AMD64 9

struct SYSTEM_INFO {
  WORD wProcessorArchitecture = 0;
  DWORD dwNumberOfProcessors = 0;
};

// The architecture of the process as Windows would name it: a 64-bit process answers AMD64 (the
// folder names that depend on it say "win64"), a 32-bit one INTEL.
void GetNativeSystemInfo(SYSTEM_INFO* info);
void GetSystemInfo(SYSTEM_INFO* info);

namespace kvq {
// Replaces the clock; an empty function restores the system clock. Reset with the process state.
void SetLocalTimeSource(std::function<SYSTEMTIME()> source);
}  // namespace kvq
