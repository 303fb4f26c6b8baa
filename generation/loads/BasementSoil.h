#pragma once
// The actions of the ground on the basement, shared by the pieces of the basement-soil step: the
// soil and water levels, the sides of the basement floor's walls that face the soil, and the loads
// those pieces put on wall faces, wall-load records and slabs. Elevations are in metres; mesh and
// node coordinates in millimetres.
#include "model/PlateMesh.h"
#include "tower/Tower.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

class CPDataSS;
class CPPlate;
class CPSB;
class CPWA;

namespace kvq::gen {

// Load cases of the ground's actions.
inline constexpr int32_t kAirDefenceCase = 7;
inline constexpr int32_t kSoilCase = 12;
inline constexpr int32_t kWaterCase = 13;
inline constexpr double kWaterUnitWeight = 10.0;  // kN/m³
inline constexpr double kNegligible = 0.001;

struct BasementSoilSettings {
  int32_t basementFloors = 0;
  double roof = 0.0;              // R: the basement roof
  double ground = 0.0;            // V: the outdoor ground
  double water = 0.0;             // L: the groundwater level
  double unitWeight = 0.0;        // W: the backfill, kN/m³
  double earthCoefficient = 0.0;  // X: lateral earth pressure coefficient
  double surcharge = 0.0;         // Q: on the outdoor ground, kN/m²
  bool springsOnWalls = false;    // distributed compression-only springs on the outer walls
  double soilResistance = 0.0;    // m of the m-method
  double springGround = 0.0;      // G: the ground line of the springs
  bool springsByFaceAverages = false;
  bool waterOnUncoveredRoofs = false;

  double SubmergedWeight() const { return unitWeight > kWaterUnitWeight ? unitWeight - kWaterUnitWeight : 0.0; }
};

BasementSoilSettings ReadBasementSoilSettings();

// What the host model says about the walls of one basement floor: the side of each host wall (by
// its number) on the outline of the outer walls and on the air-defence outline (+1 or -1), the
// explicit loads of exposed walls, the air-defence walls and the floor's air-defence load on walls.
struct BasementFloorWalls {
  std::map<int32_t, int> outerSide;
  std::map<int32_t, int> airDefenceSide;
  std::map<int32_t, double> exposedWallLoads;
  std::set<int32_t> airDefenceWalls;
  double airDefenceLoad = 0.0;  // kN/m²
};

// The walls of the host's current floor (standard floor `standardFloor`); false when the floor has
// no outline and no exposed-wall load, so that nothing acts on its walls.
bool ReadBasementFloorWalls(int standardFloor, BasementFloorWalls& walls);

// The loads of the ground on the walls of floor `floor` of the store: soil, water and springs on
// the outer walls, air-defence and exposed-wall loads.
void AddBasementWallLoads(CPDataSS& store, const BasementSoilSettings& settings, int32_t floor,
                          const BasementFloorWalls& walls);
// Seismic earth pressure on the outer walls of floor `floor` and, on the top basement floor, its
// action on the roof slabs that no tower above covers.
void AddSeismicEarthPressure(CPDataSS& store, const BasementSoilSettings& settings, int32_t floor,
                             const BasementFloorWalls& walls);
// The host's band loads and the temperature gradients of every meshed wall, on its faces.
void AddWallBandLoads(CPDataSS& store);
// Groundwater pressure on the meshed slabs below the water level.
void AddSlabGroundwater(CPDataSS& store, const BasementSoilSettings& settings);

// Shared pieces.

// The wall's bottom (lower bottom corner) and top (higher top corner), m.
struct WallLevels {
  double bottom = 0.0;
  double top = 0.0;
};
WallLevels LevelsOf(const CPDataSS& store, const CPWA& wall);

// A wall-load record of a wall modelled with solid elements.
void AddWallRecord(CPWA& wall, int32_t loadCase, double typeCode, double startValue, double endValue, double offset,
                   double extent);

// True for a face of 3 or 4 points that all belong to the mesh.
bool FacePointsValid(const CPSup& mesh, const kvq::model::MeshFace& face);

// A band of a wall face in its own plane (along, up; mm), and the value a point that carries no
// pressure stands for when a face reaches across the band's edge.
struct FaceBand {
  double alongMin = 0.0, alongMax = 0.0;
  double low = 0.0, high = 0.0;
  double valueBelow = 0.0;  // at points below the band
  double valueAbove = 0.0;  // at points above it
};

// The band between heights low and high (mm above the wall's bottom) across the whole mesh.
FaceBand BandAcross(const CPSup& mesh, double low, double high, double valueBelow, double valueAbove);

// A pressure with a value at each point of a wall face (distribution 4, normal to the wall) under
// a case, when some value is not negligible. A face whose points partly carry nothing and that the
// band covers for less than 95 % of its area gets one value over it: the mean of its points
// (those without pressure counted as the band's edge value on their side) times the covered share.
void AddFacePressure(CPDataSS& store, const CPSup& mesh, kvq::model::MeshFace& face, int32_t loadCase,
                     std::span<const double> values, const FaceBand& band, int32_t distribution = 4);
// The same value at every point of every face of the mesh.
void AddUniformFacePressure(CPDataSS& store, CPSup& mesh, int32_t loadCase, double value, int32_t distribution = 4);
// A plate load on a face, as stored by the load container.
void AttachFaceLoad(CPDataSS& store, kvq::model::MeshFace& face, int32_t loadCase, CPLoadPn& load);

// The elevation (mm) of the plate's first boundary node in the node table; none without nodes.
std::optional<double> FirstNodeElevation(const CPDataSS& store, const CPPlate& plate);

// The outline polygons of the tower floors directly above each tower of floor `floor`.
std::vector<kvq::tower::Polygon> TowerFloorOutlinesAbove(int32_t floor);
// True when the plain average of the slab's boundary nodes lies inside one of the outlines; an
// outline test needs the nodes, so a slab without them counts as covered.
bool SlabCoveredBy(const CPDataSS& store, const CPSB& slab, const std::vector<kvq::tower::Polygon>& outlines);
// A uniform plate load on the slab's own load list.
void AddSlabLoad(CPDataSS& store, CPSB& slab, int32_t loadCase, int32_t direction, int32_t distribution, double value);

}  // namespace kvq::gen
