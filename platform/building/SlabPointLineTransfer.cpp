/*
 * Moves a room's point and line loads onto the grid segments nearest to them in plan. A point load
 * becomes one record at its projection. A line load is cut into equal pieces, each piece picks its
 * grid by its middle, and consecutive pieces on the same grid are merged, so the resultants handed
 * on add up to the load's total. Forces come in as kN and go into the records as N or N/m, with
 * the resultant kept beside them in kN.
 */
#include "building/SlabPointLineTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace kvqhost {
namespace {

// A line load is handed on in pieces of about this length, mm (at most kMostLinePieces).
constexpr double kLinePiece = 500.0;
constexpr std::size_t kMostLinePieces = 40;
// A projection shorter than this, mm, is a point.
constexpr double kShortestSpread = 1.0;
constexpr std::int32_t kPointRecord = 4;   // r1 at r2 from joint i
constexpr std::int32_t kPieceRecord = 11;  // r1 to r2 from r3 over r4

PlanPoint FootprintCentre(const std::vector<Point3>& footprint) {
  PlanPoint c;
  for (const Point3& p : footprint) {
    c.x += p.x;
    c.y += p.y;
  }
  const auto n = static_cast<double>(std::max<std::size_t>(footprint.size(), 1));
  return {c.x / n, c.y / n};
}

double CarriedLength(const CarriedGrid& g) { return std::hypot(g.j.x - g.i.x, g.j.y - g.i.y); }

// Where p falls along the grid line from its joint i, within the line, mm.
double AlongCarried(const CarriedGrid& g, const PlanPoint& p) {
  const double length = CarriedLength(g);
  if (!(length > 0)) return 0;
  const double s = ((p.x - g.i.x) * (g.j.x - g.i.x) + (p.y - g.i.y) * (g.j.y - g.i.y)) / length;
  return std::clamp(s, 0.0, length);
}

// Measures to the segment, not to its endless line: for a grid from (0, 0) to (6000, 0), the point
// (7000, 500) is clamped to the far joint and lies about 1118 mm away.
double DistanceToCarried(const CarriedGrid& g, const PlanPoint& p) {
  const double length = CarriedLength(g);
  const double s = AlongCarried(g, p);
  const double x = length > 0 ? g.i.x + (g.j.x - g.i.x) * s / length : g.i.x;
  const double y = length > 0 ? g.i.y + (g.j.y - g.i.y) * s / length : g.i.y;
  return std::hypot(p.x - x, p.y - y);
}

// The nearest grid to p; the first of equals.
std::size_t NearestCarried(const std::vector<CarriedGrid>& grids, const PlanPoint& p) {
  // Also the result for an empty list, so callers must rule that out before indexing.
  std::size_t best = 0;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (std::size_t k = 0; k < grids.size(); ++k) {
    const double d = DistanceToCarried(grids[k], p);
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
    }
  }
  return best;
}

HandedSlabLoad PointLoadOn(const CarriedGrid& g, std::int32_t loadCase, double kilonewtons, double at, float room) {
  return {g.member, loadCase,
          TransferredRecord{static_cast<float>(kPointRecord), static_cast<float>(kilonewtons * 1000.0),
                            static_cast<float>(at), 0, 0, room},
          kilonewtons};
}

// The line of a line load: the middle of a four-point footprint (a band), else its first side.
void SlabLoadLine(const std::vector<Point3>& footprint, PlanPoint& from, PlanPoint& to) {
  // Counts on corners in order round the band: (0, 0), (4000, 0), (4000, 200), (0, 200) give the
  // line from (0, 100) to (4000, 100).
  if (footprint.size() == 4) {
    from = {(footprint[0].x + footprint[3].x) / 2, (footprint[0].y + footprint[3].y) / 2};
    to = {(footprint[1].x + footprint[2].x) / 2, (footprint[1].y + footprint[2].y) / 2};
    return;
  }
  from = {footprint[0].x, footprint[0].y};
  to = {footprint[1].x, footprint[1].y};
}

}  // namespace

double SlabPointLoadTotal(const SlabLoad& load) { return load.value; }

double SlabLineLoadTotal(const SlabLoad& load) {
  if (load.footprint.size() < 2) return 0;
  const Point3& a = load.footprint[0];
  const Point3& b = load.footprint[1];
  return load.value * std::hypot(b.x - a.x, b.y - a.y) * 0.001;
}

void HandSlabPointLoad(const SlabLoad& load, float room, const std::vector<CarriedGrid>& grids,
                       std::vector<HandedSlabLoad>& out) {
  if (grids.empty() || load.footprint.empty() || load.value == 0) return;
  const PlanPoint p = FootprintCentre(load.footprint);
  const CarriedGrid& g = grids[NearestCarried(grids, p)];
  out.push_back(PointLoadOn(g, load.loadCase, load.value, AlongCarried(g, p), room));
}

void HandSlabLineLoad(const SlabLoad& load, float room, const std::vector<CarriedGrid>& grids,
                      std::vector<HandedSlabLoad>& out) {
  const double total = SlabLineLoadTotal(load);
  // A footprint of fewer than two points has a total of 0 and leaves here, before SlabLoadLine
  // reads its points.
  if (grids.empty() || total == 0) return;
  PlanPoint from, to;
  SlabLoadLine(load.footprint, from, to);
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  // 1200 mm makes 3 pieces of 400 mm, while 30,000 mm stops at 40 pieces of 750 mm. The lower
  // limit of 1 keeps the divisions by pieces valid for a line of no length.
  const std::size_t pieces =
      std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(length / kLinePiece)), 1, kMostLinePieces);
  auto pointAt = [&](double t) { return PlanPoint{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}; };
  // Runs of pieces that go to one grid are handed on as one record.
  std::size_t runGrid = grids.size();
  double runLoad = 0, runFrom = 0, runTo = 0;
  auto finishRun = [&] {
    // grids.size() is no grid's index and means that no run has been opened yet.
    if (runGrid == grids.size()) return;
    const CarriedGrid& g = grids[runGrid];
    const double spread = runTo - runFrom;
    // A line square to the grid projects to almost nothing, and dividing by that spread would blow
    // up the intensity.
    if (spread < kShortestSpread) {
      out.push_back(PointLoadOn(g, load.loadCase, runLoad, (runFrom + runTo) / 2, room));
    } else {
      // From kN/mm to N/m is a factor of 1e6: 40 kN over 4000 mm gives 10,000 N/m. A slanting line
      // has a shorter spread and so a higher intensity, with the same resultant.
      const auto perMetre = static_cast<float>(runLoad * 1e6 / spread);
      out.push_back({g.member, load.loadCase,
                     TransferredRecord{static_cast<float>(kPieceRecord), perMetre, perMetre,
                                       static_cast<float>(runFrom), static_cast<float>(spread), room},
                     runLoad});
    }
  };
  for (std::size_t k = 0; k < pieces; ++k) {
    const double t0 = static_cast<double>(k) / static_cast<double>(pieces);
    const double t1 = static_cast<double>(k + 1) / static_cast<double>(pieces);
    const std::size_t nearest = NearestCarried(grids, pointAt((t0 + t1) / 2));
    const double s0 = AlongCarried(grids[nearest], pointAt(t0));
    const double s1 = AlongCarried(grids[nearest], pointAt(t1));
    // A line that leaves a grid and later returns to it starts a new record there.
    if (nearest != runGrid) {
      finishRun();
      runGrid = nearest;
      runLoad = 0;
      runFrom = std::min(s0, s1);
      runTo = std::max(s0, s1);
    }
    runLoad += total / static_cast<double>(pieces);
    runFrom = std::min({runFrom, s0, s1});
    runTo = std::max({runTo, s0, s1});
  }
  // The loop closes a run only when another begins, so the last one is closed here.
  finishRun();
}

}  // namespace kvqhost
