// Columns and beams of the spatial-member wind. A column takes the floor pressure on the width its
// plan outline shows the wind, split along its section axes; a beam takes it on its section height
// over the share of its length that lies across the wind, along its local axis 3.
#include "building/LoadLibraries.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "building/WepSections.h"
#include "services/NaturalFloors.h"
#include "wind/FloorWind.h"
#include "wind/SpatialMembers.h"
#include "wind/WindGeometry.h"

#include <algorithm>
#include <cmath>

namespace kvq::wind {

namespace {

constexpr double kLeastAcross = 50;  // mm: a beam showing the wind no more than this takes none
constexpr int kBeamKind = 12;

}  // namespace

MemberLoad* AutomaticMemberLoad(SpecialWindData& data, int caseId, int floor, int member) {
  if (data.UserMemberLoadKeys.contains({caseId, floor, member})) return nullptr;
  std::map<std::int32_t, MemberLoad>* loads = FloorMemberLoads(data, caseId, floor);
  return loads == nullptr ? nullptr : &(*loads)[member];
}

double OutlineWidth(const gePolygon2d& outline, double alpha) {
  const std::vector<gePoint2d>& points = outline.Points();
  if (points.empty()) return 0;
  double low = AcrossWind(alpha, points[0].x, points[0].y), high = low;
  for (const gePoint2d& p : points) {
    low = std::min(low, AcrossWind(alpha, p.x, p.y));
    high = std::max(high, AcrossWind(alpha, p.x, p.y));
  }
  return high - low;
}

std::array<float, 2> WindInMemberAxes(double alpha, double angle) {
  const double u = std::cos(alpha), v = std::sin(alpha);
  if (std::fabs(angle) < 0.001) return {static_cast<float>(u), static_cast<float>(v)};
  const double theta = Radians(angle);
  return {static_cast<float>(std::cos(theta) * u + std::sin(theta) * v),
          static_cast<float>(std::cos(theta) * v - std::sin(theta) * u)};
}

void SpatialColumnLoads(const SpatialMemberRun& run) {
  for (int c = 0; c < run.floorObject.NumColSeg(); ++c) {
    const wepColSeg& column = *run.floorObject.ColSegAt(c);
    if (!run.joints.contains(column.record.joint)) continue;
    const double shape = wepColSect(column.record.sect).IsRound() ? kRoundShape : kOtherShape;
    const gePolygon2d outline = column.Outline(1.0);
    const int id = column.record.id;
    for (std::size_t k = 0; k < run.directions.size(); ++k) {
      MemberLoad* load = AutomaticMemberLoad(run.data, kFirstWindCase + static_cast<int>(k), run.floor, id);
      if (load == nullptr) continue;
      const double alpha = Radians(run.directions[k]);
      const double q = shape * run.pressures[k] * OutlineWidth(outline, alpha) * 0.001;
      const std::array<float, 2> wind = WindInMemberAxes(alpha, column.record.angle);
      (*load)[2] = static_cast<float>(q * wind[0]);
      (*load)[1] = static_cast<float>(q * wind[1]);
    }
  }
}

void SpatialBeamLoads(const SpatialMemberRun& run) {
  const ModelRelationData& host = *Get();
  const int standard = kvq::services::NaturalFloorStandard(run.floor);
  for (std::size_t b = 0; b < host.beams.size(); ++b) {
    const kvqhost::HostBeam& beam = host.beams[b];
    if (!run.joints.contains(host.grids[static_cast<std::size_t>(beam.grid) - 1].jointI)) continue;
    double xi = 0, yi = 0, xj = 0, yj = 0;
    if (!StructModelTransLoad::JDEccCoord(standard, kBeamKind, static_cast<int>(b) + 1, &xi, &yi, &xj, &yj)) continue;
    const double length = std::hypot(xj - xi, yj - yi);
    if (length <= 0) continue;
    const double height = wepBeamSect(beam.sect).H();
    for (std::size_t k = 0; k < run.directions.size(); ++k) {
      const double alpha = Radians(run.directions[k]);
      const double along = AcrossWind(alpha, xj, yj) - AcrossWind(alpha, xi, yi);
      const double across = std::fabs(along);
      if (across <= kLeastAcross) continue;
      MemberLoad* load = AutomaticMemberLoad(run.data, kFirstWindCase + static_cast<int>(k), run.floor, beam.id);
      if (load == nullptr) continue;
      const double sign = along > 0 ? 1.0 : -1.0;
      (*load)[2] = static_cast<float>(sign * run.pressures[k] * kOtherShape * (across / length) * height * 0.001);
    }
  }
}

}  // namespace kvq::wind
