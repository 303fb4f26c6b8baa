#pragma once
// Ids of the strings of the tower and plane-frame sub-models (generation/submodels).
constexpr unsigned int kStrSubModelsWithoutCraneLoads = 41500;
constexpr unsigned int kStrPlaneFrameNumberOutOfRange = 41501;
