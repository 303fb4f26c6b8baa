#pragma once
// The frame's trace of the services of other subsystems it runs when the engineer enters, leaves
// or switches pages (exit routines, stores freed, host-model calls), in order. Tests read it to see
// which routines a switch ran; it is cleared only on request.
#include <string>
#include <vector>

namespace kvq::services {

void Trace(const wchar_t* routine);
const std::vector<std::wstring>& Traced();
void ClearTrace();

}  // namespace kvq::services
