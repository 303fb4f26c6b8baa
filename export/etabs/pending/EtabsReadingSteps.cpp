// The reading steps not built yet: a pending step leaves the model as it is.
#include "export/etabs/EtabsLineObjects.h"
#include "export/etabs/EtabsReading.h"
#include "services/Pending.h"

namespace kvq::etabs {

void ReadLoads(EtabsModel&, const CPDataSS&) {}
void WallNodalLoads(EtabsModel&, const CPDataSS&, const CPWA&) {}

}  // namespace kvq::etabs

namespace {
const kvq::PendingRoutines kPending(L"export/etabs",
                                    {L"ReadLoads", L"WallNodalLoads"});
}  // namespace
