#include "model/BarElement.h"

#include <cmath>

using namespace kvq::model;

float PlanDistance(const Point3f& a, const Point3f& b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

namespace kvq::model {

OffsetEnds OffsetEndPositions(int32_t nodeI, const std::array<float, 3>& offsetI, int32_t nodeJ,
                              const std::array<float, 3>& offsetJ) {
  const Point3f i = AdjustedNodePosition(nodeI);
  const Point3f j = AdjustedNodePosition(nodeJ);
  return {{i.x + offsetI[0], i.y + offsetI[1], i.z + offsetI[2]},
          {j.x + offsetJ[0], j.y + offsetJ[1], j.z + offsetJ[2]}};
}

float SpatialDistance(const Point3f& a, const Point3f& b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float SegmentLength(int32_t mode, int32_t nodeI, const std::array<float, 3>& offsetI, int32_t nodeJ,
                    const std::array<float, 3>& offsetJ) {
  switch (mode) {
    case 1: return PlanDistance(AdjustedNodePosition(nodeI), AdjustedNodePosition(nodeJ));
    case 2: {
      const OffsetEnds ends = OffsetEndPositions(nodeI, offsetI, nodeJ, offsetJ);
      return PlanDistance(ends.start, ends.end);
    }
    case 3: {
      const OffsetEnds ends = OffsetEndPositions(nodeI, offsetI, nodeJ, offsetJ);
      return SpatialDistance(ends.start, ends.end);
    }
    default: return SpatialDistance(AdjustedNodePosition(nodeI), AdjustedNodePosition(nodeJ));
  }
}

}  // namespace kvq::model

float CPBarEle::LengthByMode(int32_t mode) const { return SegmentLength(mode, nodeI, offsetI, nodeJ, offsetJ); }

float CPBarEle::SpatialLength() const {
  const float plan = LengthByMode(2);
  const float dz = AdjustedNodePosition(nodeJ).z - AdjustedNodePosition(nodeI).z;
  return std::sqrt(plan * plan + dz * dz);
}
