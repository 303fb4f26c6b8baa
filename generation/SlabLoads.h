#pragma once
// What a slab carries, for the writers of the calculation data files, the calculation diagrams and
// the exporters: its area loads, the host's point, line and infill-wall loads of a meshed slab spread
// over its mesh elements, and the slab's self-weight per unit plan area.
#include <array>
#include <cstdint>
#include <map>
#include <utility>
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

// The area loads a slab carries, as the calculation data file puts them on it (kN/m² of its mesh
// area). A slab of a room or a mid slab (its number on the floor counts the rooms first, then the
// mid slabs) carries its host record's loads scaled by the room's load area over the slab's area,
// and its self weight when the host counts it; a slab without either, a stair's flight or landing,
// carries its own dead and live loads, which no floor-load transfer hands on to the members around
// it. The one rule for the data file and every exporter; those that weigh the slab their own way
// leave its self weight out (withSelfWeight false).
struct SlabCarriedLoads {
  bool ownLoads = false;  // the slab's own loads (no room, no mid slab)
  double dead = 0.0;
  double live = 0.0;
  double airDefence = 0.0;
  double selfWeight = 0.0;                         // with a host record when the host counts it, else 0
  std::vector<std::pair<int32_t, double>> custom;  // the room's own cases, unscaled
};
SlabCarriedLoads SlabCarriedLoadsOf(const CPDataSS& store, const CPSB& slab, bool withSelfWeight = true);

// Whether the calculation data file loads a slab's own mesh elements: a meshed elastic slab (kind 2
// or 3) of a floor above the base, drawn in its floor's plane and not defined as a planar element.
bool SlabIsLoadedShell(const CPSB& slab);

// Whether such a slab keeps its area loads on its own elements rather than handing them to the
// members around it: a slab without a room or mid slab (a stair's flight or landing), or any slab
// when the rooms' loads stay on the shells (analysis parameter 118 at 11802). A cladding slab carries
// its wind loads instead. The one rule for the data file and the exporters that load slab shells.
bool SlabKeepsItsAreaLoads(const CPSB& slab);

// One load of a cladding slab (a slab made from the building's skin): its case, its pressure
// (kN/m²) and the unit direction it acts in, given in the slab's local axes (x, y, normal).
struct CladdingPressure {
  int loadCase = 0;
  double value = 0.0;
  std::array<double, 3> direction{};
};

// The loads of a cladding slab, case by case in the order of its load list, under the local axes
// the slab's LocalAxes gives: a vertical load (direction kind 1) acts down, any other along the
// normal; both point away from the side the host's surface direction gives (the last standard
// floor's skin of the slab's number). The one rule for the data file and the exporters that load
// slab shells. The host's current floor is kept.
std::vector<CladdingPressure> CladdingPressuresOf(const CPSB& slab, const std::array<float, 3>& x,
                                                  const std::array<float, 3>& y, const std::array<float, 3>& normal);
