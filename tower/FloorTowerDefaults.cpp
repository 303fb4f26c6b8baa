// The default attributes of the tower floors: storey height, materials and rebar grades from the
// host's floor settings, the strengthened storeys and the bottom strengthened region of shear
// walls, the storeys with constrained edge members, and the reset that recomputes them all.
#include "tower/Tower.h"

#include "building/ModelRelationData.h"
#include "building/LayerParameterPlaces.h"
#include "building/Parameters.h"
#include "host/HostApp.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/NaturalFloors.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

namespace layer = kvqhost::layerpara;

using namespace StructureTowerInfo;
using kvq::services::IsSpatialNaturalFloor;
using kvq::services::NaturalFloorBase;
using kvq::services::NaturalFloorHeight;
using kvq::specdef::IntParameter;

namespace {

constexpr int kNoPlace = -1;
// The layer parameter of each rebar grade of a tower floor: column, beam and wall longitudinal
// bars, column, beam and edge-member stirrups, wall horizontal and vertical bars. The host's floor
// record has no place for the edge members' stirrups: they take the code of an unset level.
constexpr int kRebarPlaces[8] = {layer::kColumnBars,   layer::kBeamBars, layer::kWallBars,
                                 layer::kColumnTies,   layer::kBeamStirrups, kNoPlace,
                                 layer::kWallHorizontalBars, layer::kWallBars};
constexpr int kRebarKindAny = 0;

constexpr int kStrengthenedStoreysParameter = 111;
constexpr int kStrengthenedRegionTopParameter = 104;
constexpr int kTransferFloorParameter = 105;
constexpr int kBasementFloorsParameter = 106;
constexpr int kEmbeddingFloorParameter = 108;
constexpr int kWallRatioParameter = 819;
constexpr int kListedWallRatioParameter = 821;
constexpr int kListedWallRatioFloorsParameter = 823;

// Building-code types whose bottom strengthened region is recomputed from nothing.
bool RegionFromHeightSixth(int codeType) { return codeType == 1 || codeType == 2; }

// Heights of the bottom strengthened region rules, m.
constexpr double kLowBuildingHeight = 24.0;

// The user-edit marks that ResetFloorProps forgets: storey flags, grades, seismic grades, rebar.
constexpr int kResetMarks = 0x04 | 0x08 | 0x40 | 0x80;

// A derived value is stored negative; 0 stays 0 (+0.0, as a value never derived).
float DerivedValue(float value) { return 0.0f - std::fabs(value); }

ModelRelationData& HostModel() {
  ModelRelationData& host = *Get();
  if (host.naturalCount == nullptr) host.ReadModel();
  return host;
}

// The value at a place of the current floor's layer parameters; 0 where the list does not reach.
std::int32_t LayerValue(const ModelRelationData& host, int place) {
  return place >= 0 && host.layerPara != nullptr && place < host.layerParaCount ? host.layerPara[place] : 0;
}

// Whether a list parameter (its count in element 0, the elements after it) lists the floor.
bool ListsFloor(int parameter, int floor) {
  const std::vector<std::int32_t>& ints = kvqGetPvelIntTable(parameter);
  if (!ints.empty()) {
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(ints[0], 0)), ints.size() - 1);
    return std::find(ints.begin() + 1, ints.begin() + 1 + static_cast<std::ptrdiff_t>(count), floor) !=
           ints.begin() + 1 + static_cast<std::ptrdiff_t>(count);
  }
  const std::vector<float>& floats = kvqGetPvelFloatTable(parameter);
  if (floats.empty()) return false;
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(floats[0], 0.0f)), floats.size() - 1);
  for (std::size_t i = 1; i <= count; ++i)
    if (floats[i] == static_cast<float>(floor)) return true;
  return false;
}

// On a spatial floor the storey spans its joints: from the lowest to the highest, each at the
// floor's top plus its own height.
void SpanJoints(int floor, const ModelRelationData& host, STow& tower) {
  if (host.joints.empty()) return;
  const double floorTop = NaturalFloorBase(floor) * 1000.0 + NaturalFloorHeight(floor);
  double lowest = 0, highest = 0;
  for (std::size_t i = 0; i < host.joints.size(); ++i) {
    const double z = floorTop + host.joints[i].dz;
    lowest = i == 0 ? z : std::min(lowest, z);
    highest = i == 0 ? z : std::max(highest, z);
  }
  tower.nTowH = static_cast<std::int32_t>(highest - lowest);
  tower.fBaseZ = static_cast<float>(lowest * 0.001);
}

double FloorTop(int floor) { return NaturalFloorHeight(floor) * 0.001 + NaturalFloorBase(floor); }

// The roof level above a tower floor, m: the top of the floor reached along the first links up.
double RoofLevel(const CPTowPre& data, const STow& tower, float top) {
  if (tower.vUpTow.empty()) return FloorTop(tower.nFlr);
  std::set<const STow*> seen{&tower};
  const STow* current = &tower;
  int floor = tower.nFlr;
  while (!current->vUpTow.empty()) {
    const kvq::tower::TowerLink& link = current->vUpTow.front();
    const STow* above = data.FindSTow(link.floor, link.tower);
    if (above == nullptr || !seen.insert(above).second) break;
    current = above;
    floor = link.floor;
  }
  return current == &tower ? top : FloorTop(floor);
}

// Storeys of the tower from the tower floor down along the first links, basement floors not counted.
int StoreysDown(const CPTowPre& data, const STow& tower, int basementFloors) {
  std::set<const STow*> seen{&tower};
  const STow* current = &tower;
  int storeys = 1;
  while (!current->vDownTow.empty()) {
    const kvq::tower::TowerLink& link = current->vDownTow.front();
    const STow* below = data.FindSTow(link.floor, link.tower);
    if (below == nullptr || link.floor <= basementFloors || !seen.insert(below).second) break;
    ++storeys;
    current = below;
  }
  return storeys;
}

void SetBottomStrengthenedRegion(const CPTowPre& data, int floor, STow& tower) {
  float bottom = static_cast<float>(NaturalFloorBase(floor));
  float top = static_cast<float>(bottom + tower.nTowH * 0.001);
  data.TowerElevationRange(floor, tower.nTow, bottom, top);
  const int basements = IntParameter(kBasementFloorsParameter);
  const double roof = RoofLevel(data, tower, top);
  const double base = basements > 0 ? FloorTop(basements) : NaturalFloorBase(1);
  const double height = roof - base;
  if (RegionFromHeightSixth(QGetBuildingCodeType())) {
    tower.bDBJQ = 0;
    const bool manyFloors = kvq::services::NaturalFloorCount() > basements + 6;
    if (base + height / 6 > bottom && floor <= basements + (manyFloors ? 2 : 1)) tower.bDBJQ = 1;
  } else {
    const int storeys = StoreysDown(data, tower, basements);
    const int regionTop = IntParameter(kStrengthenedRegionTopParameter);
    const int transfer = IntParameter(kTransferFloorParameter);
    if (base + height / 10 > bottom) tower.bDBJQ = 1;
    if ((height <= kLowBuildingHeight && storeys == 1) || (height > kLowBuildingHeight && storeys <= 2) ||
        (regionTop > 0 && floor <= regionTop + 1) || (transfer > 0 && floor <= transfer + 2))
      tower.bDBJQ = 1;
  }
  if (floor <= IntParameter(kEmbeddingFloorParameter)) tower.bDBJQ = 0;
}

bool LinksTowerFloorWith(const CPTowPre& data, const std::vector<kvq::tower::TowerLink>& links,
                         bool (*holds)(const STow&)) {
  return std::any_of(links.begin(), links.end(), [&](const kvq::tower::TowerLink& link) {
    const STow* other = data.FindSTow(link.floor, link.tower);
    return other != nullptr && holds(*other);
  });
}

bool Strengthened(const STow& tower) { return tower.bJQ == 1; }
bool StrengthenedOrBottomRegion(const STow& tower) { return tower.bJQ == 1 || tower.bDBJQ == 1; }

// Constrained edge members: on the embedding floor when it is the lowest basement floor, in the
// bottom strengthened region and on strengthened storeys, and next to them. Only ever set.
void SetConstrainedEdgeMembers(const CPTowPre& data, int floor, STow& tower) {
  const int embedding = IntParameter(kEmbeddingFloorParameter);
  if ((embedding == IntParameter(kBasementFloorsParameter) && floor == embedding) ||
      StrengthenedOrBottomRegion(tower) || LinksTowerFloorWith(data, tower.vDownTow, &StrengthenedOrBottomRegion) ||
      LinksTowerFloorWith(data, tower.vUpTow, &Strengthened))
    tower.bYBZ = 1;
}

}  // namespace

namespace StructureTowerInfo {

void CPTowPre::SetFloorTowerDefaults(int floor, STow& tower) {
  const ModelRelationData& host = HostModel();
  tower.nTowH = NaturalFloorHeight(floor);
  if (IsSpatialNaturalFloor(floor)) SpanJoints(floor, host, tower);
  const auto concrete = [&](int place) { return DerivedValue(static_cast<float>(LayerValue(host, place)) / 10.0f); };
  tower.fColumnC = concrete(layer::kColumnConcrete);
  tower.fBeamC = concrete(layer::kBeamConcrete);
  tower.fWallC = concrete(layer::kWallConcrete);
  tower.fSlabC = concrete(layer::kSlabConcrete);
  tower.fBraceC = concrete(layer::kBraceConcrete);
  tower.nSteel = -std::abs(SteelGradeCodeFromValue(LayerValue(host, layer::kSteel)));
  // A level the floor does not give derives nothing (0), so that the member keeps the default of its
  // kind (analysis parameters 808 to 810) rather than the default of no kind.
  for (std::size_t kind = 0; kind < tower.nRebar.size(); ++kind) {
    const std::int32_t level = LayerValue(host, kRebarPlaces[kind]);
    tower.nRebar[kind] = IsRebarLevel(level) ? -RebarGradeCode(kRebarKindAny, level) : 0;
  }
  tower.fWallRho = 0.0f - kvq::specdef::FloatParameter(ListsFloor(kListedWallRatioFloorsParameter, floor)
                                                            ? kListedWallRatioParameter
                                                            : kWallRatioParameter);
  tower.bJQ = ListsFloor(kStrengthenedStoreysParameter, floor) ? 1 : 0;
  SetBottomStrengthenedRegion(*this, floor, tower);
}

void CPTowPre::RefreshFloorDefaults() {
  if (m_vFlrTow.empty()) return;
  const int last = std::min(kvq::services::NaturalFloorCount(), static_cast<int>(m_vFlrTow.size()));
  // Floors from the bottom up: a tower floor's elevation adds up the storeys below it.
  for (int floor = 1; floor <= last; ++floor) {
    auto& towers = m_vFlrTow[static_cast<std::size_t>(floor - 1)];
    if (towers.empty()) continue;
    HostModel().ReadFlr(kvq::services::NaturalFloorStandard(floor));
    for (auto& [number, tower] : towers) SetFloorTowerDefaults(floor, tower);
  }
  for (int floor = 1; floor <= last; ++floor)
    for (auto& [number, tower] : m_vFlrTow[static_cast<std::size_t>(floor - 1)])
      SetConstrainedEdgeMembers(*this, floor, tower);
  for (int floor = 1; floor <= last; ++floor)
    for (auto& [number, tower] : m_vFlrTow[static_cast<std::size_t>(floor - 1)]) SetDefaultSeismicGrades(floor, tower);
}

bool CPTowPre::ResetFloorProps() {
  if (AfxMessageBox(LoadResString(kStrTowerResetConfirm), MB_OKCANCEL) != IDOK) return false;
  for (auto& floor : m_vFlrTow)
    for (auto& [number, tower] : floor) {
      tower.bJQ = tower.bDBJQ = tower.bGDC = tower.bYBZ = 0;
      tower.nRebar.fill(0);
      tower.fWallRho = 0;
      tower.nKZ.fill(0);
      tower.nKZGZ.fill(0);
      tower.nSteelKZ.fill(0);
      tower.nSteelKZGZ.fill(0);
    }
  RefreshFloorDefaults();
  for (auto& [key, marks] : m_mapUserSet) marks &= ~kResetMarks;
  return true;
}

}  // namespace StructureTowerInfo
