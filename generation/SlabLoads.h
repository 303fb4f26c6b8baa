#pragma once
// What a meshed slab carries, for the writers of the calculation data files, the calculation
// diagrams and the exporters: the host's point, line and infill-wall loads of the slab spread over
// its mesh elements, and the slab's self-weight per unit plan area.
#include <map>
#include <vector>

class CPDataSS;
class CPSB;

// Empties loads, then fills it with one list per load case: a pressure (kN/m²) per mesh element, in
// element order. A slab without a mesh gets nothing. The host floor of the slab is made current.
void CollectSlabLineAndPointLoads(const CPDataSS& store, const CPSB& slab, std::map<int, std::vector<float>>& loads);

// The slab's self-weight per unit plan area (kN/m²): its thickness less the voids of a hollow slab
// and the part that overlaps its supporting beams and walls, plus its ribs, per plan area of its
// sloping outline. The host floor of the slab is made current.
float CalcSlabSelfWeight(const CPDataSS& store, const CPSB& slab);
