#pragma once
// The enclosed faces of the panel graphs traced so far, found again by the graph. The walls of the
// storeys of one plan repeat their panels point for point in the panel's own plane, and a graph
// traced once gives the same loops again: a graph equal, bit for bit and segment for segment, to
// one traced before takes that one's loops.
#include "services/FloorGraph.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kvq::gen {

class PanelFaceLoops {
 public:
  // The enclosed faces of the graph, as TraceClosedPolygons traces them (kEnclosedFaces).
  const std::vector<kvq::services::SegmentLoop>& Trace(const std::vector<kvq::services::GraphPoint>& points,
                                                       const std::vector<kvq::services::GraphSegment>& segments);

 private:
  struct Traced {
    std::vector<kvq::services::GraphPoint> points;
    std::vector<kvq::services::GraphSegment> segments;
    std::vector<kvq::services::SegmentLoop> loops;
  };

  std::unordered_multimap<std::size_t, Traced> traced_;  // by the graph's key
};

}  // namespace kvq::gen
