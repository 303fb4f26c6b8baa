// The default pass: every member, slab and node of a standard floor read from the host, derived
// from the floor's geometry and given the defaults the engineer has not set; over the whole
// building from the top floor down, each floor written back, then the frame lines.
#include "specdef/BeamClassification.h"
#include "specdef/DefaultRules.h"
#include "specdef/RuleInputs.h"
#include "specdef/SlabCodes.h"
#include "specdef/SpecDef.h"
#include "specdef/TowerQueries.h"

#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "building/WepModel.h"
#include "host/VornProgress.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecDefRulesStringIds.h"

#include <cstdlib>
#include <vector>

using namespace kvq::specdef;

namespace {

constexpr const wchar_t* kFrameLineProperty = L"GFNO";

void Index(SpecDefStore& store, std::int32_t id, int s, std::size_t index) {
  store.memberIndex[id] = {s, static_cast<int>(index + 1)};
}

void BeamDefaults(SpecDefStore& store, int s, int n) {
  const std::vector<kvqhost::HostBeam>& beams = Relations().beams;
  store.beams.assign(beams.size(), {});
  for (std::size_t i = 0; i < beams.size(); ++i) GetSBeam(beams[i].id, store.beams[i]);
  ClassifyFloorBeams(&store);
  for (std::size_t i = 0; i < beams.size(); ++i) {
    SpecialDefine::SBeam& beam = store.beams[i];
    BeamDefaultRule(beam, n);
    if (beam.stiffnessFactor < 0 && IsCompositeBeam(beams[i].id)) beam.stiffnessFactor = -beam.geometryStiffnessFactor;
    Index(store, beams[i].id, s, i);
    kvqDelLayerProperty(beams[i].id, kFrameLineProperty);
  }
}

void ColumnDefaults(SpecDefStore& store, int s, int n) {
  const std::vector<kvqhost::HostColumn>& columns = Relations().columns;
  store.columns.assign(columns.size(), {});
  SetColumnMarks(&store);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    GetSColumn(columns[i].id, store.columns[i]);
    ColumnDefaultRule(store.columns[i], n, static_cast<int>(i + 1));
    Index(store, columns[i].id, s, i);
    kvqDelLayerProperty(columns[i].id, kFrameLineProperty);
  }
}

void BraceDefaults(SpecDefStore& store, int s, int n) {
  const std::vector<kvqhost::HostBrace>& braces = Relations().braces;
  store.braces.assign(braces.size(), {});
  SetBraceMaterial(&store);
  for (std::size_t i = 0; i < braces.size(); ++i) {
    GetSBrace(braces[i].id, store.braces[i]);
    BraceDefaultRule(store.braces[i], n, static_cast<int>(i + 1));
    Index(store, braces[i].id, s, i);
    kvqDelLayerProperty(braces[i].id, kFrameLineProperty);
  }
}

// A wall of section code 37 keeps its initial record and stays out of the index.
void WallDefaults(SpecDefStore& store, int s, int n) {
  const std::vector<kvqhost::HostWall>& walls = Relations().walls;
  store.walls.assign(walls.size(), {});
  MarkWallMarks(&store);
  for (std::size_t i = 0; i < walls.size(); ++i) {
    if (IsSkippedWall(walls[i])) continue;
    GetSWall(walls[i].id, store.walls[i]);
    WallDefaultRule(store.walls[i], n, static_cast<int>(i + 1));
    Index(store, walls[i].id, s, i);
  }
}

void SlabDefaults(SpecDefStore& store, int s) {
  const std::vector<std::int32_t> ids = LoadFloorSlabs(store);
  for (std::size_t k = 0; k < ids.size(); ++k) Index(store, ids[k], s, k);
}

// A node whose constraint partner is no node of the host any more loses the constraint.
void NodeDefaults(SpecDefStore& store, int s) {
  const std::vector<kvqhost::HostJoint>& joints = Relations().joints;
  for (std::size_t j = 0; j < joints.size(); ++j) {
    SpecialDefine::SNode node;
    GetSNode(joints[j].id, node);
    Index(store, joints[j].id, s, j);
    if (node.constraintPartner == 0) continue;
    int floor = 0, kind = 0, number = 0;
    kvqGetGJById(std::abs(node.constraintPartner), &floor, &kind, &number);
    if (kind == -1 && number != 0) continue;
    node.constraintPartner = 0;
    node.dofFlags.fill(0);
    PutSNode(joints[j].id, node);
  }
}

bool IsUsed(int s) { return FirstNaturalFloor(s) != 0; }

}  // namespace

void GenFloorDefaults(SpecDefStore* store, int s) {
  if (s > 0) Relations().ReadFlr(s);
  const std::vector<int> naturals = NaturalFloorsOf(s);
  const int n = naturals.empty() ? 0 : naturals.back();
  BeamDefaults(*store, s, n);
  ColumnDefaults(*store, s, n);
  BraceDefaults(*store, s, n);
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
  const ModelRelationData& relations = Relations();
  const int floors = relations.standardCount ? *relations.standardCount : 0;
  progress->SetRange(1, floors);
  progress->SetMode(1);
  progress->Refresh();
  SpecDefStore* store = GetSpecDefStore();
  int step = 0;
  for (int d = floors; d >= 1; --d) {
    ++step;
    if (!IsUsed(d)) continue;
    CString text;
    text.Format(LoadResString(kStrRefreshingFloorDefaults).GetString(), d);
    progress->SetText(text.GetString());
    progress->Refresh();
    GenFloorDefaults(store, d);
    store->WriteFloorDefs();
    progress->SetPos(step);
    progress->Refresh();
  }
  AssignFrameLineGroups(store);
  kvqJzbzc(3, 0);
  progress->SetText(LoadResString(kStrDefaultsRefreshed).GetString());
  progress->SetCaption(L"");
  progress->SetPos(floors);
  progress->Refresh();
}
