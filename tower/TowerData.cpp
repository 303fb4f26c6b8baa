// The tower data object, its queries and the elevation of tower floors.
#include "tower/Tower.h"

#include "building/Parameters.h"
#include "geometry/PolygonClip.h"
#include "mfc/MessageBox.h"
#include "services/NaturalFloors.h"
#include "services/StoreSlot.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"

#include <algorithm>
#include <cmath>

using namespace StructureTowerInfo;
using kvq::services::IsSpatialNaturalFloor;
using kvq::services::NaturalFloorBase;
using kvq::services::NaturalFloorHeight;

namespace {

// A walk down the tower links longer than this goes round in a cycle.
constexpr int kMaxLinkSteps = 2000;

kvq::services::StoreSlot<CPTowPre> slot(L"tower data");

// The link a walk down follows: the first to a floor that is not spatial, else the last.
const kvq::tower::TowerLink& LinkDown(const STow& tower) {
  for (const kvq::tower::TowerLink& link : tower.vDownTow)
    if (!IsSpatialNaturalFloor(link.floor)) return link;
  return tower.vDownTow.back();
}

int CountBelow(const CPTowPre& data, const STow& tower, std::set<const STow*>& path,
               std::map<const STow*, int>& counted) {
  auto known = counted.find(&tower);
  if (known != counted.end()) return known->second;
  path.insert(&tower);
  int count = 1;
  for (const kvq::tower::TowerLink& link : tower.vDownTow) {
    const STow* below = data.FindSTow(link.floor, link.tower);
    if (below != nullptr && path.count(below) == 0) count += CountBelow(data, *below, path, counted);
  }
  path.erase(&tower);
  counted[&tower] = count;
  return count;
}

gePolygon2d ToPlane(const kvq::tower::Polygon& polygon) {
  std::vector<gePoint2d> points;
  points.reserve(polygon.size());
  for (const kvq::tower::PlanPoint& p : polygon) points.push_back({p.x, p.y});
  return gePolygon2d(std::move(points));
}

}  // namespace

namespace StructureTowerInfo {

STow* CPTowPre::FindSTow(int floor, int tower) {
  return const_cast<STow*>(static_cast<const CPTowPre*>(this)->FindSTow(floor, tower));
}

const STow* CPTowPre::FindSTow(int floor, int tower) const {
  if (floor < 1 || floor > static_cast<int>(m_vFlrTow.size())) return nullptr;
  const auto& towers = m_vFlrTow[static_cast<std::size_t>(floor - 1)];
  auto found = towers.find(tower);
  return found == towers.end() ? nullptr : &found->second;
}

void CPTowPre::CollectTowerNumbers(std::set<std::int32_t>& towers) const {
  for (const auto& floor : m_vFlrTow)
    for (const auto& [number, tower] : floor) towers.insert(tower.nTow);
}

void CPTowPre::MarkUserSet(const STow& tower, int bits) {
  m_mapUserSet[{kvq::services::NaturalFloorId(tower.nFlr), tower.nTow}] |= bits;
}

void CPTowPre::ClearTowerData() {
  m_vFlrTow.clear();
  m_vFlrJDTow.clear();
  m_mapUserSet.clear();
  m_mapShade.clear();
  m_mapTowPara.clear();
  m_setEnvGJ.clear();
  m_mapSplitArea.clear();
}

void CPTowPre::ClearShade(int floor) {
  if (floor == 0)
    m_mapShade.clear();
  else
    m_mapShade.erase(floor);
}

void CPTowPre::SetSGCXStamp(int on) {
  if (on == 1)
    m_SGCXStamp = {1, kvq::services::NaturalFloorCount(), kvqGetPvel(635)->Int(), kvqGetPvel(105)->Int()};
  else
    m_SGCXStamp = {0, 0, 0, 0};
}

int CPTowPre::IsSGCXStampCurrent() const {
  return m_SGCXStamp[0] != 0 && m_SGCXStamp[1] == kvq::services::NaturalFloorCount() &&
                 m_SGCXStamp[2] == kvqGetPvel(635)->Int() && m_SGCXStamp[3] == kvqGetPvel(105)->Int()
             ? 1
             : 0;
}

void CPTowPre::CountTowerFloorsBelow(const STow& tower, int& counter) const {
  std::set<const STow*> path;
  std::map<const STow*, int> counted;
  counter += CountBelow(*this, tower, path, counted);
}

int CPTowPre::TowerElevationRange(int floor, int tower, float& bottom, float& top) const {
  const STow* start = FindSTow(floor, tower);
  if (start == nullptr) return 0;
  if (IsSpatialNaturalFloor(floor)) {
    bottom = start->fBaseZ;
    top = static_cast<float>(bottom + start->nTowH * 0.001);
    return 1;
  }
  double offset = 0;  // mm
  int previous = floor;
  const STow* current = start;
  for (int steps = 0; !current->vDownTow.empty();) {
    const kvq::tower::TowerLink& link = LinkDown(*current);
    const STow* below = FindSTow(link.floor, link.tower);
    if (below == nullptr) break;
    if (IsSpatialNaturalFloor(link.floor) && below->nTowH * 0.001 + NaturalFloorBase(link.floor) >
                                                 NaturalFloorHeight(previous) * 0.001 + NaturalFloorBase(previous))
      break;
    offset += below->nTowH - NaturalFloorHeight(link.floor);
    previous = link.floor;
    current = below;
    if (++steps > kMaxLinkSteps) {
      AfxMessageBox(LoadResString(kStrTowerRelationError));
      break;
    }
  }
  bottom = static_cast<float>(NaturalFloorBase(floor) + offset * 0.001);
  top = static_cast<float>(bottom + start->nTowH * 0.001);
  return 1;
}

STow* GetSTow(int floor, int tower) { return GetTowerData()->FindSTow(floor, tower); }

int GetFzTower(int floor, int* towers) {
  const CPTowPre* data = GetTowerData();
  if (floor < 1 || floor > static_cast<int>(data->m_vFlrTow.size())) return 0;
  int count = 0;
  for (const auto& [number, tower] : data->m_vFlrTow[static_cast<std::size_t>(floor - 1)]) towers[count++] = number;
  return count;
}

int GetJDTower(int floor, int joint) {
  const CPTowPre* data = GetTowerData();
  if (floor < 1 || floor > static_cast<int>(data->m_vFlrJDTow.size())) return 0;
  const auto& joints = data->m_vFlrJDTow[static_cast<std::size_t>(floor - 1)];
  auto found = joints.find(joint);
  return found == joints.end() ? 0 : found->second;
}

STowPara* GetSTowPara(int tower) {
  auto& parameters = GetTowerData()->m_mapTowPara;
  auto found = parameters.find(tower);
  return found == parameters.end() ? nullptr : &found->second;
}

int GetTowerQ(int floor, int tower, float& bottom, float& top) {
  return GetTowerData()->TowerElevationRange(floor, tower, bottom, top);
}

}  // namespace StructureTowerInfo

CPTowPre* GetTowerData() { return slot.Get(); }
void FreeTowerData() { slot.Free(); }

bool IsEnvelopeMember(int floorKey, int member) { return GetTowerData()->m_setEnvGJ.count({floorKey, member}) != 0; }

namespace kvq::tower {
bool TowerDataExists() { return slot.Exists(); }
}  // namespace kvq::tower

float PolygonOverlapRatio(const kvq::tower::Polygon& a, const kvq::tower::Polygon& b) {
  const gePolygon2d first = ToPlane(a), second = ToPlane(b);
  const double shared =
      geClip::RegionsArea(geClip::PolygonBoolean(geClip::BooleanOp::kIntersection, {first}, {second}));
  if (!(shared > 100.0)) return 0.0f;
  const float areaA = static_cast<float>(std::fabs(first.SignedArea()));
  const float areaB = static_cast<float>(std::fabs(second.SignedArea()));
  const float overlap = static_cast<float>(shared);
  return std::max(overlap / areaA, overlap / areaB);
}
