// The reading driver: the nine steps in their order, each announced in the progress area.
#include "export/etabs/EtabsReading.h"

namespace kvq::etabs {

void ReadModelForE2k(EtabsModel& model, EtabsProgress& progress, int modelType, const CPDataSS& store) {
  progress.Report(0, EtabsStage::kStories);
  model.Reset();
  ReadStories(model, store);
  ReadNodes(model, modelType, store);
  DistributeBasementSprings(model, store);
  progress.Report(10, EtabsStage::kNodes);
  ReadUsedNodes(model, store);
  progress.Report(20, EtabsStage::kMaterials);
  ReadMaterials(model, store);
  ReadUserLoadCases(model, store);
  progress.Report(25, EtabsStage::kSpecialMembers);
  ReadRigidLinks(model, store);
  progress.Report(40, EtabsStage::kMembers);
  ReadFrameMembers(model, modelType, store);
  progress.Report(50, EtabsStage::kAreas);
  ReadAreas(model, store);
  progress.Report(60, EtabsStage::kLoads);
  ReadLoads(model, store);
  progress.Report(70, EtabsStage::kPiersAndSpandrels);
  ReadPierSpandrelNames(model, store);
  progress.Report(80, EtabsStage::kPoints);
  BuildPoints(model);
  AssignObjectLabels(model);
}

}  // namespace kvq::etabs
