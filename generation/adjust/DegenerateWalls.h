#pragma once
// Walls that the merges left with a top or bottom edge shrunk to one node, turned into vertical lines.
#include <cstdint>
#include <vector>

class CPDataSS;
class CPProcSS;

// Every wall whose top corners or bottom corners are one node and whose plan length is at most 500 mm
// goes; its nodes are made one per elevation, set on the line of its steepest edge and joined by level
// grid lines, which take the place of its boundary lines that span several levels (for the beams,
// columns and neighbouring walls on them).
void ConvertDegenerateWalls(CPProcSS& pipeline);

// The nodes of the closed loop at which it turns (adjusted positions), in loop order.
void FilterTurningNodes(const CPDataSS& store, const std::vector<int32_t>& loop, std::vector<int32_t>& turning);
