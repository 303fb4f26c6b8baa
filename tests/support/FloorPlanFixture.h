#pragma once
// Small buildings for the floor-region and tower-region tests: standard floors given as joints,
// members between joints and columns on joints, installed as the host's open project.
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/ModelRelationData.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace towertest {

struct Brace {
  int i = 0, j = 0;    // joints
  int hi = 1, hj = 0;  // height codes of the ends
};

struct PlanFloor {
  std::vector<std::pair<double, double>> joints;  // joint k + 1 at joints[k]
  std::vector<std::pair<int, int>> beams;         // each on a grid line of its own
  std::vector<std::pair<int, int>> walls;
  std::vector<int> columns;  // joints
  std::vector<Brace> braces;

  int AddJoint(double x, double y) {
    joints.emplace_back(x, y);
    return static_cast<int>(joints.size());
  }
};

// The project: standard floor s + 1 is floors[s]; natural floor n + 1 stands on standard floor
// naturalToStandard[n] (every floor once, in order, when empty). Joints of a floor correspond to
// the joints of another floor within 10 mm.
inline nlohmann::json BuildingOf(const std::vector<PlanFloor>& floors, std::vector<int> naturalToStandard = {}) {
  using nlohmann::json;
  if (naturalToStandard.empty())
    for (std::size_t s = 0; s < floors.size(); ++s) naturalToStandard.push_back(static_cast<int>(s + 1));
  json naturals = json::array();
  for (std::size_t n = 0; n < naturalToStandard.size(); ++n)
    naturals.push_back({{"std", naturalToStandard[n]}, {"height", 3000}, {"base", 3.0 * static_cast<double>(n)}});
  json standards = json::array();
  for (std::size_t s = 0; s < floors.size(); ++s) {
    const PlanFloor& f = floors[s];
    // Ids: joints from 1, grid lines from 1,000,000, beams 2,000,000, walls 3,000,000, columns
    // 4,000,000 and braces 5,000,000, per standard floor 10,000,000 apart.
    const int base = static_cast<int>(s + 1) * 10000000;
    json joints = json::array(), grids = json::array(), beams = json::array(), walls = json::array(),
         columns = json::array(), braces = json::array();
    for (std::size_t k = 0; k < f.joints.size(); ++k)
      joints.push_back({{"id", base + 1 + static_cast<int>(k)}, {"x", f.joints[k].first}, {"y", f.joints[k].second}});
    auto addGrid = [&](std::pair<int, int> ends) {
      grids.push_back({{"id", base + 1000000 + static_cast<int>(grids.size()) + 1}, {"i", ends.first}, {"j", ends.second}});
      return static_cast<int>(grids.size());
    };
    for (auto b : f.beams)
      beams.push_back({{"id", base + 2000000 + static_cast<int>(beams.size()) + 1}, {"sect", 1}, {"grid", addGrid(b)}});
    for (auto w : f.walls)
      walls.push_back({{"id", base + 3000000 + static_cast<int>(walls.size()) + 1}, {"sect", 1}, {"grid", addGrid(w)}});
    for (int c : f.columns)
      columns.push_back({{"id", base + 4000000 + static_cast<int>(columns.size()) + 1}, {"sect", 1}, {"joint", c}});
    for (const Brace& b : f.braces)
      braces.push_back({{"id", base + 5000000 + static_cast<int>(braces.size()) + 1}, {"sect", 1}, {"i", b.i},
                        {"j", b.j}, {"hi", b.hi}, {"hj", b.hj}});
    standards.push_back({{"hostId", static_cast<int>(s + 1)}, {"height", 3000}, {"joints", joints}, {"grids", grids},
                         {"beams", beams}, {"walls", walls}, {"columns", columns}, {"braces", braces}});
  }
  return {{"format", "kvq-building-model"},
          {"version", 1},
          {"distanceTolerance", 10},
          {"naturalFloors", naturals},
          {"columnSections", {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}}}},
          {"beamSections", {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 250}, {"h", 600}}}},
          {"braceSections", {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 300}, {"h", 300}}}},
          {"wallSections", {{{"id", 1}, {"type", 1}, {"thickness", 200}, {"material", 6}}}},
          {"standardFloors", standards}};
}

// The building installed as the host's open project for the test's life, standard floor 1 current.
class OpenBuilding {
 public:
  explicit OpenBuilding(const std::vector<PlanFloor>& floors, std::vector<int> naturalToStandard = {})
      : OpenBuilding(BuildingOf(floors, std::move(naturalToStandard))) {}
  // A document of BuildingOf with fields added (parameters, relations, spatial floors...).
  explicit OpenBuilding(const nlohmann::json& document) {
    kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(document.dump()), folder_.path());
    Get()->ReadModel();
    Get()->ReadFlr(1);
  }
  ~OpenBuilding() {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
  OpenBuilding(const OpenBuilding&) = delete;
  OpenBuilding& operator=(const OpenBuilding&) = delete;

 private:
  kvqtest::TempFolder folder_;
};

// One bay, x0..x1 by y0..y1: four joints counter-clockwise from the lower left and a beam on each
// side. Returns the first joint's number.
inline int AddBay(PlanFloor& floor, double x0, double y0, double x1, double y1) {
  const int first = floor.AddJoint(x0, y0);
  floor.AddJoint(x1, y0);
  floor.AddJoint(x1, y1);
  floor.AddJoint(x0, y1);
  for (int k = 0; k < 4; ++k) floor.beams.emplace_back(first + k, first + (k + 1) % 4);
  return first;
}

// A frame of nx by ny bays of `bay` mm from (x0, y0), a beam on every grid line and a column at
// every joint. Returns the first joint's number; the joints run along x, row by row.
inline int AddGridFrame(PlanFloor& floor, double x0, double y0, int nx, int ny, double bay) {
  const int first = static_cast<int>(floor.joints.size()) + 1;
  for (int r = 0; r <= ny; ++r)
    for (int c = 0; c <= nx; ++c) floor.columns.push_back(floor.AddJoint(x0 + bay * c, y0 + bay * r));
  const auto at = [&](int r, int c) { return first + r * (nx + 1) + c; };
  for (int r = 0; r <= ny; ++r)
    for (int c = 0; c < nx; ++c) floor.beams.emplace_back(at(r, c), at(r, c + 1));
  for (int c = 0; c <= nx; ++c)
    for (int r = 0; r < ny; ++r) floor.beams.emplace_back(at(r, c), at(r + 1, c));
  return first;
}

}  // namespace towertest
