#pragma once
// The weight of the ribs along the edges of a host room.

namespace kvq::gen {

// The weight (kN) of the ribs the host lists for room number room of the current floor: each rib
// runs along its edge, shortened at a corner with another ribbed straight edge by half the
// supporting member's width, less the wedge the two ribs share there. unitWeight in kN/m³.
double SlabRibWeight(int room, double unitWeight);

}  // namespace kvq::gen
