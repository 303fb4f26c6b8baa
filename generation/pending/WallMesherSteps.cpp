// Steps of the wall mesher and of the wall-meshing stage that are not built yet: each does nothing.
#include "generation/meshing/MeshingSteps.h"
#include "generation/meshing/VornMesh.h"
#include "plugin/services/Pending.h"

void CPVornMesh::CollectWallLinks() {}
void CPVornMesh::ResolveWallLinks(const std::map<int32_t, int32_t>&) {}

void WriteMeshInput(CPProcSS&, kvq::gen::MeshExchangeMaps&) {}
void ReadMeshOutput(CPProcSS&, kvq::gen::MeshExchangeMaps&) {}
void PostMeshWalls(CPProcSS&) {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"CPVornMesh::CollectWallLinks", L"CPVornMesh::ResolveWallLinks",
                                                    L"WriteMeshInput", L"ReadMeshOutput", L"PostMeshWalls"});
}  // namespace
