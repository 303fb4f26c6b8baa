// The reading steps not built yet: a pending step leaves the model as it is.
#include "export/etabs/EtabsReading.h"
#include "services/Pending.h"

namespace kvq::etabs {

void ReadRigidLinks(EtabsModel&, const CPDataSS&) {}
void ReadFrameMembers(EtabsModel&, int, const CPDataSS&) {}
void ReadAreas(EtabsModel&, const CPDataSS&) {}
void ReadLoads(EtabsModel&, const CPDataSS&) {}

}  // namespace kvq::etabs

namespace {
const kvq::PendingRoutines kPending(L"export/etabs",
                                    {L"ReadRigidLinks", L"ReadFrameMembers",
                                     L"ReadAreas", L"ReadLoads"});
}  // namespace
