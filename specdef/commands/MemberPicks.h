#pragma once
// A pick loop over members drawn in the view: each pick hands every member it selected to the
// routine once (a member drawn as several entities too), by its "QOTAR" kind and host id.
#include "host/Selection.h"

#include <functional>
#include <memory>

namespace kvq::specdef {

// Picks until the engineer ends the pick (a pick of nothing picks again); the filter may be null.
// The drawing database is open while the routine runs.
void PickMembersUntilEnd(std::shared_ptr<const hoxCondition> filter,
                         const std::function<void(int kind, int hostId)>& routine);

}  // namespace kvq::specdef
