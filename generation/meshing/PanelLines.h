#pragma once
// The lines that cut a level-topped panel into quadrilaterals, and the working lists the element
// step builds a panel with. The mesher keeps one set of these lists for the whole element step:
// each panel clears them and fills them again, so that after the first few panels the lists, and
// the point lists of their lines, already have the room a panel needs and no panel allocates them.
#include "generation/meshing/SmallSortedMap.h"
#include "generation/meshing/SortedVectorSet.h"
#include "model/PlateMesh.h"
#include "services/FloorGraph.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace kvq::gen {

// A point in the panel's own plane: u along the wall from its bottom-i corner, v up.
struct PanelUV {
  float u = 0.0f;
  float v = 0.0f;
};

// A straight line of the inner mesh and the points lying on it (0 a placeholder for its far end).
struct MeshLine {
  // What the line stands for where the opening and seam steps need to know.
  enum Role {
    kNoRole = 0,
    kTopToTopLeft = 4,
    kTopToTopRight = 5,
    kBottomToBottomLeft = 6,
    kBottomToBottomRight = 7,
    kEndsAtHead = 11,
    kEndsAtSill = 12,
    kUpperSeam = 13,
    kLowerSeam = 14
  };

  int number = 0;
  PanelUV from, to;
  std::vector<int32_t> points;
  Role role = kNoRole;
  bool refinement = false;
  bool stoppedBeforeStart = false, stoppedBeforeEnd = false;  // a refinement line kept off a side
  std::vector<int32_t> seamPoints;  // points where a seam line crosses the lines of its band

  // Back to a new line's state, the point lists keeping their room.
  void Reset() {
    number = 0;
    from = to = {};
    points.clear();
    role = kNoRole;
    refinement = stoppedBeforeStart = stoppedBeforeEnd = false;
    seamPoints.clear();
  }
};

// The lines of one family (horizontal or vertical) of a panel. Clearing keeps the line records, and
// with them the room of their point lists, for the next panel's lines.
class MeshLineList {
 public:
  MeshLine* begin() { return lines_.data(); }
  MeshLine* end() { return lines_.data() + used_; }
  const MeshLine* begin() const { return lines_.data(); }
  const MeshLine* end() const { return lines_.data() + used_; }
  std::size_t size() const { return used_; }
  bool empty() const { return used_ == 0; }

  // A copy of the line at the end of the list; references to the lines held before may not hold.
  void Append(const MeshLine& line) {
    if (used_ == lines_.size()) lines_.emplace_back();
    lines_[used_++] = line;
  }
  void Clear() { used_ = 0; }

 private:
  std::vector<MeshLine> lines_;  // the first used_ are the panel's; the rest wait for reuse
  std::size_t used_ = 0;
};

// Everything the element step builds a panel with, apart from the mesh it hands to the wall.
struct PanelWorkLists {
  std::vector<kvq::model::MeshPoint> points;  // the panel's mesh points, numbered from 1
  std::vector<kvq::model::MeshFace> faces;
  SmallSortedMap<int32_t, int32_t> positionOf;  // mesher number → point position
  std::vector<kvq::services::GraphSegment> segments;
  std::vector<kvq::services::GraphSegment> crossedSegments;  // the segments as a refinement line cuts them
  MeshLineList horizontal, vertical;
  MeshLineList refinement;  // refinement lines found before they join the horizontal lines
  MeshLine draft;           // the line being made
  std::vector<float> upperBand, lowerBand;  // heights of the refinement bands above and below the opening
  std::vector<float> crossings;
  SortedIdSet marked;  // refinement-line ends moved off the line they end on
  // The face tracing's graph and its results.
  std::vector<kvq::services::GraphPoint> graph;
  std::vector<std::pair<std::pair<int32_t, int32_t>, std::size_t>> keyedSegments;
  std::vector<bool> firstOfPair;
  std::vector<kvq::services::GraphSegment> uniqueSegments;
  std::vector<int32_t> chain;

  // Empties every list for the next panel, keeping the room.
  void Clear() {
    points.clear();
    faces.clear();
    positionOf.clear();
    segments.clear();
    crossedSegments.clear();
    horizontal.Clear();
    vertical.Clear();
    refinement.Clear();
    draft.Reset();
    upperBand.clear();
    lowerBand.clear();
    crossings.clear();
    marked.clear();
    graph.clear();
    keyedSegments.clear();
    firstOfPair.clear();
    uniqueSegments.clear();
    chain.clear();
  }
};

}  // namespace kvq::gen
