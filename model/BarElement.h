#pragma once
// An element segment of a column or a brace: one of the straight pieces between two nodes into
// which the segmenting step divides the bar. A plain record, kept by value in the store's column-
// and brace-element tables and not archived.
#include "model/Bar.h"

class CPBarEle {
 public:
  // Lengths in mm between the two ends, positions as the current store answers them (adjusted
  // when recorded): mode 1 plan distance of the nodes; 2 plan distance of the offset ends; 3 spatial
  // distance of the offset ends; any other mode spatial distance of the nodes.
  float LengthByMode(int32_t mode) const;
  // The plan distance of the offset ends combined with the height difference of the nodes.
  float SpatialLength() const;

  int32_t id = 0;  // floor × 1,000,000 + running number
  int32_t nodeI = 0;
  int32_t nodeJ = 0;
  CPBar* member = nullptr;  // the column or brace the segment belongs to
  void* link = nullptr;     // carried unchanged
  int32_t endCodeI = 0;     // the bar's end code where this end is the bar's own end, else 0
  int32_t endCodeJ = 0;
  std::array<float, 3> offsetI{};
  std::array<float, 3> offsetJ{};
  kvq::model::LineLoadList lineLoads;
  std::shared_ptr<CPBar::SEndRelease> endReleaseI;  // shared with the bar at the bar's own ends
  std::shared_ptr<CPBar::SEndRelease> endReleaseJ;
  float auxA = 0.0f;  // rigid-zone lengths, carried unchanged
  float auxB = 0.0f;
};

// The plan distance of two points.
float PlanDistance(const Point3f& a, const Point3f& b);

namespace kvq::model {

// The ends of a segment: each node's position plus its offset.
struct OffsetEnds {
  Point3f start;
  Point3f end;
};
OffsetEnds OffsetEndPositions(int32_t nodeI, const std::array<float, 3>& offsetI, int32_t nodeJ,
                              const std::array<float, 3>& offsetJ);
// The length of a segment between two nodes with end offsets, by the modes of LengthByMode.
float SegmentLength(int32_t mode, int32_t nodeI, const std::array<float, 3>& offsetI, int32_t nodeJ,
                    const std::array<float, 3>& offsetJ);
// The spatial distance of two points.
float SpatialDistance(const Point3f& a, const Point3f& b);

}  // namespace kvq::model
