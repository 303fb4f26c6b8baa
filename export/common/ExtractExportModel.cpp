// The whole extraction: every step in the order in which each reads what the ones before it stored
// (the node table above all).
#include "export/common/Export.h"
#include "export/common/ExportExtraction.h"
#include "model/DataStore.h"

void ExtractExportModel(ExportContext& context, int option, const kvq::exporter::ExportExtent& extent) {
  if (context.model == nullptr || context.analysisData == nullptr) return;
  using namespace kvq::exporter;
  ExportModel& model = *context.model;
  const CPDataSS& store = *context.analysisData;
  // The members' own methods (wall plan length, slab boundary, local axes) read positions from the
  // store they are made current with: the one being extracted.
  const CurrentAnalysisDataScope current(store);
  const bool elastoPlastic = option != 0;
  model.extent = extent;
  ExtractParameters(model);
  if (elastoPlastic) ExtractWallEdgeMembers(store, model);
  ExtractFloors(store, model);
  CountConstructionStages(store, model);
  ExtractLoadCases(store, model);
  ExtractNodes(store, model);
  ExtractMaterials(store, model);
  ExtractSections(store, model);
  ExtractBeams(store, model, elastoPlastic);
  ExtractColumns(store, model, elastoPlastic);
  ExtractBraces(store, model, elastoPlastic);
  if (extent.segments) {
    ExtractBeamSegments(store, model);
    ExtractColumnSegments(store, model);
    ExtractBraceSegments(store, model);
  }
  ExtractWalls(store, model);
  ExtractSlabLoads(store, model);
}
