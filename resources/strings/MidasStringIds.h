#pragma once
// Ids of the strings of the MIDAS Gen exporter (42200-42299).
constexpr unsigned int kStrMidasWritten = 42200;
constexpr unsigned int kStrMidasBucklingQuestion = 42201;
constexpr unsigned int kStrMidasWallsWithOutOfPlaneLoadsAsPlates = 42202;
constexpr unsigned int kStrMidasArcAndSlopedWallsAsPlates = 42203;
constexpr unsigned int kStrMidasWallGroupOverflow = 42204;
constexpr unsigned int kStrMidasFileNotWritten = 42205;
constexpr unsigned int kStrMidasMissingRecord = 42206;
constexpr unsigned int kStrMidasNodeNotANumber = 42207;
constexpr unsigned int kStrMidasUserCaseLeftOut = 42208;
constexpr unsigned int kStrMidasWallFaceCorners = 42950;
constexpr unsigned int kStrMidasSlabNotSplit = 43350;
constexpr unsigned int kStrMidasSlabTooManyPoints = 43351;
constexpr unsigned int kStrMidasSlabTooManyPieces = 43352;
constexpr unsigned int kStrMidasSlabPieceCorner = 43353;
constexpr unsigned int kStrMidasSpectrumTgTooShort = 43950;
// A node's link to the ground, which the file has no one-node link for: the node, the link type.
constexpr unsigned int kStrMidasGroundLinkHeldFixed = 43951;
constexpr unsigned int kStrMidasGroundLinkLeftOut = 43952;
