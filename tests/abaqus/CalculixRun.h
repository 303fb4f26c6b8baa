#pragma once
// CalculiX (Debian's calculix-ccx, version 2.20) on a copy of an ABAQUS deck: the changes it needs
// to read the deck, its run, and the eigenvalues of its .dat file.
#include "CommandRun.h"
#include "TempFolder.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace kvqtest {

inline void RewriteDeckFile(const std::filesystem::path& file, const std::regex& pattern,
                            const std::string& replacement) {
  kvqtest::WriteBytes(file, std::regex_replace(kvqtest::ReadBytes(file), pattern, replacement));
}

// The copy ccx 2.20 takes: includes by INPUT= (it upper-cases the names of inp=), S3 for S3R, a
// node surface line without its weight, no rotational coupling DOF 6, the base's rotations left to
// the expanded beams (with them fixed ccx sums the beam nodes' reactions wrongly), and no
// frequency step beside kinematic couplings.
inline void RewriteForCalculix(const std::filesystem::path& folder, const std::string& job) {
  RewriteDeckFile(folder / (job + ".inp"), std::regex("\\*Include,inp=", std::regex::icase), "*INCLUDE,INPUT=");
  RewriteDeckFile(folder / (job + "_Elements.inp"), std::regex("TYPE=S3R"), "TYPE=S3");
  const std::filesystem::path boundary = folder / (job + "_Boundary+Constraint.inp");
  RewriteDeckFile(boundary, std::regex("(RIG[0-9]+), 1\\.\r\n"), "$1\r\n");
  RewriteDeckFile(boundary, std::regex("BASENODESET, [456], [456]\r\n"), "");
  RewriteDeckFile(boundary, std::regex("\r\n6, 6\r\n"), "\r\n");
  if (kvqtest::ReadBytes(boundary).find("*Kinematic") != std::string::npos)
    RewriteDeckFile(folder / (job + "_Loads+OutPut.inp"), std::regex("\\*STEP,NAME = FREQUENCY[^]*?\\*END STEP\r\n"),
                    "");
}

// Runs "ccx -i job" in the folder; its output holds "Job finished" when it got through (it exits 0
// also after an "*ERROR").
inline CommandRun RunCalculix(const std::filesystem::path& folder, const std::string& job) {
  return RunCommandLine("cd '" + folder.string() + "' && ccx -i '" + job + "' 2>&1");
}

// The eigenvalues of the frequency step in the .dat file's text, in mode order.
inline std::vector<double> CalculixEigenvalues(const std::string& dat) {
  std::vector<double> values;
  const std::size_t block = dat.find("E I G E N V A L U E   O U T P U T");
  if (block == std::string::npos) return values;
  std::istringstream in(dat.substr(block));
  std::string line;
  while (std::getline(in, line) && line.find("P A R T I C I P A T I O N") == std::string::npos) {
    int mode = 0;
    double value = 0;
    if (std::sscanf(line.c_str(), "%d %lf", &mode, &value) == 2) values.push_back(value);
  }
  return values;
}

// A force at a node (x, y, z components).
struct NodeForce {
  int node = 0;
  std::array<double, 3> force{};
};

// The *Cload lines of a loads file: node, DOF, value.
inline std::vector<NodeForce> WrittenNodeLoads(const std::string& loads) {
  std::vector<NodeForce> forces;
  std::istringstream in(loads);
  std::string line;
  bool inCload = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("*", 0) == 0) {
      inCload = line == "*Cload";
      continue;
    }
    int node = 0;
    int dof = 0;
    double value = 0;
    if (inCload && std::sscanf(line.c_str(), " %d,%d,%lf", &node, &dof, &value) == 3 && dof <= 3) {
      NodeForce f{node, {}};
      f.force[static_cast<std::size_t>(dof - 1)] = value;
      forces.push_back(f);
    }
  }
  return forces;
}

// The node lines of the last "forces (fx,fy,fz) for set BASENODESET" block of a .dat file.
inline std::vector<NodeForce> BaseReactions(const std::string& dat) {
  const std::size_t block = dat.rfind("forces (fx,fy,fz) for set BASENODESET");
  std::vector<NodeForce> forces;
  if (block == std::string::npos) return forces;
  std::istringstream in(dat.substr(block));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (line.find("total") != std::string::npos) break;
    NodeForce f;
    if (std::sscanf(line.c_str(), "%d %lf %lf %lf", &f.node, &f.force[0], &f.force[1], &f.force[2]) == 4)
      forces.push_back(f);
  }
  return forces;
}

}  // namespace kvqtest
