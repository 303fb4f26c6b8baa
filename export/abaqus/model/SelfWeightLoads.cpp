// The ABAQUS export's choice of stored loads, by the exporters' common rule.
#include "export/abaqus/model/SelfWeightLoads.h"

#include "export/abaqus/model/DataModel.h"

namespace kvq::abaqus {

namespace {

constexpr int kNoGroup = -1;
constexpr int kOrdinaryLoadGroup = 0;
constexpr int kWallWeightGroup = 1;
constexpr int kBarWeightGroup = 2;

}  // namespace

bool IsOrdinaryLoad(int origin) { return exporter::TakesStoredLoad(kElementsWeighThemselves, origin); }

int NodeLoadGroupOf(const DataModel& model, int origin, WeighedMember member) {
  if (IsOrdinaryLoad(origin)) return kOrdinaryLoadGroup;
  if (member == WeighedMember::kWall) return model.m_bWallSelfWeight != 0 ? kWallWeightGroup : kNoGroup;
  return model.m_bBarSelfWeight != 0 ? kBarWeightGroup : kNoGroup;
}

}  // namespace kvq::abaqus
