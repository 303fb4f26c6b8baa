#pragma once
// The definitions of a read .e2k file that other lines refer to: the stories (plain, or per tower
// in the tower form, where a story is named "T<n>-<story>"), the points, the line and area
// connectivities with their "stories below" numbers, and the names of materials, sections,
// properties, diaphragms, piers, spandrels, load patterns, load cases, functions, groups and
// combinations. It also places points in space: a point on a story stands at the story's
// elevation less the point's offset (the third POINT number, positive downward).
#include "E2kFile.h"
#include "VectorMath.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kvqtest::e2k {

using mgt::Vector3;

struct E2kStory {
  int line = 0;
  int tower = 0;           // 0 in the plain form, n for tower "T<n>"
  int index = 0;           // 0 for the lowest story of its tower's block, counting up
  double elevation = 0.0;  // mm
};

struct E2kPoint {
  int line = 0;
  double x = 0.0, y = 0.0, dz = 0.0;  // mm
};

// A LINE or an AREA: its type word, its points and, per point, how many stories below the story of
// an assign it lies (a LINE's first point lies its one number below, its second on the story).
struct E2kObject {
  int line = 0;
  std::string type;  // BEAM, COLUMN, BRACE, LINE; PANEL, FLOOR, RAMP
  std::vector<std::string> points;
  std::vector<int> storiesBelow;
};

struct E2kModel {
  bool towerForm = false;
  std::map<std::string, E2kStory> stories;  // by the name other lines use
  std::map<int, std::vector<std::string>> towerStories;  // per tower, its story names from the lowest up
  std::map<std::string, E2kPoint> points;
  std::map<std::string, E2kObject> lines, areas;
  std::map<std::string, std::string> frameSectionShapes;  // section name -> shape word
  std::set<std::string> towers, materials, diaphragms, sdSections, nonprismaticSections, shellProperties, linkProperties,
      pointSprings, piers, spandrels, loadPatterns, loadCases, functions, groups, combinations;

  // The story the given number of stories below a story of the same tower; none below the lowest.
  const E2kStory* StoryBelow(const std::string& story, int below) const;
  // Where a point stands on a story; none when the point or the story is not defined.
  std::optional<Vector3> Place(const std::string& point, const E2kStory& story) const;
};

// The definitions of the file. A POINT, LINE, AREA, STORY or DIAPHRAGM name defined twice, a LINE
// or AREA line whose points or numbers do not add up, and a number that is not a number are
// findings.
E2kModel IndexE2kModel(const E2kFile& file, std::vector<E2kFinding>& findings);

}  // namespace kvqtest::e2k
