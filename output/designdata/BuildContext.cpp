/*
 * Gathers the settings, floor table and cached tower lookups that the building steps share, and
 * answers sub-region and material questions for them. The constructor reads the analysis
 * parameters, the stair key and the standard floors once, so later answers rest on those values.
 * Tower, tower record and live-load lookups go through tables filled on first request, even from
 * const methods.
 */
#include "output/designdata/BuildContext.h"

#include "output/designdata/AnalysisParameters.h"

#include "building/ModelRelationData.h"
#include "model/AnalysisObject.h"
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/Member.h"
#include "services/DesignControlKeys.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

namespace kvq::output {

namespace {

constexpr int kEnvelopeParameter = 1501;
constexpr int kBasementParameter = 104;
constexpr int kZoneTopParameter = 105;
constexpr int kEmbedParameter = 106;

// Text that does not begin with a number parses as 0 and so counts as the stair key being off.
bool StairMembersKept() {
  CString value;
  ReadDesignControlKey(value, L"考虑楼梯本身计算", L"1", 1);
  return std::wcstol(value.GetString(), nullptr, 10) != 0;
}

// The model is read only when the floor count is not there yet. If the tables are still absent the
// result is empty, and StandardFloor then answers 0 for every floor.
std::vector<int32_t> StandardFloorTable() {
  ModelRelationData& relations = *Get();
  if (relations.naturalCount == nullptr) relations.ReadModel();
  std::vector<int32_t> floors;
  if (relations.naturalCount == nullptr || relations.naturalToStandard == nullptr) return floors;
  floors.assign(relations.naturalToStandard, relations.naturalToStandard + *relations.naturalCount);
  return floors;
}

}  // namespace

BuildContext::BuildContext(CToQelmData& records, CPDataSS& source)
    : set(records),
      store(source),
      basementFloors(IntParameter(kBasementParameter)),
      zoneFloors(IntParameter(kZoneTopParameter) - IntParameter(kEmbedParameter)),
      envelopeAll_(IntParameter(kEnvelopeParameter) != 0 && GetTowerData()->m_setEnvGJ.empty()),
      envelopeSetEmpty_(GetTowerData()->m_setEnvGJ.empty()),
      keepMembersWithoutHost_(StairMembersKept()),
      standardFloors_(StandardFloorTable()) {}

bool BuildContext::LeftOut(const CPObj& member) const { return !keepMembersWithoutHost_ && member.hostEntityId == 0; }

// A filled envelope set overrides parameter 1501, because envelopeAll_ needs the set to be empty.
// With the set empty and the parameter 0, the answer is false without a lookup.
bool BuildContext::TakesPartInEnvelope(const CPObj& member) const {
  return envelopeAll_ || (!envelopeSetEmpty_ && IsEnvelopeMember(StandardFloor(member.floor), member.hostEntityId));
}

const StructureTowerInfo::STow* BuildContext::Tower(int floor, int tower) const {
  return towers_.Of({floor, tower}, [&] { return GetTowerData()->FindSTow(floor, tower); });
}

// Ask only once the tower floors are built, since the address found points into the set's own map.
DsdTowerFloor* BuildContext::TowerRecord(int floor, int tower) const {
  return towerRecords_.Of({floor, tower}, [&]() -> DsdTowerFloor* {
    if (floor < 1 || floor > static_cast<int>(set.TowerFloors.size())) return nullptr;
    auto& towers = set.TowerFloors[floor - 1];
    const auto found = towers.find(tower);
    return found == towers.end() ? nullptr : &found->second;
  });
}

const kvq::coefficients::FloorLiveLoadCoefficients& BuildContext::LiveLoadCoefficients(int floor) const {
  return liveLoadCoefficients_.Of(floor, [floor] { return kvq::coefficients::FloorLiveLoadCoefficients(floor); });
}

// Keys sort by member, then index, so the walk starts at the member's lowest possible key. With
// (7,1)->40, (7,2)->41 and (8,1)->42, member 7 gives ids 40 and 41, each with an empty item list.
std::vector<DsdIdList> SubRegionsOf(const CToQelmData& set, int32_t member) {
  std::vector<DsdIdList> regions;
  for (auto at = set.SubRegionNoMap.lower_bound({member, INT32_MIN});
       at != set.SubRegionNoMap.end() && at->first.first == member; ++at)
    regions.push_back({at->second, {}});
  return regions;
}

bool HasSubRegions(const CToQelmData& set, int32_t member) {
  const auto at = set.SubRegionNoMap.lower_bound({member, INT32_MIN});
  return at != set.SubRegionNoMap.end() && at->first.first == member;
}

int32_t DesignMaterialKind(const CPMat* material) { return material ? material->Kind() : 0; }

int32_t ConcreteGradeOf(const CPMat* material) { return material ? TruncatedToInt(material->concreteGrade) : 0; }

int32_t SteelGradeOf(const CPMat* material) { return material ? material->SteelGrade() : 0; }

}  // namespace kvq::output
