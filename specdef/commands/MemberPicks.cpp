// A pick loop over members drawn in the view, each picked member handled once a pick.
#include "specdef/commands/MemberPicks.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/XData.h"
#include "specdef/RuleInputs.h"

#include <set>
#include <utility>
#include "building/MemberKinds.h"

namespace kvq::specdef {

namespace {

// The members of the selected entities, each once, in selection order.
std::vector<PickedMember> MembersOf(const hoxSelection& selection) {
  std::vector<PickedMember> members;
  std::set<int> seen;
  for (hoxEntityId id : selection.ids()) {
    hoxXDataDict data;
    if (!GraphicFunc::GetXDataDictAt(id, data)) continue;
    const hoxXDataArray* qotar = data.GetXDataset(kQotarSet);
    if (!qotar || qotar->size() < 2) continue;
    const int hostId = qotar->at(1).I32();
    if (hostId != 0 && seen.insert(hostId).second) members.push_back({qotar->at(0).I32(), hostId});
  }
  return members;
}

class BarMemberCondition : public hoxCondition {
 public:
  bool Accepts(const DrawingEntity& entity) const override {
    const hoxXDataArray* qotar = entity.xdata.GetXDataset(kQotarSet);
    if (!qotar || qotar->size() == 0) return false;
    const int kind = qotar->at(0).I32();
    return kind == kBeamKind || kind == kColumnKind || kind == kBraceKind;
  }
};

}  // namespace

std::shared_ptr<const hoxCondition> BarMemberFilter() { return std::make_shared<BarMemberCondition>(); }

wepModelFloor* CurrentFloorBeamLines() {
  wepModelFloor* floor = FloorModelOf(CurrentStandardFloor());
  if (floor) floor->Prepare(kFloorTopologyFlags);
  return floor;
}

int CurrentFloorBeam(int hostId) {
  int floor = 0, kind = 0, number = 0;
  if (!kvqGetGJById(hostId, &floor, &kind, &number) || kind != kBeamKind || floor != CurrentStandardFloor()) return 0;
  return NumberedRecord(Relations().beams, number) ? number : 0;
}

void PickMemberBatchesUntilEnd(std::shared_ptr<const hoxCondition> filter,
                               const std::function<void(const std::vector<PickedMember>&)>& routine) {
  for (;;) {
    hoxSelection selection;
    selection.SetFilter(filter);
    const int result = CommandFunc::GetEntitiesC(selection, L"");
    if (result == -1) continue;
    if (result != 0 || selection.GetCount() == 0) return;
    GraphicFunc::OpenCurrentDB(1);
    routine(MembersOf(selection));
    GraphicFunc::CloseCurrentDB();
  }
}

void PickMembersUntilEnd(std::shared_ptr<const hoxCondition> filter,
                         const std::function<void(int kind, int hostId)>& routine) {
  PickMemberBatchesUntilEnd(std::move(filter), [&routine](const std::vector<PickedMember>& members) {
    for (const PickedMember& member : members) routine(member.kind, member.hostId);
  });
}

}  // namespace kvq::specdef
