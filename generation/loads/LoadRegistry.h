#pragma once
// What every load collector of the generation shares: the source kinds its loads carry, entering a
// load into the data store's load container and a target list, and the project's load files.
#include "mfc/CString.h"
#include "model/CaseLoad.h"
#include "model/DataStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvq::gen {

// What a collected load comes from (the loads' origin field).
enum LoadSource : int32_t {
  kLibraryLoad = 0,      // ordinary loads and those of the load libraries
  kTransferredLoad = 1,  // transferred from upper structures, infill walls, civil air defence
  kHostInputLoad = 2,    // entered on the host model, wall wind and special wind loads
  kSelfWeightLoad = 3,
  kSkinLoad = 4,
  kTemperatureLoad = 5,
};

// Distribution code of a panel load that carries its values as a list (a slab's uniform pressure,
// a temperature gradient): the load container compares those values, so loads of different values
// stay apart.
inline constexpr int32_t kPanelValueList = 1;

// Load cases the collectors use themselves.
inline constexpr int32_t kDeadCase = 1;
inline constexpr int32_t kLiveCase = 2;

// Registers the load under loadCase and answers the stored copy (an equal load already stored, or
// a new copy); null when the container could not store it. The stored copy's reference goes into
// the list when one is given.
CPLoadLn* AddLineLoad(CPDataSS& store, int32_t loadCase, CPLoadLn& load,
                      std::vector<kvq::model::CaseLoad<CPLoadLn>>* list = nullptr);
CPLoadJD* AddNodalLoad(CPDataSS& store, int32_t loadCase, CPLoadJD& load,
                       std::vector<kvq::model::CaseLoad<CPLoadJD>>* list = nullptr);
CPLoadPn* AddPanelLoad(CPDataSS& store, int32_t loadCase, CPLoadPn& load,
                       std::vector<kvq::model::CaseLoad<CPLoadPn>>* list = nullptr);

// The panel load registered and appended to the slab's own load list (made on first use).
CPLoadPn* AddSlabOwnLoad(CPDataSS& store, CPSB& slab, int32_t loadCase, CPLoadPn& load);

// The nodal load appended to a node's list; false when the node is unknown or nothing was stored.
bool AddNodalLoadToNode(CPDataSS& store, int32_t node, int32_t loadCase, CPLoadJD& load);

// The object's description for the check report (string 1433 with its position).
CString DescriptionOf(const CPObj& object);

// True when the structure takes its member and joint loads from the structural-load library
// (analysis parameter 101 is 10112).
bool UsesStructuralLoadLibrary();

// True when the project folder (the current directory) holds the load-transfer library's saved
// results, drevo.sav: transferred and infill-wall loads of members are read only then.
bool HasTransferredLoadFile();
// The working folder followed by a backslash, as the load libraries take it.
std::wstring WorkingFolderForLibraries();

}  // namespace kvq::gen
