// The table of exporters by command, the export run over a product, and the export commands.
#include "export/common/Export.h"
#include "export/common/ExportFiles.h"

#include "generation/Generation.h"
#include "host/CommandFunc.h"
#include "model/DataStore.h"
#include "resources/StringTable.h"
#include "resources/strings/FrameStringIds.h"

#include <algorithm>
#include <string_view>

namespace kvq::exporter {

namespace {

// Keeps the exporters in a list built on first use, so an entry can be registered even during
// static initialisation. A command's handler reaches RunExportCommand, which finds the entry,
// generates the model and passes both to RunExport, where a dialog or a writer produces the files.
// An entry must be registered before its command runs, or the command ends as kNotAvailable.
std::vector<ExportEntry>& Entries() {
  static std::vector<ExportEntry> entries;
  return entries;
}

constexpr wchar_t kEtabs[] = L"etabs";
constexpr wchar_t kMidas[] = L"midas";
constexpr wchar_t kStaad[] = L"staad";
constexpr wchar_t kPerform3d[] = L"perform3d";
constexpr wchar_t kOpenSees[] = L"opensees";
constexpr wchar_t kSap2000[] = L"sap2000";

// The name is a template argument, so each command gets its own function without parameters; the
// argument must be an array with static storage, not a literal.
template <const wchar_t* command>
void OnExportCommand() {
  RunExportCommand(command);
}

constexpr unsigned int kB = kCommandFlagsExtended;
const CommandRow kRows[] = {
    KVQ_COMMAND(276, kEtabs, OnExportCommand<kEtabs>, kB),
    KVQ_COMMAND(277, kMidas, OnExportCommand<kMidas>, kB),
    KVQ_COMMAND(278, kStaad, OnExportCommand<kStaad>, kB),
    KVQ_COMMAND(279, kPerform3d, OnExportCommand<kPerform3d>, kB),
    KVQ_COMMAND(280, kOpenSees, OnExportCommand<kOpenSees>, kB),
    KVQ_COMMAND(282, kSap2000, OnExportCommand<kSap2000>, kB),
};

}  // namespace

// Commands are compared by their text, not their address: registering "etabs" twice overwrites the
// first entry in its place.
void RegisterExportEntry(const ExportEntry& entry) {
  std::vector<ExportEntry>& entries = Entries();
  auto same = [&entry](const ExportEntry& e) { return std::wstring_view(e.command) == std::wstring_view(entry.command); };
  if (auto at = std::find_if(entries.begin(), entries.end(), same); at != entries.end())
    *at = entry;
  else
    entries.push_back(entry);
}

// The pointer leads into the list, so a later registration that makes the list grow leaves it
// dangling.
const ExportEntry* FindExportEntry(const wchar_t* command) {
  for (const ExportEntry& entry : Entries())
    if (std::wstring_view(entry.command) == std::wstring_view(command)) return &entry;
  return nullptr;
}

ExportStatus RunExport(const ExportEntry& entry, const kvq::gen::RunResult& run, const ExportOptions& options,
                       const std::filesystem::path& output) {
  // The export's files take the place of the last export's only when all of them were written.
  ExportFileSet files;
  ExportStatus status = ExportStatus::kNotAvailable;
  // A dialog takes precedence: with both set, the writer is not called. With neither, the status
  // stays kNotAvailable.
  if (entry.dialog != nullptr)
    status = entry.dialog(run);
  else if (entry.writer != nullptr)
    status = entry.writer(run, options, output);
  if (status != ExportStatus::kWritten) {
    if (status == ExportStatus::kFailed) files.Abandon();
    return status;
  }
  // A failed commit turns the writer's success into kFailed.
  return files.Commit() ? ExportStatus::kWritten : ExportStatus::kFailed;
}

ExportStatus RunExportCommand(const wchar_t* command) {
  const ExportEntry* entry = FindExportEntry(command);
  if (entry == nullptr) return ExportStatus::kNotAvailable;
  // The entry is looked up first, so an unknown command costs no model generation.
  const std::shared_ptr<const kvq::gen::RunResult> run =
      GenerateAnalysisModel(kvq::gen::RunOptions::Transfer());
  if (run->Store().floorCount <= 0) {
    CommandFunc::RefPrint(LoadResString(kStrExportNoFloors));
    return ExportStatus::kNoModel;
  }
  return RunExport(*entry, *run, ExportOptions{}, std::filesystem::current_path());
}

CommandRows Commands() { return kRows; }

}  // namespace kvq::exporter
