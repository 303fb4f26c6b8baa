#pragma once
// The load beam of a wall when beam loads stay on the elements: a stiffness-free bar along the
// wall's bottom that carries the wall's line loads as element loads.
#include "export/abaqus/model/DataModel.h"

#include <vector>

class CPDataSS;
class CPWA;

namespace kvq::abaqus {

class FeaInfoReader;

inline constexpr const wchar_t* kWallLoadBeamMaterial = L"VBeamMatForWallLoad";
inline constexpr const wchar_t* kWallLoadBeamSection = L"VBeamSecForWallLoad";

// Adds the load-beam material and section when new, and a beam element from the first to the last
// of bottomNodes carrying the wall's line loads over the distance between those two nodes. With
// fewer than two distinct bottom nodes no element is made and the wall is logged. True when the
// element was made.
bool AddWallLoadBeam(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store, const CPWA& wall,
                     const std::vector<int>& bottomNodes);

}  // namespace kvq::abaqus
