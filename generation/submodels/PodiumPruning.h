#pragma once
// Trimming a tower sub-model's share of the podium: chains of podium beams that leave the tower
// through a free end outside the tower's own outline are removed beam by beam, up to the first
// node that holds another member.
#include "generation/submodels/TowerSplit.h"

class CPDataSS;

namespace kvq::gen {

// Prunes the podium beams of sub-model w (held in store) and then removes the free slabs of the
// store that lost a boundary grid line.
void PrunePodium(CPDataSS& store, int w, const TowerSplit& split);

}  // namespace kvq::gen
