#pragma once
// The references of a read .e2k file: every label that an assign, a group, a load or a design
// overwrite names has its connectivity; every story named is declared (tower forms included) and
// no "stories below" number reaches under the lowest story; every point is defined and none is 0;
// sections, shell and link properties, towers, materials, springs, diaphragms and section-designer
// sections are defined; pier and spandrel labels are declared and never ""; loads name load
// patterns; load cases name patterns, functions and a modal case; spectrum cases name functions;
// combinations name cases; and no label gets two SECTION assigns on one story.
#include "E2kFile.h"

#include <vector>

namespace kvqtest::e2k {

// The reference findings and the definitions' own, in line order (the reader's are in the file).
std::vector<E2kFinding> CheckE2kReferences(const E2kFile& file);

// The reader's findings and the reference findings together, in line order.
std::vector<E2kFinding> AllE2kFindings(const E2kFile& file);

}  // namespace kvqtest::e2k
