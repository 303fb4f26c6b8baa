// The host's surface loads on bands of walls (trapezoidal pressure, distributions, vertical loads)
// and the walls' temperature gradients, carried onto the faces of the wall meshes.
#include "generation/loads/BasementSoil.h"

#include "building/KvqLoads.h"
#include "building/ModelRelationData.h"
#include "coefficients/Coefficients.h"
#include "generation/loads/LoadRegistry.h"
#include "generation/loads/WindAndTemperatureLoads.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <climits>
#include <vector>
#include "building/MemberKinds.h"

namespace kvq::gen {

namespace {

constexpr int kTrapezoid = 75, kDistribution = 79, kVertical = 80;
constexpr int32_t kProjectCasesFrom = 10001;
constexpr double kBandTolerance = 0.001;  // m
constexpr int32_t kGradientDistribution = 2;

int BandType(const kvqhost::HostLoadDef& definition) { return static_cast<int>(definition.type + 0.001); }

bool IsBandType(int type) { return type == kTrapezoid || type == kDistribution || type == kVertical; }

// The face loads' distribution of a band type: pressure normal to the wall, distribution, vertical.
int32_t DistributionOf(int type) { return type == kTrapezoid ? 4 : type == kDistribution ? 2 : 3; }

bool HostTableHoldsBandLoads() {
  int count = 0;
  const kvqhost::HostLoadDef* definitions = nullptr;
  kvqGetLod(&count, &definitions);
  for (int k = 0; definitions != nullptr && k < count; ++k)
    if (IsBandType(BandType(definitions[k]))) return true;
  return false;
}

struct BandLoad {
  int32_t loadCase = 0;
  int type = 0;
  double start = 0.0, end = 0.0;      // values at the band's lower and upper edge
  double offset = 0.0, extent = 0.0;  // m above the wall's bottom
};

// The band loads of host wall `number` of the current floor, in the model's order.
std::vector<BandLoad> BandLoadsOf(int number) {
  int count = 0;
  kvqGetLoad(kWallKind, number, &count, nullptr, nullptr, INT_MAX);
  if (count <= 0) return {};
  std::vector<int> cases(static_cast<std::size_t>(count)), indexes(static_cast<std::size_t>(count));
  kvqGetLoad(kWallKind, number, &count, cases.data(), indexes.data(), count);
  int tableSize = 0;
  const kvqhost::HostLoadDef* table = nullptr;
  kvqGetLod(&tableSize, &table);
  std::vector<BandLoad> loads;
  for (std::size_t k = 0; k < cases.size() && k < static_cast<std::size_t>(count); ++k) {
    // A load whose definition is missing was reported when the wall's loads were collected.
    if (table == nullptr || indexes[k] < 1 || indexes[k] > tableSize) continue;
    const kvqhost::HostLoadDef& definition = table[indexes[k] - 1];
    const int type = BandType(definition);
    if (!IsBandType(type)) continue;
    loads.push_back({cases[k], type, definition.r[0], definition.r[1], definition.r[2], definition.r[3]});
  }
  return loads;
}

double ValueAt(const BandLoad& band, double up) {
  if (up < band.offset - kBandTolerance || up > band.offset + band.extent + kBandTolerance) return 0.0;
  if (!(band.extent > 0.0)) return band.start;
  return (band.end - band.start) * (up - band.offset) / band.extent + band.start;
}

void AddBandLoad(CPDataSS& store, CPWA& wall, BandLoad band) {
  const bool kept = band.loadCase == 1 || band.loadCase == 2 || band.loadCase >= kProjectCasesFrom;
  if (!kept) return;
  // The host gives pressures on a straight wall against the side the mesh faces.
  if (wall.ArcCentreNode() == 0 && band.type != kVertical) {
    band.start = -band.start;
    band.end = -band.end;
  }
  CPSup& mesh = *wall.mesh;
  if (mesh.points.empty()) return;
  const FaceBand area =
      BandAcross(mesh, band.offset * 1000.0, (band.offset + band.extent) * 1000.0, band.start, band.end);
  for (kvq::model::MeshFace& face : mesh.faces) {
    if (!FacePointsValid(mesh, face)) continue;
    std::vector<double> values;
    for (int k = 0; k < face.pointCount; ++k)
      values.push_back(ValueAt(band, mesh.points[static_cast<std::size_t>(face.points[k] - 1)].y * 0.001));
    AddFacePressure(store, mesh, face, band.loadCase, values, area, DistributionOf(band.type));
  }
}

void AddGradients(CPDataSS& store, CPWA& wall) {
  for (const TemperatureGradient& gradient : GradientsOf(wall.floor, wall.hostEntityId)) {
    CPLoadPn load;
    load.origin = kTemperatureLoad;
    load.coordFlag = 1;
    load.direction = 1;
    load.distribution = kGradientDistribution;
    load.values[0] = gradient.values[1];
    load.values[1] = gradient.values[3];
    for (kvq::model::MeshFace& face : wall.mesh->faces)
      if (FacePointsValid(*wall.mesh, face))
        AttachFaceLoad(store, face, kGradientCaseBase + gradient.gradientCase, load);
  }
}

}  // namespace

void AddWallBandLoads(CPDataSS& store) {
  if (!HostTableHoldsBandLoads() && GetTempGradCaseCount() <= 0) return;
  ModelRelationData& host = *Get();
  const int32_t naturalFloors = host.naturalCount != nullptr ? *host.naturalCount : 0;
  for (auto& [id, wall] : store.walls) {
    if (!wall.mesh || wall.floor < 1 || wall.floor > naturalFloors) continue;
    host.ReadFlr(host.naturalToStandard[wall.floor - 1]);
    if (wall.numberOnFloor > 0)
      for (const BandLoad& band : BandLoadsOf(wall.numberOnFloor)) AddBandLoad(store, wall, band);
    AddGradients(store, wall);
  }
}

}  // namespace kvq::gen
