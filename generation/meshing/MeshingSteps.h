#pragma once
// The steps of the wall-meshing stage around the in-house wall mesher: the outside mesher's exchange
// files, the slab mesher's two passes and the treatment of meshed walls.
#include <map>
#include <vector>

class CPDataSS;
class CPProcSS;

namespace kvq::gen {

// What the exchange-file writer numbered, for the reader: file numbers of nodes, grid lines and
// panels against the model's.
struct MeshExchangeMaps {
  std::map<int, int> nodes;
  std::map<int, int> lines;
  std::map<int, int> panels;
};

// Grid-line id → the model nodes on it between its ends, each once.
using GridLineNodeLists = std::map<int, std::vector<int>>;

}  // namespace kvq::gen

// The outside wall mesher's input file, and its result read back into the wall meshes.
void WriteMeshInput(CPProcSS& pipeline, kvq::gen::MeshExchangeMaps& maps);
void ReadMeshOutput(CPProcSS& pipeline, kvq::gen::MeshExchangeMaps& maps);
// The slab mesher's passes: elastic floor slabs (of the elastic-slab variant run or not), then stair
// slabs.
void MeshElasticSlabs(CPDataSS& store, kvq::gen::GridLineNodeLists& lists, bool elasticSlabVariant);
void MeshStairSlabs(CPDataSS& store, kvq::gen::GridLineNodeLists& lists);
// Base nodes along the bottoms of meshed walls and the rigid bars of linked grid lines.
void PostMeshWalls(CPProcSS& pipeline);
