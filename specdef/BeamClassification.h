#pragma once
// What each beam of the current standard floor is in the structure, from the floor geometry: a
// frame or secondary beam, a cantilever, a beam ending on walls only, a coupling-beam candidate, an
// edge or middle beam of a slab, a crane beam; its material kind and how much its slab stiffens
// it. The beam default rule reads these derived fields of the records.
#include "specdef/SpecDefStore.h"

#include <map>
#include <tuple>

class wepBeamSeg;

namespace kvq::specdef {

// The composite factors found during one pass, by the section's identity, the slab thickness hc1
// and the transformed flange width as an integer (mm).
using CompositeFactorCache = std::map<std::tuple<int, int, int>, float>;

}  // namespace kvq::specdef

// Sets `role`, `slabSides`, `geometryMarks` (all but the upper-wall mark), `materialKind` and
// `geometryStiffnessFactor` of every beam in store->beams, and resets the default of `craneBeam`
// (marking the beams under crane rails when analysis parameter 617 asks for them). The records
// must hold what storage gave them. Nothing happens when no natural floor uses the current floor.
void ClassifyFloorBeams(SpecDefStore* store);

// The stiffness amplification of a steel beam acting compositely with its slab: 1.0 unless the
// segment's beam has composite-beam data, an I or rolled steel section and a slab thicker than
// 10 mm beside it, and the section with its slab flange makes one polygon. The cache keeps what
// was found (never a 1.0 given for want of a factor). The store is that of the segment's floor; the
// factor reads nothing else of it.
float CompositeStiffnessFactor(SpecDefStore* store, const wepBeamSeg* segment,
                               kvq::specdef::CompositeFactorCache& cache);
