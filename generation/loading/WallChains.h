#pragma once
// Wall chains of the current standard floor, and the wall tests they are built from.
#include <map>
#include <utility>
#include <vector>

class CPProcSS;

// The part of a wall a chain link stands for: the whole wall, its pier at its first end or at its
// second end (beside a large opening), or, for a wall split between its openings into panels, the
// pier between the panels g and g + 1 (code kPierBetweenPanels + g - 1, g from 1 along the wall),
// made of the stretch after the opening of panel g and the stretch before that of panel g + 1.
enum WallChainPart : int { kWholeWallPart = 0, kFirstEndPier = 1, kSecondEndPier = 2, kPierBetweenPanels = 3 };

// Chain id (1, 2, ... in creation order) → its links (wall number, part) on the floor being loaded.
// A pier between two openings of a split wall is a chain of its own, made after all others.
void BuildWallChains(CPProcSS& pipeline, int floor, std::map<int, std::vector<std::pair<int, int>>>& chains);

// The number of the wall's large opening (at least 300 × 300 and over 269,999 mm²), 0 none.
int WallLargeOpening(int wall);
// 1 when the wall has a large opening, with the lengths of wall before and after it, mm.
int WallLargeOpeningPosition(int wall, int& startGap, int& endGap);
// 1 when two walls may continue one chain: alike in section kind (steel-plate walls only with each
// other), neither a basement exterior or exposed civil-defence wall, both level along their tops,
// standing within 50 mm of each other, equally thick, and neither carrying a load of type 75 or 79.
int WallsJoinable(int a, int b);
