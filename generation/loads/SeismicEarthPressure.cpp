// Seismic earth pressure in four horizontal directions: a cosine distribution over the depth of the
// basement on the outer walls that face the direction, and its action on the basement roof slabs
// that no tower above covers.
#include "generation/loads/BasementSoil.h"

#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "geometry/GeVector.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadsStringIds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include "services/Pi.h"

namespace kvq::gen {

namespace {

constexpr int kSeismicPressureParameter = 1010;
constexpr int kFactorParameter = 1011;
constexpr int kAmplitudeXParameter = 1012;
constexpr int kAmplitudeYParameter = 1013;
constexpr int kRoofFactorParameter = 1014;
constexpr int kHeightParameter = 1015;
constexpr int kSeismicAngleParameter = 622;
using kvq::kPi;
constexpr double kLeastHeight = 1e-5;
constexpr double kDistributionType = 79.0;
constexpr double kFacingFrom = 0.78539816339745;  // rad
constexpr double kFacingTo = 2.35619449019235;
constexpr int32_t kSeismicRoofDirection = 2;
constexpr int32_t kSeismicRoofDistribution = 4;

struct Direction {
  double angle;  // degrees, before the seismic angle parameter
  int32_t loadCase;
  bool alongY;
};
constexpr Direction kDirections[] = {{0.0, 16, false}, {180.0, 17, false}, {90.0, 18, true}, {270.0, 19, true}};

double EarthPressureParameter(int number) { return kvqGetPvel(number)->Float(); }

class SeismicPressure {
 public:
  SeismicPressure(double ground, double depth, double height, double factor)
      : ground_(ground), height_(height), factor_(factor), atBase_(std::cos(depth * kPi * 0.5 / height)) {}

  // The pressure at elevation z of amplitude a on side s.
  double At(double z, double amplitude, int side) const {
    const float wave = static_cast<float>(0.5 * amplitude * std::cos((ground_ - z) * kPi * 0.5 / height_));
    const float base = static_cast<float>(0.5 * amplitude * atBase_);
    return std::max(static_cast<double>(wave - base), 0.0) * factor_ * side;
  }
  double Height() const { return height_; }

 private:
  double ground_, height_, factor_, atBase_;
};

// True when the wall's soil side faces the direction: its first axis turned to the soil makes
// 45° to 135° with it.
bool FacesDirection(const CPWA& wall, int side, const geVector2d& direction) {
  kvq::model::Axis3f x{}, y{}, normal{};
  float deviation = 0.0f;
  wall.LocalAxes(x, y, normal, deviation);
  const double angle = geVector2d(-side * x[0], -side * x[1]).DirectionTo(direction);
  return angle >= kFacingFrom && angle <= kFacingTo;
}

void LoadWall(CPDataSS& store, CPWA& wall, int side, const SeismicPressure& pressure, double ground, double amplitude,
              int32_t loadCase) {
  const WallLevels z = LevelsOf(store, wall);
  if (wall.SolidElementFlag() != 0) {
    const double top = std::min(ground, z.top);
    AddWallRecord(wall, loadCase, kDistributionType, pressure.At(z.bottom, amplitude, side),
                  pressure.At(top, amplitude, side), 0.0, top - z.bottom);
    return;
  }
  std::vector<Point3f> positions;
  wall.MeshNodeCoords(positions);
  CPSup& mesh = *wall.mesh;
  if (positions.size() != mesh.points.size()) return;
  for (kvq::model::MeshFace& face : mesh.faces) {
    if (!FacePointsValid(mesh, face)) continue;
    CPLoadPn load;
    load.direction = 1;
    load.distribution = 4;
    for (int k = 0; k < face.pointCount; ++k)
      load.values[static_cast<std::size_t>(k)] = static_cast<float>(
          pressure.At(positions[static_cast<std::size_t>(face.points[k] - 1)].z * 0.001, amplitude, side));
    AttachFaceLoad(store, face, loadCase, load);
  }
}

}  // namespace

void AddSeismicEarthPressure(CPDataSS& store, const BasementSoilSettings& settings, int32_t floor,
                             const BasementFloorWalls& walls) {
  if (kvqGetPvel(kSeismicPressureParameter)->Int() == 0) return;
  const ModelRelationData& host = *Get();
  const double lowestBase = host.naturalCount != nullptr && *host.naturalCount > 0 ? host.baseElevations[0] : 0.0;
  const double depth = settings.ground - lowestBase;
  const double given = EarthPressureParameter(kHeightParameter);
  const double height = given > kLeastHeight ? given : std::max(depth, 0.0);
  // Without a height over which the pressure spreads there is no distribution to apply.
  if (!(height > 0.0)) {
    LogWarning(LoadResString(kStrSeismicEarthPressureWithoutHeight), floor);
    return;
  }
  const SeismicPressure pressure(settings.ground, depth, height, EarthPressureParameter(kFactorParameter));
  const double roofFactor = EarthPressureParameter(kRoofFactorParameter) * 1000.0;
  const bool roof = floor == settings.basementFloors && roofFactor > 0.0;
  std::optional<std::vector<kvq::tower::Polygon>> towersAbove;

  for (const Direction& d : kDirections) {
    const double amplitude = EarthPressureParameter(d.alongY ? kAmplitudeYParameter : kAmplitudeXParameter);
    const double radians = (d.angle + EarthPressureParameter(kSeismicAngleParameter)) * kPi / 180.0;
    const geVector2d direction(std::cos(radians), std::sin(radians));
    for (auto& [id, wall] : store.walls) {
      if (wall.floor != floor || !wall.mesh || (wall.basementKind != 1 && wall.basementKind != 2)) continue;
      const auto side = walls.outerSide.find(wall.numberOnFloor);
      if (side == walls.outerSide.end() || !FacesDirection(wall, side->second, direction)) continue;
      LoadWall(store, wall, side->second, pressure, settings.ground, amplitude, d.loadCase);
    }
    if (!roof) continue;
    if (!towersAbove) towersAbove = TowerFloorOutlinesAbove(floor);
    for (auto& [id, slab] : store.slabs) {
      if (slab.floor != floor || slab.numberOnFloor == 0 || slab.skinFlag != 0 || !slab.mesh ||
          SlabCoveredBy(store, slab, *towersAbove))
        continue;
      const double below = std::min(0.001 * FirstNodeElevation(store, slab).value_or(0.0) - settings.ground, 0.0);
      const double value =
          std::sin(below * 1.5707963267949 / height) * (-0.78539816339745 / height * roofFactor * amplitude);
      AddSlabLoad(store, slab, d.loadCase, kSeismicRoofDirection, kSeismicRoofDistribution, value);
    }
  }
}

}  // namespace kvq::gen
