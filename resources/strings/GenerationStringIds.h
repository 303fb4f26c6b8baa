#pragma once
// Ids of the generation's strings: the driver's, then the progress texts of its stages.
constexpr unsigned int kStrGenerationFinished = 1434;
constexpr unsigned int kStrCheckHint = 1435;
constexpr unsigned int kStrCheckSummaryHead = 1436;
constexpr unsigned int kStrCheckSummaryErrors = 1437;
constexpr unsigned int kStrCheckSummaryWarnings = 1438;
constexpr unsigned int kStrCheckSummaryOthers = 1439;
constexpr unsigned int kStrCheckNoProblem = 1440;
constexpr unsigned int kStrCheckReportUnwritable = 38601;
constexpr unsigned int kStrLastCheckReportMissing = 38602;
constexpr unsigned int kStrModelCheckListNotSaved = 38603;
constexpr unsigned int kStrReportNotOpened = 38604;
constexpr unsigned int kStrNoCheckReport = 38605;
// The run's output set (services/OutputSet.h): kept from an earlier run, or not whole.
constexpr unsigned int kStrOutputSetKept = 38690;
constexpr unsigned int kStrOutputSetOlderThanLastRun = 38691;
constexpr unsigned int kStrOutputSetIncomplete = 38692;
constexpr unsigned int kStrOutputSetOlderThanModel = 38693;

constexpr unsigned int kStrAdjustRunning = 38620;
constexpr unsigned int kStrAdjustCaption = 38621;
constexpr unsigned int kStrAdjustDone = 38622;
constexpr unsigned int kStrCalcInfoRunning = 38623;
constexpr unsigned int kStrCalcInfoCaption = 38624;
constexpr unsigned int kStrVerticalMembersRunning = 38625;
constexpr unsigned int kStrMeshWallsRunning = 38626;
constexpr unsigned int kStrCalcInfoDone = 38627;
