// The ground's actions on the walls of one basement floor: earth and water pressure on the outer
// walls with their compression-only soil springs, civil air-defence loads on air-defence walls and
// the equivalent loads of exposed walls. Pressures act on the side of the wall that faces the soil.
#include "generation/loads/BasementSoil.h"

#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvq::gen {

namespace {

constexpr double kTrapezoidType = 75.0;
constexpr double kDistributionType = 79.0;
constexpr int32_t kSpringRecordCase = -9999;
constexpr double kAtGroundTolerance = 0.0001;  // m: a point this far above the ground still takes the surcharge

template <class Map>
auto ValueOf(const Map& map, int32_t key) -> typename Map::mapped_type {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

// Earth and water pressure at an elevation, on side s.
class GroundPressure {
 public:
  GroundPressure(const BasementSoilSettings& settings, int side) : s_(settings), side_(side) {}

  double Soil(double z) const {
    const double L = s_.water, V = s_.ground;
    return (std::max(L - z, 0.0) * s_.SubmergedWeight() + std::max(V - std::max(L, z), 0.0) * s_.unitWeight +
            Surcharge(z)) *
           s_.earthCoefficient * side_;
  }
  double Water(double z) const { return std::max(s_.water - z, 0.0) * kWaterUnitWeight * side_; }
  double Surcharge(double z) const { return s_.ground + kAtGroundTolerance >= z ? s_.surcharge : 0.0; }
  int Side() const { return side_; }

 private:
  const BasementSoilSettings& s_;
  int side_;
};

// The records of a wall modelled with solid elements: water, soil and the spring distribution.
void AddSolidWallRecords(CPWA& wall, const BasementSoilSettings& s, const GroundPressure& pressure, WallLevels z) {
  const double L = s.water, V = s.ground, X = s.earthCoefficient, W = s.unitWeight;
  const int side = pressure.Side();
  if (L >= z.bottom)
    AddWallRecord(wall, kWaterCase, kTrapezoidType, pressure.Water(z.bottom), pressure.Water(z.top), 0.0,
                  std::min(z.top, L) - z.bottom);
  if (V > z.bottom) {
    if (!(z.bottom < L && L < z.top)) {
      AddWallRecord(wall, kSoilCase, kTrapezoidType, pressure.Soil(z.bottom), pressure.Soil(z.top), 0.0,
                    std::min(V, z.top) - z.bottom);
    } else {
      // The water level cuts the wall: one trapezoid above it and, when the backfill is heavier
      // than water, one below it with the submerged weight.
      const double soilTop = std::min(V, z.top);
      const double atWater = ((soilTop - L) * W + s.surcharge) * X * side;
      const double atTop = (std::max(V - z.top, 0.0) * W + s.surcharge) * X * side;
      if (W > kWaterUnitWeight) {
        const double atBottom = ((L - z.bottom) * (W - kWaterUnitWeight) + (soilTop - L) * W + s.surcharge) * X * side;
        AddWallRecord(wall, kSoilCase, kTrapezoidType, atBottom, atWater, 0.0, L - z.bottom);
      }
      if (soilTop > L) AddWallRecord(wall, kSoilCase, kTrapezoidType, atWater, atTop, L - z.bottom, soilTop - L);
    }
  }
  if (s.springsOnWalls && wall.basementKind != 0) {
    const double G = s.springGround, m = s.soilResistance;
    AddWallRecord(wall, kSpringRecordCase, kDistributionType, (G - z.bottom) * m * side * 1000.0,
                  std::max(G - z.top, 0.0) * m * side * 1000.0, 0.0, std::min(G, z.top) - z.bottom);
  }
}

// Compression-only springs at the mesh points, pressing against the soil side, from the depth of
// each point below the springs' ground line and the area it stands for. The mesh keeps whole
// numbers (kN/m and the components of the direction), as the archive stores them.
void SetSoilSprings(CPWA& wall, const BasementSoilSettings& s, int side, const std::vector<Point3f>& positions) {
  kvq::model::Axis3f x{}, y{}, normal{};
  float deviation = 0.0f;
  wall.LocalAxes(x, y, normal, deviation);
  CPSup& mesh = *wall.mesh;
  for (std::size_t k = 0; k < 3; ++k) mesh.springDirection[k] = MeshWholeNumber(-side * normal[k]);
  wall.soilSide = side;

  const double m = s.soilResistance;
  const auto depth = [&](int number) {
    return s.springGround - 0.001 * positions[static_cast<std::size_t>(number - 1)].z;
  };
  std::vector<double> stiffness(mesh.points.size(), 0.0);
  for (std::size_t k = 0; k < mesh.points.size(); ++k) stiffness[k] = mesh.points[k].springStiffness;
  std::vector<double> tributary(mesh.points.size(), 0.0);
  for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
    const kvq::model::MeshFace& face = mesh.faces[f];
    const int n = face.pointCount;
    if (!FacePointsValid(mesh, face)) continue;
    const double share = MeshFaceArea(mesh, static_cast<int>(f + 1)) / n * 1e-6;  // m² a point
    double mean = 0.0;
    for (int k = 0; k < n; ++k) mean += depth(face.points[k]);
    mean /= n;
    for (int k = 0; k < n; ++k) {
      const std::size_t point = static_cast<std::size_t>(face.points[k] - 1);
      if (s.springsByFaceAverages)
        stiffness[point] += m * ((depth(face.points[k]) + mean) * 0.5) * share * 1000.0;
      else
        tributary[point] += share;
    }
  }
  if (!s.springsByFaceAverages)
    for (std::size_t k = 0; k < mesh.points.size(); ++k)
      stiffness[k] = m * depth(static_cast<int>(k + 1)) * tributary[k] * 1000.0;
  for (std::size_t k = 0; k < mesh.points.size(); ++k) mesh.points[k].springStiffness = MeshWholeNumber(stiffness[k]);
}

class FloorWallLoads {
 public:
  FloorWallLoads(CPDataSS& store, const BasementSoilSettings& settings, const BasementFloorWalls& walls)
      : store_(store), s_(settings), walls_(walls) {}

  // Soil, water, springs and air-defence loads of an outer wall on side `side`.
  void LoadOuterWall(CPWA& wall, int side) {
    const GroundPressure pressure(s_, side);
    const WallLevels z = LevelsOf(store_, wall);
    if (wall.SolidElementFlag() != 0) AddSolidWallRecords(wall, s_, pressure, z);

    std::vector<Point3f> positions;
    wall.MeshNodeCoords(positions);
    CPSup& mesh = *wall.mesh;
    if (positions.size() != mesh.points.size() || mesh.points.empty()) return;
    const CPJD* firstBottom = store_.FindNode(wall.corners[kvq::model::kBottomI]);
    const double groundHeight = (s_.ground - 0.001 * (firstBottom != nullptr ? firstBottom->z : 0.0f)) * 1000.0;
    const double groundExcess = std::max(s_.water - s_.ground, 0.0);
    // Points above the ground line stand for the pressures there.
    const FaceBand soilBand =
        BandAcross(mesh, 0.0, groundHeight, 0.0,
                   (groundExcess * s_.SubmergedWeight() + s_.surcharge) * s_.earthCoefficient * side);
    const FaceBand waterBand = BandAcross(mesh, 0.0, groundHeight, 0.0, groundExcess * kWaterUnitWeight * side);

    const bool airDefence = AirDefenceApplies(wall);
    for (kvq::model::MeshFace& face : mesh.faces) {
      if (!FacePointsValid(mesh, face)) continue;
      std::vector<double> soil, water;
      for (int k = 0; k < face.pointCount; ++k) {
        const double elevation = positions[static_cast<std::size_t>(face.points[k] - 1)].z * 0.001;
        soil.push_back(pressure.Soil(elevation));
        water.push_back(pressure.Water(elevation));
      }
      AddFacePressure(store_, mesh, face, kSoilCase, soil, soilBand);
      AddFacePressure(store_, mesh, face, kWaterCase, water, waterBand);
      if (airDefence) {
        const std::vector<double> uniform(static_cast<std::size_t>(face.pointCount), side * walls_.airDefenceLoad);
        AddFacePressure(store_, mesh, face, kAirDefenceCase, uniform, soilBand);
      }
    }
    if (s_.springsOnWalls && wall.basementKind != 0) SetSoilSprings(wall, s_, side, positions);
  }

  // The air-defence load of an air-defence wall that the soil does not load.
  void LoadAirDefenceWall(CPWA& wall) {
    const int side = ValueOf(walls_.airDefenceSide, wall.numberOnFloor);
    if (side == 0 || !AirDefenceApplies(wall)) return;
    LoadAllFaces(wall, side * walls_.airDefenceLoad);
  }

  void LoadExposedWall(CPWA& wall) {
    const auto load = walls_.exposedWallLoads.find(wall.numberOnFloor);
    if (load != walls_.exposedWallLoads.end()) LoadAllFaces(wall, -load->second);
  }

 private:
  bool AirDefenceApplies(const CPWA& wall) const {
    return walls_.airDefenceLoad > kNegligible && walls_.airDefenceWalls.contains(wall.numberOnFloor) &&
           !walls_.exposedWallLoads.contains(wall.numberOnFloor);
  }

  // An air-defence case value on the whole wall: a record for a wall of solid elements, else on
  // every face.
  void LoadAllFaces(CPWA& wall, double value) {
    if (wall.SolidElementFlag() != 0) {
      const WallLevels z = LevelsOf(store_, wall);
      AddWallRecord(wall, kAirDefenceCase, kTrapezoidType, value, value, 0.0, z.top - z.bottom);
    } else {
      AddUniformFacePressure(store_, *wall.mesh, kAirDefenceCase, value);
    }
  }

  CPDataSS& store_;
  const BasementSoilSettings& s_;
  const BasementFloorWalls& walls_;
};

}  // namespace

void AddBasementWallLoads(CPDataSS& store, const BasementSoilSettings& settings, int32_t floor,
                          const BasementFloorWalls& walls) {
  FloorWallLoads loads(store, settings, walls);
  std::set<int32_t> handled;
  for (auto& [id, wall] : store.walls) {
    if (wall.floor != floor || !wall.mesh || (wall.basementKind != 1 && wall.basementKind != 2)) continue;
    const int side = ValueOf(walls.outerSide, wall.numberOnFloor);
    if (side == 0) continue;
    loads.LoadOuterWall(wall, side);
    handled.insert(id);
  }
  for (auto& [id, wall] : store.walls)
    if (wall.floor == floor && wall.mesh && !handled.contains(id)) loads.LoadAirDefenceWall(wall);
  for (auto& [id, wall] : store.walls)
    if (wall.floor == floor && wall.mesh) loads.LoadExposedWall(wall);
}

}  // namespace kvq::gen
