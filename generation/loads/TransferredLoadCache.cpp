// Loads handed down from upper structures: read per floor from the load-transfer library, either
// its saved results (when the project holds drevo.sav) or its plain loads plus those handed on to
// the base, and combined with the weights of analysis parameters 652 and 653.
#include "building/LoadLibraries.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loads/LoadCaches.h"
#include "generation/loads/LoadRegistry.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kWeightAParameter = 652;
constexpr int kWeightBParameter = 653;

// Every array of the list brought to the entity count, new entries 0, so that a library answer of
// another length is neither read past nor trusted.
void Fit(std::size_t count, std::initializer_list<std::vector<float>*> arrays) {
  for (std::vector<float>* array : arrays) array->resize(count, 0.0f);
}

void AddInto(std::vector<float>& target, const std::vector<float>& addition) {
  for (std::size_t k = 0; k < target.size() && k < addition.size(); ++k) target[k] += addition[k];
}

bool InRange(int number, const std::vector<float>& values) {
  return number >= 1 && static_cast<std::size_t>(number) <= values.size();
}

}  // namespace

void ReadTransferredLoads(CPProcSS& pipeline, int floor) {
  TransferredLoadCache& cache = pipeline.transLoadCache;
  const ModelRelationData* host = Get();
  const std::size_t joints = host->joints.size();
  const std::size_t walls = host->walls.size();
  cache.weightA = kvqGetPvel(kWeightAParameter)->Float();
  cache.weightB = kvqGetPvel(kWeightBParameter)->Float();
  cache.jointA.assign(joints, 0.0f);
  cache.jointB.assign(joints, 0.0f);
  cache.wallStartA.assign(walls, 0.0f);
  cache.wallEndA.assign(walls, 0.0f);
  cache.wallStartB.assign(walls, 0.0f);
  cache.wallEndB.assign(walls, 0.0f);

  if (cache.fromLoadFile) {
    if (joints > 0) kvqGetLoadPoint(floor, cache.jointA, cache.jointB);
    if (walls > 0) kvqGetLoadWall(floor, cache.wallStartA, cache.wallStartB, cache.wallEndA, cache.wallEndB);
    Fit(joints, {&cache.jointA, &cache.jointB});
    Fit(walls, {&cache.wallStartA, &cache.wallEndA, &cache.wallStartB, &cache.wallEndB});
    return;
  }
  if (joints > 0) StructModelTransLoad::GetLoadPoint(floor, cache.jointA, cache.jointB);
  if (walls > 0)
    StructModelTransLoad::GetLoadWall(floor, cache.wallStartA, cache.wallStartB, cache.wallEndA, cache.wallEndB);
  Fit(joints, {&cache.jointA, &cache.jointB});
  Fit(walls, {&cache.wallStartA, &cache.wallEndA, &cache.wallStartB, &cache.wallEndB});

  std::vector<float> baseJointA(std::max<std::size_t>(joints, 1)), baseJointB(std::max<std::size_t>(joints, 1));
  std::vector<float> baseStartA(walls + 1), baseEndA(walls + 1), baseStartB(walls + 1), baseEndB(walls + 1);
  StructModelTransLoad::GetLoadToBase(floor, baseJointA, baseJointB, baseStartA, baseEndA, baseStartB, baseEndB);
  AddInto(cache.jointA, baseJointA);
  AddInto(cache.jointB, baseJointB);
  AddInto(cache.wallStartA, baseStartA);
  AddInto(cache.wallEndA, baseEndA);
  AddInto(cache.wallStartB, baseStartB);
  AddInto(cache.wallEndB, baseEndB);
}

float TransferredLoadCache::JointLoad(int joint) const {
  const auto k = static_cast<std::size_t>(joint - 1);
  return weightB * jointB[k] + weightA * jointA[k];
}

void TransferredLoadCache::ColumnTransferredLoad(int joint, float& target) const {
  if (!InRange(joint, jointA) || !InRange(joint, jointB)) return;
  target = JointLoad(joint);
}

void TransferredLoadCache::WallTransferredLoads(int wall, float& start, float& end) const {
  if (!InRange(wall, wallStartA) || !InRange(wall, wallEndA) || !InRange(wall, wallStartB) || !InRange(wall, wallEndB))
    return;
  const auto k = static_cast<std::size_t>(wall - 1);
  start = weightB * wallStartB[k] + weightA * wallStartA[k];
  end = weightB * wallEndB[k] + weightA * wallEndA[k];
  // A joint without a column hands its load to the walls that meet at it, in equal parts.
  const ModelRelationData* host = Get();
  const int ends[2] = {host->WallJointI(wall), host->WallJointJ(wall)};
  float* values[2] = {&start, &end};
  for (int side = 0; side < 2; ++side) {
    const int joint = ends[side];
    if (!InRange(joint, jointA) || !InRange(joint, jointB) || !host->JointColumn(joint).empty()) continue;
    const std::size_t sharing = host->JointWalls(joint).size();
    if (sharing > 0) *values[side] += JointLoad(joint) / static_cast<float>(sharing);
  }
}
