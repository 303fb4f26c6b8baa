#pragma once
// The references of a read .mgt file: every number or name a line uses is defined in its section
// (elements' nodes, materials, sections and thicknesses; the nodes of supports, springs, masses,
// links, local axes and loads; the elements of offsets, releases, beam loads and pressures; link
// properties, load cases, groups, stages, spectrum functions and stories), no number is 0 but a
// triangle's fourth node, and nothing is defined twice.
#include "MgtFile.h"

#include <vector>

namespace kvqtest::mgt {

// The reference findings, in line order (the reader's own findings are in the file).
std::vector<MgtFinding> CheckMgtReferences(const MgtFile& file);

// The reader's findings and the reference findings together, in line order.
std::vector<MgtFinding> AllMgtFindings(const MgtFile& file);

}  // namespace kvqtest::mgt
