#pragma once
// A constrained Delaunay triangulation of a plane region bounded by closed loops, for the polygon
// meshers: the loops' edges are kept, points added inside are joined in, and every triangle runs
// counter-clockwise. Nothing depends on addresses or hashing: every container is walked in an
// order fixed by the input, so the same input gives the same triangles.
#include "geometry/DirectedEdgeTable.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace geMesh {

struct PlanePoint {
  double x = 0.0;
  double y = 0.0;
};

// Distance of p from the segment a-b.
double SegmentDistance(const PlanePoint& p, const PlanePoint& a, const PlanePoint& b);
// Inside the loops of point indexes by the crossing rule (a hole's inside is outside the region).
bool InsideLoops(const PlanePoint& p, const std::vector<PlanePoint>& points,
                 const std::vector<std::vector<int>>& loops);

class PlaneTriangulation {
 public:
  // points: every boundary point. loops: point indexes per loop, the first counter-clockwise (the
  // outline), the others clockwise (holes inside it). False when the loops cannot be triangulated
  // (crossing or touching loops); the triangulation is then empty.
  bool Build(const std::vector<PlanePoint>& points, const std::vector<std::vector<int>>& loops);
  // Joins a point strictly inside the region in; false (nothing changed) when it lies on a loop edge
  // or outside every triangle.
  bool Insert(const PlanePoint& point);

  const std::vector<PlanePoint>& Points() const { return points_; }
  // The live triangles in the order they were made.
  std::vector<std::array<int, 3>> Triangles() const;
  bool IsLoopEdge(int a, int b) const { return std::binary_search(fixed_.begin(), fixed_.end(), Key(a, b)); }
  // Signed double area of (a, b, c): positive when counter-clockwise.
  double Orient(int a, int b, int c) const;

 private:
  static std::pair<int, int> Key(int a, int b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }
  bool EarClip(std::vector<int> ring);
  std::vector<int> BridgedRing(const std::vector<std::vector<int>>& loops) const;
  bool CrossesLoopEdges(int a, int b, const std::vector<std::pair<int, int>>& extra) const;
  void AddTriangle(int a, int b, int c);
  void RemoveTriangle(int t);
  // The live triangle holding point p (inside or on its sides); -1 when none does.
  int Locate(int p) const;
  // The triangle holding the directed edge a → b; -1 when none.
  int Owner(int a, int b) const;
  // Flips edges that fail the empty-circle test until none does, starting from the given edges.
  void Legalize(std::vector<std::pair<int, int>> edges);

  std::vector<PlanePoint> points_;
  std::vector<std::array<int, 3>> triangles_;
  std::vector<bool> alive_;
  DirectedEdgeTable edgeOwner_;              // directed edge → triangle
  std::vector<std::pair<int, int>> fixed_;  // loop edges, smaller index first, sorted
  std::vector<double> fixedLength_;         // the length of each loop edge, in the order of fixed_
  double scale_ = 1.0;                      // the region's extent, for tolerances
};

}  // namespace geMesh
