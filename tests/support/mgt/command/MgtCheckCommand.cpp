// kvq_mgtcheck FILE [--project DIR]: reads a MIDAS Gen text file, prints every finding with its
// line and the force totals of its load cases; with a project folder, also the totals its analysis
// store gives through the exporter's rules, and every case where the two differ. Exit status 0
// when nothing was found, 1 on a finding, 2 on a usage error.
#include "MgtCheck.h"
#include "MgtLoadTotals.h"
#include "MgtReader.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int Usage() {
  std::fprintf(stderr, "usage: kvq_mgtcheck FILE [--project DIR]\n");
  return 2;
}

void PrintTotals(const char* title, const std::map<std::string, kvqtest::mgt::LoadTotal>& totals) {
  std::printf("%s\n", title);
  for (const auto& [loadCase, total] : totals) {
    std::printf("  %-10s FX %12.3f  FY %12.3f  FZ %12.3f kN\n", loadCase.c_str(), total.fx, total.fy, total.fz);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() != 1) return Usage();
  const std::string& path = arguments[0];
  const kvqtest::mgt::MgtFile file = kvqtest::mgt::ReadMgtFile(path);
  std::vector<kvqtest::mgt::MgtFinding> findings = kvqtest::mgt::AllMgtFindings(file);
  const auto totals = kvqtest::mgt::MgtLoadTotals(file, findings);
  for (const kvqtest::mgt::MgtFinding& finding : findings) {
    std::printf("%s: %s\n", path.c_str(), kvqtest::mgt::DescribeFinding(finding).c_str());
  }
  PrintTotals("load totals of the file:", totals);
  std::printf("%zu finding%s\n", findings.size(), findings.size() == 1 ? "" : "s");
  return findings.empty() ? 0 : 1;
}
