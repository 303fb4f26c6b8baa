#pragma once
// Ids of the texts of the node commands and the node local-axes panels: the added-mass rows, the
// pick prompts, the panel's tab names and pick prompts, and the refusals.
constexpr unsigned int kStrNodeMassRow = 44850;
constexpr unsigned int kStrNodeMassXDescription = 44851;
constexpr unsigned int kStrNodeMassYDescription = 44852;
constexpr unsigned int kStrNodeMassZDescription = 44853;
constexpr unsigned int kStrPickNodesForLocalAxes = 44854;
constexpr unsigned int kStrPickNodesForSupportDisplacement = 44855;
constexpr unsigned int kStrPickNodesForConstraint = 44856;
constexpr unsigned int kStrPickConstrainedNode = 44857;
constexpr unsigned int kStrPickMasterNode = 44858;
constexpr unsigned int kStrLocalAxesByVectors = 44859;
constexpr unsigned int kStrLocalAxesByThreePoints = 44860;
constexpr unsigned int kStrPickLocalOrigin = 44861;
constexpr unsigned int kStrPickPointOnLocalX = 44862;
constexpr unsigned int kStrPickPointInLocalPlane = 44863;
constexpr unsigned int kStrPickLocalXDirection = 44864;
constexpr unsigned int kStrPickLocalYDirection = 44865;
constexpr unsigned int kStrDegenerateLocalAxes = 44866;
constexpr unsigned int kStrMasterIsConstrainedNode = 44867;
