#pragma once
// The section meshing the solid splits of beams, columns and walls share: the solid-element size
// of the project, the division of a section outline into boundary points, and the mesh of those
// points with the host's polygon mesher, its elements reversed and the outline sides renumbered to
// mesh nodes.
#include "geometry/GeVector.h"
#include "geometry/SectionMesher.h"
#include "mfc/CString.h"
#include "model/Member.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace kvq::model {

// The design-control key "实体元尺寸" as a number. False, with an error in the log, when it is not
// a positive number: no member is then split into solids.
bool ReadSolidElementSize(float& size);

// An outline divided into boundary points no further apart than about the element size.
struct DividedOutline {
  std::vector<double> x;  // boundary points, numbered from 1 in this order
  std::vector<double> y;
  std::vector<std::vector<int32_t>> sides;  // per side list: 1-based boundary point numbers
  double largestEdge = 1.0;                 // the longest outline edge, at least 1
};

// Divides each edge k (from corner k to the next, the last closing to the first) into
// n = max(2, ⌊l / size + 0.5⌋) parts, appending its points at 0, 1/n, … (n − 1)/n and, to the list
// sideOfEdge[k], their numbers followed by the next edge's first point. A list never repeats its
// last number (edges of one kind that follow each other share their corner once).
DividedOutline DivideOutline(const std::vector<gePoint2d>& corners, const std::vector<int>& sideOfEdge, int sideCount,
                             double size);

// The mesh of a divided outline as the solid splits take it.
struct MeshedSection {
  std::vector<gePoint2d> nodes;                  // section nodes in mesh order
  std::vector<std::array<int32_t, 4>> elements;  // node numbers in reverse mesher order; 0 fourth place for triangles
  std::vector<std::vector<int32_t>> sides;       // outline sides in section node numbers
};

// Meshes the outline with the host's polygon mesher. False, with an error naming the member in
// the log, when the mesher refuses it (too many nodes or elements, or a degenerate outline).
bool MeshDividedOutline(const DividedOutline& outline, const CString& member, MeshedSection& section);

// Places the section nodes at the start and end faces through the two maps from section (x, y) to
// model coordinates, and hands on the elements (one list for both faces) and the outline sides.
void PlaceMeshedSection(const MeshedSection& section, const std::function<Point3f(const gePoint2d&)>& atStart,
                        const std::function<Point3f(const gePoint2d&)>& atEnd, SolidSectionMesh& out);

// The element in reverse order of the given node numbers, in places c, c − 1, … 1.
std::array<int32_t, 4> ReversedElement(const std::vector<int32_t>& nodes);

}  // namespace kvq::model
