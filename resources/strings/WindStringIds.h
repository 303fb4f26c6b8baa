#pragma once
// Ids of the wind subsystem's strings.
constexpr unsigned int kStrWindAspectRatioProtected = 38950;
constexpr unsigned int kStrWindFactorInputNotPositive = 38951;
constexpr unsigned int kStrWindFactorNotFinite = 38952;
constexpr unsigned int kStrWindRoomMuPlusX = 38953;
constexpr unsigned int kStrWindRoomMuMinusX = 38954;
constexpr unsigned int kStrWindRoomMuPlusY = 38955;
constexpr unsigned int kStrWindRoomMuMinusY = 38956;
constexpr unsigned int kStrWindRoughnessUnknown = 38990;
constexpr unsigned int kStrWindExposureUnknown = 38991;
