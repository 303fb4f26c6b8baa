// The temperature page's commands that set temperatures of picked joints and members, give every
// joint of the building one temperature, clear the page, and show the members' local axes. The
// values reach the project when the page is left.
#include "coefficients/Coefficients.h"
#include "coefficients/TempPage.h"
#include "coefficients/TempPanels.h"

#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/Selection.h"
#include "host/XData.h"
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"

#include <set>

using namespace TemperatureLoad;
using namespace kvq::coefficients;

namespace kvq::coefficients {

// Lists the picked members as pairs of kind and id, in the order they were first met. Entities
// without the identity data set, or with fewer than two values in it, are skipped.
std::vector<std::pair<int, std::int32_t>> PickedMembers(const hoxSelection& selection) {
  std::vector<std::pair<int, std::int32_t>> members;
  std::set<std::int32_t> seen;
  for (hoxEntityId entity : selection.ids()) {
    hoxXDataDict dict;
    GraphicFunc::GetXDataDictAt(entity, dict);
    const hoxXDataArray* identity = dict.GetXDataset(kQotarSet);
    if (!identity || identity->size() < 2) continue;
    const std::int32_t id = identity->at(1).I32();
    // Several picked entities may carry the same member id; the set lets the member through once,
    // with the kind of the first. An id of 0 is passed over.
    if (id != 0 && seen.insert(id).second) members.emplace_back(identity->at(0).I32(), id);
  }
  return members;
}

void RepeatPicks(const wchar_t* prompt, const std::function<void(const hoxSelection&)>& handle,
                 const std::shared_ptr<const hoxCondition>& filter) {
  for (;;) {
    // Made anew on each round, so one pick's entities are not handled again with the next.
    hoxSelection selection;
    if (filter) selection.SetFilter(filter);
    const int result = CommandFunc::GetEntitiesM(selection, prompt);
    // A result of -1 asks again; any other non-zero result, or an empty pick, ends the loop.
    if (result == -1) continue;
    if (result != 0 || selection.ids().empty()) break;
    handle(selection);
  }
}

}  // namespace kvq::coefficients

namespace {

// Rise and drop of the panel on the picked members it takes; the fire temperature stays.
void SetPickedTemperatures(CDlgTempEx& panel, const hoxSelection& selection) {
  const int n = CPModuleInterface::GetCurFloor();
  // Brings the typed text into the panel before the row values are read. This happens at every
  // pick, so the engineer can change the values between picks.
  panel.UpdateData(TRUE);
  float rise = 0, drop = 0;
  panel.RowValues(rise, drop);
  if (!panel.AcceptsRowValues(rise, drop)) return;
  CVornTemp& store = *GetTemperatureStore();
  bool handled = false;
  for (const auto& [kind, id] : PickedMembers(selection)) {
    if (!panel.Takes(kind)) continue;
    float present[3];
    // The present values are read first because the store takes all three together; the third is
    // handed back as it was.
    GetMemberTemp(n, id, present);
    store.SetMemberTemp({n, id}, {rise, drop, present[2]});
    handled = true;
  }
  // When the panel took none of the picked kinds, nothing has changed and the labels need no
  // redrawing.
  if (!handled) return;
  GraphicFunc::OpenCurrentDB(1);
  DrawTempLabels(n, TempDrawMode());
  GraphicFunc::CloseCurrentDB();
}

}  // namespace

void OnCmdTEMP_SETNODE() {
  EnterTempPage();
  CDlgTempEx& panel = GetTempExPanel()->m_dlg;
  ShowTempExPanel();
  const CString prompt = LoadResString(kStrTempPickMembers);
  RepeatPicks(prompt.GetString(), [&panel](const hoxSelection& selection) { SetPickedTemperatures(panel, selection); });
  CloseTempExPanel();
  // Runs once, after the last pick, rather than for each one.
  UpdateTemperatureParameter();
}

void OnCmdTEMP_UNITEMP() {
  EnterTempPage();
  CDlgUniTemp dialog;
  // Cancelling, or leaving both values at 0, changes nothing.
  if (dialog.DoModal() != IDOK || (dialog.m_fRise == 0 && dialog.m_fDrop == 0)) return;
  CVornTemp& store = *GetTemperatureStore();
  ModelRelationData& host = *Get();
  for (int i = 1; i <= kvq::services::NaturalFloorCount(); ++i) {
    // Joints are listed per floor, so each floor is read into the shared model in turn. The key
    // pairs the floor with the joint id, and the third value is written as 0.
    host.ReadFlr(kvq::services::NaturalFloorStandard(i));
    for (const kvqhost::HostJoint& joint : host.joints) store.SetMemberTemp({i, joint.id}, {dialog.m_fRise, dialog.m_fDrop, 0});
  }
  UpdateTemperatureParameter();
  // The loop leaves the last floor in the shared model, so the floor on view is read back before
  // the redraw.
  if (const int current = CPModuleInterface::GetCurFloor()) host.ReadFlr(kvq::services::NaturalFloorStandard(current));
  RedrawTempView();
}

void OnCmdTEMP_DELALL() {
  EnterTempPage();
  CVornTemp& store = *GetTemperatureStore();
  // Empties the store in memory for the whole building, not just the floor on view.
  store.memberTemps.clear();
  store.gradCases.clear();
  store.fireProtection.clear();
  UpdateTemperatureParameter();
  RedrawTempView();
}

void OnCmdSHOWLCS() {
  EnterTempPage();
  // The flag is returned by reference, so the assignment flips the stored state and the next call
  // turns the axes the other way.
  ShowLocalAxesFlag() = ShowLocalAxesFlag() ? 0 : 1;
  ShowLocalAxes(ShowLocalAxesFlag());
}
