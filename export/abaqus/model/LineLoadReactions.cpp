// Line-load end reactions in metres and newtons, on the common fixed-end forces.
#include "export/abaqus/model/LineLoadReactions.h"

#include <cmath>
#include <cstddef>

namespace kvq::abaqus {

exporter::FixedEndStatus LineLoadEndReactions(float lengthMm, int pointCount, std::array<LoadPoint, 4>& points,
                                              exporter::FixedEndForces& reactions) {
  if (pointCount < 1 || pointCount > static_cast<int>(points.size())) return exporter::FixedEndStatus::kNoPoints;
  const float span = lengthMm / 1000;
  if (!(span > 0) || !std::isfinite(span)) return exporter::FixedEndStatus::kNoSpan;
  for (std::size_t k = 0; k < static_cast<std::size_t>(pointCount); ++k) points[k].value *= 1000;
  return exporter::MemberLoadFixedEndForces(span, pointCount, points, reactions);
}

}  // namespace kvq::abaqus
