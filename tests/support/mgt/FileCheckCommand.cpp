#include "FileCheckCommand.h"

#include "ProjectStore.h"

#include "model/DataStore.h"

#include <cstdio>

namespace kvqtest::mgt {
namespace {

void PrintTotals(const char* title, const LoadTotals& totals, const char* unit) {
  std::printf("%s\n", title);
  for (const auto& [loadCase, total] : totals) {
    std::printf("  %-10s FX %12.3f  FY %12.3f  FZ %12.3f %s\n", loadCase.c_str(), total.fx, total.fy, total.fz, unit);
  }
}

}  // namespace

int RunFileCheckCommand(const FileCheckCommand& command, int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() != 1 && (arguments.size() != 3 || arguments[1] != "--project")) {
    std::fprintf(stderr, "usage: %s FILE [--project DIR]\n", command.name);
    return 2;
  }
  const std::filesystem::path path = std::filesystem::absolute(arguments[0]);
  LoadTotals totals;
  const std::vector<MgtFinding> findings = command.checkFile(path, totals);
  for (const MgtFinding& finding : findings) std::printf("%s: %s\n", path.string().c_str(), DescribeFinding(finding).c_str());
  PrintTotals("load totals of the file:", totals, command.unit);
  std::size_t count = findings.size();
  if (arguments.size() == 3) {
    CPDataSS store;
    std::string error;
    if (!LoadProjectStore(arguments[2], store, error)) {
      std::fprintf(stderr, "%s: %s\n", command.name, error.c_str());
      return 2;
    }
    std::vector<std::string> notTotalled;
    const LoadTotals storeTotals = command.storeTotals(store, notTotalled);
    CurrentAnalysisData = nullptr;
    PrintTotals("load totals of the project's store:", storeTotals, command.unit);
    for (const std::string& load : notTotalled) std::printf("not totalled: %s\n", load.c_str());
    for (const MgtFinding& finding : CompareLoadTotals(totals, storeTotals, 1e-4, command.unit)) {
      std::printf("%s\n", finding.message.c_str());
      ++count;
    }
  }
  std::printf("%zu finding%s\n", count, count == 1 ? "" : "s");
  return count == 0 ? 0 : 1;
}

}  // namespace kvqtest::mgt
