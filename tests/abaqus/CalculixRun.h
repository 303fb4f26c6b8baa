#pragma once
// CalculiX (Debian's calculix-ccx, version 2.20) on a copy of an ABAQUS deck: the changes it needs
// to read the deck, its run, and the eigenvalues of its .dat file.
#include "CommandRun.h"
#include "TempFolder.h"

#include <algorithm>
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

// The cards of the deck's model that ccx 2.20 reads otherwise, each as the same model: a grounded
// one-DOF elastic connector as a SPRING1 element of its stiffness on that DOF, a rigid connector
// between two nodes as a rigid body of the two (its connector orientation goes with it), and an I
// section (l, h, b1, b2, t1, t2, t3 about the section's 2-axis) as its two flanges and its web,
// rectangles on the same nodes whose offsets along the 2-axis (in units of their depth) put each
// where it lies in the I: the same area and bending stiffness.
inline void RewriteModelCardsForCalculix(const std::filesystem::path& folder, const std::string& job) {
  const std::filesystem::path elementsFile = folder / (job + "_Elements.inp");
  RewriteDeckFile(elementsFile,
                  std::regex("\\*Element, type=CONN3D2\r\n(\\d+),(\\d+)\r\n\\*Elset, elset=(\\S+)\r\n\\d+,\r\n"
                             "\\*Connector Section, elset=\\S+, behavior=\\S+\r\nCartesian, Rotation\r\n"
                             "\\*Connector Behavior, name=\\S+\r\n\\*Connector Elasticity, component=(\\d)\r\n(\\S+)\r\n"),
                  "*ELEMENT, TYPE=SPRING1, ELSET=$3\r\n$1,$2\r\n*SPRING, ELSET=$3\r\n$4\r\n\r\n$5\r\n");
  RewriteDeckFile(elementsFile,
                  std::regex("\\*Element, type=CONN3D2\r\n(\\d+),(\\d+),(\\d+)\r\n\\*Elset, elset=\\S+\r\n\\d+,\r\n"
                             "\\*Connector Section, elset=\\S+, behavior=\\S+\r\nCartesian, Rotation\r\n\\S+\r\n"
                             "\\*Connector Behavior, name=\\S+\r\n\\*Connector Elasticity, rigid\r\n1,2,3,4,5,6\r\n"),
                  "*NSET, NSET=RIGIDPAIR$1\r\n$2,$3\r\n*RIGID BODY, NSET=RIGIDPAIR$1, REF NODE=$2\r\n");
  RewriteDeckFile(elementsFile, std::regex("\\*orientation, name=\\w+\r\n[^\r]*\r\n"), "");

  const std::filesystem::path sectionsFile = folder / (job + "_Sections.inp");
  std::string sections = ReadBytes(sectionsFile);
  std::string elements = ReadBytes(elementsFile);
  int nextElement = 0;
  const std::regex elementLine("\r\n(\\d+),");
  for (std::sregex_iterator id(elements.begin(), elements.end(), elementLine), end; id != end; ++id)
    nextElement = std::max(nextElement, std::stoi((*id)[1].str()));
  const std::regex iSection("\\*BEAM SECTION, ELSET=(\\S+),MATERIAL=(\\S+),SECTION=I\r\n([^\r]*)\r\n([^\r]*)\r\n");
  std::smatch found;
  while (std::regex_search(sections, found, iSection)) {
    const std::string set = found[1], material = found[2], direction = found[4];
    double l = 0, h = 0, b1 = 0, b2 = 0, t1 = 0, t2 = 0, t3 = 0;
    std::sscanf(found[3].str().c_str(), "%lf,%lf,%lf,%lf,%lf,%lf,%lf", &l, &h, &b1, &b2, &t1, &t2, &t3);
    const double web = h - t1 - t2;
    char cards[1024];
    std::snprintf(cards, sizeof cards,
                  "*BEAM SECTION, ELSET=%s,MATERIAL=%s,SECTION=RECT,OFFSET2=%.9g\r\n%.9g,%.9g\r\n%s\r\n"
                  "*BEAM SECTION, ELSET=%s-TOP,MATERIAL=%s,SECTION=RECT,OFFSET2=%.9g\r\n%.9g,%.9g\r\n%s\r\n"
                  "*BEAM SECTION, ELSET=%s-WEB,MATERIAL=%s,SECTION=RECT,OFFSET2=%.9g\r\n%.9g,%.9g\r\n%s\r\n",
                  set.c_str(), material.c_str(), (t1 / 2 - l) / t1, b1, t1, direction.c_str(), set.c_str(),
                  material.c_str(), (h - l - t2 / 2) / t2, b2, t2, direction.c_str(), set.c_str(), material.c_str(),
                  (t1 + web / 2 - l) / web, t3, web, direction.c_str());
    sections = found.prefix().str() + cards + found.suffix().str();
    // The flanges' and the web's elements: copies of the set's elements on the same nodes.
    const std::string head = ", ELSET=" + set + "\r\n";
    const std::size_t at = elements.find(head);
    if (at == std::string::npos) continue;
    const std::size_t lineStart = elements.rfind("*ELEMENT", at);
    const std::size_t dataStart = at + head.size();
    const std::size_t nextCard = elements.find("\r\n*", dataStart - 2);
    const std::size_t dataEnd = nextCard == std::string::npos ? elements.size() : nextCard + 2;
    const std::string header = elements.substr(lineStart, at - lineStart);
    std::string copies;
    for (const char* part : {"-TOP", "-WEB"}) {
      copies += header + ", ELSET=" + set + part + "\r\n";
      std::istringstream lines(elements.substr(dataStart, dataEnd - dataStart));
      for (std::string line; std::getline(lines, line);) {
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) continue;
        copies += std::to_string(++nextElement) + line.substr(comma) + "\n";
      }
    }
    elements.insert(dataEnd, copies);
  }
  WriteBytes(sectionsFile, sections);
  WriteBytes(elementsFile, elements);
}

// Keeps the loads of one case of the static step ("DL" or "LL"): the other case's nodal loads go,
// and the frequency step with them, so that the run's base reactions are that case's alone.
inline void KeepOneLoadCase(const std::filesystem::path& loadsFile, const std::string& keptCase) {
  std::istringstream in(ReadBytes(loadsFile));
  std::string out;
  bool dropping = false, frequency = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("*STEP,NAME = FREQUENCY", 0) == 0) frequency = true;
    if (frequency) {
      if (line.rfind("*END STEP", 0) == 0) frequency = false;
      continue;
    }
    if (line.rfind("**", 0) == 0 && line.find(" x ") != std::string::npos)
      dropping = line.find(" x " + keptCase + "**") == std::string::npos;
    else if (line.rfind("*", 0) == 0 && line != "*Cload\r")
      dropping = false;
    else if (dropping && line != "*Cload\r")
      continue;
    out += line + "\n";
  }
  WriteBytes(loadsFile, out);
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
