// The actions of the ground on the basement: earth and water pressure, civil air-defence loads and
// compression-only soil springs on the basement walls floor by floor, seismic earth pressure, then
// the host's band loads of all meshed walls and the groundwater pressure on slabs.
#include "generation/loads/BasementSoil.h"

#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "geometry/GePolygon.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "specrecords/SpecialDefinitions.h"

namespace kvq::gen {

namespace {

constexpr int kBasementFloorsParameter = 106;
constexpr int kUnitWeightParameter = 1004;
constexpr int kGroundParameter = 1005;
constexpr int kEarthCoefficientParameter = 1006;
constexpr int kWaterParameter = 1007;
constexpr int kSurchargeParameter = 1008;
constexpr int kSoilResistanceParameter = 1001;
constexpr int kRestraintFormParameter = 1016;
constexpr int kSpringsOnWalls = 101602;
constexpr const wchar_t* kSpringMethodKey = L"回填土单压弹簧刚度计算方式";
constexpr const wchar_t* kSpringGroundKey = L"地下室侧土约束计算考虑室外地坪标高";
constexpr const wchar_t* kRoofWaterKey = L"地下室顶板自动计算地下水压力";
constexpr int kFaceAverageSprings = 2;

double SoilParameter(int number) { return kvqGetPvel(number)->Float(); }

// The top of the basement: storey height plus base elevation of the top basement floor, m.
double BasementRoof(int32_t basementFloors) {
  const ModelRelationData& host = *Get();
  const int32_t floors = host.naturalCount != nullptr ? *host.naturalCount : 0;
  if (basementFloors < 1 || basementFloors > floors) return 0.0;
  const std::size_t n = static_cast<std::size_t>(basementFloors - 1);
  return host.naturalHeights[n] * 0.001 + host.baseElevations[n];
}

}  // namespace

BasementSoilSettings ReadBasementSoilSettings() {
  BasementSoilSettings s;
  s.basementFloors = kvqGetPvel(kBasementFloorsParameter)->Int();
  s.roof = BasementRoof(s.basementFloors);
  s.ground = s.roof + SoilParameter(kGroundParameter);
  s.water = s.roof + SoilParameter(kWaterParameter);
  s.unitWeight = SoilParameter(kUnitWeightParameter);
  s.earthCoefficient = SoilParameter(kEarthCoefficientParameter);
  s.surcharge = SoilParameter(kSurchargeParameter);
  s.springsOnWalls = kvqGetPvel(kRestraintFormParameter)->Int() == kSpringsOnWalls;
  s.soilResistance = SoilParameter(kSoilResistanceParameter);
  s.springGround = IntegerDesignKey(kSpringGroundKey, L"0") != 0 ? s.ground : s.roof;
  s.springsByFaceAverages = IntegerDesignKey(kSpringMethodKey, L"1") == kFaceAverageSprings;
  s.waterOnUncoveredRoofs = static_cast<int32_t>(DecimalDesignKey(kRoofWaterKey, L"0")) != 0;
  return s;
}

std::vector<kvq::tower::Polygon> TowerFloorOutlinesAbove(int32_t floor) {
  std::vector<kvq::tower::Polygon> outlines;
  const auto& floorTowers = GetTowerData()->m_vFlrTow;
  if (floor < 1 || static_cast<std::size_t>(floor) > floorTowers.size()) return outlines;
  // Room for every tower the floor holds, which is what the query writes.
  std::vector<int> towers(floorTowers[static_cast<std::size_t>(floor - 1)].size() + 1);
  const int count = StructureTowerInfo::GetFzTower(floor, towers.data());
  for (int k = 0; k < count && k < static_cast<int>(towers.size()); ++k) {
    const StructureTowerInfo::STow* storey = StructureTowerInfo::GetSTow(floor, towers[static_cast<std::size_t>(k)]);
    if (storey == nullptr) continue;
    for (const kvq::tower::TowerLink& link : storey->vUpTow)
      if (const StructureTowerInfo::STow* above = StructureTowerInfo::GetSTow(link.floor, link.tower))
        outlines.push_back(above->vPoly);
  }
  return outlines;
}

std::optional<double> FirstNodeElevation(const CPDataSS& store, const CPPlate& plate) {
  std::vector<int32_t> nodes;
  plate.BoundaryNodeSet(nodes);
  const CPJD* first = nodes.empty() ? nullptr : store.FindNode(nodes.front());
  if (first == nullptr) return std::nullopt;
  return first->z;
}

bool SlabCoveredBy(const CPDataSS& store, const CPSB& slab, const std::vector<kvq::tower::Polygon>& outlines) {
  std::vector<int32_t> nodes;
  slab.BoundaryNodeSet(nodes);
  double x = 0.0, y = 0.0;
  int found = 0;
  for (const int32_t node : nodes) {
    const CPJD* at = store.FindNode(node);
    if (at == nullptr) continue;
    x += at->x;
    y += at->y;
    ++found;
  }
  if (found == 0) return true;
  const gePoint2d centre(x / found, y / found);
  for (const kvq::tower::Polygon& outline : outlines) {
    std::vector<gePoint2d> points;
    for (const kvq::tower::PlanPoint& p : outline) points.emplace_back(p.x, p.y);
    if (points.size() >= 3 && gePolygon2d(std::move(points)).PtIn(centre)) return true;
  }
  return false;
}

}  // namespace kvq::gen

void CPProcSS::GenBasementSoil() {
  using namespace kvq::gen;
  const BasementSoilSettings settings = ReadBasementSoilSettings();
  ModelRelationData& host = *Get();
  const int32_t naturalFloors = host.naturalCount != nullptr ? *host.naturalCount : 0;
  for (int32_t floor = 1; floor <= data->floorCount && floor <= naturalFloors; ++floor) {
    if (IsBasementFloor(floor) == 0) continue;
    const int standardFloor = host.naturalToStandard[floor - 1];
    host.ReadFlr(standardFloor);
    BasementFloorWalls walls;
    if (!ReadBasementFloorWalls(standardFloor, walls)) continue;
    AddBasementWallLoads(*data, settings, floor, walls);
    AddSeismicEarthPressure(*data, settings, floor, walls);
  }
  AddWallBandLoads(*data);
  AddSlabGroundwater(*data, settings);
}
