#pragma once
// Which of the analysis model's stored loads the ABAQUS export model keeps beside the masses its
// elements take from their materials, decided by the exporters' common rule (StoredLoadChoice.h).
#include "export/common/StoredLoadChoice.h"

namespace kvq::abaqus {

class DataModel;

// The export model's elements weigh themselves: their materials' density gives the deck their mass
// (and their weight under the deck's gravity load). The ordinary loads, from which the nodal masses
// are formed, and the bars' uniform line loads therefore leave the members' self weight out.
inline constexpr exporter::StoredLoadChoice kElementsWeighThemselves{.selfWeightFromMaterials = true};

// True when a stored load of this origin is an ordinary load (group 0 of the grouped tables).
bool IsOrdinaryLoad(int origin);

// The member whose self weight a grouped table may hold.
enum class WeighedMember { kWall, kBar };

// The grouped table a stored load of this origin joins beside the dead and live tables: 0 for an
// ordinary load, the member's self-weight group when the export model's switch for that member
// asks for it, none (-1) otherwise.
int NodeLoadGroupOf(const DataModel& model, int origin, WeighedMember member);

}  // namespace kvq::abaqus
