#pragma once
// The plates of the 3D line diagram: a wall as its boundary grid lines and the outline of its
// opening, a wall's shell mesh as edges or filled cells, a slab's mesh as edges, and walls and
// slabs split into solid elements as one extrusion per element. Boundary lines and opening edges
// are tagged with the wall. A grid line or node the store does not hold, and a mesh cell naming
// points outside its mesh, are logged and left out.
#include "diagrams/LineScene.h"

class CPSB;
class CPWA;

namespace kvq::diagrams {

// On the current layer; the opening on the opening layer, after which the wall layer is current.
// Then the wall's label and load symbols.
void DrawWall(const LineScene& scene, const CPWA& wall);
// Edges on the wall-mesh layers (an edge of cells of kind 1 at most on the edge-mesh layer), or
// filled cells on the current layer while the fill switch is on; marked points on the gap layer.
// The layer current on entry is current again on return.
void DrawWallMesh(const LineScene& scene, const CPWA& wall);
// The slab's solid elements, then its mesh edges on the current layer (its load labels are drawn
// under their own switch).
void DrawSlabMesh(const LineScene& scene, const CPSB& slab);
void DrawWallSolids(const LineScene& scene, const CPWA& wall);
void DrawSlabSolids(const LineScene& scene, const CPSB& slab);

}  // namespace kvq::diagrams
