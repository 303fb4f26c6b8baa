/*
 * Collects the string ids of the custom delete under one prefix, mostly as aliases of the floor
 * copy's constants and otherwise as numbers of its own. An alias takes its value at compile time
 * through FloorCopyStringIds.h and, for many names, one step further to the headers included
 * there. Renumbering or rewording a shared string therefore changes both features at once. To give
 * the delete a text of its own, replace the alias with a new id rather than editing the shared
 * one.
 */
#pragma once
// Ids of the custom delete's strings (specdef/dialogs, the custom delete dialog): the families
// and properties the engineer ticks. Texts other folders declare already are named here after
// their declarations.
#include "resources/strings/FloorCopyStringIds.h"

// Families.
constexpr unsigned int kStrDelBeams = kStrCopyBeams;
// Resolves in two steps: kStrCopyColumns is itself an alias of kStrLegacyColumns. Both names have
// one value, so using them as two case labels of the same switch does not compile.
constexpr unsigned int kStrDelColumns = kStrCopyColumns;
constexpr unsigned int kStrDelBraces = kStrCopyBraces;
constexpr unsigned int kStrDelWalls = kStrCopyWalls;
constexpr unsigned int kStrDelSlabs = kStrCopySlabs;
// The floor copy has no node category to borrow from, so this family has its own id. 1415 belongs
// to the run 1409 to 1422 that continues among the properties below.
constexpr unsigned int kStrDelNodes = 1415;
constexpr unsigned int kStrDelSolidElements = kStrCopySolidElement;
// Listed as a family here, while the floor copy groups the same id, like that of the solid
// elements, with its attributes.
constexpr unsigned int kStrDelVerticalSeismic = kStrCopyVerticalSeismic;
// Properties the floor copy offers too.
constexpr unsigned int kStrDelNoRedistribution = kStrCopyNoRedistribution;
constexpr unsigned int kStrDelCouplingBeam = kStrCopyCouplingBeam;
constexpr unsigned int kStrDelCouplingSlits = kStrCopyCouplingSlits;
constexpr unsigned int kStrDelCouplingRebar = kStrCopyCouplingRebar;
constexpr unsigned int kStrDelStiffnessFactor = kStrCopyStiffnessFactor;
constexpr unsigned int kStrDelTorsionReduction = kStrCopyTorsionReduction;
constexpr unsigned int kStrDelRedistributionFactor = kStrCopyRedistributionFactor;
constexpr unsigned int kStrDelEndRestraint = kStrCopyEndRestraint;
// End release (1349) and end restraint (1133) are different strings; keep the two aliases apart.
constexpr unsigned int kStrDelEndRelease = kStrCopyEndRelease;
constexpr unsigned int kStrDelBarStiffness = kStrCopyBarStiffness;
constexpr unsigned int kStrDelCraneBeam = kStrCopyCraneBeam;
constexpr unsigned int kStrDelSeismicGrade = kStrCopySeismicGrade;
constexpr unsigned int kStrDelMaterialGrade = kStrCopyMaterialGrade;
constexpr unsigned int kStrDelCompositeBeam = kStrCopyCompositeBeam;
constexpr unsigned int kStrDelImportance = kStrCopyImportance;
constexpr unsigned int kStrDelPerformanceType = kStrCopyPerformanceType;
constexpr unsigned int kStrDelPerformanceLevel = kStrCopyPerformanceLevel;
constexpr unsigned int kStrDelPlasticDissipative = kStrCopyPlasticDissipative;
constexpr unsigned int kStrDelWidthThickness = kStrCopyWidthThickness;
constexpr unsigned int kStrDelDuctility = kStrCopyDuctility;
constexpr unsigned int kStrDelBetaE = kStrCopyBetaE;
constexpr unsigned int kStrDelCivilDefence = kStrCopyCivilDefence;
constexpr unsigned int kStrDelSpaceType = kStrCopySpaceType;
constexpr unsigned int kStrDelCornerColumn = kStrCopyCornerColumn;
constexpr unsigned int kStrDelTransferColumn = kStrCopyTransferColumn;
constexpr unsigned int kStrDelShearFactor = kStrCopyShearFactor;
constexpr unsigned int kStrDelAxialRatioDelta = kStrCopyAxialRatioDelta;
constexpr unsigned int kStrDelTensionOnly = kStrCopyTensionOnly;
constexpr unsigned int kStrDelCompressionOnly = kStrCopyCompressionOnly;
constexpr unsigned int kStrDelNodeWeight = kStrCopyNodeWeight;
constexpr unsigned int kStrDelOpeningBeamStiffness = kStrCopyOpeningBeamStiffness;
constexpr unsigned int kStrDelShortPier = kStrCopyShortPier;
constexpr unsigned int kStrDelSteelPlateStiffness = kStrCopySteelPlateStiffness;
constexpr unsigned int kStrDelOutOfPlaneStiffness = kStrCopyOutOfPlaneStiffness;
constexpr unsigned int kStrDelAxialStiffness = kStrCopyAxialStiffness;
constexpr unsigned int kStrDelDualLimb = kStrCopyDualLimb;
constexpr unsigned int kStrDelBucklingRestrainedPlate = kStrCopyBucklingRestrainedPlate;
constexpr unsigned int kStrDelSlabModel = kStrCopySlabModel;
constexpr unsigned int kStrDelLocalFrame = kStrCopyLocalFrame;
// Properties of the custom delete only.
constexpr unsigned int kStrDelPortalBeam = kStrPortalSteelBeam;
// FloorCopyStringIds.h does not declare the sources of these aliases itself; they have to come
// through the headers it includes, so removing an include there can break this header.
constexpr unsigned int kStrDelDissipativeBeam = kStrDissipativeBeamLabel;
constexpr unsigned int kStrDelPortalColumn = kStrLegendPortalColumn;
constexpr unsigned int kStrDelHorizontalTransfer = kStrHorizontalTransfer;
constexpr unsigned int kStrDelSupportDisplacement = kStrSupportDisplacement;
constexpr unsigned int kStrDelExposedWallLoad = 1112;
constexpr unsigned int kStrDelDamper = 1409;
constexpr unsigned int kStrDelWallKind = 1410;
// Not the floor copy's id: kStrCopyVerticalRebarRatio is 1114 and this is 1411, so a change to one
// text leaves the other as it was.
constexpr unsigned int kStrDelVerticalRebarRatio = 1411;
constexpr unsigned int kStrDelAddedMass = 1412;
constexpr unsigned int kStrDelNodeConstraint = 1413;
constexpr unsigned int kStrDelTransferBeam = 1414;
// Skips 1415, which kStrDelNodes already uses above.
constexpr unsigned int kStrDelSolidBeam = 1416;
constexpr unsigned int kStrDelSolidColumn = 1417;
constexpr unsigned int kStrDelSolidWall = 1418;
constexpr unsigned int kStrDelVerticalBeam = 1419;
constexpr unsigned int kStrDelVerticalColumn = 1420;
constexpr unsigned int kStrDelVerticalBrace = 1421;
constexpr unsigned int kStrDelVerticalWall = 1422;
// Follows 1422 with a gap, as 1423 is not declared here; check the string resources before giving
// that number to a new text.
constexpr unsigned int kStrDelWindColumn = 1424;
