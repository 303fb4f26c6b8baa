// The default pass: every member, slab and node of a standard floor read from the host, derived
// from the floor's geometry and given the defaults the engineer has not set; over the whole
// building from the top floor down, each floor written back, then the frame lines.
#include "specdef/BeamClassification.h"
#include "specdef/DefaultRules.h"
#include "specdef/FloorScope.h"
#include "specdef/RuleInputs.h"
#include "specdef/SlabCodes.h"
#include "specdef/SpecDef.h"
#include "specdef/TowerQueries.h"

#include "building/BuildingModel.h"
#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "building/WepModel.h"
#include "host/VornProgress.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecDefRulesStringIds.h"
#include "services/LogManager.h"

#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace kvq::specdef;

namespace {

constexpr const wchar_t* kDefaultFrameLineProperty = L"GFNO";

// Enters the members of one kind of floor s into the store's index, numbered from 1.
class IndexWriter {
 public:
  IndexWriter(SpecDefStore& store, int s) : index_(store.memberIndex), floor_(s) {}
  void Enter(std::int32_t id, std::size_t index) { index_.Enter(id, floor_, static_cast<int>(index + 1)); }

 private:
  MemberIndex& index_;
  int floor_;
};

// Each beam's definition and its composite data are found in one look-up.
void BeamDefaults(SpecDefStore& store, int s, int n) {
  const std::vector<kvqhost::HostBeam>& beams = Relations().beams;
  store.beams.assign(beams.size(), {});
  std::vector<bool> composite(beams.size());
  const MemberPropertyReader definitions(DefinitionKind::kBeam, true);
  for (std::size_t i = 0; i < beams.size(); ++i) {
    const MemberProperties found = definitions.Find(beams[i].id);
    GetSBeam(found, store.beams[i]);
    composite[i] = IsCompositeBeam(found) != 0;
  }
  ClassifyFloorBeams(&store);
  IndexWriter index(store, s);
  for (std::size_t i = 0; i < beams.size(); ++i) {
    SpecialDefine::SBeam& beam = store.beams[i];
    BeamDefaultRule(beam, n);
    if (beam.stiffnessFactor < 0 && composite[i]) beam.stiffnessFactor = -beam.geometryStiffnessFactor;
    index.Enter(beams[i].id, i);
    kvqDelLayerProperty(beams[i].id, kDefaultFrameLineProperty);
  }
}

// Columns and braces: their marks over the whole floor, then each record read (one look-up of the
// member for all its definition's properties), given its defaults and indexed; the frame-line groups
// assign their "GFNO" again at the end of the pass.
template <class Host, class Record>
void BarDefaults(SpecDefStore& store, std::vector<Record>& records, const std::vector<Host>& hosts,
                 void (*setMarks)(SpecDefStore*), DefinitionKind kind, void (*read)(const MemberProperties&, Record&),
                 void (*rule)(Record&, int, int), int s, int n) {
  records.assign(hosts.size(), {});
  setMarks(&store);
  IndexWriter index(store, s);
  const MemberPropertyReader definitions(kind, false);
  for (std::size_t i = 0; i < hosts.size(); ++i) {
    read(definitions.Find(hosts[i].id), records[i]);
    rule(records[i], n, static_cast<int>(i + 1));
    index.Enter(hosts[i].id, i);
    kvqDelLayerProperty(hosts[i].id, kDefaultFrameLineProperty);
  }
}

// A wall of section code 37 keeps its initial record and stays out of the index.
void WallDefaults(SpecDefStore& store, int s, int n) {
  const std::vector<kvqhost::HostWall>& walls = Relations().walls;
  store.walls.assign(walls.size(), {});
  MarkWallMarks(&store);
  IndexWriter index(store, s);
  const MemberPropertyReader definitions(DefinitionKind::kWall, false);
  for (std::size_t i = 0; i < walls.size(); ++i) {
    if (IsSkippedWall(walls[i])) continue;
    GetSWall(definitions.Find(walls[i].id), store.walls[i]);
    WallDefaultRule(store.walls[i], n, static_cast<int>(i + 1));
    index.Enter(walls[i].id, i);
  }
}

void SlabDefaults(SpecDefStore& store, int s) {
  const std::vector<std::int32_t> ids = LoadFloorSlabs(store);
  IndexWriter index(store, s);
  for (std::size_t k = 0; k < ids.size(); ++k) index.Enter(ids[k], k);
}

// A node whose constraint partner is no node of the host any more loses the constraint.
void NodeDefaults(SpecDefStore& store, int s) {
  const std::vector<kvqhost::HostJoint>& joints = Relations().joints;
  IndexWriter index(store, s);
  for (std::size_t j = 0; j < joints.size(); ++j) {
    SpecialDefine::SNode node;
    GetSNode(joints[j].id, node);
    index.Enter(joints[j].id, j);
    if (node.constraintPartner == 0) continue;
    int floor = 0, kind = 0, number = 0;
    kvqGetGJById(std::abs(node.constraintPartner), &floor, &kind, &number);
    if (kind == -1 && number != 0) continue;
    node.constraintPartner = 0;
    node.dofFlags.fill(0);
    PutSNode(joints[j].id, node);
  }
}

// Per analysis parameter the project does not give, how many beams took their default stiffness
// factor from it (as 1.0, no amplification).
using AbsentParameterUses = std::map<int, int>;

void CountAbsentStiffnessParameters(const SpecDefStore& store, AbsentParameterUses& uses) {
  constexpr std::int32_t kAbsent = 0;
  for (const SpecialDefine::SBeam& beam : store.beams)
    for (const int parameter : StiffnessFactorParameters(beam))
      if (kvqGetPvel(parameter)->kind == kAbsent) ++uses[parameter];
}

// The entries the pass makes in the member index over the floors: each member, slab and joint of
// each floor at most once (the walls left out of the index counted too).
std::size_t IndexEntriesOf(const std::set<int>& floors) {
  const kvqhost::BuildingModel* project = Relations().project;
  std::size_t entries = 0;
  for (const int s : floors) {
    if (project == nullptr || s < 1 || static_cast<std::size_t>(s) > project->standardFloors.size()) continue;
    const kvqhost::StandardFloor& floor = project->standardFloors[static_cast<std::size_t>(s) - 1];
    entries += floor.beams.size() + floor.columns.size() + floor.braces.size() + floor.walls.size() +
               floor.rooms.size() + floor.midSlabs.size() + floor.joints.size();
  }
  return entries;
}

void ReportAbsentParameters(const AbsentParameterUses& uses) {
  for (const auto& [parameter, beams] : uses)
    LogWarning(LoadResString(kStrBeamStiffnessParameterAbsent).GetString(), parameter, beams);
}

}  // namespace

void GenFloorDefaults(SpecDefStore* store, int s) {
  if (s > 0) Relations().ReadFlr(s);
  const std::vector<int> naturals = NaturalFloorsOf(s);
  const int n = naturals.empty() ? 0 : naturals.back();
  BeamDefaults(*store, s, n);
  const ModelRelationData& floor = Relations();
  BarDefaults(*store, store->columns, floor.columns, SetColumnMarks, DefinitionKind::kColumn, GetSColumn,
              ColumnDefaultRule, s, n);
  BarDefaults(*store, store->braces, floor.braces, SetBraceMaterial, DefinitionKind::kBrace, GetSBrace,
              BraceDefaultRule, s, n);
  WallDefaults(*store, s, n);
  store->ApplyWallChains();
  SlabDefaults(*store, s);
  BuildRigidSlabBlocks(store);
  DefaultCivilDefenceMembers(store);
  NodeDefaults(*store, s);
}

void RefreshDefaultDefs() {
  CVornProgress* progress = VornProc();
  const CString starting = LoadResString(kStrRefreshingDefaults);
  progress->SetText(starting.GetString());
  progress->SetCaption(starting.GetString());
  progress->Refresh();
  InitialiseTowerData();
  const int floors = StandardFloorCount();
  progress->SetRange(1, floors);
  progress->SetMode(1);
  progress->Refresh();
  SpecDefStore* store = GetSpecDefStore();
  const std::set<int> used = UsedStandardFloors();
  store->memberIndex.Reserve(IndexEntriesOf(used));
  AbsentParameterUses absent;
  int step = 0;
  for (int d = floors; d >= 1; --d) {
    ++step;
    if (!used.contains(d)) continue;
    CString text;
    text.Format(LoadResString(kStrRefreshingFloorDefaults).GetString(), d);
    progress->SetText(text.GetString());
    progress->Refresh();
    GenFloorDefaults(store, d);
    CountAbsentStiffnessParameters(*store, absent);
    store->WriteFloorDefs();
    progress->SetPos(step);
    progress->Refresh();
  }
  ReportAbsentParameters(absent);
  AssignFrameLineGroups(store);
  kvqJzbzc(3, 0);
  progress->SetText(LoadResString(kStrDefaultsRefreshed).GetString());
  progress->SetCaption(L"");
  progress->SetPos(floors);
  progress->Refresh();
}
