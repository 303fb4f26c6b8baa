#pragma once
// The force totals of the load patterns of a read .e2k file, in N with z up: point forces; line
// loads (POINTF, UNIFF and TRAPF) over the length of their line between its points on the stories
// of the load (RDIST, RDSTART and RDEND relative to that length); area loads (UNIFF) times the
// area of their corners on the stories of the load. GRAV is downward, X, Y and Z are global, 1 on
// a line runs from its first point to its second, 3 on an area is the normal of its point order
// (right-handed). Moments, temperatures and support displacements carry no force total. And the
// export options a file shows, for the totals its analysis store gives (StoreLoadTotals, in kN).
#include "E2kFile.h"
#include "MgtLoadTotals.h"
#include "StoreLoadTotals.h"

#include <map>
#include <string>
#include <vector>

namespace kvqtest::e2k {

using mgt::LoadTotal;

// Every load pattern with its total (a pattern without force loads totals 0). A load in a direction
// or form not totalled is a finding; a load on something the file does not define is left to the
// reference check.
std::map<std::string, LoadTotal> E2kLoadTotals(const E2kFile& file, std::vector<E2kFinding>& findings);

// The options a written file shows: masses from loads (MASSOPTIONS SOURCE "LOADS"), floor loads on
// the slabs (area loads in GRAV), wind computed by ETABS (a WIND line); with the ETABS exporter's
// own node and self-weight filters.
mgt::StoreExportSettings SettingsShownByE2k(const E2kFile& file);

// The store's totals (kN) in the file's unit (N).
std::map<std::string, LoadTotal> InNewtons(const std::map<std::string, LoadTotal>& kiloNewtons);

}  // namespace kvqtest::e2k
