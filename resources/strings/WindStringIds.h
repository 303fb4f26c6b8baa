#pragma once
// Ids of the wind subsystem's strings.
constexpr unsigned int kStrWindAspectRatioProtected = 38950;
constexpr unsigned int kStrWindFactorInputNotPositive = 38951;
constexpr unsigned int kStrWindFactorNotFinite = 38952;
constexpr unsigned int kStrWindRoomMuPlusX = 38953;
constexpr unsigned int kStrWindRoomMuMinusX = 38954;
constexpr unsigned int kStrWindRoomMuPlusY = 38955;
constexpr unsigned int kStrWindRoomMuMinusY = 38956;
constexpr unsigned int kStrWindRoughnessUnknown = 38957;
constexpr unsigned int kStrWindExposureUnknown = 38958;
constexpr unsigned int kStrWindCaseFloorMissing = 38959;
constexpr unsigned int kStrWindDeviceUnconnected = 38960;
constexpr unsigned int kStrWindNoPortalAxis = 38961;
// The progress of the automatic wind of all floors.
constexpr unsigned int kStrWindAutoProgress = 1205;
constexpr unsigned int kStrWindAutoCaption = 1206;
constexpr unsigned int kStrWindAutoFloor = 1207;
constexpr unsigned int kStrWindAutoDone = 1208;
// The member-load command and its panel.
constexpr unsigned int kStrWindRunAutomaticFirst = 38990;
constexpr unsigned int kStrWindCustomDirectionNoMemberLoads = 38991;
constexpr unsigned int kStrWindBarRowX = 38992;
constexpr unsigned int kStrWindBarRowY = 38993;
constexpr unsigned int kStrWindBarRowXNote = 38994;
constexpr unsigned int kStrWindBarRowYNote = 38995;
constexpr unsigned int kStrWindSubCasePositive = 38996;
constexpr unsigned int kStrWindSubCaseNegative = 38997;
constexpr unsigned int kStrWindSubCaseUnbalanced = 38998;
// The portal-frame parameters dialog.
constexpr unsigned int kStrWindEnclosureClosed = 43000;
constexpr unsigned int kStrWindEnclosurePartly = 43001;
constexpr unsigned int kStrWindEnclosureOpen = 43002;
constexpr unsigned int kStrWindTransverseY = 43003;
constexpr unsigned int kStrWindTransverseX = 43004;
constexpr unsigned int kStrWindFloorsBelowNegative = 43005;
// The wind log of the braces of the spatial-member wind.
constexpr unsigned int kStrWindLogBraceHeading = 44100;
constexpr unsigned int kStrWindLogBraceBeta = 44101;
constexpr unsigned int kStrWindLogBraceShapeX = 44102;
constexpr unsigned int kStrWindLogBraceShapeY = 44103;
constexpr unsigned int kStrWindLogBraceMuHeight = 44104;
constexpr unsigned int kStrWindLogBraceMu = 44105;
constexpr unsigned int kStrWindLogDirection = 44106;
constexpr unsigned int kStrWindLogBraceWidth = 44107;
constexpr unsigned int kStrWindLogBraceAxisLoad = 44108;
