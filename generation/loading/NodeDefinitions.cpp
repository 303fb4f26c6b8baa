// Node definitions: a joint's record goes to the node made at it (or to a node made for it), and
// constraints link slave nodes to the node of their master joint whichever is processed first.
#include "generation/loading/NodeDefinitions.h"

#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>
#include <set>

using kvq::model::DofValues;
using kvq::model::NodeConstraint;
using SpecialDefine::SNode;

namespace {

constexpr int kNodeDofCount = 6;
constexpr int kMasterPlace = 0;
constexpr int kSecondPlace = 1;
constexpr int kFlagPlace = 2;
constexpr int32_t kDuplicateMark = -1;  // second value of a node made for a definition
constexpr float kNonZero = 0.001f;
constexpr float kNoDisplacement = -9999.0f;

// Links that tie a node to the ground (dampers, isolators, gaps) and the link types a constrained
// joint stores.
bool IsGroundedLink(int32_t type) { return type == 2 || type == 3 || type == 4 || type == 5 || type == 7; }
bool IsConstrainedLink(int32_t type) { return type >= 2 && type <= 8; }

bool HasSpringOrRestraint(const SNode& record) {
  for (int c = 0; c < kNodeDofCount; ++c)
    if (record.dofValues[c] != 0.0f || record.dofFlags[c] == 1) return true;
  return false;
}

NodeConstraint RestraintRecord(const SNode& record, int32_t master, int32_t second) {
  NodeConstraint constraint{};
  constraint[kMasterPlace] = master;
  constraint[kSecondPlace] = second;
  for (int c = 0; c < kNodeDofCount; ++c) constraint[kFlagPlace + c] = record.dofFlags[c];
  return constraint;
}

DofValues LocalAxes(const SNode& record) {
  return {record.axisX[0], record.axisX[1], record.axisX[2], record.axisY[0], record.axisY[1], record.axisY[2]};
}

// Springs (when not zero), support displacements (for a support) and local axes, per component.
void StoreValues(CPDataSS& store, int32_t node, const SNode& record, int keep) {
  const DofValues axes = LocalAxes(record);
  for (int c = 0; c < kNodeDofCount; ++c) {
    if (std::fabs(record.dofValues[c]) > kNonZero) store.nodeSprings[node][c] = record.dofValues[c];
    if (keep == 1 && std::fabs(record.supportDisplacement[c] - kNoDisplacement) > kNonZero) {
      auto [entry, added] = store.nodeDofValues.try_emplace(node);
      if (added) entry->second.fill(kNoDisplacement);
      entry->second[c] = record.supportDisplacement[c];
    }
    if (record.localFrame != 0) store.nodeAxes[node][c] = axes[c];
  }
}

// A node that has local axes hands them to its master when the master has none.
void ShareAxesWithMaster(CPDataSS& store, int32_t node) {
  const auto axes = store.nodeAxes.find(node);
  const auto constraint = store.nodeConstraints.find(node);
  if (axes == store.nodeAxes.end() || constraint == store.nodeConstraints.end()) return;
  const int32_t master = constraint->second[kMasterPlace];
  if (master != 0 && !store.nodeAxes.contains(master)) store.nodeAxes[master] = axes->second;
}

// A copy of the node under the next free id of its floor, with no host number and no loads; the
// copy is not entered in the point index, so that members found at the point keep the old node.
int32_t DuplicateNode(CPDataSS& store, int32_t node, int32_t jointId, kvq::model::FloorCounters& counters) {
  CPJD copy = *store.FindNode(node);
  int* counter = counters.At(copy.floor);
  if (counter == nullptr) return node;
  const int32_t id = kvq::model::ChooseFloorId(copy.floor, -1, *counter,
                                               [&store](int32_t candidate) { return store.nodes.contains(candidate); });
  if (id == kUnsetId) return node;
  copy.id = id;
  copy.hostEntityId = jointId;
  copy.numberOnFloor = 0;
  copy.loads.clear();
  store.nodes[id] = copy;
  return id;
}

// The equivalent of the host's test on a floor-level joint: no host joint kind, no wall and fewer
// than two members (beams and a column) meeting at it.
bool JointIsFree(int floor, int32_t jointId) {
  const wepModelFloor* model = wepProjectInfo::Instance().FloorAt(floor - 1);
  const wepJointSeg* joint = model ? model->JointById(jointId) : nullptr;
  if (joint == nullptr || joint->kindFlag != 0 || !model->FindWallsByJoint(joint->index).empty()) return false;
  const std::set<int32_t> grids(joint->grids.begin(), joint->grids.end());
  int members = joint->columnId != 0 ? 1 : 0;
  for (int k = 0; k < model->NumBeamSeg(); ++k)
    if (grids.contains(model->BeamSegAt(k)->Grid().number - 1)) ++members;
  return members < 2;
}

void ApplyWithoutMaster(CPProcSS& pipeline, const SNode& record, int32_t jointId, int apply, int keep, int32_t& node,
                        kvq::model::FloorCounters& counters, std::multimap<int32_t, int32_t>& jointNodes) {
  CPDataSS& store = *pipeline.data;
  if (apply == 0) return;
  if (IsGroundedLink(record.link.linkType) || HasSpringOrRestraint(record)) {
    const int32_t found = node;
    if (keep == 0 && store.FindNode(node)->floor != 0) node = DuplicateNode(store, found, jointId, counters);
    store.nodeConstraints[node] =
        RestraintRecord(record, node == found ? 0 : found, node == found ? 0 : kDuplicateMark);
    if (IsGroundedLink(record.link.linkType)) store.nodeLinks.Put(node, record.link);
    jointNodes.emplace(jointId, node);
  }
  StoreValues(store, node, record, keep);
  ShareAxesWithMaster(store, node);
}

void ApplyAsSlave(CPDataSS& store, const SNode& record, int32_t jointId, int32_t node,
                  std::multimap<int32_t, int32_t>& jointNodes) {
  NodeConstraint constraint = RestraintRecord(record, 0, 0);
  for (int c = 0; c < kNodeDofCount; ++c)
    if (std::fabs(record.dofValues[c]) > kNonZero) store.nodeSprings[node][c] = record.dofValues[c];
  if (record.localFrame != 0) store.nodeAxes[node] = LocalAxes(record);
  if (IsConstrainedLink(record.link.linkType)) store.nodeLinks.Put(node, record.link);
  if (auto master = jointNodes.find(record.constraintPartner); master != jointNodes.end()) {
    constraint[kMasterPlace] = master->second;
    if (auto axes = store.nodeAxes.find(node); axes != store.nodeAxes.end())
      store.nodeAxes.try_emplace(master->second, axes->second);
  }
  store.nodeConstraints[node] = constraint;
  jointNodes.emplace(jointId, node);
}

// The slaves met before their master now take its node as their master.
void ApplyAsMaster(CPDataSS& store, int32_t jointId, int32_t node, std::multimap<int32_t, int32_t>& jointNodes) {
  for (const auto& [slaveJoint, slaveNode] : jointNodes) {
    SNode slave;
    GetSNode(slaveJoint, slave);
    if (slave.constraintPartner != jointId) continue;
    auto constraint = store.nodeConstraints.find(slaveNode);
    if (constraint != store.nodeConstraints.end() && constraint->second[kMasterPlace] == 0)
      constraint->second[kMasterPlace] = node;
    if (auto axes = store.nodeAxes.find(slaveNode); axes != store.nodeAxes.end())
      store.nodeAxes.try_emplace(node, axes->second);
  }
  jointNodes.emplace(jointId, node);
}

void ApplyAsFreeJoint(CPDataSS& store, const SNode& record, int32_t jointId, int floor, int apply, int keep,
                      int32_t node, std::multimap<int32_t, int32_t>& jointNodes) {
  if (apply == 0 && !Get()->IsSpatialFloor(floor) && !JointIsFree(floor, jointId)) return;
  store.nodeConstraints[node] = RestraintRecord(record, 0, 0);
  StoreValues(store, node, record, keep);
  if (IsGroundedLink(record.link.linkType)) store.nodeLinks.Put(node, record.link);
  store.FindNode(node)->kind = kSupportNode;
  jointNodes.emplace(jointId, node);
}

}  // namespace

void ApplyNodeMasses(CPProcSS&, CPJD& node) {
  SNode record;
  GetSNode(node.hostEntityId, record);
  if (std::fabs(record.legacyMass) > kNonZero) node.nodeValue = record.legacyMass;
  node.addedMass = record.mass;
}

bool HasNodeDefinition(int32_t jointId) {
  SNode record;
  GetSNode(jointId, record);
  return !(record == SNode());
}

void ApplyNodeDefinition(CPProcSS& pipeline, int32_t jointId, int floor, int apply, int keep, int32_t& node,
                         kvq::model::FloorCounters& counters, std::multimap<int32_t, int32_t>& jointNodes) {
  CPDataSS& store = *pipeline.data;
  if (store.FindNode(node) == nullptr || store.nodeConstraints.contains(node)) return;
  SNode record;
  GetSNode(jointId, record);
  if (record == SNode()) return;
  const auto [first, last] = jointNodes.equal_range(jointId);
  for (auto it = first; it != last; ++it)
    if (it->second != node && store.nodeConstraints.contains(it->second)) return;
  const int32_t master = record.constraintPartner;
  if (master == jointId || jointId == 0) {
    ApplyAsFreeJoint(store, record, jointId, floor, apply, keep, node, jointNodes);
  } else if (master == 0) {
    ApplyWithoutMaster(pipeline, record, jointId, apply, keep, node, counters, jointNodes);
  } else if (master > 0) {
    ApplyAsSlave(store, record, jointId, node, jointNodes);
  } else {
    ApplyAsMaster(store, jointId, node, jointNodes);
  }
}
