#pragma once
// Beams under meshed slabs lowered to the slabs' mid-plane.
class CPDataSS;

namespace kvq::gen {

// With analysis parameter 649 set, or in the all-elastic-slab run: every beam on the boundary of a
// meshed slab without a special value (and not a coupling beam) drops by half of its depth less the
// slab's thickness and the slab's haunch along it, the smallest drop over its slabs; the beam's and
// its segments' vertical end offsets take the drop.
void LowerBeamsUnderSlabs(CPDataSS& store, bool elasticSlabVariant);

}  // namespace kvq::gen
