#pragma once
// Wall chains of the current standard floor, and the wall tests they are built from.
#include <map>
#include <utility>
#include <vector>

class CPProcSS;

// Chain id (1, 2, ... in creation order) → its links (wall number, end code): 0 the whole wall,
// 1 its pier at its first end, 2 its pier at its second end (beside a large opening).
void BuildWallChains(CPProcSS& pipeline, std::map<int, std::vector<std::pair<int, int>>>& chains);

// The number of the wall's large opening (at least 300 × 300 and over 269,999 mm²), 0 none.
int WallLargeOpening(int wall);
// 1 when the wall has a large opening, with the lengths of wall before and after it, mm.
int WallLargeOpeningPosition(int wall, int& startGap, int& endGap);
// 1 when two walls may continue one chain: alike in section kind (steel-plate walls only with each
// other), neither a basement exterior or exposed civil-defence wall, both level along their tops,
// standing within 50 mm of each other, equally thick, and neither carrying a load of type 75 or 79.
int WallsJoinable(int a, int b);
