// Steps of the SAP2000 model that are not built yet: each leaves the model as it is.
#include "export/sap2000/SapFrames.h"
#include "services/Pending.h"

namespace kvq::sap2000 {

void AddWallAreas(ExportModel&, SapModel&) {}
void AddSlabAreas(ExportModel&, SapModel&) {}
void BuildLoadData(ExportModel&, SapModel&) {}
void AddFrameHinges(const ExportModel&, SapModel&, const ExportBar&, int) {}

namespace {
const kvq::PendingRoutines kPending(L"export/sap2000",
                                    {L"AddWallAreas", L"AddSlabAreas", L"BuildLoadData", L"AddFrameHinges"});
}  // namespace

}  // namespace kvq::sap2000
