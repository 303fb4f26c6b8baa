// The node rule shared by every member kind.
#include "generation/loading/JointNodes.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loading/NodeDefinitions.h"
#include "generation/loading/PipelineGeometry.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "tower/Tower.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kvq::gen {

// The joint's loads and masses go to the first node made at it on the floor; its temperature loads
// go to every such node.
void UseJoint(CPProcSS& pipeline, StructureLoading& run, const JointNodeRequest& request, int32_t id) {
  FloorLoading& floor = run.current;
  const bool temperature = run.settings.temperatureLoads;
  // This path leaves the joint's done mark and the node record alone, so a later full request at
  // the joint still brings its loads and masses. It also reads no joint number.
  if (request.use == JointUse::kTemperatureOnly) {
    if (temperature) pipeline.AddNodeTemperatureLoads(floor.floor, request.jointId, id);
    return;
  }
  char& done = floor.jointDone[static_cast<std::size_t>(request.joint - 1)];
  // Once the loads and masses are placed, only temperature loads can give another node at the
  // joint something to do.
  if (done != 0 && !temperature) return;
  CPJD& node = *pipeline.data->FindNode(id);
  if (done == 0) {
    CollectNodeLoads(pipeline, floor.floor, request.jointId, id);
    ApplyNodeMasses(pipeline, node);
    done = 1;
  }
  if (temperature) pipeline.AddNodeTemperatureLoads(floor.floor, request.jointId, id);
  // The key takes the node's own floor, which can differ from the floor being loaded when nodes
  // are assigned by elevation. With temperature loads on, later nodes at the joint also get here
  // and replace the entry; with them off, the first node keeps it.
  pipeline.nodeByFloorJoint[{node.floor, request.jointId}] = id;
}

namespace {

// The tower data's tower of the request's joint on the node's floor: the one the floor's preparation
// read when the node stays on the floor being loaded, else asked of the tower data.
int32_t AssignedTower(const FloorLoading& floor, int nodeFloor, const JointNodeRequest& request) {
  const auto index = static_cast<std::size_t>(request.joint - 1);
  // The joint number alone does not prove that the entry belongs to this joint, so the entity id
  // must match too before the stored tower is used.
  if (nodeFloor == floor.floor && request.joint >= 1 && index < floor.jointTowers.size() &&
      floor.jointTowers[index].jointId == request.jointId)
    return floor.jointTowers[index].assigned;
  return StructureTowerInfo::GetJDTower(nodeFloor, request.jointId);
}

}  // namespace

int32_t MakeJointNode(CPProcSS& pipeline, StructureLoading& run, const JointNodeRequest& request) {
  CPJD node;
  node.floor = request.floor;
  node.numberOnFloor = request.joint;
  node.hostEntityId = request.jointId;
  node.x = request.x;
  node.y = request.y;
  node.z = request.z;
  node.kind = request.support ? kSupportNode : kFreeNode;
  // This must come before the tower and the counter are looked up, as both depend on the floor it
  // may change.
  if (run.settings.floorByElevationOnSpatialFloors && run.current.spatial) FloorByElevation(node.z, node.floor);
  node.tower = AssignedTower(run.current, node.floor, request);
  int* counter = run.nodeCounters.At(node.floor);
  // A floor without a counter ends the request before the store is touched.
  if (counter == nullptr) return kUnsetId;
  const int32_t id = pipeline.data->FindOrAddNode(node, *counter, -1);
  // UseJoint indexes the floor's joint marks without a check of its own, so the range is tested
  // here; joint 0 still gets its node, but no loads.
  const bool hasJoint = request.joint >= 1 && static_cast<std::size_t>(request.joint) <= run.current.jointDone.size();
  if (id != kUnsetId && hasJoint) UseJoint(pipeline, run, request, id);
  return id;
}

void ApplyJointDefinition(CPProcSS& pipeline, StructureLoading& run, int32_t joint, int apply, int keep,
                          int32_t& node) {
  FloorLoading& floor = run.current;
  const int32_t jointId = Get()->joints[static_cast<std::size_t>(joint - 1)].id;
  std::optional<bool>& defined = floor.jointDefinitions[static_cast<std::size_t>(joint - 1)];
  // An empty optional means not asked yet, which differs from a stored false; the host is thus
  // asked once per joint, whatever the answer. The joint must be a valid number from 1, as it is
  // not checked here.
  if (!defined) defined = HasNodeDefinition(jointId);
  if (*defined)
    ApplyNodeDefinition(pipeline, jointId, floor.floor, apply, keep, node, run.nodeCounters, run.definedJointNodes);
}

bool IsSupportJoint(const StructureLoading& run, int32_t joint) {
  int support = 0;
  kvqJDIsSupport(joint, &support);
  return support != 0 && run.current.lowestOfStandard;
}

bool IsSupportJointBelowBase(const StructureLoading& run, int32_t joint, float z) {
  // The base elevation is in metres and z in millimetres, with 1 mm of tolerance. For a base of
  // -1.5, z = -1500 passes because -1.499 > -1.5, while z = -1490 fails.
  return IsSupportJoint(run, joint) && run.settings.baseElevation + 0.001f > z * 0.001f;
}

int32_t AddCountedGridLine(CPProcSS& pipeline, StructureLoading& run, CPWG& line) {
  int* counter = run.gridCounters.At(line.floor);
  if (counter == nullptr) return kUnsetId;
  // The number is one past the counter, so a counter at 41 gives 42. The counter is handed on to
  // AddGridLine and not advanced here; the caller's line keeps the number.
  line.numberOnFloor = *counter + 1;
  return pipeline.data->AddGridLine(line, *counter);
}

float JointTopElevation(const StructureLoading& run, int32_t joint) {
  const auto index = static_cast<std::size_t>(joint - 1);
  return static_cast<float>(Get()->joints[index].dz + run.current.jointTowers[index].top);
}

std::vector<int32_t> AddLoopGridLines(CPProcSS& pipeline, StructureLoading& run, int floor, int32_t tower,
                                      const std::vector<int32_t>& nodes) {
  std::vector<int32_t> lines;
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    CPWG line;
    line.floor = floor;
    line.tower = tower;
    line.nodeI = nodes[k];
    // The remainder closes the loop. Nodes 7, 7, 9 give the steps 7-7, 7-9 and 9-7, of which the
    // first is skipped; a single node only meets itself and gives no line. The returned list can
    // therefore be shorter than the node list, and places in the two need not match.
    line.nodeJ = nodes[(k + 1) % nodes.size()];
    if (line.nodeI == line.nodeJ) continue;
    if (const int32_t id = AddCountedGridLine(pipeline, run, line); id != kUnsetId) lines.push_back(id);
  }
  return lines;
}

void StartAtLargestSlabNumbers(const CPDataSS& store, kvq::model::FloorCounters& counters) {
  // One slot more than there are floors, because floor 0, the base, has its own; a negative floor
  // count still leaves that slot.
  std::vector<int32_t> largest(static_cast<std::size_t>(std::max(store.floorCount, 0)) + 1, 0);
  store.MaxNodeIndexPerFloor(store.slabs, largest.data());
  // Floors for which there is no counter are passed over. The others are overwritten, so this has
  // to run before slabs are numbered from these counters.
  for (std::size_t f = 0; f < largest.size(); ++f)
    if (int* counter = counters.At(static_cast<int>(f))) *counter = largest[f];
}

}  // namespace kvq::gen
