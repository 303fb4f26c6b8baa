#pragma once
// A SAP2000 model written to a .s2k file in a temporary folder, and the file read back: whole, as
// its table names, or as the rows of one table; and the checker of such files.
#include "CommandRun.h"
#include "Python.h"
#include "TempFolder.h"
#include "export/sap2000/SapRun.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace kvqtest {

// The reviewers' .s2k checker (tools/check_s2k.py) on a file, with its options.
inline CommandRun RunS2kChecker(const std::filesystem::path& file, const std::string& options = "") {
  const std::filesystem::path checker = std::filesystem::path(KVQ_SOURCE_DIR) / "tools" / "check_s2k.py";
  return RunCommandLine(Python3() + " '" + checker.string() + "' '" + file.string() + "' " + options + " 2>&1");
}

// Settings with every switched table off.
inline kvq::sap2000::SapExportSettings Quiet() {
  kvq::sap2000::SapExportSettings s;
  s.staticCases = s.seismicCases = s.backgroundColour = 0;
  return s;
}

class S2kTestFile : public ::testing::Test {
 protected:
  std::filesystem::path Path() const { return folder.path() / "model.s2k"; }
  std::string Write() {
    EXPECT_TRUE(kvq::sap2000::WriteS2kFile(model, kvq::FromFsPath(Path()), [](int, const std::wstring&) {}));
    return ReadBytes(Path());
  }
  // The rows of one table (the first of that name), without their line ends.
  std::vector<std::string> Rows(const std::string& table) {
    std::istringstream lines(Write());
    std::vector<std::string> rows;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.starts_with("TABLE:  ")) {
        if (inside) break;
        inside = line == "TABLE:  \"" + table + "\"";
      } else if (inside && !line.empty()) {
        rows.push_back(line);
      }
    }
    return rows;
  }
  std::vector<std::string> Headers() {
    std::istringstream lines(Write());
    std::vector<std::string> headers;
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with("TABLE:  \"")) headers.push_back(line.substr(9, line.size() - 11));
    return headers;
  }
  TempFolder folder;
  kvq::sap2000::SapModel model;
};

}  // namespace kvqtest
