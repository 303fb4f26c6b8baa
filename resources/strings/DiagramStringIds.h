#pragma once
// Ids of the calculation diagrams' strings.
constexpr unsigned int kStrDiagramWallColumnWallMissing = 41900;
constexpr unsigned int kStrDiagramColumnNodeMissing = 41901;
constexpr unsigned int kStrDiagramBraceHostMissing = 41902;
