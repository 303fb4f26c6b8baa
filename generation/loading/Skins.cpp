// Cladding skins: thin surfaces given by their corner points, loaded as slabs of their own with
// their own material and surface loads, wind pressures included. They belong to no floor's member
// lists: the loader adds them after the last floor, on the top floor or on the floors of their
// corners' elevations.
#include "building/KvqDefinitions.h"
#include "building/KvqLoads.h"
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/JointNodes.h"
#include "generation/loading/PipelineGeometry.h"
#include "generation/loading/SkinsAndDevices.h"
#include "generation/loads/LoadRegistry.h"
#include "mfc/CString.h"
#include "model/CPLoad.h"
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadingStringIds.h"
#include "services/LogManager.h"
#include "wind/Wind.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace kvq::gen;

namespace {

constexpr int32_t kSkinSlabKind = 3;
constexpr int32_t kSkinUnused = -1;
constexpr int32_t kConcreteSkin = 0;
constexpr int32_t kSteelSkin = 1;
constexpr float kSkinSteelGrade = 80201.0f;
constexpr double kSkinGivenLoad = 0.001;

using SkinLoadTable = std::map<int32_t, kvqhost::SkinLoadDef>;

SkinLoadTable ReadSkinLoads() {
  SkinLoadTable table;
  int count = 0;
  kvqGetNSkinLod(&count);
  for (int n = 1; n <= count; ++n) {
    kvqhost::SkinLoadDef definition;
    if (kvqGetSkinLod(n, &definition)) table[definition.id] = definition;
  }
  return table;
}

int SkinCount() {
  int count = 0;
  kvqGetSkinCnt(&count);
  return count;
}

// The material of a skin: concrete of its grade, the skins' steel, or its custom material; none
// for a custom material the host does not know.
std::optional<CPMat> SkinMaterial(const kvqhost::Skin& skin) {
  CPMat material;
  if (skin.materialType == kConcreteSkin) {
    material.kind = CPMat::kConcrete;
    material.concreteGrade = static_cast<float>(skin.grade);
  } else if (skin.materialType == kSteelSkin) {
    material.kind = CPMat::kSteel;
    material.steelGrade = kSkinSteelGrade;
  } else {
    CString name;
    int type = 0, count = 0;
    if (!kvqGetCustomMatherialById(skin.customMaterial, &name, &type, &count, nullptr, 0)) return std::nullopt;
    material.properties.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0);
    kvqGetCustomMatherialById(skin.customMaterial, &name, &type, &count, material.properties.data(), count);
    material.kind = CPMat::kUserDefined;
    material.userMaterial = skin.customMaterial;
    material.userType = type + 1;
  }
  return material;
}

// The load case of a skin load by its kind: dead, live, or one of the four wind cases.
int32_t SkinLoadCase(int32_t kind) {
  switch (kind) {
    case 1: return 2;
    case 2: return 101;
    case 3: return 102;
    case 4: return 103;
    case 5: return 104;
    default: return kDeadCase;
  }
}

// The wind direction of a wind skin load by its kind; none for a kind of no wind case.
std::optional<int> SkinWindDirection(int32_t kind) {
  if (kind >= 2 && kind <= 5) return kind + 3;
  return std::nullopt;
}

// Where the skins go: the floor of each corner's elevation, or all on the top floor.
struct SkinPlacement {
  bool byElevation = false;
  int topFloor = 0;
};

void AddSkinLoads(CPDataSS& store, const kvqhost::Skin& skin, const SkinLoadTable& table, int topFloor, CPSB& slab) {
  for (const int32_t id : skin.loads) {
    const auto found = table.find(id);
    if (found == table.end()) continue;
    const kvqhost::SkinLoadDef& definition = found->second;
    if (std::fabs(definition.value) < kSkinGivenLoad || (definition.direction != 0 && definition.direction != 1)) continue;
    CPLoadPn load;
    load.coordFlag = 1;
    load.distribution = kPanelValueList;
    load.direction = definition.direction + 1;
    load.values[0] = static_cast<float>(definition.value);
    const std::optional<int> wind = SkinWindDirection(definition.kind);
    if (definition.wind == 1 && wind && !skin.corners.empty()) {
      const kvqhost::SkinCorner& first = skin.corners.front();
      load.values[0] = SpecialWind::CalcWk(topFloor, first.id, *wind, static_cast<float>(first.z),
                                           static_cast<float>(definition.value));
    }
    AddSlabOwnLoad(store, slab, SkinLoadCase(definition.kind), load);
  }
}

void LoadSkin(CPProcSS& pipeline, StructureLoading& run, const SkinPlacement& placement, const SkinLoadTable& loads,
              int32_t number, const kvqhost::Skin& skin) {
  CPDataSS& store = *pipeline.data;
  std::vector<int32_t> nodes;
  int highest = 0;
  for (const kvqhost::SkinCorner& corner : skin.corners) {
    CPJD node;
    node.floor = placement.topFloor;
    node.hostEntityId = corner.id;
    node.x = static_cast<float>(corner.x);
    node.y = static_cast<float>(corner.y);
    node.z = static_cast<float>(corner.z);
    if (placement.byElevation) FloorByElevation(node.z, node.floor);
    int* counter = run.nodeCounters.At(node.floor);
    const int32_t id = counter ? store.FindOrAddNode(node, *counter, -1) : kUnsetId;
    if (id == kUnsetId) return;
    nodes.push_back(id);
    highest = std::max(highest, store.FindNode(id)->floor);
  }
  if (nodes.empty()) return;
  CPSB slab;
  slab.floor = placement.byElevation ? highest : placement.topFloor;
  slab.tower = store.FindNode(nodes.front())->tower;
  slab.numberOnFloor = number;
  slab.hostEntityId = skin.id;
  slab.thickness = skin.thickness;
  slab.slabKind = kSkinSlabKind;
  slab.skinFlag = 1;
  // A skin on the top floor takes its own number there, unless a room's slab already has that id:
  // then, like a skin placed by elevation, the floor's next free slab number, so that neither slab
  // takes the other's place.
  slab.id = slab.floor * kIdsPerFloor + number;
  if (placement.byElevation || store.slabs.Find(slab.id) != nullptr) {
    int* counter = run.skinCounters.At(slab.floor);
    if (counter == nullptr) return;
    slab.id = slab.floor * kIdsPerFloor + ++*counter;
  }
  slab.boundary = AddLoopGridLines(pipeline, run, slab.floor, slab.tower, nodes);
  if (!slab.IsClosedBoundary()) {
    LogWarning(LoadResString(kStrSkinBoundaryOpen).GetString(), skin.id);
    return;
  }
  if (std::optional<CPMat> material = SkinMaterial(skin)) {
    if (const int32_t id = store.AddMaterial(*material); id != 0) slab.material = &store.materials.at(id);
  }
  AddSkinLoads(store, skin, loads, placement.topFloor, slab);
  store.AddSlab(slab);
}

}  // namespace

namespace kvq::gen {

void LoadSkins(CPProcSS& pipeline, StructureLoading& run) {
  const SkinLoadTable loads = ReadSkinLoads();
  ModelRelationData& host = *Get();
  SkinPlacement placement{false, run.floorCount};
  int count = SkinCount();
  if (count <= 0 && host.standardCount != nullptr && *host.standardCount > 0) {
    host.ReadFlr(*host.standardCount);
    count = SkinCount();
    placement.byElevation = count > 0;
  }
  if (count <= 0) return;
  SpecialWind::PreCalcWk();
  CPDataSS& store = *pipeline.data;
  StartAtLargestSlabNumbers(store, run.skinCounters);
  for (int s = 1; s <= count; ++s) {
    const kvqhost::Skin* skin = kvqGetSkin(s);
    if (skin == nullptr || skin->materialType == kSkinUnused) continue;
    LoadSkin(pipeline, run, placement, loads, s, *skin);
  }
}

}  // namespace kvq::gen
