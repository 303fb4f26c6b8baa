#pragma once
// Versions of the .pmd analysis archive, as dates yyyymmdd. The writer always writes the current
// one; a reader takes a field added at a change when the file's version is later than the date of
// that change.
#include <cstdint>

namespace kvq::model::pmd {

constexpr int32_t kCurrentVersion = 20170901;

// Each constant is the last version without the fields it names.
constexpr int32_t kBeforeNodeTables = 20120306;  // node springs, values, axes, edge values, constraints, couplings
constexpr int32_t kBeforeStages = 20120627;      // member value b, node stage, wall-beam and wall-column node lists
constexpr int32_t kBefore3dMeshes = 20131023;    // mesh z and values, plate factor, node live mass, slab pressures, …
constexpr int32_t kBeforeSkins = 20150311;       // slab skin flag; slab load lists from 20150312
constexpr int32_t kBeforeSolids = 20160411;      // member solid records, beam and slab special values
constexpr int32_t kBeforeSolidFaceKeys = 20160722;  // keys of a solid's face groups
constexpr int32_t kBeforeLoadCases = 20161215;      // used load cases and category names of the load container
constexpr int32_t kBeforeNodeLinks = 20170208;      // the node link table
constexpr int32_t kBeforeMeshExtras = 20170900;     // mesh point extra values, the last three mesh values, solidAux

}  // namespace kvq::model::pmd
