// The dead and live area loads a meshed slab keeps on its own elements, as element forces.
#include "export/abaqus/model/SlabAreaLoads.h"

#include "generation/SlabLoads.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "services/GeometryHelpers.h"

#include <cmath>
#include <map>

namespace kvq::abaqus {

namespace {

// Turns the area loads of one meshed slab into a dead and a live force per mesh element.
// SlabElementForces is the way in: it turns away slabs the deck does not load, measures the faces
// once, then hands the areas to CladdingForces or KeptAreaLoadForces. Areas, spread values and
// forces all run in mesh face order, so one index means the same element throughout. In the paired
// results, slot 0 is dead and slot 1 live.
constexpr int kSlabDeadCase = 1;
constexpr int kSlabLiveCase = 2;
constexpr double kSquareMmPerSquareM = 1e6;
constexpr std::size_t kUp = 2;

// The area (m²) of each mesh element, in mesh order.
std::vector<double> SlabFaceAreas(const CPSB& slab, const std::vector<Point3f>& points) {
  std::vector<double> areas;
  for (const kvq::model::MeshFace& face : slab.mesh->faces) {
    std::vector<Point3f> corners;
    for (int k = 0; k < face.pointCount && k < static_cast<int>(face.points.size()); ++k) {
      const int point = face.points[static_cast<std::size_t>(k)];
      // Point numbers count from 1, so point 1 reads points[0]; a number outside the list is
      // passed over instead of being read out of range.
      if (point >= 1 && static_cast<std::size_t>(point) <= points.size())
        corners.push_back(points[static_cast<std::size_t>(point - 1)]);
    }
    // A face with fewer than three usable corners still gets an entry, of area 0, so later faces
    // keep their index. A face of 2,000,000 mm² gives 2.0.
    areas.push_back(corners.size() >= 3 ? SpacePolygonArea(corners) / kSquareMmPerSquareM : 0.0);
  }
  return areas;
}

double SpreadValue(const std::map<int, std::vector<float>>& spread, int loadCase, std::size_t face) {
  const auto found = spread.find(loadCase);
  // A load case without a list, or a list shorter than the mesh, adds nothing.
  return found != spread.end() && face < found->second.size() ? found->second[face] : 0.0;
}

// The carried pressures and the spread point and line loads, acting down.
std::array<std::vector<SlabForce>, 2> KeptAreaLoadForces(const CPDataSS& store, const CPSB& slab,
                                                         const std::vector<double>& areas) {
  const SlabCarriedLoads carried = SlabCarriedLoadsOf(store, slab);
  std::map<int, std::vector<float>> spread;
  CollectSlabLineAndPointLoads(store, slab, spread);
  std::array<std::vector<SlabForce>, 2> forces;
  for (std::size_t f = 0; f < areas.size(); ++f) {
    const double dead = carried.dead + carried.selfWeight + SpreadValue(spread, kSlabDeadCase, f);
    const double live = carried.live + SpreadValue(spread, kSlabLiveCase, f);
    // Down is negative z: a dead pressure of 5 on 2 m² gives a force of -10.
    forces[0].push_back({0.0, 0.0, -dead * areas[f]});
    forces[1].push_back({0.0, 0.0, -live * areas[f]});
  }
  return forces;
}

// A cladding slab's dead and live loads, each in the global direction it acts in.
std::array<std::vector<SlabForce>, 2> CladdingForces(const CPSB& slab, const std::vector<double>& areas) {
  kvq::model::Axis3f x{}, y{}, normal{};
  float deviation = 0.0f;
  slab.LocalAxes(x, y, normal, deviation);
  std::array<SlabForce, 2> perArea{};
  for (const CladdingPressure& pressure : CladdingPressuresOf(slab, x, y, normal)) {
    if (pressure.loadCase != kSlabDeadCase && pressure.loadCase != kSlabLiveCase) continue;
    const std::array<double, 3>& d = pressure.direction;
    SlabForce& sum = perArea[pressure.loadCase == kSlabDeadCase ? 0 : 1];
    // The direction is given in the slab's local axes and is turned into global ones here: a
    // direction of (0, 0, 1) becomes the pressure times the normal. Several pressures of one case
    // add up.
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += pressure.value * (d[0] * x[k] + d[1] * y[k] + d[2] * normal[k]);
  }
  std::array<std::vector<SlabForce>, 2> forces;
  for (std::size_t c = 0; c < forces.size(); ++c)
    for (double area : areas) forces[c].push_back({perArea[c][0] * area, perArea[c][1] * area, perArea[c][2] * area});
  return forces;
}

}  // namespace

std::set<int> SlabsKeepingTheirAreaLoads(const CPDataSS& store) {
  std::set<int> slabs;
  for (const auto& [id, slab] : store.slabs)
    if (SlabKeepsItsAreaLoads(slab)) slabs.insert(id);
  return slabs;
}

bool DeckLoadsSlabElements(const CPSB& slab) {
  return SlabKeepsItsAreaLoads(slab) || (SlabIsLoadedShell(slab) && slab.skinFlag != 0);
}

std::array<std::vector<SlabForce>, 2> SlabElementForces(const CPDataSS& store, const CPSB& slab,
                                                        const std::vector<Point3f>& points) {
  if (!DeckLoadsSlabElements(slab)) return {};
  const std::vector<double> areas = SlabFaceAreas(slab, points);
  return slab.skinFlag != 0 ? CladdingForces(slab, areas) : KeptAreaLoadForces(store, slab, areas);
}

std::array<double, 2> SlabForceTotals(const std::array<std::vector<SlabForce>, 2>& forces) {
  std::array<double, 2> totals{};
  for (std::size_t c = 0; c < forces.size(); ++c)
    for (const SlabForce& force : forces[c]) totals[c] -= force[kUp];
  return totals;
}

}  // namespace kvq::abaqus
