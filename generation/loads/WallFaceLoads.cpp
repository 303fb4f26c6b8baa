// Putting the ground's actions on plates: pressures on the faces of a wall mesh, records of a wall
// modelled with solid elements, and uniform loads on slabs.
#include "generation/loads/BasementSoil.h"

#include "generation/loads/LoadRegistry.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "services/GeometryHelpers.h"
#include "services/PlanOperations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace kvq::gen {

namespace {

constexpr int32_t kPressureDirection = 1;
constexpr double kFullCover = 0.95;        // a face covered this far keeps its point values
constexpr double kOverlapTolerance = 2.0;  // mm
constexpr int kOverlapCapacity = 100;

bool Negligible(double value) { return std::fabs(value) < kNegligible; }

// The share of the face's area (in the wall's plane) that the band covers; 1 when the face has no
// area or the band does not reach it, so that its values stay as they are.
double CoveredShare(const CPSup& mesh, const kvq::model::MeshFace& face, const FaceBand& band) {
  std::array<double, 4> x{}, y{};
  const int count = std::min<int>(face.pointCount, 4);
  for (int k = 0; k < count; ++k) {
    const kvq::model::MeshPoint& point = mesh.points[static_cast<std::size_t>(face.points[k] - 1)];
    x[k] = point.x;
    y[k] = point.y;
  }
  const double area = PolygonArea(count, x.data(), y.data());
  if (!(area > 0.0)) return 1.0;
  const double bx[4] = {band.alongMin, band.alongMax, band.alongMax, band.alongMin};
  const double by[4] = {band.low, band.low, band.high, band.high};
  std::array<double, kOverlapCapacity> ox{}, oy{};
  std::array<int, kOverlapCapacity> ends{};
  int polygons = 0;
  if (!PolygonBoolean(count, x.data(), y.data(), 4, bx, by, polygons, ends.data(), kOverlapCapacity, ox.data(),
                      oy.data(), kOverlapCapacity, kvq::services::kPolygonIntersection, kOverlapTolerance) ||
      polygons == 0)
    return 1.0;
  double overlap = 0.0;
  for (int k = 0, start = 0; k < polygons; start = ends[static_cast<std::size_t>(k)], ++k)
    overlap += PolygonArea(ends[static_cast<std::size_t>(k)] - start, ox.data() + start, oy.data() + start);
  return overlap / area;
}

}  // namespace

bool FacePointsValid(const CPSup& mesh, const kvq::model::MeshFace& face) {
  if (face.pointCount < 3 || face.pointCount > 4) return false;
  for (int k = 0; k < face.pointCount; ++k)
    if (face.points[k] < 1 || static_cast<std::size_t>(face.points[k]) > mesh.points.size()) return false;
  return true;
}

FaceBand BandAcross(const CPSup& mesh, double low, double high, double valueBelow, double valueAbove) {
  FaceBand band{0.0, 0.0, low, high, valueBelow, valueAbove};
  if (mesh.points.empty()) return band;
  const auto [first, last] = std::minmax_element(mesh.points.begin(), mesh.points.end(),
                                                 [](const auto& a, const auto& b) { return a.x < b.x; });
  band.alongMin = first->x;
  band.alongMax = last->x;
  return band;
}

WallLevels LevelsOf(const CPDataSS& store, const CPWA& wall) {
  using namespace kvq::model;
  const auto z = [&](int corner) {
    return store.GetNodeCoord(wall.corners[static_cast<std::size_t>(corner)]).z * 0.001;
  };
  return {std::min(z(kBottomI), z(kBottomJ)), std::max(z(kTopI), z(kTopJ))};
}

void AddWallRecord(CPWA& wall, int32_t loadCase, double typeCode, double startValue, double endValue, double offset,
                   double extent) {
  if (!wall.extraLoads) wall.extraLoads = std::make_shared<std::vector<kvq::model::WallExtraLoad>>();
  kvq::model::WallExtraLoad load;
  load.loadCase = loadCase;
  load.record.typeCode = typeCode;
  load.record.lowerValue = startValue;
  load.record.upperValue = endValue;
  load.record.bandStart = offset;
  load.record.bandHeight = extent;
  wall.extraLoads->push_back(load);
}

void AttachFaceLoad(CPDataSS& store, kvq::model::MeshFace& face, int32_t loadCase, CPLoadPn& load) {
  if (!face.loads) face.loads = std::make_shared<kvq::model::FaceLoadList>();
  AddPanelLoad(store, loadCase, load, face.loads.get());
}

void AddFacePressure(CPDataSS& store, const CPSup& mesh, kvq::model::MeshFace& face, int32_t loadCase,
                     std::span<const double> values, const FaceBand& band, int32_t distribution) {
  if (!FacePointsValid(mesh, face) || values.size() < static_cast<std::size_t>(face.pointCount)) return;
  const std::span<const double> own = values.first(static_cast<std::size_t>(face.pointCount));
  const std::size_t negligible = static_cast<std::size_t>(std::count_if(own.begin(), own.end(), Negligible));
  if (negligible == own.size()) return;

  std::array<double, 4> applied{};
  std::copy(own.begin(), own.end(), applied.begin());
  const double share = negligible > 0 ? CoveredShare(mesh, face, band) : 1.0;
  if (share < kFullCover) {
    double sum = 0.0;
    for (std::size_t k = 0; k < own.size(); ++k) {
      const double up = mesh.points[static_cast<std::size_t>(face.points[k] - 1)].y;
      if (!Negligible(own[k]))
        sum += own[k];
      else if (up >= band.high)
        sum += band.valueAbove;
      else if (up < band.low)
        sum += band.valueBelow;
    }
    applied.fill(0.0);
    std::fill_n(applied.begin(), own.size(), sum / static_cast<double>(own.size()) * share);
  }
  CPLoadPn load;
  load.direction = kPressureDirection;
  load.distribution = distribution;
  for (std::size_t k = 0; k < own.size(); ++k) load.values[k] = static_cast<float>(applied[k]);
  AttachFaceLoad(store, face, loadCase, load);
}

void AddUniformFacePressure(CPDataSS& store, CPSup& mesh, int32_t loadCase, double value, int32_t distribution) {
  for (kvq::model::MeshFace& face : mesh.faces) {
    if (!FacePointsValid(mesh, face)) continue;
    CPLoadPn load;
    load.direction = kPressureDirection;
    load.distribution = distribution;
    for (int k = 0; k < face.pointCount; ++k) load.values[static_cast<std::size_t>(k)] = static_cast<float>(value);
    AttachFaceLoad(store, face, loadCase, load);
  }
}

void AddSlabLoad(CPDataSS& store, CPSB& slab, int32_t loadCase, int32_t direction, int32_t distribution, double value) {
  CPLoadPn load;
  load.direction = direction;
  load.distribution = distribution;
  load.values[0] = static_cast<float>(value);
  AddSlabOwnLoad(store, slab, loadCase, load);
}

}  // namespace kvq::gen
