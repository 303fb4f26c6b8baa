#pragma once
// Ids of the definition commands' strings (specdef/commands): panel rows and progress texts.

// The system's own texts.
constexpr unsigned int kStrHingeEndPrompt = 1102;
constexpr unsigned int kStrSlidingEndPrompt = 1103;
constexpr unsigned int kStrRedistributionFactorRow = 1104;
constexpr unsigned int kStrTorsionReductionRow = 1105;
constexpr unsigned int kStrStiffnessFactorRow = 1106;
constexpr unsigned int kStrShearFactorXRow = 1108;
constexpr unsigned int kStrShearFactorYRow = 1110;
constexpr unsigned int kStrAxialRatioDeltaRow = 1111;
constexpr unsigned int kStrSeismicGradeRow = 1120;
constexpr unsigned int kStrSeismicGradeRowDescription = 1121;
constexpr unsigned int kStrConcreteGradeRow = 1122;
constexpr unsigned int kStrConcreteGradeRowDescription = 1123;
constexpr unsigned int kStrSteelGradeRow = 1124;
constexpr unsigned int kStrSteelGradeRowDescription = 1125;
constexpr unsigned int kStrDeletingDefinitions = 1126;
constexpr unsigned int kStrDeletingDefinitionsCaption = 1127;
constexpr unsigned int kStrDeletingFloorDefinitions = 1128;
constexpr unsigned int kStrDefinitionsDeleted = 1129;
constexpr unsigned int kStrReleaseEndPrompt = 1149;
constexpr unsigned int kStrRotationReleaseRow = 1150;
constexpr unsigned int kStrRotationReleaseRowDescription = 1151;
constexpr unsigned int kStrFlangeWidthRow = 1169;
constexpr unsigned int kStrSlabThicknessRow = 1170;
constexpr unsigned int kStrHaunchHeightRow = 1171;
constexpr unsigned int kStrHaunchTopWidthRow = 1172;
constexpr unsigned int kStrHaunchBottomWidthRow = 1173;
constexpr unsigned int kStrMillimetreUnit = 1174;
constexpr unsigned int kStrDetailingGradeRow = 1194;
constexpr unsigned int kStrOuterConcreteGradeRow = 1195;
constexpr unsigned int kStrInnerConcreteGradeRow = 1196;
constexpr unsigned int kStrImportanceFactorRowDescription = 1197;
constexpr unsigned int kStrImportanceFactorRow = 1211;
constexpr unsigned int kStrPerformanceTypeRow = 1342;
constexpr unsigned int kStrPerformanceTypeRowDescription = 1343;
constexpr unsigned int kStrGradePairPrompt = 1347;
constexpr unsigned int kStrSteelPlateThicknessRow = 1374;
constexpr unsigned int kStrSteelPlateHeightRow = 1375;
constexpr unsigned int kStrStudSizeRow = 1423;
constexpr unsigned int kStrStudRowsRow = 1529;
constexpr unsigned int kStrStudSpacingRow = 1530;
constexpr unsigned int kStrStudHeightRow = 1531;
constexpr unsigned int kStrShearConnectionRow = 1532;
constexpr unsigned int kStrShearConnectionRowDescription = 1533;
constexpr unsigned int kStrSectionAreaRow = 1557;
constexpr unsigned int kStrShearArea2Row = 1558;
constexpr unsigned int kStrShearArea3Row = 1559;
constexpr unsigned int kStrTorsionConstantRow = 1560;
constexpr unsigned int kStrInertia2Row = 1561;
constexpr unsigned int kStrInertia3Row = 1562;
constexpr unsigned int kStrNodeWeightRow = 1565;
constexpr unsigned int kStrNodeWeightRowDescription = 1566;

// The module's own additions.
constexpr unsigned int kStrFunctionNotOpen = 41050;
constexpr unsigned int kStrUnknownSteelGrade = 41051;
constexpr unsigned int kStrRotationReleaseOutOfRange = 41700;
constexpr unsigned int kStrPickMemberPrompt = 43450;
