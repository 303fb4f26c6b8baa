#pragma once
// Ids of the generation driver's strings.
constexpr unsigned int kStrGenerationFinished = 1434;
constexpr unsigned int kStrCheckHint = 1435;
constexpr unsigned int kStrCheckSummaryHead = 1436;
constexpr unsigned int kStrCheckSummaryErrors = 1437;
constexpr unsigned int kStrCheckSummaryWarnings = 1438;
constexpr unsigned int kStrCheckSummaryOthers = 1439;
constexpr unsigned int kStrCheckNoProblem = 1440;
constexpr unsigned int kStrCheckReportUnwritable = 38601;
