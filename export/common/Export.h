#pragma once
// The common export model and its STAAD, OpenSees and PERFORM-3D writers, as the rest of the module
// sees them: one export run is carried by an ExportContext on the caller's stack.
class CPDataSS;

namespace kvq::exporter {
struct ExportModel;
struct StaadModel;
struct Perform3dModel;
struct OpenSeesModel;
}  // namespace kvq::exporter

struct ExportContext {
  CPDataSS* analysisData = nullptr;                         // the current analysis data store; not owned
  kvq::exporter::ExportModel* model = nullptr;              // owned: made by CreateExportContext
  kvq::exporter::StaadModel* staadModel = nullptr;          // owned during ExportStaad
  kvq::exporter::Perform3dModel* perform3dModel = nullptr;  // owned during ExportPerform3D
  kvq::exporter::OpenSeesModel* openSeesModel = nullptr;    // owned during ExportOpenSees
};

// Takes the current analysis data store and a new, empty export model.
void CreateExportContext(ExportContext& context);
// Fills the export model from the analysis data; the export commands pass 0.
void ExtractExportModel(ExportContext& context, int option);
// Write the program's input files from the filled export model.
void ExportStaad(ExportContext& context);
void ExportPerform3D(ExportContext& context);
void ExportOpenSees(ExportContext& context);
// Destroys the export model.
void ReleaseExportContext(ExportContext& context);
