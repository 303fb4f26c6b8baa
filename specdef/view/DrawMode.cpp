// The draw mode the module's views share, its switch, the kind redraw and the registry of the
// entities the definition view drew.
#include "specdef/view/ViewSupport.h"

#include "core/ProcessState.h"
#include "host/CommandFunc.h"
#include "services/ModuleInterface.h"

#include <memory>
#include <string>

int SpecDrawMode = 2;
std::function<void()> SpecKindRedraw;
int SpecSolidDisplay = 0;

using namespace kvq::specdef;

namespace {

std::unique_ptr<SpecialDefine::CSpecText>& Registry() {
  static std::unique_ptr<SpecialDefine::CSpecText> registry;
  return registry;
}

const kvq::core::ResetRegistration kResetView(L"definition view", kvq::core::ResetOrder::kModule, [] {
  SpecDrawMode = kPlanMode;
  SpecKindRedraw = nullptr;
  SpecSolidDisplay = 0;
  Registry().reset();
});

// The modes whose views share the switch, and the design ribbons on which it acts as well.
bool SwitchActs() {
  for (const wchar_t* mode :
       {kModeSpecDef, kModeWind, kModeColumnMu, kModeTemperature, kModeBuildOrder, kModeLiveLoad, kModeEnvelope})
    if (CPModuleInterface::IsMode(mode)) return true;
  const std::wstring ribbon = CommandFunc::GetCurrentRibbonID();
  return ribbon == L"IDDSN_DSP" || ribbon == L"IDDSN_DSP_QTCON";
}

}  // namespace

SpecialDefine::CSpecText* GetSpecText() {
  if (!Registry()) Registry() = std::make_unique<SpecialDefine::CSpecText>();
  return Registry().get();
}

void SwitchDrawMode(int op, int* mode) {
  if (!SwitchActs()) return;
  if (op == 2) {
    if (mode) *mode = SpecDrawMode;
    return;
  }
  if (op != 3) return;
  SpecDrawMode = SpecDrawMode == kPlanMode ? kSpatialMode : kPlanMode;
  if (mode) *mode = SpecDrawMode;
  if (CPModuleInterface::HasRedrawFunc()) CPModuleInterface::Redraw();
  CommandFunc::RunCommand(SpecDrawMode == kPlanMode ? L"zoomall" : L"trfview");
}

int CurrentSpecDrawMode() {
  int mode = 0;
  SwitchDrawMode(2, &mode);
  return mode;
}

namespace kvq::specdef {

void RegisterLabel(int hostId, int addResult, const hoxEntityId& id) {
  if (addResult == 0) GetSpecText()->labelEntities.emplace(hostId, id);
}

void RegisterMark(int hostId, int addResult, const hoxEntityId& id) {
  if (addResult == 0) GetSpecText()->markEntities.emplace(hostId, id);
}

}  // namespace kvq::specdef
