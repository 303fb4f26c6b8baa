// The wind commands on members of the current floor, picked again and again until the engineer
// ends the pick: deleting their wind loads, or setting the engineer's loads from the member-load
// panel.
#include "wind/Wind.h"

#include "building/MemberKinds.h"
#include "building/Parameters.h"
#include "host/XData.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/ModuleInterface.h"
#include "wind/WindDataEdits.h"
#include "wind/WindPanels.h"

#include <algorithm>

namespace {

// Every entity that carries a member identity may be picked, whatever its kind.
constexpr int kAnyKind = 0;
constexpr int kLoadedKinds[] = {kColumnKind, kBeamKind, kBraceKind};
constexpr int kUnbalancedParameter = 262;
constexpr int kSecondUnbalanced = 26203;
// The portal-frame sub-cases of a case: 600 and 700 plus its direction.
constexpr int kSubCaseSeries[] = {0, 600, 700};

// The member number of a picked entity's identity; 0 for none.
int MemberOf(const hoxXDataDict& dict, bool loadedKindsOnly) {
  const hoxXDataArray* identity = dict.GetXDataset(kQotarSet);
  if (identity == nullptr || identity->size() < 2) return 0;
  if (loadedKindsOnly &&
      std::find(std::begin(kLoadedKinds), std::end(kLoadedKinds), identity->at(0).I32()) == std::end(kLoadedKinds))
    return 0;
  return identity->at(1).I32();
}

void DeleteWindOfEntity(hoxXDataDict& dict, PropValueMap&) {
  if (const int member = MemberOf(dict, false)) kvq::wind::DeleteMemberWind(*GetSpecialWind(), member);
}

int TargetCase(int caseId, int subCase) { return subCase == 0 ? caseId : kSubCaseSeries[subCase] + caseId % 100; }

void SetLoadOfEntity(CDlgWindBarUDef& panel, hoxXDataDict& dict) {
  const int member = MemberOf(dict, true);
  if (member == 0) return;
  using kvq::wind::MemberLoadRefusal;
  const MemberLoadRefusal refusal =
      kvq::wind::SetUserMemberLoad(*GetSpecialWind(), CPModuleInterface::GetCurFloor(), member,
                                   TargetCase(WindCaseId(0), panel.SubCase()), panel.LoadX(), panel.LoadY());
  if (refusal == MemberLoadRefusal::kNoAutomaticLoads)
    AfxMessageBox(LoadResString(kStrWindRunAutomaticFirst));
  else if (refusal == MemberLoadRefusal::kCustomDirection)
    AfxMessageBox(LoadResString(kStrWindCustomDirectionNoMemberLoads));
}

}  // namespace

void OnCmdWIND_BEAMDEL() {
  EnterWindView();
  CPModuleInterface::PickPlanEntities(kAnyKind, {}, DeleteWindOfEntity, nullptr, L"");
  RedrawWindView();
}

void OnCmdWIND_BEAMSET() {
  EnterWindView();
  CDlgWindBarUDef& panel = kvq::wind::ShowWindBarPanel();
  panel.SetSubCases(!GetSpecialWind()->PortalFrameFloors.empty(),
                    kvqGetPvel(kUnbalancedParameter)->Int() == kSecondUnbalanced);
  CPModuleInterface::PickPlanEntities(
      kAnyKind, {}, [&panel](hoxXDataDict& dict, PropValueMap&) { SetLoadOfEntity(panel, dict); }, nullptr, L"");
  kvq::wind::CloseWindBarPanel();
  RedrawWindView();
}
