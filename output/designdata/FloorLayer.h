#pragma once
// The host floor's layer parameters as the design data reads them: the concrete grades of the
// members and the rebar levels of their longitudinal bars and stirrups (the places are listed in
// docs/building-model.md, `layerPara`).
#include <cstdint>
#include <vector>

namespace kvq::output {

class BuildContext;

// A value above this one in the layer parameters is unset.
inline constexpr int32_t kUnsetLayerValue = 999;

// The value at a place of a standard floor's layer parameters; a floor or place the host does not
// give answers kUnsetLayerValue + 1.
int32_t FloorLayerValue(int standardFloor, int place);

// The places of a member kind's rebar levels (walls 1, columns 11, beams 12, braces 13; braces take
// the columns' levels, the floor record has none of their own).
struct RebarLevelPlaces {
  int main;
  int stirrup;
};
RebarLevelPlaces FloorRebarLevelPlaces(int kind);

// The standard floors (ascending, each once) of the natural floors whose beams, coupling beams in
// walls, columns, braces or walls were built while the floor lacks the rebar levels of their kind (or
// gives one the host does not know): those members took the kind's default codes (analysis
// parameters 808 to 810). Run after the member records are built.
std::vector<int> FloorsWithoutRebarLevels(const BuildContext& context);
// Names those floors in the check report.
void ReportFloorsWithoutRebarLevels(const BuildContext& context);

}  // namespace kvq::output
