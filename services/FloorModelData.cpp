#include "services/FloorModelData.h"

#include "building/KvqFloors.h"
#include "building/ModelRelationData.h"

using namespace kvq::services;

using kvqhost::HostGrid;

namespace {

// Fills a floor's records of one kind: as many as the host has, then as many as it delivered.
template <class T>
void LoadKind(int kind, int standardFloor, std::vector<T>& records) {
  int n = 0;
  kvqGetGJMax(kind, &n);
  records.assign(static_cast<std::size_t>(n > 0 ? n : 0), T());
  if (n > 0) kvqGetLayerGj(kind, standardFloor, &n, records.data());
  records.resize(static_cast<std::size_t>(n > 0 ? n : 0));
}

template <int Capacity>
void AddMember(JointMemberRecord<Capacity>& record, std::int32_t member) {
  if (record.count < Capacity) record.members[record.count++] = member;
}

template <class Record>
void AddAtGridEnds(std::vector<Record>& table, const std::vector<HostGrid>& grids, int grid, std::int32_t member) {
  if (grid < 1 || static_cast<std::size_t>(grid) > grids.size()) return;
  for (int joint : {grids[grid - 1].jointI, grids[grid - 1].jointJ})
    if (joint >= 1 && static_cast<std::size_t>(joint) <= table.size()) AddMember(table[joint - 1], member);
}

}  // namespace

void CSMLayData::LoadFloorModel(int n) {
  int standardFloor = 0;
  if (n < 0) {
    standardFloor = -n;
  } else if (n > 0) {
    ModelRelationData* relation = Get();
    if (relation->naturalCount && n <= *relation->naturalCount) standardFloor = relation->naturalToStandard[n - 1];
  }
  if (standardFloor == floor) return;
  floor = standardFloor;
  kvqOpenProjectToMem();
  LoadKind(-1, floor, hostJoints);
  LoadKind(-3, floor, hostKindN3);
  LoadKind(-2, floor, hostGridLines);
  LoadKind(1, floor, hostWalls);
  LoadKind(11, floor, hostColumns);
  LoadKind(12, floor, hostBeams);
  LoadKind(13, floor, hostBraces);
  kvqCloseProjectInMem();
  jointBeams.clear();
  jointWalls.clear();
  jointBraces.clear();
  jointColumn.clear();
  columnsBuilt_ = false;
}

void CSMLayData::BuildJointBeams() {
  jointBeams.assign(hostJoints.size(), JointBeamRecord());
  for (std::size_t b = 0; b < hostBeams.size(); ++b)
    AddAtGridEnds(jointBeams, hostGridLines, hostBeams[b].grid, static_cast<std::int32_t>(b + 1));
}

void CSMLayData::BuildJointWalls() {
  jointWalls.assign(hostJoints.size(), JointWallRecord());
  const ModelRelationData* relation = Get();
  for (std::size_t w = 0; w < hostWalls.size(); ++w) {
    int sect = hostWalls[w].sect;
    // Walls of section code 37 are left out of the joints' wall lists.
    bool excluded = sect >= 1 && sect <= relation->wallSectionCount && relation->wallSections[sect - 1].code == 37;
    if (!excluded) AddAtGridEnds(jointWalls, hostGridLines, hostWalls[w].grid, static_cast<std::int32_t>(w + 1));
  }
}

void CSMLayData::BuildJointBraces() {
  jointBraces.assign(hostJoints.size(), JointBraceRecord());
  for (std::size_t b = 0; b < hostBraces.size(); ++b) {
    for (int joint : {hostBraces[b].jointI, hostBraces[b].jointJ})
      if (HasJoint(joint)) AddMember(jointBraces[joint - 1], static_cast<std::int32_t>(b + 1));
  }
}

void CSMLayData::BuildJointColumn() {
  jointColumn.assign(hostJoints.size(), 0);
  for (std::size_t c = 0; c < hostColumns.size(); ++c)
    if (HasJoint(hostColumns[c].joint)) jointColumn[hostColumns[c].joint - 1] = static_cast<std::int32_t>(c + 1);
  columnsBuilt_ = true;
}

const JointBeamRecord* CSMLayData::BeamsAtJoint(int j) {
  if (!HasJoint(j)) return nullptr;
  if (jointBeams.empty()) BuildJointBeams();
  return &jointBeams[j - 1];
}

const JointWallRecord* CSMLayData::WallsAtJoint(int j) {
  if (!HasJoint(j)) return nullptr;
  if (jointWalls.empty()) BuildJointWalls();
  return &jointWalls[j - 1];
}

const JointBraceRecord* CSMLayData::BracesAtJoint(int j) {
  if (!HasJoint(j)) return nullptr;
  if (jointBraces.empty()) BuildJointBraces();
  return &jointBraces[j - 1];
}

std::int32_t CSMLayData::ColumnOnJoint(int j) {
  if (!HasJoint(j)) return 0;
  if (!columnsBuilt_) BuildJointColumn();
  return jointColumn[j - 1];
}
