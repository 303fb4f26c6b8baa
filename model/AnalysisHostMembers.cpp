// What bars, walls and slabs ask of their host members, answered from the open building model.
#include "model/AnalysisHost.h"

#include "building/BuildingModel.h"
#include "building/KvqDefinitions.h"
#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "building/LoadLibraries.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "model/HostFloor.h"

#include <algorithm>
#include "building/MemberKinds.h"

namespace kvq::model {

namespace {

// Where the enlargement record keeps its four sizes: 32-bit words 10 to 13 (bytes 40 to 52).
constexpr size_t kEnlargementSizesWord = 10;

// The special slab definition: its local axes are values 2 to 7 when it holds more than 7 values.
constexpr const wchar_t* kSlabDefinition = L"SpSlab";
constexpr size_t kSlabAxesFirst = 2;
constexpr size_t kSlabAxesMinimumCount = 8;

// The device a wall carries, by its id; the definition value whose non-zero replaces the wall's
// self-weight is the double at byte 80 of the definition's first record.
constexpr const wchar_t* kDeviceProperty = L"PetroDevice";
constexpr size_t kDeviceReplacesWeightValue = 10;

// The clear lengths of member number `number` of a kind on the standard floor of natural floor
// `floor`; false when the host has none.
bool ClearLengths(int floor, int kind, int number, double& endI, double& endJ) {
  endI = endJ = 0.0;
  const int standard = SelectHostFloor(floor);
  return standard != 0 && StructModelTransLoad::GetGJKJLen(standard, kind, number, &endI, &endJ) != 0;
}

}  // namespace

bool AnalysisHostAccess::GetLayerProperty(int32_t hostEntityId, const wchar_t* name, LayerProperty& property) const {
  int type = 0, count = 0;
  if (kvqGetLayerPropertyEx(hostEntityId, name, &type, &count, nullptr, 0) == 0) return false;
  std::vector<double> values(static_cast<size_t>(std::max(count, 0)));
  kvqGetLayerPropertyEx(hostEntityId, name, &type, &count, values.data(), static_cast<int>(values.size()));
  values.resize(static_cast<size_t>(std::clamp(count, 0, static_cast<int>(values.size()))));
  property = LayerProperty{type, std::move(values)};
  return true;
}

bool AnalysisHostAccess::JointLengths(int32_t floor, int32_t beamNumber, BeamJointLengths& lengths) const {
  double endI = 0.0, endJ = 0.0;
  if (!ClearLengths(floor, kBeamKind, beamNumber, endI, endJ)) return false;
  const ModelRelationData* relations = Get();  // present: ClearLengths selected the floor through it
  lengths = BeamJointLengths{relations->BeamJointI(beamNumber), static_cast<float>(endI),
                             relations->BeamJointJ(beamNumber), static_cast<float>(endJ)};
  return true;
}

bool AnalysisHostAccess::Enlargement(int32_t kindCode, int32_t hostEntityId, MemberEnlargement& definition) const {
  if (kindCode != kColumnKind && kindCode != kBeamKind) return false;
  if (kvqGetJGZF(hostEntityId) < 1) return false;
  const kvqhost::Strengthening* record =
      kindCode == kColumnKind ? kvqGetColmJgzfDefByID(hostEntityId) : kvqGetBeamJgzfDefByID(hostEntityId);
  if (record == nullptr) return false;
  auto word = [&](size_t n) { return n < record->words.size() ? record->words[n] : 0; };
  definition.kind = word(0);
  for (size_t k = 0; k < definition.t.size(); ++k) definition.t[k] = word(kEnlargementSizesWord + k);
  return true;
}

std::array<float, 6> AnalysisHostAccess::SlabLocalAxes(int hostEntityId) const {
  std::array<float, 6> axes{};
  LayerProperty definition;
  if (!GetLayerProperty(hostEntityId, kSlabDefinition, definition) || definition.typeCode != kvqhost::kPropertyArray ||
      definition.values.size() < kSlabAxesMinimumCount) {
    return axes;
  }
  for (size_t k = 0; k < axes.size(); ++k) axes[k] = static_cast<float>(definition.values[kSlabAxesFirst + k]);
  return axes;
}

int AnalysisHostAccess::SlabSelfWeightSwitch() const {
  int on = 0;
  kvqGetLbzz(&on);
  return on;
}

bool AnalysisHostAccess::DeviceReplacesSelfWeight(int hostEntityId) const {
  int type = 0, deviceId = 0, count = 0;
  double value = 0.0;
  kvqGetLayerProperty(hostEntityId, kDeviceProperty, &type, &deviceId, &value, &count);
  if (type != kvqhost::kPropertyInt || deviceId == 0) return false;
  // The device is one of the floor of the entity that carries it.
  int floor = 0;
  ModelRelationData* relations = Get();
  if (relations != nullptr && kvqGetGJById(hostEntityId, &floor, nullptr, nullptr) != 0 && floor > 0) {
    relations->ReadFlr(floor);
  }
  const kvqhost::PetroDevice* device = kvqGetPetroDeviceById(deviceId);
  if (device == nullptr) return false;
  const kvqhost::PetroDeviceDef* definition = kvqGetPetroDeviceDefById(device->def);
  return definition != nullptr && definition->values.size() > kDeviceReplacesWeightValue &&
         definition->values[kDeviceReplacesWeightValue] != 0.0;
}

void AnalysisHostAccess::WallClearLengths(int floor, int wallNumber, float& endI, float& endJ) const {
  double lengthI = 0.0, lengthJ = 0.0;
  ClearLengths(floor, kWallKind, wallNumber, lengthI, lengthJ);
  endI = static_cast<float>(lengthI);
  endJ = static_cast<float>(lengthJ);
}

}  // namespace kvq::model
