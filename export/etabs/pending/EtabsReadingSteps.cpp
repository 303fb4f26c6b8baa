// The reading steps not built yet: a pending step leaves the model as it is.
#include "export/etabs/EtabsReading.h"
#include "export/etabs/EtabsWalls.h"
#include "services/Pending.h"

namespace kvq::etabs {

void ReadRigidLinks(EtabsModel&, const CPDataSS&) {}
void ReadFrameMembers(EtabsModel&, int, const CPDataSS&) {}
void ReadSlabs(EtabsModel&, const CPDataSS&) {}
void ReadArcWall(EtabsModel&, const CPDataSS&, const CPWA&) {}
void ReadWallOpeningPieces(EtabsModel&, const CPDataSS&, const CPWA&, const EtabsArea&, std::vector<EtabsArea>&) {}
void ReadLoads(EtabsModel&, const CPDataSS&) {}

}  // namespace kvq::etabs

namespace {
const kvq::PendingRoutines kPending(L"export/etabs",
                                    {L"ReadRigidLinks", L"ReadFrameMembers",
                                     L"ReadSlabs", L"ReadArcWall", L"ReadWallOpeningPieces", L"ReadLoads"});
}  // namespace
