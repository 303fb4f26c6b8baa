// kvq_e2kcheck FILE [--project DIR]: reads an ETABS text file, prints every finding with its line and
// the force totals of its load patterns (N); with a project folder, also the totals its analysis
// store gives through the exporter's filters (the export options read off the file), in N, and
// every pattern where the two differ by more than 1e-4 of the larger. Exit status 0 when nothing
// was found, 1 on a finding, 2 on a usage error or a project whose store does not load.
#include "E2kCheck.h"
#include "E2kLoadTotals.h"
#include "E2kReader.h"
#include "FileCheckCommand.h"

int main(int argc, char** argv) {
  using namespace kvqtest::e2k;
  using kvqtest::mgt::LoadTotals;
  E2kFile file;
  const kvqtest::mgt::FileCheckCommand command{
      "kvq_e2kcheck", "N",
      [&](const std::filesystem::path& path, LoadTotals& totals) {
        file = ReadE2kFile(path);
        std::vector<E2kFinding> findings = AllE2kFindings(file);
        totals = E2kLoadTotals(file, findings);
        return findings;
      },
      [&](const CPDataSS& store, std::vector<std::string>& notTotalled) {
        kvqtest::mgt::StoreExportSettings settings = SettingsShownByE2k(file);
        settings.nodalOriginsUnknown = true;  // the store comes from the project's archive
        return InNewtons(kvqtest::mgt::StoreLoadTotals(store, settings, notTotalled));
      }};
  return RunFileCheckCommand(command, argc, argv);
}
