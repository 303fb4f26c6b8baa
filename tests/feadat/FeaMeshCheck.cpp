#include "FeaMeshCheck.h"

#include "FeaRecordFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace kvqtest {

// Named apart: the folder's files are compiled in batches, and FeaIntegrity.cpp has a Part too.
namespace meshcheck {

using Point = std::array<double, 3>;

constexpr double kCoincident = 0.001;  // m
constexpr double kOnEdge = 0.0005;     // m off the edge's line
constexpr double kInsideEdge = 1e-6;   // of the edge's length, at either end

struct Part {
  std::string name;
  std::map<int, Point> nodes;                // local number → local position (m)
  std::map<int, int> outNodes;               // local number → node of the node section
  std::map<int, std::vector<int>> elements;  // element number → local node numbers
  std::vector<std::vector<int>> holes;       // local node numbers of each opening's outline
  std::vector<int> corners;                  // local node numbers of a wall panel's outline
};

struct MeshFile {
  std::map<int, Point> nodes;  // the node section, without the rigid-floor masters
  std::vector<Part> parts;
  std::map<int, std::vector<int>> frames;  // frame element → its two nodes
  std::set<int> tied;                      // nodes the constraints tie to a partner node
  std::map<int, std::pair<int, int>> wallLinks;  // node → the two nodes a wall-to-wall link ties it between
};

// The record's number and the text after its tab ("\t12\tC=..." or "\t1 N=...").
int RecordNumber(const std::string& text) { return std::atoi(text.c_str()); }

Point AsPoint(const std::vector<double>& c) { return c.size() == 3 ? Point{c[0], c[1], c[2]} : Point{}; }

std::vector<int> NodeList(const std::string& line) {
  std::vector<int> list;
  for (double n : Numbers(Field(" " + line, "N"))) list.push_back(static_cast<int>(n));
  return list;
}

MeshFile Read(const std::string& text) {
  MeshFile file;
  std::stringstream in(text);
  std::string keyword;
  Part* part = nullptr;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "*PART" || line.rfind("*PART ", 0) == 0) {
      file.parts.emplace_back();
      part = &file.parts.back();
      keyword.clear();
      continue;
    }
    if (line == "*ENDPART") {
      part = nullptr;
      continue;
    }
    if (part != nullptr) {
      if (part->name.empty()) {
        part->name = Field(" " + line, "REF");
        continue;
      }
      if (line.size() < 2 || line[0] != '\t') continue;
      const std::string item = line.substr(1);
      if (item[0] == '*') {
        keyword = item.substr(0, item.find(' '));
        continue;
      }
      const int number = RecordNumber(item);
      const std::string record = " " + item.substr(item.find_first_of("\t ") + 1);
      if (keyword == "*NODE") part->nodes[number] = AsPoint(Numbers(Field(record, "C")));
      if (keyword == "*OUTNODE") part->outNodes[number] = std::atoi(Field(record, "N").c_str());
      if (keyword == "*PLANAR") part->elements[number] = NodeList(record);
      if (keyword == "*HOLE") part->holes.push_back(NodeList(record));
      if (keyword == "*CORNER") part->corners = NodeList(record);
      continue;
    }
    if (!line.empty() && line[0] == '*') {
      keyword = line.substr(0, line.find(' '));
      continue;
    }
    if (line.empty() || line[0] == '\t') continue;
    const std::string record = " " + line.substr(line.find('\t') + 1);
    if (keyword == "*FRAME") file.frames[RecordNumber(line)] = NodeList(record);
    if (keyword == "*CONSTRAINT" && std::atoi(Field(record, "M").c_str()) != 0) file.tied.insert(RecordNumber(line));
    if (keyword == "*W2WALL")
      if (const std::vector<int> between = NodeList(record); between.size() == 2)
        file.wallLinks[RecordNumber(line)] = std::minmax(between[0], between[1]);
    if (keyword != "*NODE") continue;
    const int kind = std::atoi(Field(record, "T").c_str());
    if (kind >= 2 && kind <= 4) continue;
    file.nodes[RecordNumber(line)] = AsPoint(Numbers(Field(record, "C")));
  }
  return file;
}

double Distance(const Point& a, const Point& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// True when p lies on the segment a-b, off both its ends.
bool InsideEdge(const Point& a, const Point& b, const Point& p) {
  const Point ab{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const double length2 = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
  if (length2 <= 0.0) return false;
  const double t = ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1] + (p[2] - a[2]) * ab[2]) / length2;
  if (t <= kInsideEdge || t >= 1.0 - kInsideEdge) return false;
  const Point foot{a[0] + t * ab[0], a[1] + t * ab[1], a[2] + t * ab[2]};
  return Distance(foot, p) < kOnEdge;
}

// True when p lies inside the plane polygon (x, y of the part's local plane).
bool InsidePolygon(const std::vector<Point>& polygon, const Point& p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point& a = polygon[i];
    const Point& b = polygon[j];
    if ((a[1] > p[1]) != (b[1] > p[1]) && p[0] < (b[0] - a[0]) * (p[1] - a[1]) / (b[1] - a[1]) + a[0]) inside = !inside;
  }
  return inside;
}

template <class Nodes>
void CoincidentNodes(const Nodes& nodes, const std::string& where, std::vector<std::string>& problems) {
  for (auto a = nodes.begin(); a != nodes.end(); ++a)
    for (auto b = std::next(a); b != nodes.end(); ++b)
      if (Distance(a->second, b->second) < kCoincident)
        problems.push_back(where + "nodes " + std::to_string(a->first) + " and " + std::to_string(b->first) +
                           " lie within 1 mm");
}

// Each element edge with the ends of its element's node list.
template <class Visit>
void ForEachEdge(const Part& part, Visit&& visit) {
  for (const auto& [element, corners] : part.elements)
    for (std::size_t k = 0; k < corners.size(); ++k) visit(element, corners[k], corners[(k + 1) % corners.size()]);
}

void HangingInsidePart(const Part& part, std::vector<std::string>& problems) {
  std::set<int> used;
  for (const auto& [element, corners] : part.elements) used.insert(corners.begin(), corners.end());
  ForEachEdge(part, [&](int element, int a, int b) {
    const auto pa = part.nodes.find(a), pb = part.nodes.find(b);
    if (pa == part.nodes.end() || pb == part.nodes.end()) return;
    for (int node : used) {
      const auto p = part.nodes.find(node);
      if (node != a && node != b && p != part.nodes.end() && InsideEdge(pa->second, pb->second, p->second))
        problems.push_back("part " + part.name + ": node " + std::to_string(node) + " hangs inside edge " +
                           std::to_string(a) + "-" + std::to_string(b) + " of element " + std::to_string(element));
    }
  });
}

// Nodes of the node section that meshes share, hanging inside an edge of another part whose ends
// are shared nodes too, unless a wall-to-wall link ties the node between the edge's two ends.
void HangingBetweenParts(const MeshFile& file, std::vector<std::string>& problems) {
  const auto linkedBetween = [&file](int node, std::pair<int, int> edge) {
    const auto link = file.wallLinks.find(node);
    return link != file.wallLinks.end() && link->second == edge;
  };
  std::set<int> shared;
  for (const Part& part : file.parts)
    for (const auto& [local, node] : part.outNodes) shared.insert(node);
  for (const Part& part : file.parts) {
    std::set<std::pair<int, int>> edges;
    ForEachEdge(part, [&](int, int a, int b) {
      const auto na = part.outNodes.find(a), nb = part.outNodes.find(b);
      if (na != part.outNodes.end() && nb != part.outNodes.end()) edges.insert(std::minmax(na->second, nb->second));
    });
    for (const auto& [a, b] : edges) {
      const auto pa = file.nodes.find(a), pb = file.nodes.find(b);
      if (pa == file.nodes.end() || pb == file.nodes.end()) continue;
      for (int node : shared) {
        const auto p = file.nodes.find(node);
        if (node != a && node != b && p != file.nodes.end() && InsideEdge(pa->second, pb->second, p->second) &&
            !linkedBetween(node, {a, b}))
          problems.push_back("part " + part.name + ": shared node " + std::to_string(node) + " hangs inside edge " +
                             std::to_string(a) + "-" + std::to_string(b));
      }
    }
  }
}

// Nodes of a wall panel's own mesh (not shared with the model) on the panel's outline: the wall,
// column or slab beyond it never gets them. Points on an opening's outline are the panel's own.
void InnerNodesOnOutline(const Part& part, std::vector<std::string>& problems) {
  const auto at = [&part](int node) { return part.nodes.at(node); };
  const auto onOutline = [&](const std::vector<int>& outline, int node) {
    for (std::size_t k = 0; k < outline.size(); ++k) {
      const int a = outline[k], b = outline[(k + 1) % outline.size()];
      if (node == a || (part.nodes.count(a) && part.nodes.count(b) && InsideEdge(at(a), at(b), at(node)))) return true;
    }
    return false;
  };
  std::set<int> used;
  for (const auto& [element, corners] : part.elements) used.insert(corners.begin(), corners.end());
  for (int node : used) {
    if (part.outNodes.count(node) || !part.nodes.count(node) || !onOutline(part.corners, node)) continue;
    if (std::any_of(part.holes.begin(), part.holes.end(), [&](const auto& hole) { return onOutline(hole, node); }))
      continue;
    problems.push_back("part " + part.name + ": inner node " + std::to_string(node) + " lies on the panel's outline");
  }
}

// Shared nodes of the meshes hanging inside a frame element: the bar is not cut where the mesh
// meets it. A node the constraints tie to a partner follows that node instead.
void HangingOnFrames(const MeshFile& file, std::vector<std::string>& problems) {
  std::set<int> shared;
  for (const Part& part : file.parts)
    for (const auto& [local, node] : part.outNodes)
      if (!file.tied.count(node)) shared.insert(node);
  for (const auto& [element, ends] : file.frames) {
    if (ends.size() != 2) continue;
    const auto pa = file.nodes.find(ends[0]), pb = file.nodes.find(ends[1]);
    if (pa == file.nodes.end() || pb == file.nodes.end()) continue;
    for (int node : shared) {
      const auto p = file.nodes.find(node);
      if (p != file.nodes.end() && InsideEdge(pa->second, pb->second, p->second))
        problems.push_back("frame element " + std::to_string(element) + ": shared node " + std::to_string(node) +
                           " hangs inside it");
    }
  }
}

void ElementsInOpenings(const Part& part, std::vector<std::string>& problems) {
  for (const std::vector<int>& hole : part.holes) {
    std::vector<Point> outline;
    for (int node : hole)
      if (const auto p = part.nodes.find(node); p != part.nodes.end()) outline.push_back(p->second);
    if (outline.size() < 3) continue;
    for (const auto& [element, corners] : part.elements) {
      Point centre{};
      for (int node : corners)
        if (const auto p = part.nodes.find(node); p != part.nodes.end())
          for (int k = 0; k < 3; ++k) centre[k] += p->second[k] / static_cast<double>(corners.size());
      if (InsidePolygon(outline, centre))
        problems.push_back("part " + part.name + ": element " + std::to_string(element) + " lies in an opening");
    }
  }
}

}  // namespace meshcheck

std::vector<std::string> MeshProblems(const std::string& text) {
  const meshcheck::MeshFile file = meshcheck::Read(text);
  std::vector<std::string> problems;
  meshcheck::CoincidentNodes(file.nodes, "", problems);
  for (const meshcheck::Part& part : file.parts) {
    meshcheck::CoincidentNodes(part.nodes, "part " + part.name + ": ", problems);
    meshcheck::HangingInsidePart(part, problems);
    meshcheck::ElementsInOpenings(part, problems);
    meshcheck::InnerNodesOnOutline(part, problems);
  }
  meshcheck::HangingBetweenParts(file, problems);
  return problems;
}

std::vector<std::string> UncutBars(const std::string& text) {
  std::vector<std::string> problems;
  meshcheck::HangingOnFrames(meshcheck::Read(text), problems);
  return problems;
}

}  // namespace kvqtest
