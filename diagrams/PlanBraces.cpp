// Nearly vertical braces in the plan diagram: which braces show, and their placed section outline.
#include "diagrams/PlanBraces.h"

#include "building/KvqDefinitions.h"
#include "building/ModelRelationData.h"
#include "geometry/GeSect.h"
#include "geometry/GeShape.h"
#include "model/Brace.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/LogManager.h"
#include "services/NaturalFloors.h"

#include <cmath>

namespace kvq::diagrams {

namespace {

constexpr float kUprightAxis = 0.95f;
// The height code of a brace end at the top of its floor.
constexpr int32_t kFloorTopCode = 1;

// The host's parameter list of brace section `number` gives the shape: its kind first, then its
// dimension values (mm), truncated to whole millimetres as the shape library takes them.
std::vector<gePoint2d> BraceSectionOutline(int number) {
  const int count = kvqGetDefParaLen(CPSect::kBrace, number);
  if (count <= 0) return {};
  std::vector<double> values(static_cast<std::size_t>(count));
  const int read = kvqGetDefPara(CPSect::kBrace, number, values.data(), count);
  if (read <= 0) return {};
  std::vector<int> dimensions;
  for (int k = 1; k < read; ++k) dimensions.push_back(static_cast<int>(values[static_cast<std::size_t>(k)]));
  const std::optional<geShape> shape =
      geShape::CreateByValue(static_cast<int>(values[0]), dimensions.data(), static_cast<int>(dimensions.size()));
  if (!shape) return {};
  const std::vector<gePolygon2d> rings = geEncasedSteel(*shape).Shape().Outline();
  return rings.empty() ? std::vector<gePoint2d>{} : rings.front().Points();
}

}  // namespace

bool ShowsBraceInPlan(const CPBR& brace, int floor) {
  if (brace.material && brace.material->Kind() == CPMat::kSteel) return false;
  if (kvq::services::IsSpatialNaturalFloor(floor) || brace.numberOnFloor <= 0) return false;
  kvq::model::Axis3f first{}, second{}, third{};
  brace.GetLocalAxes(first, second, third);
  return std::fabs(first[2]) >= kUprightAxis;
}

std::optional<std::vector<gePoint2d>> BracePlanOutline(const CPBR& brace, int floor) {
  ModelRelationData& host = *Get();
  const int standard = kvq::services::NaturalFloorStandard(floor);
  host.ReadFlr(standard);
  // A floor the host cannot load leaves the records of another floor in the tables.
  const std::size_t number = static_cast<std::size_t>(brace.numberOnFloor);
  if (!host.HoldsFloor(standard) || number < 1 || number > host.braces.size()) {
    LogWarning(LoadResString(kStrDiagramBraceHostMissing), brace.id, brace.numberOnFloor);
    return std::nullopt;
  }
  const kvqhost::HostBrace& record = host.braces[number - 1];
  const bool fromSecondEnd = record.heightI != kFloorTopCode && record.heightI < record.heightJ;
  const int32_t joint = fromSecondEnd ? record.jointJ : record.jointI;
  if (joint < 1 || static_cast<std::size_t>(joint) > host.joints.size()) {
    LogWarning(LoadResString(kStrDiagramBraceHostMissing), brace.id, brace.numberOnFloor);
    return std::nullopt;
  }
  const kvqhost::HostJoint& at = host.joints[static_cast<std::size_t>(joint - 1)];

  std::vector<gePoint2d> outline = BraceSectionOutline(brace.section ? brace.section->number : 0);
  double a = record.offsetXI;
  const double b = record.offsetYI;
  if (fromSecondEnd) {
    for (gePoint2d& p : outline) p.x = -p.x;
    a = -a;
  }
  kvq::model::Axis3f first{}, second{}, third{};
  brace.GetLocalAxes(first, second, third);
  const double theta = std::atan2(static_cast<double>(third[1]), static_cast<double>(third[0]));
  const double c = std::cos(theta), s = std::sin(theta);
  for (gePoint2d& p : outline) {
    const double u = a + p.x, v = b + p.y;
    p = {at.x + u * c - v * s, at.y + u * s + v * c};
  }
  return outline;
}

}  // namespace kvq::diagrams
