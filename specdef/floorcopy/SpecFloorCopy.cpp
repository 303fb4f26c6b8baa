// The floor copy: the attributes the engineer ticks are copied from the picked members and slabs of
// the current standard floor to the members and slabs in the same place on other standard floors.
#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/XData.h"
#include "services/FloorModelData.h"
#include "services/ModuleInterface.h"
#include "resources/StringTable.h"
#include "resources/strings/FloorCopyStringIds.h"
#include "building/MemberKinds.h"
#include "specdef/SpecDef.h"
#include "specdef/dialogs/FloorCopyDialog.h"
#include "specdef/floorcopy/AttributeTables.h"
#include "specdef/floorcopy/FloorMatching.h"
#include "specdef/floorcopy/TargetMembers.h"
#include "specdef/picks/RecordIo.h"

#include <set>
#include <utility>

using namespace kvq::specdef;
using SpecialDefine::SSlab;

namespace {

constexpr int kPrepareSlabs = 1024;

using CopyChoice = std::map<CString, std::vector<CString>>;

struct SourceSlab {
  SlabShape shape;
  SSlab record;
};

struct Sources {
  std::set<std::pair<int, int>> members;  // (kind, host id)
  std::vector<SourceSlab> slabs;
};

// The attributes ticked under a category; none when the category is not chosen.
const std::vector<CString>* Ticked(const CopyChoice& choice, unsigned int category) {
  const auto found = choice.find(LoadResString(category));
  return found == choice.end() ? nullptr : &found->second;
}

int CurrentFloor() {
  const int floor = CPModuleInterface::GetCurFloor();
  const ModelRelationData* relation = Get();
  return floor != 0 || !relation->currentFloor ? floor : *relation->currentFloor;
}

// The slab labels of the current floor, with their civil-defence marks when those are copied; the
// kind redraw of the command from now on.
void ShowSlabLabels(const std::vector<CString>& attributes) {
  GetSpecText()->showRigidSlabBlocks = 0;
  SpecLabelOp<SSlab> op;
  for (const CString& attribute : attributes)
    if (attribute == LoadResString(kStrCopyCivilDefence))
      op = [](SSlab& slab, CString& text) { return slab.SlabCivilDefenceText(text); };
  SpecKindRedraw = [op] { RedrawAllSlabDefs(op); };
  SpecKindRedraw();
}

std::vector<PlanPoint> RoomOutline(int hostId) {
  int floor = 0, kind = 0, room = 0;
  if (!kvqGetGJById(hostId, &floor, &kind, &room)) return {};
  std::vector<double> x(kRoomEdgeCapacity), y(kRoomEdgeCapacity);
  int count = 0;
  kvqGetRoomPoly(room, &count, x.data(), y.data(), kRoomEdgeCapacity);
  std::vector<PlanPoint> outline;
  for (int k = 0; k < count && k < kRoomEdgeCapacity; ++k) outline.push_back({x[k], y[k]});
  return outline;
}

// The members and slabs the picked entities stand for; a slab is a source only when it has a slab
// kind.
Sources CollectSources(const hoxSelection& selection) {
  Sources sources;
  for (hoxEntityId entity : selection.ids()) {
    hoxXDataDict data;
    if (!GraphicFunc::GetXDataDictAt(entity, data)) continue;
    const hoxXDataArray* qotar = data.GetXDataset(kQotarSet);
    if (!qotar || qotar->size() < 2) continue;
    const int kind = qotar->at(0).I32(), hostId = qotar->at(1).I32();
    if (!sources.members.insert({kind, hostId}).second || kind != kSlabKind) continue;
    SSlab record;
    GetSSlab(hostId, record);
    if (record.slabKindCode != 0) sources.slabs.push_back({ShapeOfOutline(RoomOutline(hostId), hostId), record});
  }
  return sources;
}

// The first natural floor of a standard floor as the floor model holds it; null when no natural
// floor uses it.
const wepModelFloor* FirstNaturalFloorOf(int standardFloor) {
  const ModelRelationData* relation = Get();
  const int naturals = relation->naturalCount ? *relation->naturalCount : 0;
  for (int n = 1; n <= naturals; ++n) {
    if (relation->naturalToStandard[n - 1] != standardFloor) continue;
    wepModelFloor* floor = wepProjectInfo::Instance().FloorAt(n - 1);
    if (floor) floor->Prepare(kPrepareSlabs);
    return floor;
  }
  return nullptr;
}

void CopySlabs(const std::vector<SourceSlab>& sources, const wepModelFloor& floor,
               const std::vector<CString>& attributes) {
  std::vector<SlabShape> targets;
  for (int s = 0; s < floor.NumSlab(); ++s) {
    const wepSlab* slab = floor.SlabAt(s);
    std::vector<PlanPoint> outline;
    for (int v = 0; v < slab->VertexCount(); ++v) outline.push_back({slab->Vertex(v).x, slab->Vertex(v).y});
    targets.push_back(ShapeOfOutline(outline, slab->HostId()));
  }
  for (const SourceSlab& source : sources) {
    const int match = FindSameSlab(source.shape, targets);
    if (match < 0) continue;
    const std::int32_t targetId = targets[static_cast<std::size_t>(match)].hostId;
    SSlab target;
    GetSSlab(targetId, target);
    CopyAttributes(SlabAttributes(), attributes, source.record, target, {source.shape.hostId, targetId});
    PutSSlab(targetId, target);
  }
}

// Reads both records (defaults where nothing is stored), copies the attributes and writes the
// target back.
template <class S>
void CopyMember(const std::vector<AttributeRow<S>>& rows, const std::vector<CString>& attributes, CopyIds ids) {
  S from;
  RecordIo<S>::Read(ids.source, from);
  S to;
  RecordIo<S>::Read(ids.target, to);
  CopyAttributes(rows, attributes, from, to, ids);
  RecordIo<S>::Write(ids.target, to);
}

void CopyMembers(const Sources& sources, const SourceFloor& current, const CopyChoice& choice, int targetFloor) {
  CSMLayData target;
  target.LoadFloorModel(-targetFloor);
  TargetMembers members(current, target, kvqGetDE());
  for (const auto& [kind, hostId] : sources.members) {
    if (kind == kSlabKind) continue;
    int floor = 0, number = 0;
    GetSpecDefStore()->LocateMember(hostId, &floor, &number);
    if (number < 1) continue;
    if (kind == kColumnKind) {
      if (const auto* ticked = Ticked(choice, kStrCopyColumns))
        for (std::int32_t id : members.ColumnsFor(number)) CopyMember(ColumnAttributes(), *ticked, {hostId, id});
    } else if (kind == kBeamKind) {
      if (const auto* ticked = Ticked(choice, kStrCopyBeams))
        for (std::int32_t id : members.BeamsFor(number)) CopyMember(BeamAttributes(), *ticked, {hostId, id});
    } else if (kind == kBraceKind) {
      if (const auto* ticked = Ticked(choice, kStrCopyBraces))
        for (std::int32_t id : members.BracesFor(number)) CopyMember(BraceAttributes(), *ticked, {hostId, id});
    } else if (kind == kWallKind) {
      if (const auto* ticked = Ticked(choice, kStrCopyWalls))
        for (std::int32_t id : members.WallsFor(number)) CopyMember(WallAttributes(), *ticked, {hostId, id});
    }
  }
}

void CopyToFloor(const Sources& sources, const SourceFloor& current, const CopyChoice& choice, int targetFloor) {
  if (!sources.slabs.empty()) {
    const wepModelFloor* floor = FirstNaturalFloorOf(targetFloor);
    if (!floor) return;
    if (const auto* ticked = Ticked(choice, kStrCopySlabs)) CopySlabs(sources.slabs, *floor, *ticked);
  }
  CopyMembers(sources, current, choice, targetFloor);
}

}  // namespace

void SpecFloorCopy() {
  EnterSpecView();
  CDlgSpecFlrCopy dialog;
  if (dialog.DoModal() != IDOK || dialog.TargetFloors.empty() || dialog.CopyItems.empty()) return;
  if (const auto* slabAttributes = Ticked(dialog.CopyItems, kStrCopySlabs)) ShowSlabLabels(*slabAttributes);
  hoxSelection selection;
  if (CommandFunc::GetEntitiesM(selection, LoadResString(kStrCopyPickSources)) != 0) return;
  const Sources sources = CollectSources(selection);
  if (!sources.slabs.empty() && wepProjectInfo::Instance().FloorCount() == 0)
    wepProjectInfo::Instance().LoadProjectInfo();
  // The view's floor, as matching reads it.
  Get()->ReadFlr(CurrentFloor());
  const SourceFloor current = SourceFloor::Of(*Get());
  for (int target : dialog.TargetFloors) CopyToFloor(sources, current, dialog.CopyItems, target);
  CommandFunc::RefPrint(LoadResString(kStrCopyDone), 1);
}
