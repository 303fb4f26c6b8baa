#pragma once
// The elevation matching of a floor's members before they are read: engineers enter beams, walls
// and columns with small elevation differences that are meant to meet, and the matching corrects
// the elevations in the host's in-memory floor tables so that such members share nodes. Walls and
// columns are seated on the members of the floors below, beam ends are matched at joints, and
// joints are raised to beams framing in just above them. The loader puts the tables back after
// the floor (FloorPreparation.h).
#include "generation/loading/LoadingState.h"

#include <cstdint>
#include <map>

class CPProcSS;

// The design-control key "构件标高忽略": the member elevation tolerance, mm (default 300).
int ReadMemberElevationTolerance();

// Nothing on a spatial floor; otherwise makes the floor's standard floor current and seats its
// walls, matches its beam ends and seats its columns, in this order.
void MatchMemberElevations(CPProcSS& pipeline, int floor, kvq::gen::RaisedJointMap& raisedJoints,
                           std::map<int32_t, kvq::gen::BeamEndShift>& beamEndShifts);
// A wall standing on a floor below takes as its base the highest top of the walls under it.
void SeatWallsOnLowerFloors(CPProcSS& pipeline, int floor, kvq::gen::RaisedJointMap& raisedJoints);
// Beam ends at each joint: lowered onto a wall top just below them, snapped to the floor's base or
// the joint's level, aligned with an overlapping beam (the shift is recorded), and the joint of a
// column raised to a beam framing in just above it (recorded in raisedJoints).
void MatchBeamElevationsAtJoints(CPProcSS& pipeline, int floor, kvq::gen::RaisedJointMap& raisedJoints,
                                 std::map<int32_t, kvq::gen::BeamEndShift>& beamEndShifts);
// A column standing on a floor below takes as its base the elevation of the joint under it (as
// raised there) when a column of that floor stands on the joint.
void SeatColumnsOnLowerFloors(CPProcSS& pipeline, int floor, kvq::gen::RaisedJointMap& raisedJoints);
