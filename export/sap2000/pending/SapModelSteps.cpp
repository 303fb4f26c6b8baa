// Steps of the SAP2000 model that are not built yet: each leaves the model as it is.
#include "export/sap2000/SapSteps.h"
#include "services/Pending.h"

namespace kvq::sap2000 {

void AddBeamFrames(ExportModel&, SapModel&) {}
void AddColumnFrames(const ExportModel&, SapModel&) {}
void AddBraceFrames(const ExportModel&, SapModel&) {}
void AddWallAreas(ExportModel&, SapModel&) {}
void AddSlabAreas(ExportModel&, SapModel&) {}
void BuildLoadData(ExportModel&, SapModel&) {}
std::vector<std::wstring> AddMaterials(const ExportModel&, SapModel&, const ExportMaterial&, int) { return {}; }
std::wstring AddRigidBarSection(SapModel&, const std::wstring& name, const std::wstring&) { return name; }

namespace {
const kvq::PendingRoutines kPending(L"export/sap2000", {L"AddBeamFrames", L"AddColumnFrames", L"AddBraceFrames",
                                                        L"AddWallAreas", L"AddSlabAreas", L"BuildLoadData",
                                                        L"AddMaterials", L"AddRigidBarSection"});
}  // namespace

}  // namespace kvq::sap2000
