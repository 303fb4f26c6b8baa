#pragma once
// The reading of the analysis data store into the ETABS export model, in nine steps with progress
// reports, and the steps themselves.
#include "export/etabs/EtabsModel.h"
#include "export/etabs/EtabsProgress.h"

class CPDataSS;

namespace kvq::etabs {

// Fills the model from the store for the model type (1, 2 or 3), reporting 0 to 80 per cent.
void ReadModelForE2k(EtabsModel& model, EtabsProgress& progress, int modelType, const CPDataSS& store);

// The reading steps, in the order the driver runs them.
void ReadStories(EtabsModel& model, const CPDataSS& store);
void ReadNodes(EtabsModel& model, int modelType, const CPDataSS& store);
void DistributeBasementSprings(EtabsModel& model, const CPDataSS& store);
void ReadUsedNodes(EtabsModel& model, const CPDataSS& store);
void ReadMaterials(EtabsModel& model, const CPDataSS& store);
void ReadUserLoadCases(EtabsModel& model, const CPDataSS& store);
void ReadRigidLinks(EtabsModel& model, const CPDataSS& store);
void ReadFrameMembers(EtabsModel& model, int modelType, const CPDataSS& store);
void ReadAreas(EtabsModel& model, const CPDataSS& store);
void ReadLoads(EtabsModel& model, const CPDataSS& store);
void ReadPierSpandrelNames(EtabsModel& model, const CPDataSS& store);
void BuildPoints(EtabsModel& model);
void AssignObjectLabels(EtabsModel& model);

}  // namespace kvq::etabs
