#pragma once
// Ids of the strings of the links between wall meshes, the wall-mesh exchange files and the shell
// parts and member records of the calculation data file (40400–40499).

// generation/meshing: links, base nodes and the outside mesher's exchange files.
constexpr unsigned int kStrMeshInputNotWritten = 40400;
constexpr unsigned int kStrMeshResultBadLine = 40401;
constexpr unsigned int kStrMeshResultTooManyCorners = 40402;
constexpr unsigned int kStrMeshResultUnknownPoint = 40403;
constexpr unsigned int kStrMeshResultTooLarge = 40404;

// output/feadat: shell parts and member records.
constexpr unsigned int kStrFeaWallShapeIrregular = 40450;
constexpr unsigned int kStrFeaWallColumnInvalid = 40451;
constexpr unsigned int kStrFeaWallBeamInvalid = 40452;
constexpr unsigned int kStrFeaWallBeamIdDuplicate = 40453;
constexpr unsigned int kStrFeaWallColumnWithoutPieces = 40454;
