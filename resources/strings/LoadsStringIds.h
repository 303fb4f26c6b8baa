#pragma once
// Ids of the strings of the loads on members and joints (generation/loads).
constexpr unsigned int kStrUnknownLoadType = 39600;
constexpr unsigned int kStrUnknownEquivalentLoad = 39601;
constexpr unsigned int kStrLoadDefinitionMissing = 39602;
constexpr unsigned int kStrLibraryRecordsOutOfRange = 39603;
constexpr unsigned int kStrWallTopWithoutLength = 39604;
constexpr unsigned int kStrWallWithoutBoundary = 39605;
constexpr unsigned int kStrMovingLoadDefinitionMissing = 39606;
// The host's floor-load transfer, when computed (the project brings no results).
constexpr unsigned int kStrTransferRoomUnsupported = 39607;
constexpr unsigned int kStrTransferUnitWeightMissing = 39608;
constexpr unsigned int kStrTransferSelfWeightSwitch = 39609;
constexpr unsigned int kStrTransferCaseTotals = 39610;
constexpr unsigned int kStrTransferAirDefenceTotals = 39611;
constexpr unsigned int kStrTransferSlabPointLineTotals = 39612;
// Analysis parameters the project does not give, with what they make 0.
constexpr unsigned int kStrConcreteUnitWeightAbsent = 39613;
constexpr unsigned int kStrSteelUnitWeightAbsent = 39614;
constexpr unsigned int kStrFixedModulusUnitWeightAbsent = 39615;
constexpr unsigned int kStrBasementSoilParameterAbsent = 39616;
constexpr unsigned int kStrCodeStiffnessFactorAbsent = 39617;
constexpr unsigned int kStrPointLoadMovedToMemberEnd = 39690;
// Infill-wall stiffness and basement soil (41200-41299).
constexpr unsigned int kStrInfillChainWithoutLength = 41200;
constexpr unsigned int kStrInfillPanelWithoutHeight = 41201;
constexpr unsigned int kStrSeismicEarthPressureWithoutHeight = 41202;
// Skin loads (41300-41399).
constexpr unsigned int kStrSkinRecordMissing = 41300;
constexpr unsigned int kStrSkinTriangleOffOutline = 41301;
