#pragma once
// The grid lines that carry the tops of walls, which the minor-member removal and the slab step
// treat as supported.
#include "model/DataStore.h"

#include <map>

namespace kvq::abaqus {

// Empties lines, then enters the id of every grid line of every wall's top edge as id -> id, walls
// in ascending id order.
void CollectWallNodes(const CPDataSS& store, std::map<int, int>& lines);

}  // namespace kvq::abaqus
