#pragma once
// The frame of the reviewers' commands that check an exported text file (kvq_mgtcheck,
// kvq_e2kcheck): "NAME FILE [--project DIR]" prints the file's findings with their lines and its
// load totals; with a project folder it loads the folder's analysis store, prints the totals the
// store gives and names every case whose totals differ by more than 1e-4 of the larger. Exit status
// 0 when nothing was found, 1 on a finding, 2 on a usage error or a project whose store does not
// load.
#include "MgtFile.h"
#include "MgtLoadTotals.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CPDataSS;

namespace kvqtest::mgt {

using LoadTotals = std::map<std::string, LoadTotal>;

struct FileCheckCommand {
  const char* name;  // the command's name, for its usage and errors
  const char* unit;  // the unit of the totals: "kN", "N"
  // Reads and checks the file: its findings, and its totals.
  std::function<std::vector<MgtFinding>(const std::filesystem::path& file, LoadTotals& totals)> checkFile;
  // The store's totals in the file's unit, through the exporter's filters as the checked file shows
  // them; loads it cannot follow are named in notTotalled.
  std::function<LoadTotals(const CPDataSS& store, std::vector<std::string>& notTotalled)> storeTotals;
};

int RunFileCheckCommand(const FileCheckCommand& command, int argc, char** argv);

}  // namespace kvqtest::mgt
