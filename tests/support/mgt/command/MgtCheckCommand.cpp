// kvq_mgtcheck FILE [--project DIR]: reads a MIDAS Gen text file, prints every finding with its
// line and the force totals of its load cases; with a project folder, also the totals its analysis
// store gives through the exporter's filters (the export options read off the file), and every
// case where the two differ by more than 1e-4 of the larger. Exit status 0 when nothing was found,
// 1 on a finding, 2 on a usage error or a project whose store does not load.
#include "MgtCheck.h"
#include "MgtLoadTotals.h"
#include "MgtReader.h"
#include "ProjectStore.h"
#include "StoreLoadTotals.h"

#include "model/DataStore.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using kvqtest::mgt::LoadTotal;

int Usage() {
  std::fprintf(stderr, "usage: kvq_mgtcheck FILE [--project DIR]\n");
  return 2;
}

void PrintTotals(const char* title, const std::map<std::string, LoadTotal>& totals) {
  std::printf("%s\n", title);
  for (const auto& [loadCase, total] : totals) {
    std::printf("  %-10s FX %12.3f  FY %12.3f  FZ %12.3f kN\n", loadCase.c_str(), total.fx, total.fy, total.fz);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() != 1 && (arguments.size() != 3 || arguments[1] != "--project")) return Usage();
  const std::filesystem::path path = std::filesystem::absolute(arguments[0]);
  const kvqtest::mgt::MgtFile file = kvqtest::mgt::ReadMgtFile(path);
  std::vector<kvqtest::mgt::MgtFinding> findings = kvqtest::mgt::AllMgtFindings(file);
  const auto totals = kvqtest::mgt::MgtLoadTotals(file, findings);
  for (const kvqtest::mgt::MgtFinding& finding : findings) {
    std::printf("%s: %s\n", path.string().c_str(), kvqtest::mgt::DescribeFinding(finding).c_str());
  }
  PrintTotals("load totals of the file:", totals);
  std::size_t count = findings.size();
  if (arguments.size() == 3) {
    CPDataSS store;
    std::string error;
    if (!kvqtest::mgt::LoadProjectStore(arguments[2], store, error)) {
      std::fprintf(stderr, "kvq_mgtcheck: %s\n", error.c_str());
      return 2;
    }
    std::vector<std::string> notTotalled;
    const auto storeTotals =
        kvqtest::mgt::StoreLoadTotals(store, kvqtest::mgt::SettingsShownByFile(file), notTotalled);
    CurrentAnalysisData = nullptr;
    PrintTotals("load totals of the project's store:", storeTotals);
    for (const std::string& load : notTotalled) std::printf("not totalled: %s\n", load.c_str());
    for (const kvqtest::mgt::MgtFinding& finding : kvqtest::mgt::CompareLoadTotals(totals, storeTotals)) {
      std::printf("%s\n", finding.message.c_str());
      ++count;
    }
  }
  std::printf("%zu finding%s\n", count, count == 1 ? "" : "s");
  return count == 0 ? 0 : 1;
}
