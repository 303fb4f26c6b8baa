#pragma once
// Ids of the strings of the slab mesher and the polygon wall meshers (generation/meshing).
constexpr unsigned int kStrSlabBoundaryPointsBeyondLimit = 40500;
constexpr unsigned int kStrSlabNotMeshed = 40501;
constexpr unsigned int kStrSlabMeshSizeInvalid = 40502;
constexpr unsigned int kStrWallPolygonNotMeshed = 40503;
// Where the slab mesh size of a pass comes from: the floor slabs' parameter, the stairs' key.
constexpr unsigned int kStrSlabMeshSizeParameter = 40504;
constexpr unsigned int kStrStairMeshSizeKey = 40505;
