#pragma once
// Steps of the generation whose subsystems are not built yet stand in their place and do nothing
// but note that they were reached, so that the order of a run can be followed.
#include <string>
#include <vector>

namespace kvqgen {

void NotePendingStep(const wchar_t* name);
const std::vector<std::wstring>& PendingStepsReached();
void ClearPendingStepsReached();

}  // namespace kvqgen
