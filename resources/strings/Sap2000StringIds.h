#pragma once
// Ids of the strings of the SAP2000 exporter (42800-42847).
constexpr unsigned int kStrSapCaption = 42800;
constexpr unsigned int kStrSapVersionNotice = 42801;
// Hover help, by control.
constexpr unsigned int kStrSapHelpMassFromAddedMass = 42802;
constexpr unsigned int kStrSapHelpMassFromLoads = 42803;
constexpr unsigned int kStrSapHelpGrouping = 42804;
constexpr unsigned int kStrSapHelpSeismicCases = 42805;
constexpr unsigned int kStrSapHelpReducedStiffnessModel = 42806;
constexpr unsigned int kStrSapHelpRigidFloorModel = 42807;
constexpr unsigned int kStrSapHelpBasicModel = 42808;
constexpr unsigned int kStrSapHelpWindByDiaphragms = 42809;
constexpr unsigned int kStrSapHelpWindAsNodalLoads = 42810;
constexpr unsigned int kStrSapHelpSlabOutline = 42811;
constexpr unsigned int kStrSapHelpSlabPieces = 42812;
constexpr unsigned int kStrSapHelpWallAsMembers = 42813;
constexpr unsigned int kStrSapHelpWallAsMesh = 42814;
constexpr unsigned int kStrSapHelpSlabMesh = 42815;
constexpr unsigned int kStrSapHelpArcWallLength = 42816;
constexpr unsigned int kStrSapHelpStaticCases = 42817;
constexpr unsigned int kStrSapHelpFloorLoadsToMembers = 42818;
constexpr unsigned int kStrSapHelpFloorLoadsOnSlabs = 42819;
constexpr unsigned int kStrSapHelpConstructionSequence = 42820;
constexpr unsigned int kStrSapHelpBackgroundColour = 42821;
// Combo box items, one a line.
constexpr unsigned int kStrSapSeismicCalculationItems = 42822;
constexpr unsigned int kStrSapModalTypeItems = 42823;
constexpr unsigned int kStrSapBackgroundColourItems = 42824;
// The toggle of the calculation parameters: collapsed, expanded.
constexpr unsigned int kStrSapParametersCollapsed = 42825;
constexpr unsigned int kStrSapParametersExpanded = 42826;
constexpr unsigned int kStrSapHingeFloorCaption = 42827;
// Progress of a conversion.
constexpr unsigned int kStrSapProgressReading = 42828;
constexpr unsigned int kStrSapProgressJoints = 42829;
constexpr unsigned int kStrSapProgressBeams = 42830;
constexpr unsigned int kStrSapProgressColumns = 42831;
constexpr unsigned int kStrSapProgressBraces = 42832;
constexpr unsigned int kStrSapProgressWalls = 42833;
constexpr unsigned int kStrSapProgressSlabs = 42834;
constexpr unsigned int kStrSapProgressDone = 42835;
constexpr unsigned int kStrSapWritten = 42836;
// Refusals and findings.
constexpr unsigned int kStrSapZeroSizeSection = 42837;
constexpr unsigned int kStrSapArcWallLengthNotPositive = 42838;
constexpr unsigned int kStrSapWindCaseWithoutPattern = 42839;
constexpr unsigned int kStrSapUnknownUserCase = 42840;
constexpr unsigned int kStrSapFloorOutsideCounters = 42841;
constexpr unsigned int kStrSapWriterNotBuilt = 42842;
constexpr unsigned int kStrSapProgressFormat = 42843;
constexpr unsigned int kStrSapUnknownRebarGrade = 42844;
constexpr unsigned int kStrSapWindGroupBeyondLists = 43150;
constexpr unsigned int kStrSapAreaLoadWithoutNetArea = 43151;
// Progress of the file's writer steps, and its open failure.
constexpr unsigned int kStrSapProgressDefinitions = 43152;
constexpr unsigned int kStrSapProgressAnalysis = 43153;
constexpr unsigned int kStrSapProgressJointTables = 43154;
constexpr unsigned int kStrSapProgressFrameTables = 43155;
constexpr unsigned int kStrSapProgressAreaTables = 43156;
constexpr unsigned int kStrSapProgressDesign = 43157;
constexpr unsigned int kStrSapFileError = 43158;
// The mode count (parameter 308) is below 1: the MODAL case asks for no count of its own.
constexpr unsigned int kStrSapModeCountUnset = 43159;
