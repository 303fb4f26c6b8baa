#pragma once
// The load beam of a wall when beam loads stay on the elements: a stiffness-free bar along the
// wall's bottom that carries the wall's line loads as element loads.
#include "export/abaqus/model/DataModel.h"

#include <vector>

class CPDataSS;
class CPLoadLn;
class CPWA;

namespace kvq::abaqus {

class FeaInfoReader;

inline constexpr const wchar_t* kWallLoadBeamMaterial = L"VBeamMatForWallLoad";
inline constexpr const wchar_t* kWallLoadBeamSection = L"VBeamSecForWallLoad";

// The loads a load beam carries: the distributed forces other than self-weight, the only entries
// the line-load step turns into a uniform line load. The others (concentrated forces, the wall's
// self-weight) stay nodal loads at the wall's ends.
bool CarriedByLoadBeam(const CPLoadLn& load);
// The loads a load beam leaves to the wall's end nodes.
bool LeftOffLoadBeam(const CPLoadLn& load);

// Adds the load-beam material and section when new, and a beam element over the whole bottom edge
// carrying the wall's loads that CarriedByLoadBeam picks, over the distance between its ends. Its
// ends are the two bottom nodes farthest apart, the one nearer the wall's bottom-i corner first, so
// that the order in which the mesh lists the nodes does not shorten it. With fewer than two
// distinct bottom nodes no element is made and the wall is logged. True when the element was made.
bool AddWallLoadBeam(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store, const CPWA& wall,
                     const std::vector<int>& bottomNodes);

}  // namespace kvq::abaqus
