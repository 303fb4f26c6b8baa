// Fixed-end forces of bar elements with released ends, and their end forces in global axes.
#include "export/abaqus/model/FixedEndForces.h"

#include "export/abaqus/model/BarAxes.h"
#include "export/abaqus/model/DataModel.h"
#include "export/abaqus/model/SelfWeightLoads.h"
#include "export/abaqus/model/VectorGeometry.h"
#include "model/CPLoad.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace kvq::abaqus {

namespace {

constexpr double kFactorZeroBelow = 1e-5;
constexpr double kShortestLength = 1e-8;  // m
constexpr double kLeastStiffness = 1e-8;
constexpr double kHingeRelease = 99;       // percent
constexpr double kHingeFlexibility = 1e7;  // a hinged end's flexibility, times the fixed one
constexpr double kFullRelease = 100;
constexpr int kMemberAxes = 1;
constexpr int kMemberZ = 3;
constexpr double kMmToM = 0.001;
constexpr double kShortestAxis = 1e-6;
constexpr float kFractionRounding = 1e-5f;

struct PlaneSlots {
  std::size_t shearI, momentI, shearJ, momentJ;
};
constexpr PlaneSlots kPlane1{1, 5, 7, 11};
constexpr PlaneSlots kPlane2{2, 4, 8, 10};

// The entry's factor in a direction table: global directions by their number, member directions
// two places on.
double FactorOf(const DirectionFactors& factors, const DmLoadEntry& entry) {
  const int k = entry.direction + (entry.coordFlag == kMemberAxes ? 2 : 0);
  return k >= 0 && k < static_cast<int>(factors.size()) ? factors[static_cast<std::size_t>(k)] : 0.0;
}

bool Counts(const DmLoadEntry& entry, int loadCase, EndForceEntries entries) {
  return entry.loadCase == loadCase &&
         !(entries == EndForceEntries::kWithoutSelfWeight && !IsOrdinaryLoad(entry.origin));
}

// Shears and end rotations of the simply supported span.
struct SpanResponse {
  double vi = 0, vj = 0, thetaI = 0, thetaJ = 0;
};

void AddPointForce(double p, double a, double length, double ei, SpanResponse& r) {
  const double b = length - a;
  r.vi += p * b / length;
  r.vj += p * a / length;
  r.thetaI += p * a * b * (length + b) / (6 * ei * length);
  r.thetaJ -= p * a * b * (length + a) / (6 * ei * length);
}

void AddPointMoment(double m, double a, double length, double ei, SpanResponse& r) {
  const double b = length - a;
  r.vi += m / length;
  r.vj -= m / length;
  r.thetaI -= (3 * b * b - length * length) * m / (6 * ei * length);
  r.thetaJ -= (3 * a * a - length * length) * m / (6 * ei * length);
}

void AddLinearPiece(double a1, double q1, double a2, double q2, double length, double ei, SpanResponse& r) {
  const double b1 = length - a1, b2 = length - a2;
  const double sb = ((2 * b1 + b2) * q1 + (2 * b2 + b1) * q2) * (b1 - b2) / 6;
  const double sa = ((2 * a1 + a2) * q1 + (2 * a2 + a1) * q2) * (a2 - a1) / 6;
  r.vi += sb / length;
  r.vj += sa / length;
  r.thetaI += (sb * length * length - TrapezoidMomentTerm(q1, q2, b1, b2)) / (6 * ei * length);
  r.thetaJ -= (sa * length * length - TrapezoidMomentTerm(q2, q1, a2, a1)) / (6 * ei * length);
}

// A position along the bar (m) from a point's fraction of the length. A fraction that misses the end
// of the bar by rounding only (the length divided and multiplied again in single precision) is the end.
double PositionOnSpan(float fraction, double length) {
  if (fraction > 1 && fraction < 1 + kFractionRounding) return length;
  if (fraction < 0 && fraction > -kFractionRounding) return 0;
  return fraction * length;
}

bool OnSpan(double a, double length) { return a >= 0 && a <= length; }

// The end flexibility of an end with its release (percent).
double EndFlexibility(double fixed, double release) {
  return release > kHingeRelease ? fixed * kHingeFlexibility : fixed / (1 - release / kFullRelease);
}

Vec3 Scaled(const Vec3& v, double s) { return {v.x * s, v.y * s, v.z * s}; }

DirectionFactors Table(const Vec3& global, int memberAxis, double memberValue) {
  DirectionFactors table{global.x, global.y, global.z, 0, 0, 0};
  table[static_cast<std::size_t>(2 + memberAxis)] = memberValue;
  return table;
}

// (a, b, c) in member axes to global: a e1 + b e2 + c e3, in place at slot.
void ToGlobal(BarEndForces& forces, std::size_t slot, const LocalAxes& axes) {
  const double a = forces[slot], b = forces[slot + 1], c = forces[slot + 2];
  forces[slot] = a * axes.x.x + b * axes.y.x + c * axes.z.x;
  forces[slot + 1] = a * axes.x.y + b * axes.y.y + c * axes.z.y;
  forces[slot + 2] = a * axes.x.z + b * axes.y.z + c * axes.z.z;
}

// The bar's axes about its section's n1 direction. A direction along the bar spans no bending plane,
// and the loads would vanish: the bar's first normal (the vertical for a level bar), or global X
// for a plumb bar, stands in.
LocalAxes BendingAxes(const DmSection& section, const Vec3& pi, const Vec3& pj) {
  const Vec3 d{section.n1Direction[0], section.n1Direction[1], section.n1Direction[2]};
  const LocalAxes axes = BuildLocalAxes(d, pi, pj);
  if (std::hypot(axes.y.x, axes.y.y, axes.y.z) >= kShortestAxis) return axes;
  const std::array<double, 3> normal = BarLocalAxes({pi.x, pi.y, pi.z}, {pj.x, pj.y, pj.z}).firstNormal;
  const Vec3 across{normal[0], normal[1], normal[2]};
  if (std::hypot(across.x, across.y, across.z) >= kShortestAxis) return BuildLocalAxes(across, pi, pj);
  return BuildLocalAxes({1, 0, 0}, pi, pj);
}

}  // namespace

double TrapezoidMomentTerm(double qa, double qb, double u, double v) {
  return 0.05 *
         ((4 * qa + qb) * u * u * u * u - (4 * qb + qa) * v * v * v * v - (u * u + u * v + v * v) * (qa - qb) * u * v);
}

void ComputeFixedEndForces(int loadCase, const FixedEndPlane& plane, const DmBarElem& element, EndForceEntries entries,
                           BarEndForces& out) {
  const double length = plane.length, ei = plane.ei;
  const PlaneSlots slots = plane.plane == 1 ? kPlane1 : kPlane2;
  SpanResponse span;
  bool memberZ = false;
  for (const DmLoadEntry& entry : element.loads) {
    if (!Counts(entry, loadCase, entries)) continue;
    const bool moment = entry.loadType == model::kConcentratedMoment;
    const double c = FactorOf(moment ? *plane.momentFactors : *plane.forceFactors, entry);
    if (std::fabs(c) < kFactorZeroBelow) continue;
    if (entry.coordFlag == kMemberAxes && entry.direction == kMemberZ) memberZ = true;
    switch (entry.loadType) {
      case model::kConcentratedForce:
      case model::kConcentratedMoment:
        for (const auto& [position, value] : entry.points) {
          const double a = PositionOnSpan(position, length);
          if (!OnSpan(a, length)) continue;
          if (moment)
            AddPointMoment(value * c, a, length, ei, span);
          else
            AddPointForce(value * c, a, length, ei, span);
        }
        break;
      case model::kDistributedForce:
        for (auto first = entry.points.begin(); first != entry.points.end() && std::next(first) != entry.points.end();
             ++first) {
          const auto second = std::next(first);
          const double a1 = PositionOnSpan(first->first, length), a2 = PositionOnSpan(second->first, length);
          if (!(a1 >= 0 && a1 < a2 && a2 <= length)) continue;
          AddLinearPiece(a1, first->second * c, a2, second->second * c, length, ei, span);
        }
        break;
      default: break;
    }
  }
  // End stiffness from the flexibilities of the released ends.
  const double f = length / (3 * ei);
  const double fii = EndFlexibility(f, plane.releaseI), fjj = EndFlexibility(f, plane.releaseJ);
  const double fij = plane.releaseI > kHingeRelease || plane.releaseJ > kHingeRelease ? 0.0 : -length / (6 * ei);
  const double det = fii * fjj - fij * fij;
  const double kii = fjj / det, kjj = fii / det, kij = -fij / det;
  const double mi = kii * span.thetaI + kij * span.thetaJ;
  const double mj = kij * span.thetaI + kjj * span.thetaJ;
  const double dv = (mi + mj) / length;
  out[slots.momentI] += mi;
  out[slots.momentJ] += mj;
  out[slots.shearI] += span.vi + dv;
  out[slots.shearJ] += span.vj - dv;
  if (plane.level && memberZ)
    for (double& value : out) value = -value;
}

void BarEndForcesToNodes(const DataModel& model, const DmBarElem& given, BarEndForces& out, int loadCase,
                         EndForceEntries entries) {
  // Without the self-weight entries, a copy of the element leaves them out (most elements have none).
  const auto selfWeight = [](const DmLoadEntry& entry) { return !IsOrdinaryLoad(entry.origin); };
  std::optional<DmBarElem> withoutSelfWeight;
  if (entries == EndForceEntries::kWithoutSelfWeight && std::any_of(given.loads.begin(), given.loads.end(), selfWeight)) {
    withoutSelfWeight = given;
    std::erase_if(withoutSelfWeight->loads, selfWeight);
  }
  const DmBarElem& element = withoutSelfWeight ? *withoutSelfWeight : given;
  const auto nodeI = model.m_mapNode.find(element.nodeI), nodeJ = model.m_mapNode.find(element.nodeJ);
  if (nodeI == model.m_mapNode.end() || nodeJ == model.m_mapNode.end()) return;
  const Vec3 pi{nodeI->second.x, nodeI->second.y, nodeI->second.z};
  const Vec3 pj{nodeJ->second.x, nodeJ->second.y, nodeJ->second.z};
  const double length = Distance3D(pi.x, pi.y, pi.z, pj.x, pj.y, pj.z) * kMmToM;
  if (length < kShortestLength) return;
  const auto section = model.m_mapSection.find(element.section);
  if (section == model.m_mapSection.end()) return;
  const DmSection& s = section->second;
  const LocalAxes axes = BendingAxes(s, pi, pj);

  const DirectionFactors axial = Table(axes.x, 1, 1);
  const DirectionFactors plane1Forces = Table(axes.y, 2, 1), plane1Moments = Table(Scaled(axes.z, -1), 3, -1);
  const DirectionFactors plane2Forces = Table(axes.z, 3, 1), plane2Moments = Table(axes.y, 2, 1);

  const CString& materialName = s.concreteMaterial.IsEmpty() ? s.steelMaterial : s.concreteMaterial;
  const auto material = model.m_mapMaterial.find(materialName);
  const double e = material != model.m_mapMaterial.end() ? material->second.elasticModulus : 0.0;

  const bool level = pi.z == pj.z;
  // Worked out on their own, so that turning round and into global axes leaves earlier sums alone.
  BarEndForces local{};
  AccumulateEndForces(loadCase, length, local, axial, axial, element, level);

  const bool hingesCount = model.m_bIgnoreEndHinge != 1;
  const double releaseI = element.hingeI != 0 && hingesCount ? kFullRelease : 0;
  const double releaseJ = element.hingeJ != 0 && hingesCount ? kFullRelease : 0;
  // Plane 1 bends about I11 under member direction 2, plane 2 about I22 under member direction 3.
  const FixedEndPlane planes[] = {
      {1, e * s.constants[0], length, releaseI, releaseJ, &plane1Forces, &plane1Moments, false},
      {2, e * s.constants[1], length, releaseI, releaseJ, &plane2Forces, &plane2Moments, level},
  };
  for (const FixedEndPlane& plane : planes)
    if (plane.ei > kLeastStiffness) ComputeFixedEndForces(loadCase, plane, element, entries, local);
  local[4] = -local[4];
  local[10] = -local[10];
  for (std::size_t slot : {0u, 3u, 6u, 9u}) ToGlobal(local, slot, axes);
  for (std::size_t k = 0; k < out.size(); ++k) out[k] += local[k];
}

}  // namespace kvq::abaqus
