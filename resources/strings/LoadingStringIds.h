#pragma once
// Ids of the strings of the floor loading (generation/loading).
constexpr unsigned int kStrLoadingRunning = 39300;
constexpr unsigned int kStrLoadingCaption = 39301;
constexpr unsigned int kStrLoadingFloor = 39302;
constexpr unsigned int kStrLoadingDone = 39303;
constexpr unsigned int kStrAnalysisRunning = 39305;
constexpr unsigned int kStrAnalysisCaption = 39306;
constexpr unsigned int kStrAnalysisDone = 39307;

constexpr unsigned int kStrTooManyFloors = 39310;
constexpr unsigned int kStrSectionKindUnknown = 39311;
constexpr unsigned int kStrSteelShapeNotFound = 39312;
constexpr unsigned int kStrSectionWithoutArea = 39313;
constexpr unsigned int kStrArcWallTopLevelled = 39314;
constexpr unsigned int kStrColumnWithoutHeight = 39315;
constexpr unsigned int kStrWallOpeningsLeftOut = 39318;
constexpr unsigned int kStrWallOpeningsOverlapAlong = 39330;

constexpr unsigned int kStrHollowSlabUnusable = 39340;
constexpr unsigned int kStrSlabBoundaryOpen = 39345;
constexpr unsigned int kStrSkinBoundaryOpen = 39346;
constexpr unsigned int kStrStairStripOnSlab = 39350;

constexpr unsigned int kStrStairRoomUnusable = 40000;
constexpr unsigned int kStrStairFlightSharesZero = 40001;
