// The dead and live area loads a meshed slab keeps on its own elements, as element forces.
#include "export/abaqus/model/SlabAreaLoads.h"

#include "generation/SlabLoads.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"

#include <cmath>
#include <map>
#include <numeric>

namespace kvq::abaqus {

namespace {

constexpr int kSlabDeadCase = 1;
constexpr int kSlabLiveCase = 2;
constexpr double kSquareMmPerSquareM = 1e6;

// The area (mm²) of a plane polygon in space, by Newell's formula.
double SlabFaceArea(const std::vector<Point3f>& corners) {
  double nx = 0.0, ny = 0.0, nz = 0.0;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const Point3f& a = corners[k];
    const Point3f& b = corners[(k + 1) % corners.size()];
    nx += (static_cast<double>(a.y) - b.y) * (static_cast<double>(a.z) + b.z);
    ny += (static_cast<double>(a.z) - b.z) * (static_cast<double>(a.x) + b.x);
    nz += (static_cast<double>(a.x) - b.x) * (static_cast<double>(a.y) + b.y);
  }
  return std::sqrt(nx * nx + ny * ny + nz * nz) / 2.0;
}

double SpreadValue(const std::map<int, std::vector<float>>& spread, int loadCase, std::size_t face) {
  const auto found = spread.find(loadCase);
  return found != spread.end() && face < found->second.size() ? found->second[face] : 0.0;
}

}  // namespace

std::array<std::vector<double>, 2> SlabElementForces(const CPDataSS& store, const CPSB& slab,
                                                     const std::vector<Point3f>& points) {
  std::array<std::vector<double>, 2> forces;
  if (!SlabKeepsItsAreaLoads(slab)) return forces;
  const SlabCarriedLoads carried = SlabCarriedLoadsOf(store, slab);
  std::map<int, std::vector<float>> spread;
  CollectSlabLineAndPointLoads(store, slab, spread);
  const std::vector<kvq::model::MeshFace>& faces = slab.mesh->faces;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    std::vector<Point3f> corners;
    for (int k = 0; k < faces[f].pointCount && k < static_cast<int>(faces[f].points.size()); ++k) {
      const int point = faces[f].points[static_cast<std::size_t>(k)];
      if (point >= 1 && static_cast<std::size_t>(point) <= points.size())
        corners.push_back(points[static_cast<std::size_t>(point - 1)]);
    }
    const double area = corners.size() >= 3 ? SlabFaceArea(corners) / kSquareMmPerSquareM : 0.0;
    forces[0].push_back((carried.dead + carried.selfWeight + SpreadValue(spread, kSlabDeadCase, f)) * area);
    forces[1].push_back((carried.live + SpreadValue(spread, kSlabLiveCase, f)) * area);
  }
  return forces;
}

std::array<double, 2> SlabForceTotals(const std::array<std::vector<double>, 2>& forces) {
  return {std::accumulate(forces[0].begin(), forces[0].end(), 0.0),
          std::accumulate(forces[1].begin(), forces[1].end(), 0.0)};
}

}  // namespace kvq::abaqus
