#include "services/ModuleInterface.h"

#include "core/ProcessState.h"

#include <type_traits>

namespace {

struct ModuleState {
  CString mode;
  CPModuleInterface::FloorFunc curFloor;
  CPModuleInterface::RedrawFunc redraw;
  CPModuleInterface::FloorComboFunc floorCombo;
  CPModuleInterface::FloorComboListFunc floorComboList;
};

ModuleState& State() {
  static ModuleState state;
  return state;
}

}  // namespace

namespace {
const kvq::core::ResetRegistration kResetModuleInterface(L"module interface", kvq::core::ResetOrder::kModule, [] {
  State() = ModuleState{};
  CPModuleInterface::ClearTipFunc();
  CPModuleInterface::ClearPickFunc();
});
}  // namespace

void CPModuleInterface::SetMode(const wchar_t* mode) { State().mode = mode; }
bool CPModuleInterface::IsMode(const wchar_t* mode) { return State().mode == mode; }
const CString& CPModuleInterface::Mode() { return State().mode; }

int CPModuleInterface::GetCurFloor() { return State().curFloor ? State().curFloor() : 0; }
void CPModuleInterface::SetCurFloorFunc(FloorFunc func) { State().curFloor = std::move(func); }
void CPModuleInterface::SetFloorComboFunc(FloorComboFunc func) { State().floorCombo = std::move(func); }
void CPModuleInterface::SetFloorComboListFunc(FloorComboListFunc func) { State().floorComboList = std::move(func); }
void CPModuleInterface::SetRedrawFunc(RedrawFunc func) { State().redraw = std::move(func); }
void CPModuleInterface::ClearRedrawFunc() { State().redraw = nullptr; }
bool CPModuleInterface::HasRedrawFunc() { return static_cast<bool>(State().redraw); }

void CPModuleInterface::Redraw() {
  if (auto redraw = State().redraw) redraw();  // the hook may replace itself while it runs
}

namespace {

// The plain function a hook holds, when it holds one of the wanted type; null otherwise.
template <class Wanted, class Signature>
Wanted* PlainFunction(const std::function<Signature>& hook) {
  if constexpr (std::is_same_v<Wanted, Signature>) {
    Wanted* const* held = hook.template target<Wanted*>();
    return held ? *held : nullptr;
  } else {
    return nullptr;
  }
}

}  // namespace

bool CPModuleInterface::IsHookFunc(const std::function<void()>& func) {
  using Plain = void();
  Plain* wanted = PlainFunction<Plain>(func);
  if (!wanted) return false;
  const ModuleState& state = State();
  for (Plain* held : {PlainFunction<Plain>(state.curFloor), PlainFunction<Plain>(state.redraw),
                      PlainFunction<Plain>(state.floorCombo), PlainFunction<Plain>(state.floorComboList)})
    if (held == wanted) return true;
  return false;
}

void CPModuleInterface::FillFloorCombo(int kind) {
  if (auto fill = State().floorCombo) fill(kind);
}

void CPModuleInterface::FillFloorComboList(std::vector<CString>& texts) {
  if (auto fill = State().floorComboList) fill(texts);
}
