#pragma once
// Walks over the links between tower floors (the part of a floor that belongs to one tower): the
// tower floors stacked above or below one, and the towers a tower branches into further up. A
// tower floor is named by (natural floor, tower).
#include <utility>
#include <vector>

namespace StructureTowerInfo {
struct STow;
}

using TowerFloorList = std::vector<std::pair<int, int>>;

// Appends, depth first, every tower floor reachable from (floor, tower) through its links above
// (direction 1) or below (any other direction), and adds to heightSum the storey heights of the
// start and of every tower floor visited. A floor reachable on two paths is listed twice; a link
// back to a tower floor on the current path (a cycle in the tower data) is not followed.
void CollectLinkedTowerFloors(int floor, int tower, float& heightSum, TowerFloorList& list, int direction);

// Climbs the tower of q upwards until it splits; at a split replaces the entries of q's tower in
// list by the branches and climbs each branch; stops where tower floors merge (a floor on two or
// more floors below) and at a tower floor met again on the way up.
void CollectTowerBranches(const StructureTowerInfo::STow* q, TowerFloorList& list);
