#pragma once
// The area loads that stay on a meshed slab's own elements in the calculation data (fea.dat): a
// stair's flight or landing always, a room's slab when every room's loads stay on the shells, and
// the dead and live loads of a cladding slab. No floor-load transfer hands them to the members
// around the slab, so the ABAQUS deck gets them on the slab's shell nodes.
#include "generation/SlabLoads.h"
#include "model/Point3f.h"

#include <array>
#include <set>
#include <vector>

class CPDataSS;
class CPSB;

namespace kvq::abaqus {

// A force in global axes (x, y, z; z up), kN.
using SlabForce = std::array<double, 3>;

// Whether the deck loads the slab's own elements with its area loads: a slab that keeps them
// (SlabKeepsItsAreaLoads), or a cladding slab, which carries its own.
bool DeckLoadsSlabElements(const CPSB& slab);

// The ids of the slabs that keep their area loads on their own elements (SlabKeepsItsAreaLoads).
std::set<int> SlabsKeepingTheirAreaLoads(const CPDataSS& store);

// The dead (index 0) and live (index 1) force of each mesh element, in mesh order: the pressures the
// slab carries (its self weight with the dead case) plus the host's point and line loads spread
// over its elements, downward, or a cladding slab's dead and live loads in the directions they act
// in; each times the element's area. `points` are the mesh points' positions (mm). Empty lists for
// a slab whose elements the deck does not load.
std::array<std::vector<SlabForce>, 2> SlabElementForces(const CPDataSS& store, const CPSB& slab,
                                                        const std::vector<Point3f>& points);

// The downward whole of a slab's element forces (kN, dead and live).
std::array<double, 2> SlabForceTotals(const std::array<std::vector<SlabForce>, 2>& forces);

}  // namespace kvq::abaqus
