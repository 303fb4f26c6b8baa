#pragma once
// The solid-element record of a member: the ends of its solid axis, its bricks, its boundary faces
// grouped by key, and the node chains the load steps build through it. It is shared by a member and
// its copies. The operations below are those the solid steps of slabs, walls and the calculation
// writers share.
#include "model/IdMap.h"
#include "model/Point3f.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

class CPJD;

// A row of solid nodes in one direction, with two attribute triples (for wall chains the first is
// the chain's direction).
struct SolidNodeChain {
  std::vector<int32_t> nodes;
  std::array<float, 3> firstAttribute{};
  std::array<float, 3> secondAttribute{};
};

namespace kvq::model {

// Face keys of a solid record.
enum SolidFaceKey : int32_t {
  kSolidStartFace = 0,  // the face at end i
  kSolidEndFace = 1,    // the face at end j
  kSolidFirstSide = 2,  // bars: one key per outline side from here; walls: keys 2 to 5 by edge kind
};

using SolidFace = std::array<int32_t, 4>;   // node ids; 0 for the absent fourth corner
using SolidBrick = std::array<int32_t, 8>;  // node ids; 0 where the element has no such corner
using NodeTable = IdMap<CPJD>;

}  // namespace kvq::model

class CPSupSolid {
 public:
  Point3f startPoint;
  Point3f endPoint;
  Point3f bodyStart;  // bars: the bottom of a column's joint zone, else startPoint; walls: 0
  Point3f bodyEnd;    // bars: endPoint; walls: 0
  std::vector<kvq::model::SolidBrick> bricks;
  std::multimap<int32_t, std::vector<kvq::model::SolidFace>> faces;  // groups of faces by key
  std::map<int32_t, std::set<int32_t>> nodeSets;
  int32_t solidAux = 0;
  std::vector<std::array<float, 4>> cutLines;       // not archived
  std::map<int32_t, std::array<float, 4>> workMap;  // not archived: wall surface-load entries
  std::vector<SolidNodeChain> nodeChains;           // not archived

  // The first face group under key; null when there is none.
  const std::vector<kvq::model::SolidFace>* FaceGroup(int32_t key) const;
  // The first group under key, created empty when there is none.
  std::vector<kvq::model::SolidFace>& FaceGroupToFill(int32_t key);
};

// 4 when the brick with the given number (from 1) has its seventh and eighth nodes, else 3: the
// number of nodes on each end face of it. 0 for a number the record does not hold.
int32_t MeshFaceNodeCount(const CPSupSolid& solid, int32_t element);

// Chains of the slab solid: one per node of the key-0 faces, gathering the solid nodes within 5 mm in
// plan, then every chain ordered along direction and given the two triples.
void BuildSlabSolidNodeChains(CPSupSolid& solid, const kvq::model::NodeTable& nodes, const std::array<float, 3>& first,
                              const std::array<float, 3>& second, const std::array<float, 3>& direction);

// Chains of the wall solid (built only when there are none yet): one per node of the key-3 faces on
// the wall's axis, gathering the nodes of its level on its line; then one-node chains removed, every
// chain ordered along sortDirection and given its direction and the attribute triple.
void BuildWallSolidNodeChains(CPSupSolid& solid, int32_t arcCentreNode, const kvq::model::NodeTable& nodes,
                              const std::array<float, 3>& chainDirection, const std::array<float, 3>& attribute,
                              const std::array<float, 3>& sortDirection);

// The numbers (from 1) of the bricks reaching more than 5 mm beyond the body segment.
void CollectElementsBeyondSegment(const CPSupSolid& solid, const kvq::model::NodeTable& nodes,
                                  std::set<int32_t>& elements);

// Every node of the face groups under key.
void CollectFaceNodesOfKey(const CPSupSolid& solid, int32_t key, std::set<int32_t>& nodes);

// The nine floats of the point and the two others, in that order.
void CopyThreePoints(const float point[3], const float second[3], const float third[3], float out[9]);
