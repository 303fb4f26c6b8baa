#pragma once
// The definitions of a read .mgt file that other lines refer to: nodes with their coordinates,
// elements with their material, property and nodes, and the numbers and names of materials,
// sections, thicknesses, link properties, load cases, stories, groups, stages and functions.
#include "MgtFile.h"
#include "MgtNumberList.h"
#include "VectorMath.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kvqtest::mgt {

struct MgtElement {
  int line = 0;
  std::string type;       // BEAM, PLATE, WALL
  int material = 0;
  int property = 0;       // a section (BEAM) or a thickness (PLATE, WALL)
  std::vector<int> nodes; // two, or four with 0 as a triangle's fourth
  double angle = 0.0;     // BEAM: the beta angle, degrees
};

struct MgtModel {
  std::map<int, Vector3> nodes;  // m
  std::map<int, MgtElement> elements;
  std::set<int> materials, sections, thicknesses;
  std::set<std::string> linkProperties, loadCases, stories, functions;
  std::set<std::string> structureGroups, boundaryGroups, loadGroups, stages;
};

// The definitions of the file; a number or name defined twice, a definition numbered 0 and a
// definition whose number is not a number are findings.
MgtModel IndexMgtModel(const MgtFile& file, std::vector<MgtFinding>& findings);

}  // namespace kvqtest::mgt
