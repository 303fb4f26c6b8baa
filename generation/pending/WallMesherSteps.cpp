// Steps of the wall mesher and of the wall-meshing stage that are not built yet: each does nothing.
#include "generation/meshing/MeshingSteps.h"
#include "generation/meshing/VornMesh.h"
#include "plugin/services/Pending.h"

void CPVornMesh::MeshTopSlopedWall(CPWA&) {}
void CPVornMesh::MeshInclinedWall(CPWA&) {}

void MeshElasticSlabs(CPDataSS&, kvq::gen::GridLineNodeLists&) {}
void MeshStairSlabs(CPDataSS&, kvq::gen::GridLineNodeLists&) {}

namespace {
const kvq::PendingRoutines kPending(L"generation", {L"CPVornMesh::MeshTopSlopedWall", L"CPVornMesh::MeshInclinedWall",
                                                    L"MeshElasticSlabs", L"MeshStairSlabs"});
}  // namespace
