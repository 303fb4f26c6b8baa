#pragma once
// Ids of the wind subsystem's strings.
constexpr unsigned int kStrWindAspectRatioProtected = 38950;
constexpr unsigned int kStrWindFactorInputNotPositive = 38951;
constexpr unsigned int kStrWindFactorNotFinite = 38952;
