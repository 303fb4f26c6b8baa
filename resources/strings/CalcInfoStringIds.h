/*
 * Names the message ids of two subsystems as compile-time constants, so callers pass a name
 * instead of a bare number. The ids must match the entries of the string resources.
 */
#pragma once
// Ids of the strings of the calculation-information steps (generation/calcinfo) and of the wall
// meshing (generation/meshing).
constexpr unsigned int kStrMassCentreNodeSkipped = 38640;
constexpr unsigned int kStrShortBeamNotLinked = 38641;

constexpr unsigned int kStrTransferBeamOnWallTop = 39800;
constexpr unsigned int kStrVirtualTransferBeam = 39801;
constexpr unsigned int kStrTransferBeamEndUnsupported = 39802;
constexpr unsigned int kStrWallBeamWallsBeyondCapacity = 39803;
constexpr unsigned int kStrWallBeamWithoutHeight = 39804;
constexpr unsigned int kStrWallColumnWithoutLength = 39805;
constexpr unsigned int kStrFloorBeyondCounters = 39806;

// Numbering restarts at 39850 after 39806, so the wall ids are not one unbroken run to loop over.
constexpr unsigned int kStrWallMeshTraceNotWritten = 39850;
constexpr unsigned int kStrWallExitNodesBeyondLimit = 39851;
constexpr unsigned int kStrWallExitNodesCoincide = 39852;
constexpr unsigned int kStrWallSubdivisionWrong = 39853;
constexpr unsigned int kStrWallEdgesUnequal = 39854;
constexpr unsigned int kStrWallMeshSizeInvalid = 39855;
