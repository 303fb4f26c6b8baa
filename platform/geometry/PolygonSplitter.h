#pragma once
// The host's polygon splitter (geo2013miantupoufenxianzcx): a simple plane polygon split into
// triangles and convex quadrilaterals whose corners are the polygon's own vertices, no point added.
// Triangles are cut off as ears, one at a time, then neighbouring triangles that together make a
// strictly convex quadrilateral are joined, in the order the triangles were made. The same input
// gives the same elements in the same order; the work arrays are sized from the input, so any
// number of vertices is served.
#include <vector>

namespace geSplit {

enum class SplitStatus {
  kDone,
  kBadPolygon,  // fewer than three vertices, no area, or an outline that crosses itself
};

// Splits the polygon of the vertices (x[i], y[i]), in either sense. Each element lists 3 or 4
// vertex indexes (from 0), running in the polygon's own sense; vertices on a straight run of the
// outline are corners of the elements beside them. The elements are left empty unless kDone.
SplitStatus SplitPolygon(const std::vector<double>& x, const std::vector<double>& y,
                         std::vector<std::vector<int>>& elements);

}  // namespace geSplit
