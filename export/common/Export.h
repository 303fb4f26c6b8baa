#pragma once
// The export interfaces as the rest of the module sees them. Every exporter has one entry shape: a
// writer that takes a run's product, its options and an output folder and says how it went, and,
// for the programs that ask the engineer first, a dialog that calls it. One table lists them by
// command; the frame registers its rows and runs nothing of an exporter itself.
// The common export model and its STAAD, OpenSees and PERFORM-3D writers are carried by an
// ExportContext on the caller's stack.
#include "generation/RunProduct.h"
#include "services/CommandRows.h"
#include "services/DllDialog.h"

#include <filesystem>
#include <vector>

class CPDataSS;

namespace kvq::exporter {
struct ExportModel;
struct StaadModel;
struct Perform3dModel;
struct OpenSeesModel;

enum class ExportStatus {
  kWritten,       // the files were written
  kCancelled,     // the engineer closed the dialog without exporting
  kNotAvailable,  // the exporter is not built
  kNoModel,       // the transfer run left a model without floors
  kFailed,        // a file could not be written (reported where it failed)
};

struct ExportOptions {
  // How the export model is extracted (the export commands pass 0).
  int extractOption = 0;
};

using ExportWriter = ExportStatus (*)(const kvq::gen::RunResult& run, const ExportOptions& options,
                                      const std::filesystem::path& output);
// Shows the program's dialog over the run's product; the dialog calls the writer when confirmed.
using ExportDialog = ExportStatus (*)(const kvq::gen::RunResult& run);

struct ExportEntry {
  const wchar_t* command;  // the command that starts it
  ExportWriter writer;
  ExportDialog dialog;     // none: the writer runs with the default options
};

// The exporters enter themselves when the module is loaded; an entry of a known command replaces
// the one there.
void RegisterExportEntry(const ExportEntry& entry);
// The entry of a command; null when no exporter serves it.
const ExportEntry* FindExportEntry(const wchar_t* command);

// One export over a run's product: the dialog when the entry has one, else the writer with the
// options given, into the output folder.
ExportStatus RunExport(const ExportEntry& entry, const kvq::gen::RunResult& run, const ExportOptions& options,
                       const std::filesystem::path& output);
// An export command: a transfer run makes the model, which is exported into the project folder
// when it has floors (else the command line says why nothing was exported).
ExportStatus RunExportCommand(const wchar_t* command);

// The dialog entry of a program whose dialog class does the export when the engineer confirms it.
template <class Dialog>
ExportStatus ShowExportDialog(const kvq::gen::RunResult&) {
  Dialog dialog(nullptr);
  return dialog.DoModal() == IDOK ? ExportStatus::kWritten : ExportStatus::kCancelled;
}

// The rows of the export commands for the module's command table.
CommandRows Commands();

}  // namespace kvq::exporter

struct ExportContext {
  const kvq::gen::RunResult* run = nullptr;                 // the run exported; not owned
  const CPDataSS* analysisData = nullptr;                   // its store; not owned
  kvq::exporter::ExportModel* model = nullptr;              // owned: made by CreateExportContext
  kvq::exporter::StaadModel* staadModel = nullptr;          // owned during ExportStaad
  kvq::exporter::Perform3dModel* perform3dModel = nullptr;  // owned during ExportPerform3D
  kvq::exporter::OpenSeesModel* openSeesModel = nullptr;    // owned during ExportOpenSees
};

// Takes the run the context names (its store) and a new, empty export model.
void CreateExportContext(ExportContext& context);
// Fills the export model from the analysis data; the export commands pass 0.
void ExtractExportModel(ExportContext& context, int option);
// Write the program's input files from the filled export model.
void ExportStaad(ExportContext& context);
void ExportPerform3D(ExportContext& context);
void ExportOpenSees(ExportContext& context);
// Destroys the export model.
void ReleaseExportContext(ExportContext& context);
