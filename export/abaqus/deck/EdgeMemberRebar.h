#pragma once
// The pieces of the edge-member rebar writer that stand on their own: the direction test of a leg
// against a node row, the chain clean-up, the tributary-length guard and the set names.
#include "building/RcDesignLibrary.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"

#include <vector>

namespace kvq::abaqus::rebar {

// 1 when the leg's plan direction (start to end) and the direction from node p to node q are at
// most 90 degrees apart (their unit vectors differ by a squared length of at most 2), else 0.
int SameDirection(const DataModel& model, const kvqhost::EdgeLeg& leg, int p, int q);
// Removes every position whose chain-A entry is 0 from both chains; returns the new length.
int DropUnmatchedChainEntries(std::vector<int>& chainA, std::vector<int>& chainB);
// A tributary length (m) below 1 mm or of 4 m and more is taken as the fallback.
double EdgeLegLength(double value, double fallback);
// The first "EMRebar<wall column>-<k>" (k = 1, 2, ...) not given before in this export; entered
// in the writer's edge names and rebar element sets.
CString UniqueEdgeRebarName(AbaqusInpWriter& writer, int wallColumn);

}  // namespace kvq::abaqus::rebar
