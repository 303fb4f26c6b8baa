#pragma once
// The system tick count in milliseconds (32 bits, wraps after 49.7 days). Tests can put a clock
// of their own in its place.
#include "win/WinTypes.h"

#include <functional>

DWORD GetTickCount();

namespace kvq {
// Replaces the tick source; an empty function restores the system clock.
void SetTickSource(std::function<DWORD()> source);
}  // namespace kvq
