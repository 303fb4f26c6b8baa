// kvq_mgtcheck FILE [--project DIR]: reads a MIDAS Gen text file, prints every finding with its
// line and the force totals of its load cases (kN); with a project folder, also the totals its
// analysis store gives through the exporter's filters (the export options read off the file), and
// every case where the two differ by more than 1e-4 of the larger. Exit status 0 when nothing was
// found, 1 on a finding, 2 on a usage error or a project whose store does not load.
#include "FileCheckCommand.h"
#include "MgtCheck.h"
#include "MgtReader.h"
#include "StoreLoadTotals.h"

int main(int argc, char** argv) {
  using namespace kvqtest::mgt;
  MgtFile file;
  const FileCheckCommand command{
      "kvq_mgtcheck", "kN",
      [&](const std::filesystem::path& path, LoadTotals& totals) {
        file = ReadMgtFile(path);
        std::vector<MgtFinding> findings = AllMgtFindings(file);
        totals = MgtLoadTotals(file, findings);
        return findings;
      },
      [&](const CPDataSS& store, std::vector<std::string>& notTotalled) {
        StoreExportSettings settings = SettingsShownByFile(file);
        settings.nodalOriginsUnknown = true;  // the store comes from the project's archive
        return StoreLoadTotals(store, settings, notTotalled);
      }};
  return RunFileCheckCommand(command, argc, argv);
}
