#pragma once
// The section meshers of the host's mesh library: a polygon mesher that keeps the given outline
// points as mesh nodes (used for beam, column and wall sections) and a mesher of circular
// sections. Both are deterministic: the same input gives the same nodes and elements in the same
// order, and element nodes run counter-clockwise.
#include <cstdint>
#include <vector>

struct PolygonMesh;
struct PolygonMeshRoom;
enum class PolygonMeshStatus;

// What the callers' work arrays hold; a mesh needing more is refused.
struct SectionMeshLimits {
  static constexpr int kNodes = 1000;
  static constexpr int kElements = 500;
  static constexpr int kElementEntries = 2000;
};

enum class SectionMeshStatus {
  kDone,
  kTooLarge,    // more nodes, elements or element entries than the work arrays hold
  kBadOutline,  // fewer than three points, no area, or an outline that cannot be triangulated
};

struct SectionMesh {
  std::vector<double> x;  // node coordinates
  std::vector<double> y;
  // For each node, the 1-based number of the outline point it is; 0 for an inner node.
  std::vector<int32_t> outlinePoint;
  // Elements: 1-based node numbers, three or four each, counter-clockwise.
  std::vector<std::vector<int32_t>> elements;

  int NodeCount() const { return static_cast<int>(x.size()); }
};

// The polygon mesher. Its outline points become nodes 1 … n in their order. An outline with
// exactly four corners whose opposite sides hold the same number of points is meshed into a
// structured grid of quadrilaterals (inner nodes follow, row by row from the first side); any
// other outline is triangulated by ear clipping without inner nodes.
class geoloubanwanggezcx_c {
 public:
  // The two capacity values the callers pass; the work-array limits above apply whatever they are.
  geoloubanwanggezcx_c(int nodeCapacity, int entryCapacity)
      : nodeCapacity_(nodeCapacity), entryCapacity_(entryCapacity) {}

  // Meshes the closed outline (x[i], y[i]); largestSide is the longest outline side (the hint the
  // callers give). The mesh is left empty unless the result is kDone.
  SectionMeshStatus Mesh(double largestSide, int count, const double* x, const double* y, SectionMesh& mesh) const;
  // The floor-slab form: fills the closed loop (x[i], y[i]) with triangles and quadrilaterals near
  // the target size, inner points included (geometry/PolygonMesher.h, where it is defined).
  PolygonMeshStatus Compute(double targetSize, const std::vector<double>& x, const std::vector<double>& y,
                            const PolygonMeshRoom& room, PolygonMesh& mesh) const;

 private:
  int nodeCapacity_;
  int entryCapacity_;
};

// Elements of a circular section mesh, each as its corner coordinates relative to the centre.
struct CircleMeshElement {
  std::vector<double> x;
  std::vector<double> y;
};

// Meshes a circle of radius r with elements about size s: a centre fan of triangles and rings of
// quadrilaterals, with the same number of sectors on every ring (a multiple of 4, at least 8).
// Element corners are repeated for every element that has them, as the host mesher gives them.
SectionMeshStatus Yuanzhuwghf(double s, double r, std::vector<CircleMeshElement>& elements);
