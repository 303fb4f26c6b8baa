#pragma once
// Ids of the frame's own strings (commands and module entry).
constexpr unsigned int kStrModuleEntered = 1465;
constexpr unsigned int kStrStandardFloor = 1466;
constexpr unsigned int kStrNaturalFloor = 1467;
constexpr unsigned int kStrCommandUnavailable = 38501;
constexpr unsigned int kStrExportNoFloors = 38502;
constexpr unsigned int kStrCommandStopped = 38503;
constexpr unsigned int kStrUnknownFailure = 38504;
