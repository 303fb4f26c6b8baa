#pragma once
// Ids of the strings of the special definitions' default rules and default pass (specdef): the
// progress texts of the default pass, and the module's own from 39200 to 39299.

// Progress of the default pass over the building.
constexpr unsigned int kStrRefreshingDefaults = 1076;
constexpr unsigned int kStrRefreshingFloorDefaults = 1077;
constexpr unsigned int kStrDefaultsRefreshed = 1078;
// The automatic composite beams leave existing composite data alone.
constexpr unsigned int kStrCompositeDataKept = 1079;

// The module's own.
constexpr unsigned int kStrCraneRailJointMissing = 39250;
constexpr unsigned int kStrBeamStiffnessParameterAbsent = 39260;
