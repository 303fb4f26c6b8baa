#pragma once
// Ids of the strings of the special definitions' default rules (specdef), 39200 to 39299.

// The module's own.
constexpr unsigned int kStrCraneRailJointMissing = 39250;
