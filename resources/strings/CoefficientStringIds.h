#pragma once
// Ids of the member-coefficient subsystem's strings.
constexpr unsigned int kStrCoefHostHasNoMember = 38820;
constexpr unsigned int kStrCoefHostHasNoFloor = 38821;
// The effective-length page: panel rows, their descriptions, prompts and messages.
constexpr unsigned int kStrClmuRowX = 43900;
constexpr unsigned int kStrClmuRowY = 43901;
constexpr unsigned int kStrClmuRowInPlane = 43902;
constexpr unsigned int kStrClmuRowOutOfPlane = 43903;
constexpr unsigned int kStrClmuRowBeamSideLength = 43904;
constexpr unsigned int kStrClmuZeroIsDefault = 43905;
constexpr unsigned int kStrClmuPickColumns = 43906;
constexpr unsigned int kStrClmuPickBraces = 43907;
constexpr unsigned int kStrClmuPickBeams = 43908;
constexpr unsigned int kStrClmuRowWallColumnHeight = 43909;
constexpr unsigned int kStrClmuZeroUsesDefault = 43910;
constexpr unsigned int kStrClmuWallsOnlyInPlan = 43911;
// The live-load reduction page: panel rows, prompts and the basic live load's case name.
constexpr unsigned int kStrLlcoRowReduce = 44450;
constexpr unsigned int kStrLlcoRowGravity = 44451;
constexpr unsigned int kStrLlcoPickReduce = 44452;
constexpr unsigned int kStrLlcoPickGravity = 44453;
constexpr unsigned int kStrLlcoBasicCase = 44454;
constexpr unsigned int kStrLlcoRowCaseFactor = 44455;
