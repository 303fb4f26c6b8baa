#pragma once
// A member load of the export model as loads on the member's two end nodes, for the writers of
// programs that take no member loads.
#include "export/common/ExportModel.h"

#include <array>
#include <optional>

namespace kvq::exporter {

// Global FX, FY, FZ in N and MX, MY, MZ in N·mm at end I and at end J.
struct MemberEndLoads {
  std::array<float, 6> atI{};
  std::array<float, 6> atJ{};
  bool operator==(const MemberEndLoads&) const = default;
};

// The fixed-end forces of `load` on a member of `length` mm with the given local axes, applied at its
// ends as equivalent nodal loads. The part of the load across the member bends it: its end forces
// act along that part, its end moments about the axis it bends the member about; the part along
// the member is shared by the two ends as axial forces. Gravity loads act along global Z, loads in
// member axes along their local axis. A single point is a force in kN, turned into N; more points
// are a distributed load in kN/m, which is N/mm. A moment load, a direction other than gravity or
// a local axis, and a member without length are reported with the member's id and give no loads.
std::optional<MemberEndLoads> MemberLoadEndLoads(const ExportMemberLoad& load, float length, const MemberAxes& axes,
                                                 int memberId);

}  // namespace kvq::exporter
