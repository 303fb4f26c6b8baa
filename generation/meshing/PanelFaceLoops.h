#pragma once
// The enclosed faces of the panel graphs traced so far, found again by the graph. The walls of the
// storeys of one plan repeat their panels point for point in the panel's own plane, and a graph
// traced once gives the same loops again: a graph equal, bit for bit and segment for segment, to
// one traced before takes that one's loops. It keeps a bounded number of graphs, the first ones met:
// a building whose panels do not repeat costs a trace per panel and no more memory than the bound.
#include "services/FloorGraph.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kvq::gen {

class PanelFaceLoops {
 public:
  // The enclosed faces of the graph, as TraceClosedPolygons traces them (kEnclosedFaces); valid
  // until the next call.
  const std::vector<kvq::services::SegmentLoop>& Trace(const std::vector<kvq::services::GraphPoint>& points,
                                                       const std::vector<kvq::services::GraphSegment>& segments);

 private:
  struct Traced {
    std::vector<kvq::services::GraphPoint> points;
    std::vector<kvq::services::GraphSegment> segments;
    std::vector<kvq::services::SegmentLoop> loops;
  };

  static constexpr std::size_t kMostGraphs = 1024;  // about 0.7 MB of panels of a dozen points

  std::unordered_multimap<std::size_t, Traced> traced_;  // by the graph's key
  std::vector<kvq::services::SegmentLoop> untraced_;     // the loops of a graph past the bound
};

}  // namespace kvq::gen
