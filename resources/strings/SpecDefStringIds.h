#pragma once
// Ids of the special definitions' strings (specrecords): label texts.

// The system's own texts.
constexpr unsigned int kStrNoRedistributionBeam = 1051;
constexpr unsigned int kStrCouplingBeam = 1052;
constexpr unsigned int kStrWallTransferBeam = 1053;
constexpr unsigned int kStrOtherTransferBeam = 1054;
constexpr unsigned int kStrPortalSteelBeam = 1055;
constexpr unsigned int kStrSpecialGradeOne = 1057;
constexpr unsigned int kStrNonSeismic = 1058;
constexpr unsigned int kStrSeismicGrade = 1059;
constexpr unsigned int kStrCrossedRebar = 1060;
constexpr unsigned int kStrDiagonalStrut = 1061;
constexpr unsigned int kStrDiagonalRebar = 1062;
constexpr unsigned int kStrSlitCouplingBeam = 1063;
constexpr unsigned int kStrHorizontalTransfer = 1064;
constexpr unsigned int kStrBasementExteriorWall = 1072;
constexpr unsigned int kStrExposedWall = 1073;
constexpr unsigned int kStrSupportDisplacement = 1074;
constexpr unsigned int kStrShellB = 1147;
constexpr unsigned int kStrShellH = 1148;
constexpr unsigned int kStrTrussWeb = 1329;
constexpr unsigned int kStrTrussChord = 1330;
constexpr unsigned int kStrKeyMember = 1339;
constexpr unsigned int kStrOrdinaryMember = 1340;
// The legacy property names of member definitions.
constexpr unsigned int kStrLegacyColumns = 1109;
constexpr unsigned int kStrLegacyBeams = 1131;
constexpr unsigned int kStrLegacyCompositeBeams = 1137;
constexpr unsigned int kStrLegacyBraces = 1138;
constexpr unsigned int kStrLegacyWalls = 1140;
// The legacy tower file.
constexpr unsigned int kStrLegacyTowerFileCut = 38805;
constexpr unsigned int kStrLegacyTowerFileNotWritten = 38806;
constexpr unsigned int kStrDissipativeMember = 1341;
constexpr unsigned int kStrVerticalSeismic = 1380;
constexpr unsigned int kStrPlasticDissipative = 1556;

// The module's own (38800 to 38819).
constexpr unsigned int kStrChevronBrace = 38800;
constexpr unsigned int kStrCrossBrace = 38801;
constexpr unsigned int kStrLevelNotConsidered = 38802;
constexpr unsigned int kStrLevelElastic = 38803;
constexpr unsigned int kStrLevelNoYield = 38804;
