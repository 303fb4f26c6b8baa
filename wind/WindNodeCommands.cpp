// The wind commands on joints and petrochemical devices of the current floor: one pick, then the
// engineer's six load components are set on each picked node, or its wind loads deleted.
#include "wind/Wind.h"

#include "host/XData.h"
#include "services/ModuleInterface.h"
#include "wind/WindDataEdits.h"
#include "wind/WindView.h"

#include <array>

namespace {

constexpr int kJointKind = -1;
constexpr std::array<const wchar_t*, 6> kLoadRowNames = {L"Fx(kN)",   L"Fy(kN)",   L"Fz(kN)",
                                                         L"Mx(kN*m)", L"My(kN*m)", L"Mz(kN*m)"};

std::vector<PropGridRow> LoadRows() {
  std::vector<PropGridRow> rows;
  for (const wchar_t* name : kLoadRowNames) rows.push_back({name, COleVariant(0.0f), L""});
  return rows;
}

// Either kind is taken whichever the command picked.
void ApplyToNode(bool setLoads, hoxXDataDict& dict, PropValueMap& values) {
  const hoxXDataArray* identity = dict.GetXDataset(kQotarSet);
  if (identity == nullptr || identity->size() < 2) return;
  const int kind = identity->at(0).I32();
  if (kind != kJointKind && kind != kvq::wind::kDeviceKind) return;
  const int node = identity->at(1).I32();
  SpecialWindData& data = *GetSpecialWind();
  const int floor = CPModuleInterface::GetCurFloor();
  if (!setLoads) {
    kvq::wind::DeleteNodeWind(data, floor, node);
    return;
  }
  kvq::wind::NodeOverride load{};
  for (std::size_t i = 0; i < kLoadRowNames.size(); ++i) {
    const auto found = values.find(kLoadRowNames[i]);
    if (found != values.end()) load[i] = found->second.fltVal;
  }
  kvq::wind::SetUserNodeLoad(data, floor, node, WindCaseId(0), load);
}

void PickNodes(int kind, bool setLoads) {
  EnterWindView();
  CPModuleInterface::PickPlanEntitiesOnce(
      kind, setLoads ? LoadRows() : std::vector<PropGridRow>{},
      [setLoads](hoxXDataDict& dict, PropValueMap& values) { ApplyToNode(setLoads, dict, values); }, L"");
  RedrawWindView();
}

}  // namespace

void OnCmdWIND_NODEDEL() { PickNodes(kJointKind, false); }
void OnCmdWIND_PDEVDEL() { PickNodes(kvq::wind::kDeviceKind, false); }
void OnCmdWIND_NODESET() { PickNodes(kJointKind, true); }
void OnCmdWIND_PDEVSET() { PickNodes(kvq::wind::kDeviceKind, true); }
