#pragma once
// The force totals of the load cases an analysis store hands the MIDAS Gen exporter, to compare
// with the totals of the file written from it (MgtLoadTotals). The store's loads pass the
// exporter's filters: self weight is left to *SELFWEIGHT; with floor loads on plates (floor-load
// mode 1) the loads slabs handed to their members (origin 1) are left out and the slabs' own
// pressures count instead (a stair slab's own pressures count in either mode); braces carry no
// loads when masses come from loads. Member and wall-top loads total as the analysis model totals
// them (CPLoadLn::Resultant over the distance of a member's end nodes, or over the length of the
// wall's top grid line).
#include "MgtLoadTotals.h"

#include <map>
#include <string>
#include <vector>

class CPDataSS;

namespace kvqtest::mgt {

// The export options that decide which store loads reach the file.
struct StoreExportSettings {
  bool constructionStages = false;  // the dead case is named CSDead
  bool massFromLoads = false;       // braces carry no loads
  int floorLoadMode = 0;            // 1: slab pressures go on plates, origin-1 member loads stay out
  bool slabNodalLoadsDropped = false;  // with floor-load mode 1, nodal loads from slabs (origin 1) stay out
  // The ETABS exporter's filters (the MIDAS Gen exporter keeps none of them):
  bool selfWeightLoads = false;    // self-weight loads (origin 3) are written (masses from the model)
  bool baseNodesUnloaded = false;  // nodes on the base floor (floor 0) carry no loads
  bool nodalWindLoads = true;      // false when the analysis program computes the wind itself
  // The store was read from the project's archive, which keeps no origin of nodal loads: the self
  // weight of a column or vertical brace (a downward load of its own weight at its node i) is then
  // known by its value.
  bool nodalOriginsUnknown = false;
};

// The totals of the cases the exporter writes (dead, live, the four wind cases); loads the totals
// cannot follow (line loads in member axes, surface loads of wall meshes and of slabs) are named in
// notTotalled.
std::map<std::string, LoadTotal> StoreLoadTotals(const CPDataSS& store, const StoreExportSettings& settings,
                                                 std::vector<std::string>& notTotalled);

// The options a written file shows: CSDead for the dead case, *LOADTOMASS, plate pressures in
// global Z on projected areas (written only with floor loads on plates).
StoreExportSettings SettingsShownByFile(const MgtFile& file);

// The file's case name of a store load kind; empty for a kind the exporter writes no forces for.
std::string MgtLoadCaseName(int loadKind, bool constructionStages);

}  // namespace kvqtest::mgt
