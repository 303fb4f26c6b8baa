#pragma once
// The host's floor-slab meshers: they fill closed boundary loops in a plane (or one loop in space)
// with triangles and quadrilaterals near a target size. The boundary points are kept exactly as
// given and no point is added on a boundary, so that a mesh meets its neighbours' nodes; each result
// point tells which boundary point it is. The same input always gives the same points and elements
// in the same order.
//
// The plane single-loop mesher is geoloubanwanggezcx_c::Compute (geometry/SectionMesher.h).
#include <cstdint>
#include <vector>

// What the caller's work arrays hold; a mesh needing more is refused.
struct PolygonMeshRoom {
  int points = 0;
  int elements = 0;
  int elementEntries = 0;  // point numbers of all elements together
};

enum class PolygonMeshStatus {
  kDone,
  kTooLarge,     // the mesh would not fit the room
  kBadBoundary,  // a loop of fewer than three points, no area, repeated or crossing points
};

struct PolygonMesh {
  // Result points: the boundary points first, in the order given (all loops one after the other),
  // then the inner points. z is 0 for a plane mesh.
  std::vector<double> x;
  std::vector<double> y;
  std::vector<double> z;
  // For each result point, the 1-based number of the boundary point it is; 0 for an inner point.
  std::vector<int32_t> origin;
  // Elements: 3 or 4 1-based point numbers, counter-clockwise in the plane whichever way the loops
  // run (in space: about the normal that the loop's own order gives).
  std::vector<std::vector<int32_t>> elements;

  int PointCount() const { return static_cast<int>(x.size()); }
};

// Meshes the region inside the first loop and outside the others. loopSizes gives the point count of
// each loop; x and y hold the points of all loops one after the other. The mesh is left empty unless
// the result is kDone.
PolygonMeshStatus MeshPlaneLoops(double targetSize, const std::vector<int>& loopSizes, const std::vector<double>& x,
                                 const std::vector<double>& y, const PolygonMeshRoom& room, PolygonMesh& mesh);

// The multi-loop plane mesher. The two values the callers construct it with are the library's own;
// the room the caller gives applies whatever they are.
class geoloubanwangge3zcx_c {
 public:
  geoloubanwangge3zcx_c(int pointCapacity, int entryCapacity)
      : pointCapacity_(pointCapacity), entryCapacity_(entryCapacity) {}

  PolygonMeshStatus Compute(double targetSize, const std::vector<int>& loopSizes, const std::vector<double>& x,
                            const std::vector<double>& y, const PolygonMeshRoom& room, PolygonMesh& mesh) const;

 private:
  int pointCapacity_;
  int entryCapacity_;
};

// The mesher of one loop in space that is not plane: the loop is meshed in its best-fit plane and the
// inner points follow the boundary's distance from that plane.
class geoloubanwangge4zcx_c {
 public:
  geoloubanwangge4zcx_c(int pointCapacity, int entryCapacity)
      : pointCapacity_(pointCapacity), entryCapacity_(entryCapacity) {}

  PolygonMeshStatus Compute(double targetSize, const std::vector<double>& x, const std::vector<double>& y,
                            const std::vector<double>& z, const PolygonMeshRoom& room, PolygonMesh& mesh) const;

 private:
  int pointCapacity_;
  int entryCapacity_;
};

// The room callers give for n boundary points: c = max((n / 4 + 10)², 1500) elements, 2c points and
// 4c element entries.
PolygonMeshRoom SlabMeshRoom(int boundaryPoints);
