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
// The tower property view and its commands: the pick prompts and panel rows, the labels
// and the hover tip.
constexpr unsigned int kStrTowerPickJQ = 43251;
constexpr unsigned int kStrTowerPickDBJQ = 43252;
constexpr unsigned int kStrTowerPickGDC = 43253;
constexpr unsigned int kStrTowerPickYBZ = 43254;
constexpr unsigned int kStrTowerRowColumnC = 43255;
constexpr unsigned int kStrTowerPickColumnC = 43256;
constexpr unsigned int kStrTowerRowBeamC = 43257;
constexpr unsigned int kStrTowerPickBeamC = 43258;
constexpr unsigned int kStrTowerRowWallC = 43259;
constexpr unsigned int kStrTowerPickWallC = 43260;
constexpr unsigned int kStrTowerRowSlabC = 43261;
constexpr unsigned int kStrTowerPickSlabC = 43262;
constexpr unsigned int kStrTowerRowBraceC = 43263;
constexpr unsigned int kStrTowerPickBraceC = 43264;
constexpr unsigned int kStrTowerRowSteel = 43265;
constexpr unsigned int kStrTowerPickSteel = 43266;
constexpr unsigned int kStrTowerRowHeight = 43267;  // also the prompt of its pick
constexpr unsigned int kStrTowerRowNumber = 43268;
constexpr unsigned int kStrTowerPickNumber = 43269;
constexpr unsigned int kStrTowerLabelInfo = 43270;   // tower, floor, five concrete grades, steel, height (m)
constexpr unsigned int kStrTowerLabelShort = 43271;  // tower, floor
constexpr unsigned int kStrTowerTipHead = 43272;     // floor, tower, storey height (mm)
constexpr unsigned int kStrTowerTipGrades = 43273;   // five concrete grades, steel
constexpr unsigned int kStrTowerTipJQ = 43274;
constexpr unsigned int kStrTowerTipDBJQ = 43275;
constexpr unsigned int kStrTowerTipGDC = 43276;
constexpr unsigned int kStrTowerTipYBZ = 43277;
constexpr unsigned int kStrTowerNumberRefused = 43278;  // floor, tower, the number refused
constexpr unsigned int kStrBuildOrderPickFloors = 43279;
constexpr unsigned int kStrBuildOrderPickMembers = 43280;
// The floor step table's column headers.
constexpr unsigned int kStrBuildOrderFloorHeader = 43281;
constexpr unsigned int kStrBuildOrderStepHeader = 43282;
// The tower area commands.
constexpr unsigned int kStrTowerSplitAreaPrompt = 43283;
constexpr unsigned int kStrTowerSplitAreaReplace = 43284;  // floor, tower
constexpr unsigned int kStrTowerSplitAreaDeletePick = 43285;
constexpr unsigned int kStrTowerShadePrompt = 43286;  // area number
constexpr unsigned int kStrTowerShadeCaption = 43287;
constexpr unsigned int kStrTowerShadeCount = 43288;
constexpr unsigned int kStrTowerClearConfirm = 43289;
constexpr unsigned int kStrTowerFloorRangeRefused = 43290;  // first, last, floor count
constexpr unsigned int kStrTowerCutAreaPrompt = 43291;
constexpr unsigned int kStrTowerInputAreaPrompt = 43292;
constexpr unsigned int kStrTowerAddAreaPrompt = 43293;
constexpr unsigned int kStrFloorPropertyPanelCaption = 44300;
