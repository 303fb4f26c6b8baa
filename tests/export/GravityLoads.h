#pragma once
// The vertical force of an export model's member load, for balances of the exported loads.
#include "export/common/ExportModel.h"

namespace exportfixture {

constexpr int kGravityDirection = 4;

// The force of one member load along its direction, as the model holds it: a point load's value
// (kN), a distributed load's area under its (position, value) points (kN/m over mm, that is N);
// moments carry none.
inline double MemberLoadForce(const kvq::exporter::ExportMemberLoad& load) {
  if (load.distribution == 0) return load.points[0].value;
  if (load.distribution != 2) return 0.0;
  double total = 0.0;
  for (int k = 0; k + 1 < load.pointCount; ++k) {
    const auto& a = load.points[static_cast<std::size_t>(k)];
    const auto& b = load.points[static_cast<std::size_t>(k) + 1];
    total += (a.value + b.value) / 2.0 * (b.position - a.position);
  }
  return total;
}

// The same for gravity loads only; loads in other directions carry none.
inline double GravityForce(const kvq::exporter::ExportMemberLoad& load) {
  return load.direction == kGravityDirection ? MemberLoadForce(load) : 0.0;
}

}  // namespace exportfixture
