#pragma once
// The export interfaces as the rest of the module sees them. Every exporter has one entry shape: a
// writer that takes a run's product, its options and an output folder and says how it went, and,
// for the programs that ask the engineer first, a dialog that calls it. One table lists them by
// command; the frame registers its rows and runs nothing of an exporter itself.
// The common export model and its STAAD, OpenSees and PERFORM-3D writers are carried by an
// ExportContext on the caller's stack (WriteFromExportModel).
#include "export/common/ExportModel.h"
#include "generation/RunProduct.h"
#include "services/CommandRows.h"
#include "services/DllDialog.h"

#include <filesystem>
#include <memory>
#include <vector>

class CPDataSS;

namespace kvq::perform3d {
struct Perform3DModel;
}
namespace kvq::staad {
struct StaadModel;
}
namespace kvq::exporter {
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

// A writer model owned by the context: freed with it, on every path out of a run.
template <class Model>
using WriterModelSlot = std::unique_ptr<Model, void (*)(Model*)>;
template <class Model>
WriterModelSlot<Model> EmptyWriterModelSlot() {
  return WriterModelSlot<Model>(nullptr, [](Model*) {});
}

// One export run: the run exported, its store, the export model and the running writer's model.
// The context owns the models; releasing it, or leaving the scope it lives in, frees them all.
struct ExportContext {
  const kvq::gen::RunResult* run = nullptr;                // the run exported; not owned
  std::filesystem::path outputFolder;                      // where the program folders go; empty: the project's
  const CPDataSS* analysisData = nullptr;                  // its store; not owned
  std::unique_ptr<kvq::exporter::ExportModel> model;       // made by CreateExportContext
  WriterModelSlot<kvq::staad::StaadModel> staadModel = EmptyWriterModelSlot<kvq::staad::StaadModel>();
  WriterModelSlot<kvq::perform3d::Perform3DModel> perform3dModel =
      EmptyWriterModelSlot<kvq::perform3d::Perform3DModel>();
  WriterModelSlot<kvq::exporter::OpenSeesModel> openSeesModel = EmptyWriterModelSlot<kvq::exporter::OpenSeesModel>();
};

// Takes the run the context names (its store) and a new, empty export model. A model of more
// floors than the export tables hold is refused with a message: no model is made (false).
bool CreateExportContext(ExportContext& context);
// Fills the export model from the analysis data; the export commands pass 0. The extent names the
// parts beyond the common tables that are filled (all by default); the model records it.
void ExtractExportModel(ExportContext& context, int option, const kvq::exporter::ExportExtent& extent = {});
// Fills only the model's parameter block from the project's analysis parameters.
void ExtractExportParameters(ExportContext& context);
// Frees the export model and every writer model.
void ReleaseExportContext(ExportContext& context);
// Loads the design library from the host executable's folder into the model (once loaded it stays
// loaded, and a later load gives the same module); true when it is there.
bool LoadRcDesignLibrary(kvq::exporter::ExportModel& model);
// The design library loaded by its full name in the host executable's folder; null without it.
HMODULE LoadRcDesignLibraryModule();
// A library loaded by its full name in the host executable's folder; null without it.
HMODULE LoadLibraryBesideHost(const wchar_t* fileName);

namespace kvq::exporter {

// The entry writer of a program written from the common export model: the context over the run,
// the model extracted with the options' flag and as far as the writer reads it, the program's files
// written, the model released.
template <ExportStatus (*write)(ExportContext&), ExportExtent extent = ExportExtent{}>
ExportStatus WriteFromExportModel(const kvq::gen::RunResult& run, const ExportOptions& options,
                                  const std::filesystem::path& output) {
  ExportContext context;
  context.run = &run;
  context.outputFolder = output;
  if (!CreateExportContext(context)) return ExportStatus::kFailed;
  ExtractExportModel(context, options.extractOption, extent);
  const ExportStatus status = write(context);
  ReleaseExportContext(context);
  return status;
}

}  // namespace kvq::exporter
