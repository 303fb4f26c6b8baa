#pragma once
// Ids of the calculation diagrams' strings.
constexpr unsigned int kStrDiagramWallColumnWallMissing = 41900;
constexpr unsigned int kStrDiagramColumnNodeMissing = 41901;
constexpr unsigned int kStrDiagramBraceHostMissing = 41902;
// Objects the 3D line diagram leaves out, wholly or in part.
constexpr unsigned int kStrLineBeamNodeMissing = 41903;
constexpr unsigned int kStrLineColumnNodeMissing = 41904;
constexpr unsigned int kStrLineBraceNodeMissing = 41905;
constexpr unsigned int kStrLineWallEdgeMissing = 41906;
constexpr unsigned int kStrLineOpeningCornerMissing = 41907;
constexpr unsigned int kStrLineWallCellsOutside = 41908;
constexpr unsigned int kStrLineSlabCellsOutside = 41909;
constexpr unsigned int kStrLineSolidNodeMissing = 41910;
constexpr unsigned int kStrLineZeroLengthRelease = 41911;
constexpr unsigned int kStrLineOpeningPointOutside = 41912;
constexpr unsigned int kStrLinePartnerNodeMissing = 41913;
constexpr unsigned int kStrLineBarLoadsZeroLength = 41914;
constexpr unsigned int kStrLineBarZeroArrow = 41915;
constexpr unsigned int kStrLineWallLoadsZeroLength = 41916;
constexpr unsigned int kStrLineWallZeroArrow = 41917;
// The surface-load profiles of walls.
constexpr unsigned int kStrLineWallProfileNodeMissing = 41918;
constexpr unsigned int kStrLineWallProfileLevel = 41919;
constexpr unsigned int kStrLineWallProfileNoNormal = 41920;
constexpr unsigned int kStrLineWallProfileValue = 41921;
// A diagram command without a calculation model to draw.
constexpr unsigned int kStrDiagramNoModel = 41922;
// A diagram command whose view would be empty.
constexpr unsigned int kStrDiagramNoSolids = 41923;
constexpr unsigned int kStrDiagramNoParts = 41924;
// Names of the section kinds the 3D line diagram's section labels add to the definition view's.
constexpr unsigned int kStrSectionKind24 = 1487;
constexpr unsigned int kStrSectionKind25 = 1488;
constexpr unsigned int kStrSectionKind405 = 1503;
// Panel items of the load-case groups.
constexpr unsigned int kStrPanelWallSurfaceLoads = 1166;
constexpr unsigned int kStrPanelMemberLoads = 1549;
// Names of the built-in load cases.
constexpr unsigned int kStrCaseDead = 1504;
constexpr unsigned int kStrCaseLive = 1505;
constexpr unsigned int kStrCaseWindXPlus = 1506;
constexpr unsigned int kStrCaseWindXMinus = 1507;
constexpr unsigned int kStrCaseWindYPlus = 1508;
constexpr unsigned int kStrCaseWindYMinus = 1509;
constexpr unsigned int kStrCaseAirDefence = 1510;
constexpr unsigned int kStrCaseTemperature = 1511;
constexpr unsigned int kStrCaseSeismicX = 1512;
constexpr unsigned int kStrCaseSeismicY = 1513;
constexpr unsigned int kStrCaseGivenForceX = 1514;
constexpr unsigned int kStrCaseGivenForceY = 1515;
constexpr unsigned int kStrCaseWater = 1523;
constexpr unsigned int kStrCaseSoil = 1524;
constexpr unsigned int kStrCaseReactionXPlus = 1525;
constexpr unsigned int kStrCaseReactionXMinus = 1526;
constexpr unsigned int kStrCaseReactionYPlus = 1527;
constexpr unsigned int kStrCaseReactionYMinus = 1528;
// Head of the hover tip's load list.
constexpr unsigned int kStrTipLoadsHead = 1516;
// Entries of the host's floor list in the part and construction-step views.
constexpr unsigned int kStrFloorListPart = 1519;
constexpr unsigned int kStrFloorListStep = 1520;
// Items of the display-switch panel besides the two load-case groups, in the panel's order.
constexpr unsigned int kStrPanelNodeIds = 43050;
constexpr unsigned int kStrPanelNodeMass = 43051;
constexpr unsigned int kStrPanelSupports = 43052;
constexpr unsigned int kStrPanelColumnIds = 43053;
constexpr unsigned int kStrPanelColumnLengthCoefs = 43054;
constexpr unsigned int kStrPanelBeamIds = 43055;
constexpr unsigned int kStrPanelBraceIds = 43056;
constexpr unsigned int kStrPanelWallIds = 43057;
constexpr unsigned int kStrPanelSections = 43058;
constexpr unsigned int kStrPanelEndRestraints = 43059;
constexpr unsigned int kStrPanelLinkProps = 43060;
constexpr unsigned int kStrPanelRigidSlabLinks = 43061;
constexpr unsigned int kStrPanelStrongRigidLinks = 43062;
constexpr unsigned int kStrPanelWallMesh = 43063;
constexpr unsigned int kStrPanelSlabMesh = 43064;
constexpr unsigned int kStrPanelSlabLoads = 43065;
// Slab load labels: one line per case, and the skin slabs' lines with their direction.
constexpr unsigned int kStrSlabLoadLine = 43066;
constexpr unsigned int kStrSlabLoadLineVertical = 43067;
constexpr unsigned int kStrSlabLoadLineNormal = 43068;
constexpr unsigned int kStrSlabCustomCasesCut = 43069;
// The load sketch.
constexpr unsigned int kStrSketchCaption = 43070;
constexpr unsigned int kStrSketchBandSpacing = 43071;
constexpr unsigned int kStrSketchBandTooShort = 43072;
constexpr unsigned int kStrSketchWallNodeMissing = 43073;
constexpr unsigned int kStrSketchWallNoFrame = 43074;
// Records and loads the 3D line diagram cannot draw.
constexpr unsigned int kStrLineRestraintNodeMissing = 43075;
constexpr unsigned int kStrLineCouplingNodeMissing = 43076;
constexpr unsigned int kStrLineLoadDistribution = 43077;
constexpr unsigned int kStrLineLoadTooFewPoints = 43078;
