#pragma once
// Ids of the tower subsystem's strings.
constexpr unsigned int kStrTowerFloorsChanged = 1212;
constexpr unsigned int kStrTowerResetConfirm = 1267;
constexpr unsigned int kStrTowerRelationError = 38900;
// The construction order: why floors share a step, and the question about members' own steps.
constexpr unsigned int kStrBuildOrderTransferBeam = 1239;
constexpr unsigned int kStrBuildOrderTransferColumn = 1240;
constexpr unsigned int kStrBuildOrderTransferBrace = 1241;
constexpr unsigned int kStrBuildOrderColumnOnBeams = 1242;
constexpr unsigned int kStrBuildOrderBraceOnBeams = 1243;
constexpr unsigned int kStrBuildOrderDropMemberSteps = 38945;
constexpr unsigned int kStrTowerSwitchOffQuestion = 1254;  // %d: the first floor with members outside every tower
// The automatic tower analysis.
constexpr unsigned int kStrTowerAnalysisText = 38930;
constexpr unsigned int kStrTowerAnalysisCaption = 38931;
constexpr unsigned int kStrTowerManualNumbers = 38932;
constexpr unsigned int kStrTowerManualNumbersNotice = 38933;
constexpr unsigned int kStrTowerFloorCountQuestion = 38934;
constexpr unsigned int kStrTowerRegionSearchText = 38935;
constexpr unsigned int kStrTowerNumberingText = 38936;
constexpr unsigned int kStrTowerDefaultsText = 38937;
constexpr unsigned int kStrTowerOrderKept = 38938;
constexpr unsigned int kStrTowerOrderStale = 38939;
constexpr unsigned int kStrTowerEnvelopeFewStoreys = 38940;
constexpr unsigned int kStrTowerAnalysisDone = 38941;
constexpr unsigned int kStrTowerQuestionNo = 38942;     // %s: the question
constexpr unsigned int kStrTowerGradeFileCut = 38943;   // %s: the file, %d: bytes left over
