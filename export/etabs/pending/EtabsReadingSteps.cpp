// The reading steps not built yet: a pending step leaves the model as it is.
#include "export/etabs/EtabsReading.h"
#include "services/Pending.h"

namespace kvq::etabs {

void ReadStories(EtabsModel&, const CPDataSS&) {}
void ReadNodes(EtabsModel&, int, const CPDataSS&) {}
void DistributeBasementSprings(EtabsModel&, const CPDataSS&) {}
void ReadUsedNodes(EtabsModel&, const CPDataSS&) {}
void ReadMaterials(EtabsModel&, const CPDataSS&) {}
void ReadUserLoadCases(EtabsModel&, const CPDataSS&) {}
void ReadRigidLinks(EtabsModel&, const CPDataSS&) {}
void ReadFrameMembers(EtabsModel&, int, const CPDataSS&) {}
void ReadAreas(EtabsModel&, const CPDataSS&) {}
void ReadLoads(EtabsModel&, const CPDataSS&) {}
void ReadPierSpandrelNames(EtabsModel&, const CPDataSS&) {}
void BuildPoints(EtabsModel&) {}
void AssignObjectLabels(EtabsModel&) {}

}  // namespace kvq::etabs

namespace {
const kvq::PendingRoutines kPending(L"export/etabs",
                                    {L"ReadStories", L"ReadNodes", L"DistributeBasementSprings", L"ReadUsedNodes",
                                     L"ReadMaterials", L"ReadUserLoadCases", L"ReadRigidLinks", L"ReadFrameMembers",
                                     L"ReadAreas", L"ReadLoads", L"ReadPierSpandrelNames", L"BuildPoints",
                                     L"AssignObjectLabels"});
}  // namespace
