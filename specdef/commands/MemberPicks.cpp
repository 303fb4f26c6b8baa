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

// The member an entity shows, by its "QOTAR"; host id 0 for none.
PickedMember MemberOf(hoxEntityId id) {
  hoxXDataDict data;
  if (!GraphicFunc::GetXDataDictAt(id, data)) return {};
  const hoxXDataArray* qotar = data.GetXDataset(kQotarSet);
  if (!qotar || qotar->size() < 2) return {};
  return {qotar->at(0).I32(), qotar->at(1).I32()};
}

// The members of the selected entities, each once, in selection order.
std::vector<PickedMember> MembersOf(const hoxSelection& selection) {
  std::vector<PickedMember> members;
  std::set<int> seen;
  for (hoxEntityId id : selection.ids()) {
    const PickedMember member = MemberOf(id);
    if (member.hostId != 0 && seen.insert(member.hostId).second) members.push_back(member);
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

std::optional<std::vector<PickedMember>> PickMemberBatch(std::shared_ptr<const hoxCondition> filter,
                                                        const wchar_t* prompt) {
  for (;;) {
    hoxSelection selection;
    selection.SetFilter(filter);
    const int result = CommandFunc::GetEntitiesC(selection, prompt);
    if (result == -1) continue;
    if (result != 0 || selection.GetCount() == 0) return std::nullopt;
    return MembersOf(selection);
  }
}

void PickMemberBatchesUntilEnd(std::shared_ptr<const hoxCondition> filter,
                               const std::function<void(const std::vector<PickedMember>&)>& routine,
                               const wchar_t* prompt) {
  while (const auto members = PickMemberBatch(filter, prompt)) {
    GraphicFunc::OpenCurrentDB(1);
    routine(*members);
    GraphicFunc::CloseCurrentDB();
  }
}

void PickSingleMembersUntilEnd(int kind, const wchar_t* prompt, const std::function<void(int hostId)>& routine) {
  for (;;) {
    hoxEntityId entity = 0;
    hoxPoint3d point;
    const int result = CommandFunc::GetEntityS(prompt, entity, point);
    if (result == -1) continue;
    if (result != 0 || entity == 0) return;
    const PickedMember member = MemberOf(entity);
    if (member.kind != kind) return;  // nothing the filter lets through: the pick ends
    if (member.hostId == 0) continue;
    GraphicFunc::OpenCurrentDB(1);
    routine(member.hostId);
    GraphicFunc::CloseCurrentDB();
  }
}

void PickMembersUntilEnd(std::shared_ptr<const hoxCondition> filter,
                         const std::function<void(int kind, int hostId)>& routine, const wchar_t* prompt) {
  PickMemberBatchesUntilEnd(
      std::move(filter),
      [&routine](const std::vector<PickedMember>& members) {
        for (const PickedMember& member : members) routine(member.kind, member.hostId);
      },
      prompt);
}

}  // namespace kvq::specdef
