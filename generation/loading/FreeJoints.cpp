// Free joints: host joints whose node definition makes them a node of their own even where no
// member of the floor made one: joints constrained to a master joint, and on spatial floors joints
// with restraints or support springs.
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loading/NodeDefinitions.h"
#include "model/DataStore.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cmath>

using namespace kvq::gen;

namespace {

constexpr float kSpringGiven = 0.001f;

// The node of the joint's entity: on the floor, or on any floor (floor 0 asks for any).
int32_t NodeOfEntity(const CPDataSS& store, int32_t entity, int floor) {
  for (const auto& [id, node] : store.nodes)
    if (node.hostEntityId == entity && (floor == 0 || node.floor == floor)) return id;
  return kUnsetId;
}

// A node at the joint numbered by the joint; its loads and masses stay with the members' nodes.
int32_t MakeFreeJointNode(CPProcSS& pipeline, StructureLoading& run, int32_t joint) {
  const FloorLoading& floor = run.current;
  const kvqhost::HostJoint& record = Get()->joints[static_cast<std::size_t>(joint - 1)];
  CPJD node;
  node.floor = floor.floor;
  node.numberOnFloor = joint;
  node.hostEntityId = record.id;
  node.x = static_cast<float>(record.x);
  node.y = static_cast<float>(record.y);
  node.z = static_cast<float>(record.dz + floor.jointTowers[static_cast<std::size_t>(joint - 1)].top);
  node.tower = StructureTowerInfo::GetJDTower(node.floor, record.id);
  int* counter = run.nodeCounters.At(node.floor);
  return counter ? pipeline.data->FindOrAddNode(node, *counter, -1) : kUnsetId;
}

bool RestrainsOrSprings(const SpecialDefine::SNode& definition) {
  return std::any_of(definition.dofFlags.begin(), definition.dofFlags.end(), [](int32_t f) { return f != 0; }) ||
         std::any_of(definition.dofValues.begin(), definition.dofValues.end(),
                     [](float k) { return std::fabs(k) > kSpringGiven; });
}

// A column whose bottom was the joint's node follows the node its definition moved it to.
void ReattachColumnBottom(CPDataSS& store, const FloorLoading& floor, int32_t before, int32_t after) {
  const auto column = floor.columnsByBottomNode.find(before);
  if (column == floor.columnsByBottomNode.end()) return;
  const auto line = store.gridLines.find(column->second);
  if (line == store.gridLines.end() || line->second.nodeJ == after) return;
  store.gridLineIndex.erase(kvq::model::GridLineKey(line->second.nodeI, line->second.nodeJ));
  line->second.nodeJ = after;
  store.gridLineIndex[kvq::model::GridLineKey(line->second.nodeI, after)] = line->first;
}

}  // namespace

namespace kvq::gen {

void LoadFreeJoints(CPProcSS& pipeline, StructureLoading& run) {
  CPDataSS& store = *pipeline.data;
  const FloorLoading& floor = run.current;
  const auto joints = static_cast<int32_t>(Get()->joints.size());
  for (int32_t joint = 1; joint <= joints; ++joint) {
    const int32_t entity = Get()->joints[static_cast<std::size_t>(joint - 1)].id;
    SpecialDefine::SNode definition;
    GetSNode(entity, definition);
    if (definition.constraintPartner != 0) {
      if (NodeOfEntity(store, entity, floor.floor) != kUnsetId) continue;
      int32_t node = MakeFreeJointNode(pipeline, run, joint);
      if (node == kUnsetId) continue;
      ApplyNodeDefinition(pipeline, entity, floor.floor, 0, 0, node, run.nodeCounters, run.definedJointNodes);
    } else if (floor.spatial && RestrainsOrSprings(definition)) {
      int32_t node = NodeOfEntity(store, entity, 0);
      if (node == kUnsetId) node = MakeFreeJointNode(pipeline, run, joint);
      if (node == kUnsetId) continue;
      const int32_t before = node;
      ApplyNodeDefinition(pipeline, entity, floor.floor, 1, 0, node, run.nodeCounters, run.definedJointNodes);
      ReattachColumnBottom(store, floor, before, node);
    }
  }
}

}  // namespace kvq::gen
