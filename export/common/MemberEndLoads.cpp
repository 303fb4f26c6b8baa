// Equivalent end-node loads of a member load: fixed-end forces across the member, lever-rule shares
// along it, in global axes.
#include "export/common/MemberEndLoads.h"
#include "export/common/FixedEndForces.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <cstddef>

namespace kvq::exporter {

namespace {

constexpr int kConcentratedMoment = 1;
constexpr int kDistributedMoment = 3;
constexpr int kLastLocalDirection = 2;  // directions 0 to 2 are local axes 1 to 3
constexpr int kGlobalGravity = 4;
constexpr int kGlobalMode = 0, kLocalMode = 1, kGlobalZ = 2;
constexpr float kNewtonsPerKilonewton = 1000;

using Vector = std::array<float, 3>;

float Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vector Cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The unit vector the load acts along, in global axes; none for a direction the writers cannot place.
std::optional<Vector> LoadDirection(const MemberAxes& axes, int direction) {
  if (direction >= 0 && direction <= kLastLocalDirection) return axes.DirectionComponents(kLocalMode, direction, 1);
  if (direction == kGlobalGravity) return axes.DirectionComponents(kGlobalMode, kGlobalZ, 1);
  return std::nullopt;
}

// The load along the member shared by its two ends as a bar held at both: each end takes the load
// times the distance to the other end over the length. Positions are absolute here.
std::array<float, 2> AxialShares(float L, int count, const std::array<ExportMemberLoad::Point, 4>& points) {
  if (count == 1) return {points[0].value * (L - points[0].position) / L, points[0].value * points[0].position / L};
  float total = 0, firstMoment = 0;  // the load and its moment about end I
  for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(count); ++k) {
    const float x0 = points[k].position, x1 = points[k + 1].position;
    const float w0 = points[k].value, w1 = points[k + 1].value;
    const float c = x1 - x0;
    total += c * (w0 + w1) / 2;
    firstMoment += c * (w0 * (2 * x0 + x1) + w1 * (x0 + 2 * x1)) / 6;
  }
  const float atJ = firstMoment / L;
  return {total - atJ, atJ};
}

}  // namespace

std::optional<MemberEndLoads> MemberLoadEndLoads(const ExportMemberLoad& load, float length, const MemberAxes& axes,
                                                 int memberId) {
  if (load.distribution == kConcentratedMoment || load.distribution == kDistributedMoment) {
    kvq::services::ReportProblem(kStrExportMemberMomentLoad, memberId);
    return std::nullopt;
  }
  const auto along = LoadDirection(axes, load.direction);
  if (!along) {
    kvq::services::ReportProblem(kStrExportMemberLoadDirection, memberId, load.direction);
    return std::nullopt;
  }
  auto points = load.points;
  if (load.pointCount == 1) points[0].value *= kNewtonsPerKilonewton;
  FixedEndForces across;
  switch (MemberLoadFixedEndForces(length, load.pointCount, points, across)) {
    case FixedEndStatus::kNoPoints: return std::nullopt;  // a record without points carries nothing
    case FixedEndStatus::kNoSpan:
      kvq::services::ReportProblem(kStrExportMemberNoLength, memberId);
      return std::nullopt;
    case FixedEndStatus::kComputed: break;
  }
  const Vector& memberAxis = axes.axis[0];
  const float axialPart = Dot(*along, memberAxis);
  Vector transverse{};
  for (std::size_t i = 0; i < 3; ++i) transverse[i] = (*along)[i] - axialPart * memberAxis[i];
  const Vector bendingAxis = Cross(memberAxis, *along);
  const auto axial = AxialShares(length, load.pointCount, points);

  MemberEndLoads ends;
  for (std::size_t i = 0; i < 3; ++i) {
    ends.atI[i] = across.vi * transverse[i] + axial[0] * axialPart * memberAxis[i];
    ends.atJ[i] = across.vj * transverse[i] + axial[1] * axialPart * memberAxis[i];
    ends.atI[i + 3] = -across.mi * bendingAxis[i];
    ends.atJ[i + 3] = across.mj * bendingAxis[i];
  }
  return ends;
}

}  // namespace kvq::exporter
