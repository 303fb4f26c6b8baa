/*
 * Keeps one process-wide list of step names in call order, repeats included, until it is cleared.
 */
#include "generation/driver/PendingSteps.h"

namespace kvqgen {
namespace {
// Built on first call, so it is ready even for callers running during static initialisation.
std::vector<std::wstring>& Reached() {
  static std::vector<std::wstring> reached;
  return reached;
}
}  // namespace

void NotePendingStep(const wchar_t* name) { Reached().emplace_back(name); }
const std::vector<std::wstring>& PendingStepsReached() { return Reached(); }
void ClearPendingStepsReached() { Reached().clear(); }

}  // namespace kvqgen
