#pragma once
// A wall of several openings split into panels between them, each with one opening: where the cuts
// go, and the stored wall replaced by one wall per panel with its share of the wall's loads.
#include "generation/loading/WallPanels.h"

#include <cstdint>
#include <optional>
#include <vector>

class CPProcSS;

namespace kvq::gen {

// The panels of a wall with its openings, mm along the wall's top from end i: a cut halfway between
// the end of one opening and the start of the next; each panel's opening measured from the panel's
// start (an opening against the wall's second end, start -1, stays so in the last panel).
struct PanelLayout {
  std::vector<int32_t> cuts;           // ascending
  std::vector<PanelOpening> openings;  // one per panel, in order from end i
};

// The layout for the openings of a wall of `length` (mm) in any order; nullopt when two of them
// share a stretch along the wall (one above the other), which no cut across the wall can part.
std::optional<PanelLayout> LayOutPanels(std::vector<PanelOpening> openings, int32_t length);

// Replaces the stored wall `wholeId`, whose loads were collected on its top line, by one wall per
// panel (CutWallPanel): each a copy of the whole wall with the panel's corners, boundary and
// opening, numbered after its own top line, with the share `shares[k]` of the wall's transfer
// length and the part of the top line's loads that lies along its top. False, and the whole wall
// kept, when the panels do not match the layout.
bool ReplaceByPanels(CPProcSS& pipeline, int32_t wholeId, const std::vector<WallPanel>& panels,
                     const PanelLayout& layout, const std::vector<double>& shares);

}  // namespace kvq::gen
