/*
 * Gives the floor copy one set of names for its strings, whether the text is its own or borrowed.
 * Numeric entries are ids declared here; the others take their value from the three included
 * headers, so a name removed there stops this header from compiling. CustomDeleteStringIds.h
 * builds on most of these constants in turn, which makes a change here visible in the custom
 * delete as well.
 */
#pragma once
// Ids of the floor copy's strings (specdef/floorcopy and its dialog): the categories and attributes
// the engineer ticks, the prompt, the floor items and the closing message. Texts other folders
// declare already are named here after their declarations.
#include "resources/strings/SpecCommandStringIds.h"
#include "resources/strings/SpecDefStringIds.h"
#include "resources/strings/SpecViewStringIds.h"

// Categories.
constexpr unsigned int kStrCopyColumns = kStrLegacyColumns;
constexpr unsigned int kStrCopyBeams = kStrLegacyBeams;
constexpr unsigned int kStrCopyBraces = kStrLegacyBraces;
constexpr unsigned int kStrCopyWalls = kStrLegacyWalls;
// The only category with a number of its own; it continues the run that ends with 1144 and 1145 at
// the bottom of the header.
constexpr unsigned int kStrCopySlabs = 1146;
// Attributes.
constexpr unsigned int kStrCopyNoRedistribution = kStrNoRedistributionBeam;
constexpr unsigned int kStrCopyCouplingBeam = kStrCouplingBeam;
constexpr unsigned int kStrCopyCornerColumn = kStrLegendCornerColumn;
constexpr unsigned int kStrCopyTransferColumn = kStrLegendTransferColumn;
constexpr unsigned int kStrCopyShortPier = kStrLegendShortPierWall;
constexpr unsigned int kStrCopyRedistributionFactor = kStrRedistributionFactorRow;
constexpr unsigned int kStrCopyTorsionReduction = kStrTorsionReductionRow;
constexpr unsigned int kStrCopyStiffnessFactor = kStrStiffnessFactorRow;
constexpr unsigned int kStrCopyCouplingSlits = 1107;
constexpr unsigned int kStrCopyAxialRatioDelta = kStrAxialRatioDeltaRow;
constexpr unsigned int kStrCopyOpeningBeamStiffness = 1113;
// Has no alias in the custom delete, which declares 1411 for its property of the same name.
constexpr unsigned int kStrCopyVerticalRebarRatio = 1114;
constexpr unsigned int kStrCopySeismicGrade = kStrSeismicGradeRow;
constexpr unsigned int kStrCopyShearFactor = 1132;
constexpr unsigned int kStrCopyEndRestraint = 1133;
constexpr unsigned int kStrCopyMaterialGrade = 1134;
constexpr unsigned int kStrCopyImportance = 1135;
constexpr unsigned int kStrCopyCouplingRebar = 1136;
constexpr unsigned int kStrCopyCompositeBeam = kStrLegacyCompositeBeams;
// Used by no alias in CustomDeleteStringIds.h, so a change to this id does not reach that header.
constexpr unsigned int kStrCopyLink = 1139;
constexpr unsigned int kStrCopySteelPlateStiffness = 1141;
constexpr unsigned int kStrCopyAxialStiffness = 1142;
constexpr unsigned int kStrCopyDualLimb = 1143;
constexpr unsigned int kStrCopyCivilDefence = 1335;
constexpr unsigned int kStrCopySlabModel = 1336;
constexpr unsigned int kStrCopyLocalFrame = 1337;
constexpr unsigned int kStrCopyPerformanceType = kStrPerformanceTypeRow;
constexpr unsigned int kStrCopyEndRelease = 1349;
constexpr unsigned int kStrCopySpaceType = 1361;
// Kept among the attributes here, though the custom delete lists the same id, 1366, as a family.
constexpr unsigned int kStrCopySolidElement = 1366;
constexpr unsigned int kStrCopyCraneBeam = 1367;
constexpr unsigned int kStrCopyVerticalSeismic = kStrVerticalSeismic;
constexpr unsigned int kStrCopyTensionOnly = kStrTensionOnly;
constexpr unsigned int kStrCopyCompressionOnly = kStrCompressionOnly;
constexpr unsigned int kStrCopyBucklingRestrainedPlate = kStrBucklingRestrainedPlate;
// Performance level has its own id, whereas performance type above borrows kStrPerformanceTypeRow;
// rewording that row also changes the type's text here, but not the level's.
constexpr unsigned int kStrCopyPerformanceLevel = 1552;
constexpr unsigned int kStrCopyWidthThickness = 1553;
constexpr unsigned int kStrCopyDuctility = 1554;
constexpr unsigned int kStrCopyBetaE = 1555;
constexpr unsigned int kStrCopyPlasticDissipative = kStrPlasticDissipative;
constexpr unsigned int kStrCopyBarStiffness = 1563;
constexpr unsigned int kStrCopyOutOfPlaneStiffness = 1564;
constexpr unsigned int kStrCopyNodeWeight = kStrNodeWeightRow;
// The command and the dialog.
constexpr unsigned int kStrCopyPickSources = 1130;
constexpr unsigned int kStrCopyDone = 1144;
// The next number, 1146, is already taken by kStrCopySlabs, so a new text cannot simply continue
// from here.
constexpr unsigned int kStrCopyFloorItem = 1145;
