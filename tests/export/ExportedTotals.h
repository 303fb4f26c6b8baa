#pragma once
// Each program's exported files read back as an engineer would check them: the total vertical load
// of the dead and the live case (kN, downward positive) and, where the files carry the masses
// themselves, the total mass (t). The readers are the project's own: the reviewers'
// checkers in tools/ and the .e2k and .mgt readers of tests/support.
#include "CommandRun.h"
#include "E2kLoadTotals.h"
#include "E2kReader.h"
#include "MgtLoadTotals.h"
#include "MgtReader.h"
#include "Python.h"
#include "TempFolder.h"
#include "resources/StringTable.h"
#include "resources/strings/ExportStringIds.h"
#include "win/CodePage.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace engineerscheck {

namespace fs = std::filesystem;

struct ProgramTotals {
  std::map<std::string, double> downward;  // "dead", "live": kN, downward positive
  std::optional<double> mass;               // t, when the files carry the masses
  std::string failure;                      // the checker's output when it found a problem in the files
  std::string notes;                        // loads the reader did not total
  // What the export's report file says it left out: "dead", "live" (kN, downward positive) and
  // "mass" (t); empty without a report file.
  std::map<std::string, double> told;
};

// A message of the string table as a pattern: each %s matches a text, each number format a number.
inline std::wregex MessagePattern(unsigned int id) {
  const std::wstring format = LoadResString(id).GetString();
  std::wstring pattern;
  for (std::size_t k = 0; k < format.size(); ++k) {
    if (format[k] == L'%' && k + 1 < format.size()) {
      const std::size_t end = format.find_first_of(L"sdfg", k + 1);
      if (end == std::wstring::npos) break;
      pattern += format[end] == L's' ? L"(.+?)" : L"([-+0-9.eE]+)";
      k = end;
      continue;
    }
    if (std::wstring(L"\\^$.|?*+()[]{}").find(format[k]) != std::wstring::npos) pattern += L'\\';
    pattern += format[k];
  }
  return std::wregex(pattern);
}

// Reads an export's report of what it left out into totals.told: one line per load case (DEAD and
// LIVE are totalled, a user case is noted) or the line saying nothing was left out. A line of
// neither kind is a failure: the report must be complete to be judged.
inline void ReadToldLeftOut(const fs::path& reportFile, ProgramTotals& totals) {
  if (!fs::exists(reportFile)) return;
  const std::optional<std::wstring> text = kvq::CodePageToWideString(kvqtest::ReadBytes(reportFile), 936);
  if (!text) {
    totals.failure += "the report " + reportFile.string() + " is not in the export's code page\n";
    return;
  }
  const std::wregex leftOut = MessagePattern(kStrExportLoadLeftOut);
  const std::wregex nothing = MessagePattern(kStrExportNoLoadLeftOut);
  std::wistringstream lines(*text);
  for (std::wstring line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    std::wsmatch m;
    if (line.empty() || std::regex_match(line, nothing)) continue;
    if (!std::regex_match(line, m, leftOut)) {
      totals.failure += "a line of the report " + reportFile.string() + " says no load case and amount\n";
      continue;
    }
    const double force = std::stod(m[3].str());
    if (m[2] == L"DEAD") totals.told["dead"] += force;
    else if (m[2] == L"LIVE") totals.told["live"] += force;
    else totals.notes += "told as left out, a user case: " + std::to_string(force) + " kN\n";
  }
}

// The totals of files the export did not write.
inline ProgramTotals Missing(const fs::path& file) {
  ProgramTotals totals;
  totals.failure = "no file " + file.string();
  return totals;
}

inline std::string CheckerLine(const std::string& program, const fs::path& file, const std::string& arguments = "") {
  const fs::path checker = fs::path(KVQ_SOURCE_DIR) / "tools" / program;
  return kvqtest::Python3() + " '" + checker.string() + "' '" + file.string() + "'" + arguments + " 2>&1";
}

// OpenSees: the checking interpreter's pattern sums (N, z up; pattern 1 dead, 2 live), the x
// masses of the script's mass lines (t) and the report of what the script leaves out.
inline ProgramTotals OpenSeesTotals(const fs::path& script) {
  ProgramTotals totals;
  if (!fs::exists(script)) return Missing(script);
  const fs::path checker = fs::path(KVQ_SOURCE_DIR) / "tools" / "check_opensees.tcl";
  const kvqtest::CommandRun run = kvqtest::RunCommandLine("cd '" + script.parent_path().string() + "' && tclsh '" +
                                                          checker.string() + "' '" + script.string() + "' 2>&1");
  if (run.status != 0) totals.failure = run.output;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    int tag = 0;
    double fx = 0, fy = 0, fz = 0;
    if (std::sscanf(line.c_str(), "pattern %d %lf %lf %lf", &tag, &fx, &fy, &fz) != 4) continue;
    if (tag == 1) totals.downward["dead"] = -fz / 1000.0;
    if (tag == 2) totals.downward["live"] = -fz / 1000.0;
  }
  double mass = 0.0;
  std::istringstream text(kvqtest::ReadBytes(script));
  for (std::string line; std::getline(text, line);) {
    int node = 0;
    double mx = 0;
    if (std::sscanf(line.c_str(), "mass %d %lf", &node, &mx) == 2 && mx > 1e-5) mass += mx;
  }
  totals.mass = mass;
  ReadToldLeftOut(script.parent_path() / "未导出荷载.txt", totals);
  return totals;
}

// PERFORM-3D: the checker's sums of the nodal-load files (FZ, N, z up) and of the mass file (t ×
// 1000), and the report of what the files leave out.
inline ProgramTotals Perform3DTotals(const fs::path& folder) {
  ProgramTotals totals;
  const kvqtest::CommandRun run = kvqtest::RunCommandLine(CheckerLine("check_perform3d.py", folder));
  if (run.status != 0) totals.failure = run.output;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string word;
    fields >> word;
    std::vector<double> sums;
    for (double value; fields >> value;) sums.push_back(value);
    if (word == "JdDeadLoad" && sums.size() >= 3) totals.downward["dead"] = -sums[2] / 1000.0;
    if (word == "JdLiveLoad" && sums.size() >= 3) totals.downward["live"] = -sums[2] / 1000.0;
    if (word == "JdMass" && !sums.empty()) totals.mass = sums[0] / 1000.0;
  }
  ReadToldLeftOut(folder / "未导出荷载.txt", totals);
  return totals;
}

// STAAD: the checker's vertical total of each primary case (kN, GY up), by the case's title.
inline ProgramTotals StaadTotals(const fs::path& file) {
  ProgramTotals totals;
  const kvqtest::CommandRun run = kvqtest::RunCommandLine(CheckerLine("check_staad.py", file));
  if (run.status != 0) totals.failure = run.output;
  std::map<int, std::string> titles;
  const std::regex title(R"(LOAD (\d+) LOADTYPE (\w+) )");
  std::istringstream text(kvqtest::ReadBytes(file));
  for (std::string line; std::getline(text, line);)
    if (std::smatch m; std::regex_search(line, m, title)) titles[std::stoi(m[1])] = m[2];
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    int number = 0;
    double total = 0;
    if (std::sscanf(line.c_str(), "LOAD %d GY %lf", &number, &total) != 2) continue;
    if (titles[number] == "Dead") totals.downward["dead"] = -total;
    if (titles[number] == "Live") totals.downward["live"] = -total;
  }
  return totals;
}

// SAP2000: the checker's gravity total of each load pattern (N, downward positive).
inline ProgramTotals Sap2000Totals(const fs::path& file) {
  ProgramTotals totals;
  const kvqtest::CommandRun run = kvqtest::RunCommandLine(CheckerLine("check_s2k.py", file));
  if (run.status != 0) totals.failure = run.output;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    char pattern[64] = {};
    double total = 0;
    if (std::sscanf(line.c_str(), "total %63s %lf N", pattern, &total) != 2) continue;
    if (std::string(pattern) == "DEAD") totals.downward["dead"] = total / 1000.0;
    if (std::string(pattern) == "LIVE") totals.downward["live"] = total / 1000.0;
  }
  return totals;
}

// ETABS: the .e2k reader's totals of the patterns DEAD and LIVE (N, z up).
inline ProgramTotals EtabsTotals(const fs::path& file) {
  ProgramTotals totals;
  if (!fs::exists(file)) return Missing(file);
  std::vector<kvqtest::e2k::E2kFinding> findings;
  const auto patterns = kvqtest::e2k::E2kLoadTotals(kvqtest::e2k::ReadE2k(kvqtest::ReadBytes(file)), findings);
  for (const auto& finding : findings) totals.notes += kvqtest::e2k::DescribeFinding(finding) + "\n";
  for (const auto& [name, word] : {std::pair{"DEAD", "dead"}, {"LIVE", "live"}})
    if (auto at = patterns.find(name); at != patterns.end()) totals.downward[word] = -at->second.fz / 1000.0;
  return totals;
}

// MIDAS Gen: the .mgt reader's totals of the cases DEAD and LIVE (kN, z up).
inline ProgramTotals MidasTotals(const fs::path& file) {
  ProgramTotals totals;
  if (!fs::exists(file)) return Missing(file);
  std::vector<kvqtest::mgt::MgtFinding> findings;
  const auto cases = kvqtest::mgt::MgtLoadTotals(kvqtest::mgt::ReadMgt(kvqtest::ReadBytes(file)), findings);
  for (const auto& finding : findings) totals.notes += kvqtest::mgt::DescribeFinding(finding) + "\n";
  for (const auto& [name, word] : {std::pair{"DEAD", "dead"}, {"LIVE", "live"}})
    if (auto at = cases.find(name); at != cases.end()) totals.downward[word] = -at->second.fz;
  return totals;
}

// ABAQUS: the concentrated loads of the static step's loads file, dead after its "**f x DL**" and
// live after its "**f x LL**" comment, divided by that factor (N, z up), and what the job folder's
// report tells as left out.
inline ProgramTotals AbaqusTotals(const fs::path& loadsFile) {
  ProgramTotals totals;
  if (!fs::exists(loadsFile)) return Missing(loadsFile);
  std::istringstream text(kvqtest::ReadBytes(loadsFile));
  std::string current;
  double factor = 1.0;
  bool inCload = false;
  std::map<std::string, double> sums;
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    double f = 0;
    char kind[3] = {};
    if (std::sscanf(line.c_str(), "**%lf x %2[DL]**", &f, kind) == 2 && f != 0.0) {
      current = std::string(kind) == "DL" ? "dead" : std::string(kind) == "LL" ? "live" : "";
      factor = f;
      sums[current];
      continue;
    }
    if (line.rfind("*", 0) == 0) {
      inCload = line == "*Cload";
      if (line.rfind("*Dload", 0) == 0 || line.rfind("*DLOAD", 0) == 0) totals.notes += "not totalled: " + line + "\n";
      continue;
    }
    int node = 0, dof = 0;
    double value = 0;
    if (inCload && !current.empty() && std::sscanf(line.c_str(), " %d,%d,%lf", &node, &dof, &value) == 3 && dof == 3)
      sums[current] += value / factor;
  }
  for (const auto& [name, sum] : sums) totals.downward[name] = -sum / 1000.0;
  ReadToldLeftOut(loadsFile.parent_path() / "未导出荷载.txt", totals);
  return totals;
}

}  // namespace engineerscheck
