// Moving-load points on the calculation model. The loads were collected with host targets (the host
// beam a point stands on, or minus the host joint); once the beams are divided into elements, each
// point on a beam becomes (element, relative position along it from node i) and each point at a
// joint minus the analysis node that stands there.
#include "generation/driver/CPProcSS.h"
#include "generation/loads/MovingLoadPoint.h"
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/DataStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace {

// How far past an element's ends (as a fraction of the element) a point still belongs to it.
constexpr double kPointParamSlack = 0.0001;
// Targets are host ids stored as reals; anything beyond the integers names nothing.
constexpr double kLargestTarget = 2.0e9;

using PointRef = std::pair<int32_t, std::size_t>;  // record number, point place in the record
using PointKey = std::pair<int32_t, int32_t>;      // floor, host target
using PointIndex = std::multimap<PointKey, PointRef>;

// Every point that has a host target, under (its record's floor, its target truncated). A point
// with target 0 stands on nothing the host knows and is left as it is.
PointIndex IndexPoints(const CPDataSS& store) {
  PointIndex index;
  for (const auto& [number, record] : store.movingLoads)
    for (std::size_t k = 0; k < record.points.size(); ++k) {
      const double target = record.points[k][kTarget];
      if (!(std::fabs(target) < kLargestTarget)) continue;
      const auto key = static_cast<int32_t>(target);
      if (key != 0) index.emplace(PointKey{record.floor, key}, PointRef{number, k});
    }
  return index;
}

// The parameter of the foot of the perpendicular from p on the element, from node i (0) to node j
// (1): along the arc about the centre for a curved beam, along the line otherwise.
std::optional<double> FootParameter(const CPDataSS& store, const CPBeamEle& element, const CPJD* centre,
                                    const gePoint2d& p) {
  const CPJD* i = store.FindNode(element.nodeI);
  const CPJD* j = store.FindNode(element.nodeJ);
  if (i == nullptr || j == nullptr) return std::nullopt;
  const gePoint2d start(i->x, i->y), end(j->x, j->y);
  double distance = 0.0, t = 0.0;
  if (centre != nullptr)
    geArc2d(start, end, gePoint2d(centre->x, centre->y)).GetPerpFoot(p, distance, t);
  else
    geLine2d(start, end).GetPerpFoot(p, distance, t);
  if (!std::isfinite(t)) return std::nullopt;
  return t;
}

// Where a point goes on a beam: the element and the parameter along it.
struct Placement {
  int32_t element = 0;
  double t = 0.0;
  // How far outside the element the point lies, min(|t|, |t - 1|); 0 inside.
  double Miss() const { return t >= 0.0 && t <= 1.0 ? 0.0 : std::min(std::fabs(t), std::fabs(t - 1.0)); }
};

class MovingLoadLocator {
 public:
  explicit MovingLoadLocator(CPDataSS& store) : store_(store), index_(IndexPoints(store)) {}

  // Points on beams: the first element of a beam of the point's host beam, in beam-table and then
  // element order, whose stretch holds the foot of the point takes it. A point that no element
  // takes (it lies just past the ends of its beam as the model now stands) goes to the element
  // whose end it misses least, at that end.
  void LocateOnBeams() {
    std::map<PointRef, Placement> nearest;
    for (const auto& [id, beam] : store_.beams) {
      const auto [first, last] = index_.equal_range({beam.floor, beam.hostEntityId});
      const CPJD* centre = beam.ArcCentreNode() != 0 ? store_.FindNode(beam.ArcCentreNode()) : nullptr;
      for (auto entry = first; entry != last; ++entry) {
        const PointRef& ref = entry->second;
        if (located_.contains(ref)) continue;
        std::array<double, 4>& point = PointOf(ref);
        const gePoint2d p(point[kX], point[kY]);
        for (const CPBeamEle* element : beam.segments) {
          if (element == nullptr) continue;
          const std::optional<double> t = FootParameter(store_, *element, centre, p);
          if (!t) continue;
          if (*t > -kPointParamSlack && *t < 1.0 + kPointParamSlack) {
            Place(ref, {element->id, *t});
            break;
          }
          const auto best = nearest.find(ref);
          if (best == nearest.end() || Placement{element->id, *t}.Miss() < best->second.Miss())
            nearest[ref] = {element->id, *t};
        }
      }
    }
    for (const auto& [ref, placement] : nearest)
      if (!located_.contains(ref)) Place(ref, placement);
  }

  // Points at joints: minus the node of the point's floor that stands at the host joint (the last
  // such node in node-table order).
  void LocateAtNodes() {
    for (const auto& [id, node] : store_.nodes) {
      if (node.hostEntityId == 0) continue;
      const auto [first, last] = index_.equal_range({node.floor, -node.hostEntityId});
      for (auto entry = first; entry != last; ++entry) PointOf(entry->second)[kTarget] = -static_cast<double>(id);
    }
  }

 private:
  std::array<double, 4>& PointOf(const PointRef& ref) { return store_.movingLoads.at(ref.first).points[ref.second]; }

  void Place(const PointRef& ref, const Placement& placement) {
    std::array<double, 4>& point = PointOf(ref);
    point[kTarget] = placement.element;
    point[kPosition] = std::clamp(placement.t, 0.0, 1.0);
    located_.insert(ref);
  }

  CPDataSS& store_;
  const PointIndex index_;
  std::set<PointRef> located_;
};

}  // namespace

void CPProcSS::LocateMovingLoadPoints() {
  if (data->movingLoads.empty()) return;
  MovingLoadLocator locator(*data);
  locator.LocateOnBeams();
  locator.LocateAtNodes();
}
