// Load entries of bar elements, their vertical totals and their end forces.
#include "export/abaqus/model/ElementLoads.h"

#include "model/CPLoad.h"

#include <cmath>
#include <iterator>

namespace kvq::abaqus {

namespace {

constexpr float kZeroBelow = 1e-6f;
constexpr double kFactorZeroBelow = 1e-5;
// A load point at this position ends the points.
constexpr float kLastPointMark = -1.0f;
constexpr int kGlobalAxes = 0;
constexpr int kMemberAxes = 1;
constexpr int kVertical = 2;
constexpr int kMemberZ = 3;
// Distributed moments are integrated in N·mm and kept in N·m.
constexpr double kMomentScale = 1e-6;

// A negated zero also comes out as plain 0, since -0.0 lies below the limit. NaN fails the
// comparison and passes through unchanged.
float ZeroIfTiny(float value) { return std::fabs(value) < kZeroBelow ? 0.0f : value; }

bool IsForceLoad(int distribution) {
  return distribution == model::kConcentratedForce || distribution == model::kDistributedForce;
}

// The position of a map point along the element, mm.
double PointPosition(float key, double length) {
  const double a = key * length;
  return a < 0 ? -key * length * length : a;
}

// Integrals over a piece (w1 at a1, w2 at a2) of a linear load, as the shares of ends i and j.
void PieceShares(double length, double a1, double a2, double w1, double w2, double& shareI, double& shareJ) {
  // t and u are the distances of the piece's two points from end j. Each load share is weighted by
  // that distance over the length, which is the lever rule integrated over the piece. With length
  // 6000, w1 = 0 at 0 and w2 = 10 at 6000, end i gets 10000 and end j 20000, together the whole
  // 30000. The points must come in rising position, because a2 below a1 turns both signs round;
  // equal positions give 0.
  const double t = length - a1, u = length - a2;
  shareI = ((2 * t + u) * w1 + (2 * u + t) * w2) * (t - u) / 6 / length;
  const double tj = length - t, uj = length - u;
  shareJ = ((2 * tj + uj) * w1 + (tj + 2 * uj) * w2) * (uj - tj) / 6 / length;
}

}  // namespace

void ElementLoadPoints(const CPLoadLn& load, LoadPoints& points, float lengthMm, int orientation) {
  bool allZero = true;
  // The test covers the whole array, not just the used points, and a load that fails it leaves
  // points untouched.
  for (const auto& point : load.points)
    if (point[CPLoadLn::kPosition] != 0 || point[CPLoadLn::kValue] != 0) allZero = false;
  if (allZero) return;
  const bool moment = load.distribution == model::kConcentratedMoment || load.distribution == model::kDistributedMoment;
  for (int i = 0; i < load.UsedPoints(); ++i) {
    const float t = load.points[i][CPLoadLn::kPosition];
    const float v = load.points[i][CPLoadLn::kValue];
    float key = 0, value = 0;
    if (orientation == kElementAgainstMember) {
      // Both forms measure from the member's far end: on a 6000 mm element, t = 1.5 (m) gives 1 -
      // 1500 / 6000 = 0.75, and t = -0.25 gives 0.75 too.
      key = t > 0 ? 1 - t * 1000 / lengthMm : 1 + t;
      // Member axes turn with the element; global ones do not, so a global load keeps the value it
      // has on an element that runs with its member (a downward load stays downward).
      if (load.coordFlag == kGlobalAxes)
        value = load.direction == kVertical ? -v : v;
      else
        value = -v;
    } else {
      key = t > 0 ? t * 1000 / lengthMm : ZeroIfTiny(moment ? -t * 1000 : -t);
      value = load.direction == kVertical ? -v : v;
    }
    points.emplace(key, ZeroIfTiny(value));
    // Tested after the insertion, so the closing point itself is stored; on an element against its
    // member its key is 1 - 1 = 0.
    if (t == kLastPointMark) break;
  }
}

void ConvertElementLoads(const model::LineLoadList& loads, DmLoadList& entries, float lengthMm,
                         int orientation) {
  // Null loads are skipped below, so this is an upper bound and the loop never reallocates the
  // list.
  entries.reserve(entries.size() + loads.size());
  for (const auto& [loadCase, load] : loads) {
    if (load == nullptr) continue;
    DmLoadEntry entry;
    entry.coordFlag = load->coordFlag;
    entry.loadCase = loadCase;
    entry.loadType = load->distribution;
    entry.direction = load->direction;
    entry.origin = load->origin;
    entry.passThrough = load->reservedInt;
    entry.sourceSlab = load->sourceRoom;
    // An all-zero load still yields an entry, with its points empty.
    ElementLoadPoints(*load, entry.points, lengthMm, orientation);
    entries.push_back(std::move(entry));
  }
}

void SumVerticalLineLoads(const model::LineLoadList& loads, float lengthM, float& deadTotal, float& liveTotal) {
  // Both totals start afresh, so an empty list gives 0 and earlier contents are lost.
  deadTotal = 0;
  liveTotal = 0;
  for (const auto& [loadCase, load] : loads) {
    if (load == nullptr || (loadCase != 1 && loadCase != 2) || !IsForceLoad(load->distribution)) continue;
    if ((load->coordFlag == kGlobalAxes && load->direction != kVertical) ||
        (load->coordFlag == kMemberAxes && load->direction != kMemberZ))
      continue;
    (loadCase == 1 ? deadTotal : liveTotal) += load->Resultant(lengthM);
  }
}

// Adds to what forces already holds, so the caller clears the array before the first case.
// lengthMm must not be 0, since the shares are divided by it.
void AccumulateEndForces(int loadCase, double lengthMm, BarEndForces& forces, const DirectionFactors& forceFactors,
                         const DirectionFactors& momentFactors, const DmBarElem& element, bool negate) {
  constexpr std::size_t kEndJ = 6, kAxial = 0, kTorsion = 3;
  const double length = lengthMm;
  for (const DmLoadEntry& entry : element.loads) {
    if (entry.loadCase != loadCase) continue;
    // Member directions follow two places after the global ones: member direction 3 reads factor
    // 5, global direction 2 reads factor 2. Codes outside the array are skipped.
    const int k = entry.direction + (entry.coordFlag == kMemberAxes ? 2 : 0);
    if (k < 0 || k >= static_cast<int>(forceFactors.size())) continue;
    const double f =
        (entry.loadType == model::kConcentratedMoment ? momentFactors : forceFactors)[static_cast<std::size_t>(k)];
    if (std::fabs(f) < kFactorZeroBelow) continue;
    switch (entry.loadType) {
      case model::kConcentratedForce:
      case model::kConcentratedMoment: {
        const std::size_t component = entry.loadType == model::kConcentratedForce ? kAxial : kTorsion;
        // A force of 100 at 0.25 of a 6000 mm element with factor 1 has a = 1500 and puts 75 on
        // end i and 25 on end j.
        for (const auto& [s, w] : entry.points) {
          const double a = PointPosition(s, length), p = w * f;
          forces[component] += p * (length - a) / length;
          forces[kEndJ + component] += p * a / length;
        }
        break;
      }
      case model::kDistributedForce:
      case model::kDistributedMoment: {
        // Neighbouring points form the pieces, so an entry with fewer than two points adds
        // nothing. The end test on first must come before std::next, which may not step past the
        // end.
        for (auto first = entry.points.begin(); first != entry.points.end() && std::next(first) != entry.points.end();
             ++first) {
          const auto second = std::next(first);
          double shareI = 0, shareJ = 0;
          PieceShares(length, PointPosition(first->first, length), PointPosition(second->first, length),
                      first->second * f, second->second * f, shareI, shareJ);
          if (entry.loadType == model::kDistributedForce) {
            forces[kAxial] += shareI;
            forces[kEndJ + kAxial] += shareJ;
          } else {
            forces[kTorsion] -= shareI * kMomentScale;
            forces[kEndJ + kTorsion] += shareJ * kMomentScale;
          }
        }
        break;
      }
      default: break;
    }
  }
  // This also turns round sums from earlier calls: 10 already held plus 5 from this case becomes
  // -15.
  if (negate)
    for (double& force : forces) force = -force;
}

}  // namespace kvq::abaqus
