// The braces of a floor: ends ordered so that end i is the upper one, ends near the floor's top or
// bottom snapped to it, the upper node at its joint, the lower node on the floor below (or a
// support at the base), and the brace on its grid line with its section (a reversed copy for a
// brace drawn downwards whose section is not symmetric), material, loads and definitions. Every
// upper node is made before any lower end is matched to a node.
#include "generation/loading/FloorMembers.h"

#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/ElementMaterials.h"
#include "generation/loading/JointNodes.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loading/MemberDefinitions.h"
#include "generation/loading/NodeDefinitions.h"
#include "generation/loading/PipelineGeometry.h"
#include "model/Brace.h"
#include "model/CPSect.h"
#include "model/DataStore.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include "building/MemberKinds.h"

namespace kvq::gen {

namespace {

constexpr int32_t kJointTop = 1;  // height code of an end at its joint's top
constexpr int32_t kBraceType10Section = 10;
// Section kinds whose shape is not symmetric end to end: a brace drawn downwards takes a copy
// with the two heights exchanged.
constexpr int32_t kReversibleSections[] = {21, 22, 23, 30};

struct BraceEnd {
  int32_t joint = 0;
  float dx = 0.0f, dy = 0.0f;
  int32_t code = 0;
  bool operator==(const BraceEnd&) const = default;
};

// A host brace with end i at its upper end.
struct OrientedBrace {
  BraceEnd i, j;
  int32_t valueA = 0, valueB = 0;
  bool reversed = false;
};

// Elevation of a brace end, mm: its joint's top, or the code above the bottom of the joint's tower.
int32_t EndElevation(const FloorLoading& floor, const BraceEnd& end) {
  const JointTower& tower = floor.jointTowers[static_cast<std::size_t>(end.joint - 1)];
  return end.code == kJointTop ? JointRecord(end.joint).dz + tower.top : end.code + tower.bottom;
}

// A column of the floor stands on a joint with the entity id of the joint (host number).
bool StandsOnColumn(const FloorLoading& floor, int32_t joint) {
  return std::binary_search(floor.columnJointIds.begin(), floor.columnJointIds.end(), JointRecord(joint).id);
}

// A column of the floor stands at the joint with its bottom off the floor's bottom.
bool RaisedColumnAt(int floor, int32_t joint) {
  const int32_t column = StructModelRelationExport::JColumn(floor, joint);
  return column != 0 && Get()->columns[static_cast<std::size_t>(column - 1)].bottom != 0;
}

// Steps shared by both passes: ends ordered upper first, codes snapped. False for a brace whose
// ends are one point.
bool Orient(const StructureLoading& run, const kvqhost::HostBrace& record, OrientedBrace& brace) {
  const FloorLoading& floor = run.current;
  brace.i = {record.jointI, record.offsetXI, record.offsetYI, record.heightI};
  brace.j = {record.jointJ, record.offsetXJ, record.offsetYJ, record.heightJ};
  brace.valueA = record.valueA;
  brace.valueB = record.valueB;
  if (brace.i == brace.j) return false;
  if (EndElevation(floor, brace.i) < EndElevation(floor, brace.j)) {
    std::swap(brace.i, brace.j);
    brace.valueA = -brace.valueA;
    brace.valueB = -brace.valueB;
    brace.reversed = true;
  }
  if (brace.i.joint == brace.j.joint) return true;
  const JointTower& tower = floor.jointTowers[static_cast<std::size_t>(brace.i.joint - 1)];
  const int tolerance = run.settings.braceElevationTolerance;
  if (std::abs(brace.i.code - (tower.top - tower.bottom) - JointRecord(brace.i.joint).dz) < tolerance)
    brace.i.code = kJointTop;
  if (brace.j.code != kJointTop && std::abs(brace.j.code) < tolerance && !RaisedColumnAt(floor.floor, brace.j.joint))
    brace.j.code = 0;
  return true;
}

int32_t UpperNode(CPProcSS& pipeline, StructureLoading& run, const BraceEnd& end) {
  const kvqhost::HostJoint& joint = JointRecord(end.joint);
  JointNodeRequest request{run.current.floor,
                           end.joint,
                           joint.id,
                           static_cast<float>(joint.x) + end.dx,
                           static_cast<float>(joint.y) + end.dy,
                           static_cast<float>(EndElevation(run.current, end))};
  return MakeJointNode(pipeline, run, request);
}

// The lower node: on the floor below the host gives (or this floor, spatial, or the floor loaded
// before), on this floor where a column of it stands higher than the end; a support at the base
// where the support test holds.
int32_t LowerNode(CPProcSS& pipeline, StructureLoading& run, int32_t number, const BraceEnd& end, bool& support) {
  const FloorLoading& floor = run.current;
  const kvqhost::HostJoint& joint = JointRecord(end.joint);
  const int32_t below = floor.braceFloorsBelow[static_cast<std::size_t>(number - 1)];
  JointNodeRequest request{below != 0 ? below : (floor.spatial ? floor.floor : floor.prevFloor),
                           0,
                           joint.id,
                           static_cast<float>(joint.x) + end.dx,
                           static_cast<float>(joint.y) + end.dy,
                           static_cast<float>(EndElevation(floor, end))};
  bool candidate = true;
  const int32_t column = StructModelRelationExport::JColumn(floor.floor, end.joint);
  if (column != 0 && (floor.spatial || Get()->columns[static_cast<std::size_t>(column - 1)].bottom < end.code)) {
    request.floor = floor.floor;
    candidate = false;
  }
  support = candidate && IsSupportJointBelowBase(run, end.joint, request.z);
  request.support = support;
  if (support && below == 0) request.floor = 0;
  const int32_t node = MakeJointNode(pipeline, run, request);
  if (node == kUnsetId) return node;
  if (support) pipeline.data->FindNode(node)->kind = kSupportNode;
  if (!Get()->JointWalls(end.joint).empty()) {
    request.joint = end.joint;
    UseJoint(pipeline, run, request, node);
  }
  return node;
}

const kvqhost::HostSection* HostSectionOf(int32_t number) {
  const ModelRelationData* host = Get();
  return number >= 1 && number <= host->braceSectionCount ? &host->braceSections[number - 1] : nullptr;
}

// The copy of a brace section with its two heights exchanged, made once per section in a run.
CPSect* ReversedSection(CPDataSS& store, const CPSect& section) {
  const int32_t number = -section.id + CPSect::kExchangedBase;
  if (auto found = store.sectionKeys.find({section.kind, number}); found != store.sectionKeys.end())
    return &store.sections.at(found->second);
  CPSect copy(section.kind, number);
  copy.override = section.override;
  const int32_t id = store.sections.empty() ? 1 : store.sections.rbegin()->first + 1;
  return &store.sections.at(store.InsertSect(id, copy));
}

CPSect* BraceSection(CPDataSS& store, int32_t hostSection, bool reversed) {
  CPSect* section = RegisteredSection(store, kBraceKind, hostSection);
  const kvqhost::HostSection* record = HostSectionOf(hostSection);
  if (section == nullptr || !reversed || record == nullptr ||
      std::find(std::begin(kReversibleSections), std::end(kReversibleSections), record->type) ==
          std::end(kReversibleSections))
    return section;
  return ReversedSection(store, *section);
}

void FinishBrace(CPProcSS& pipeline, StructureLoading& run, CPBR& brace, const OrientedBrace& ends) {
  AssignElementMaterial(pipeline, brace);
  CollectMemberLoads(pipeline, brace);
  pipeline.ApplySpecialDefs(brace);
  AssignConstructionStep(pipeline, brace, run.current.hostFloorId);
  MarkFloorLevelBrace(pipeline, brace);
  brace.endOffsetI = {ends.i.dx, ends.i.dy, 0.0f};
  brace.endOffsetJ = {ends.j.dx, ends.j.dy, 0.0f};
  brace.ReadSpecialProperties();
  CheckMemberSection(brace);
}

void LoadBrace(CPProcSS& pipeline, StructureLoading& run, int32_t number) {
  CPDataSS& store = *pipeline.data;
  FloorLoading& floor = run.current;
  const kvqhost::HostBrace& record = Get()->braces[static_cast<std::size_t>(number - 1)];
  OrientedBrace ends;
  if (!Orient(run, record, ends)) return;
  int32_t upperNode = UpperNode(pipeline, run, ends.i);
  if (upperNode == kUnsetId) return;
  if (StandsOnColumn(floor, ends.i.joint)) ApplyJointDefinition(pipeline, run, ends.i.joint, 0, 0, upperNode);
  bool support = false;
  int32_t lowerNode = LowerNode(pipeline, run, number, ends.j, support);
  if (lowerNode == kUnsetId || lowerNode == upperNode) return;
  if (StandsOnColumn(floor, ends.j.joint))
    ApplyJointDefinition(pipeline, run, ends.j.joint, 1, support ? 1 : 0, lowerNode);

  CPWG line;
  line.nodeI = upperNode;
  line.nodeJ = lowerNode;
  line.floor = floor.floor;
  if (floor.spatial && run.settings.floorByElevationOnSpatialFloors)
    line.floor = std::max(store.FindNode(upperNode)->floor, store.FindNode(lowerNode)->floor);
  const int32_t lineId = AddCountedGridLine(pipeline, run, line);
  if (lineId == kUnsetId) return;

  CPBR brace;
  brace.id = lineId;
  brace.floor = floor.floor;
  brace.tower = floor.jointTowers[static_cast<std::size_t>(ends.i.joint - 1)].tower;
  brace.upFloorCount = floor.upFloorCounts[static_cast<std::size_t>(ends.i.joint - 1)];
  brace.numberOnFloor = number;
  brace.hostEntityId = record.id;
  brace.gridLine = &store.gridLines.at(lineId);
  brace.section = BraceSection(store, record.sect, ends.reversed);
  brace.offset2 = static_cast<float>(record.valueC);
  brace.offset3 = static_cast<float>(ends.valueB);
  brace.angle = static_cast<float>(ends.valueA);
  const kvqhost::HostSection* section = HostSectionOf(record.sect);
  brace.sectionType10 = section != nullptr && section->type == kBraceType10Section ? 1 : 0;
  FinishBrace(pipeline, run, *store.braces.Find(store.AddBrace(brace)), ends);
}

}  // namespace

void LoadFloorBraces(CPProcSS& pipeline, StructureLoading& run) {
  const int count = static_cast<int>(Get()->braces.size());
  // Every upper node exists before a lower end looks for a node to stand on.
  for (int32_t number = 1; number <= count; ++number) {
    OrientedBrace ends;
    if (Orient(run, Get()->braces[static_cast<std::size_t>(number - 1)], ends)) UpperNode(pipeline, run, ends.i);
  }
  for (int32_t number = 1; number <= count; ++number) LoadBrace(pipeline, run, number);
}

}  // namespace kvq::gen
