#pragma once
// A digest of what the wall mesher leaves in a data store: every model node, every wall's and beam
// plate's mesh, the mesher's grid-line node lists and the wall pairs of the model checks. Two runs
// that leave the same store give the same digest, so a change of the mesher (or of the indexes it
// uses) that must not change its output can be checked on buildings far larger than the examples.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CPDataSS;

namespace kvqbench {

struct MeshDigest {
  uint64_t nodes = 0;   // ids, positions, kinds, floors and numbers of the model nodes
  uint64_t meshes = 0;  // mesh points and faces of every wall and beam plate
  uint64_t lines = 0;   // the grid-line node lists and the wall pairs
  std::size_t nodeCount = 0;
  std::size_t meshCount = 0;

  std::string Text() const;
};

MeshDigest DigestOf(const CPDataSS& store, const std::map<int, std::vector<int>>& gridLineNodes);

}  // namespace kvqbench
