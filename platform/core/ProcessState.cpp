/*
 * Collects reset callbacks from objects as they are constructed, drops them on destruction, and
 * runs those still registered in phase order.
 */
#include "core/ProcessState.h"

#include <algorithm>
#include <vector>

namespace kvq::core {

namespace {

struct Reset {
  const ResetRegistration* owner;
  std::wstring name;
  ResetOrder order;
  std::function<void()> run;
};

std::vector<Reset>& Resets() {
  static std::vector<Reset> resets;
  return resets;
}

}  // namespace

ResetRegistration::ResetRegistration(std::wstring name, ResetOrder order, std::function<void()> reset) {
  Resets().push_back({this, std::move(name), order, std::move(reset)});
}

ResetRegistration::~ResetRegistration() {
  auto& resets = Resets();
  resets.erase(std::remove_if(resets.begin(), resets.end(), [this](const Reset& reset) { return reset.owner == this; }),
               resets.end());
}

void ResetProcessState() {
  // Works on a copy, so a callback that adds or removes a registration does not disturb the loop;
  // the stable sort keeps registration order within a phase.
  std::vector<Reset> ordered = Resets();
  std::stable_sort(ordered.begin(), ordered.end(), [](const Reset& a, const Reset& b) { return a.order < b.order; });
  for (const Reset& reset : ordered) reset.run();
}

}  // namespace kvq::core
