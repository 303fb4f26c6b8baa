#pragma once
// Ids of the tower subsystem's strings.
constexpr unsigned int kStrTowerFloorsChanged = 1212;
constexpr unsigned int kStrTowerResetConfirm = 1267;
constexpr unsigned int kStrTowerRelationError = 38900;
// The construction order: why floors share a step, and the question about members' own steps.
constexpr unsigned int kStrBuildOrderTransferBeam = 1239;
constexpr unsigned int kStrBuildOrderTransferColumn = 1240;
constexpr unsigned int kStrBuildOrderTransferBrace = 1241;
constexpr unsigned int kStrBuildOrderColumnOnBeams = 1242;
constexpr unsigned int kStrBuildOrderBraceOnBeams = 1243;
constexpr unsigned int kStrBuildOrderDropMemberSteps = 38945;
