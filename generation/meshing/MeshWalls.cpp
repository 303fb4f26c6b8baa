// The wall-meshing step: every wall and beam plate is meshed, through the outside mesher's exchange
// files or by the in-house mesher, then the elastic floor slabs and the stair slabs, and the meshed
// walls get their base nodes.
#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "generation/meshing/MeshingSteps.h"
#include "generation/meshing/VornMesh.h"

#include <memory>

namespace {
constexpr int kExchangeMesherParameter = 628;  // non-zero: the outside mesher
}  // namespace

void CPProcSS::MeshWalls() {
  if (kvqGetPvel(kExchangeMesherParameter)->Int() != 0) {
    kvq::gen::MeshExchangeMaps maps;
    WriteMeshInput(*this, maps);
    ReadMeshOutput(*this, maps);
  } else {
    // The mesher stays with the pipeline: the wall-beam step reads its seam records. Its registries
    // of nodes and edges, as large as the walls' meshes, go before the steps that follow.
    meshResult = std::make_shared<CPVornMesh>(data, options.exportTransfer);
    meshResult->RunWallMesher();
    wallsNotMeshed = meshResult->MeshSizeRefused();
    meshResult->CollectGridLineNodes(memberDivisionNodes);
    meshResult->ReleaseRunRecords();
  }
  MeshElasticSlabs(*data, memberDivisionNodes, options.elasticSlabs);
  MeshStairSlabs(*data, memberDivisionNodes);
  PostMeshWalls(*this);
}
