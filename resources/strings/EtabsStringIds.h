#pragma once
// Ids of the strings of the ETABS exporter (42850-42899, 43200-43249, 43600-43649, 45450-45649,
// 45900-46049, 46650-46849).
constexpr unsigned int kStrEtabsNoModelChosen = 42850;
constexpr unsigned int kStrEtabsNoCaseChosen = 42851;
constexpr unsigned int kStrEtabsCaption = 42852;
constexpr unsigned int kStrEtabsOverwriteQuestion = 42853;
constexpr unsigned int kStrEtabsPromptCaption = 42854;
constexpr unsigned int kStrEtabsConverted = 42855;
// The import-time estimates, one a line, from the shortest to the longest.
constexpr unsigned int kStrEtabsImportTimes = 42856;
// The stages of a conversion shown in the progress area, one a line, in the order of EtabsStage.
constexpr unsigned int kStrEtabsStages = 42857;
constexpr unsigned int kStrEtabsFileNotWritten = 42858;
// The label of the wall-column size for ETABS 9.2, then for ETABS 2013.
constexpr unsigned int kStrEtabsWallLabels = 42859;
constexpr unsigned int kStrEtabsBadArcSegment = 42860;
// The explanations of the controls: the one of every control without its own, then one a control.
constexpr unsigned int kStrEtabsHelpDefault = 42861;
constexpr unsigned int kStrEtabsHelpMassSame = 42862;
constexpr unsigned int kStrEtabsHelpMassEtabs = 42863;
constexpr unsigned int kStrEtabsHelpWindSame = 42864;
constexpr unsigned int kStrEtabsHelpWindEtabs = 42865;
constexpr unsigned int kStrEtabsHelpStatic = 42866;
constexpr unsigned int kStrEtabsHelpConstructionOrder = 42867;
constexpr unsigned int kStrEtabsHelpSeismic = 42868;
constexpr unsigned int kStrEtabsHelpFloorLoadsToMembers = 42869;
constexpr unsigned int kStrEtabsHelpFloorLoadsOnSlabs = 42870;
constexpr unsigned int kStrEtabsHelpSlabSize = 42871;
constexpr unsigned int kStrEtabsHelpCouplingModel = 42872;
constexpr unsigned int kStrEtabsHelpWallBeamSize = 42873;
constexpr unsigned int kStrEtabsHelpWallColumnSize = 42874;
constexpr unsigned int kStrEtabsHelpRigidFloorModel = 42875;
constexpr unsigned int kStrEtabsHelpWallLoadsAsNodal = 42876;
constexpr unsigned int kStrEtabsHelpWallLoadsOnBeams = 42877;
constexpr unsigned int kStrEtabsHelpSlabWhole = 42878;
constexpr unsigned int kStrEtabsHelpWallBeamWhole = 42879;
constexpr unsigned int kStrEtabsHelpWallColumnWhole = 42880;
constexpr unsigned int kStrEtabsHelpSlabRegions = 42881;
constexpr unsigned int kStrEtabsHelpSlabPieces = 42882;
constexpr unsigned int kStrEtabsHelpWallWhole = 42883;
constexpr unsigned int kStrEtabsHelpWallMesh = 42884;
constexpr unsigned int kStrEtabsHelpSlabMesh = 42885;
constexpr unsigned int kStrEtabsHelpArcSegment = 42886;
constexpr unsigned int kStrEtabsHelpBasicModel = 42887;
// A node whose rigid floor has no diaphragm: the node, the floor's master node.
constexpr unsigned int kStrEtabsDiaphragmMissing = 43200;
// A wall of no height, whose face loads are left out: the wall.
constexpr unsigned int kStrEtabsWallWithoutHeight = 43600;
// A wall mesh element that is not a triangle or quadrangle of the wall's mesh points: the wall, the
// element.
constexpr unsigned int kStrEtabsWallElementRefused = 43601;
// A node whose rigid-link partner the store does not hold; the link is left out: the node, the
// partner.
constexpr unsigned int kStrEtabsRigidLinkWithoutPartner = 45450;
// A slab whose outline the subdivision cannot split; it stays one area: the slab.
constexpr unsigned int kStrEtabsSlabNotSplit = 45451;
// A slab piece with a corner that no boundary node lies within 1 mm of; the piece is left out: the
// slab, the piece, the corner's x and y.
constexpr unsigned int kStrEtabsSlabPieceCorner = 45452;
// A slab mesh face that is not a triangle or quadrangle of the mesh's points; it is left out: the
// slab, the face.
constexpr unsigned int kStrEtabsSlabFaceRefused = 45453;
// A rigid-floor master node's own loads, which the file cannot carry (ETABS makes the diaphragm's
// master itself): the node.
constexpr unsigned int kStrEtabsMasterNodeLoadsLeftOut = 45454;
// No user-defined load combinations while the .e2k file should hold them.
constexpr unsigned int kStrEtabsNoCombinations = 45900;
// A wall line load that gives no nodal loads (a point count outside 1 to 4, or a wall without
// length); it is not exported: the wall, the load case, the point count.
constexpr unsigned int kStrEtabsWallLoadNotConverted = 46650;
// A top load of an arc-wall piece with other than one or two points; it is not exported as nodal
// loads: the piece, the point count.
constexpr unsigned int kStrEtabsSegmentLoadNotConverted = 46651;
// A wind segment whose top floor or shape coefficients the wind tables do not hold; it and the later
// segments get no wind definition: the segment, the segment count.
constexpr unsigned int kStrEtabsWindSegmentBeyondTables = 46652;
// The seismic intensity (parameter 302) holds no code the spectrum knows; SI is written empty: the
// parameter's value.
constexpr unsigned int kStrEtabsIntensityUnset = 46653;
// The mode count (parameter 308, or the count of the last analysis) is below 1; the file asks for
// no number of modes: the count.
constexpr unsigned int kStrEtabsModeCountUnset = 46654;
