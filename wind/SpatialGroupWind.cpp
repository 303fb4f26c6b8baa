// Node loads of the grouped truss beams and lattice columns of the spatial-member wind.
#include "geometry/LegacyRoutines.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "win/NumberText.h"
#include "wind/FloorWind.h"
#include "wind/SpatialGroups.h"
#include "wind/WindFactors.h"
#include "wind/WindGeometry.h"
#include "wind/WindLog.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kvq::wind {

namespace {

constexpr double kLeastWidth = 10;                    // mm: a narrower edge takes no wind
constexpr double kNormalAgainstWind = 1.5717963267949;  // rad: the normal is turned round from here
constexpr double kDiagonalFrom = 0.5235987755983;     // rad, 30°
constexpr double kDiagonalTo = 1.0471975511966;       // rad, 60°

struct Edge {
  double dx = 0;
  double dy = 0;
};

// The width of an edge across the wind at angle α (radians), in single precision.
float ProjectedWidth(const Edge& edge, double alpha) {
  return static_cast<float>(std::fabs(std::cos(alpha) * edge.dy - std::sin(alpha) * edge.dx));
}

// The edge's unit normal on the side the wind comes from: turned +90°, or -90° when that one
// makes an angle of 1.5717963267949 rad or more with the wind.
Edge WindwardNormal(const Edge& edge, double alpha) {
  const double length = std::hypot(edge.dx, edge.dy);
  Edge n{-edge.dy / length, edge.dx / length};
  const double cosine = std::clamp(n.dx * std::cos(alpha) + n.dy * std::sin(alpha), -1.0, 1.0);
  if (std::acos(cosine) >= kNormalAgainstWind) n = {-n.dx, -n.dy};
  return n;
}

// Adds a force (kN) shared evenly by the group's nodes, each share times the node's μz, along n.
void ShareForce(const GroupWindRun& run, const SpatialGroup& group, int caseId, double force, const Edge& n) {
  auto* loads = FloorNodeLoads(run.data, caseId, run.floor);
  if (loads == nullptr || group.nodes.empty()) return;
  const double share = force / static_cast<double>(group.nodes.size());
  for (const auto& [id, node] : group.nodes) {
    const double mu = HeightFactorTable(node.z * 0.001, run.category);
    NodeLoad& load = (*loads)[id];
    load[0] = static_cast<float>(load[0] + share * n.dx * mu);
    load[1] = static_cast<float>(load[1] + share * n.dy * mu);
  }
}

void LogEdge(int edge, float width, const double* columnHeight, float shape, float beta, float shielding) {
  WriteWindLog(LoadResString(kStrWindLogEdge), edge + 1);
  WriteWindLog(LoadResString(kStrWindLogProjectedWidth), width);
  if (columnHeight != nullptr) WriteWindLog(LoadResString(kStrWindLogColumnHeight), *columnHeight);
  WriteWindLog(L"      μs : %g", shape);
  WriteWindLog(L"      βz : %g", beta);
  WriteWindLog(LoadResString(kStrWindLogShielding), shielding);
}

// The first two edges of the least rectangle around the nodes in plan. Nodes on one line give
// the segment between the outermost two and an empty second edge.
std::array<Edge, 2> PlanRectangleEdges(const SpatialGroup& group) {
  std::vector<double> x{0}, y{0};
  for (const auto& [id, node] : group.nodes) {
    x.push_back(node.x);
    y.push_back(node.y);
  }
  const int count = static_cast<int>(group.nodes.size());
  double rx[5] = {}, ry[5] = {};
  if (count >= 3 && geominrectzcx(x.data(), y.data(), count, rx, ry) == 1)
    return {Edge{rx[2] - rx[1], ry[2] - ry[1]}, Edge{rx[3] - rx[2], ry[3] - ry[2]}};
  // On one line: the farthest pair.
  Edge longest;
  for (int i = 1; i <= count; ++i)
    for (int j = i + 1; j <= count; ++j)
      if (std::hypot(x[j] - x[i], y[j] - y[i]) > std::hypot(longest.dx, longest.dy)) longest = {x[j] - x[i], y[j] - y[i]};
  return {longest, Edge{}};
}

}  // namespace

void TrussBeamWind(const GroupWindRun& run, const SpatialGroup& group) {
  const std::array<Edge, 2> edges = PlanRectangleEdges(group);
  const std::size_t axis = std::hypot(edges[0].dx, edges[0].dy) >= std::hypot(edges[1].dx, edges[1].dy) ? 0 : 1;
  WriteWindLog(LoadResString(kStrWindLogTrussBeam), group.id, static_cast<int>(group.nodes.size()));
  for (std::size_t k = 0; k < run.directions.size(); ++k) {
    WriteWindLog(LoadResString(kStrWindLogDirection), run.directions[k]);
    const double alpha = Radians(run.directions[k]);
    for (std::size_t e = 0; e < 2; ++e) {
      const float b = ProjectedWidth(edges[e], alpha);
      if (b < kLeastWidth) continue;
      const float shape = e == axis ? group.shapeY : group.shapeX;
      const float shielding = e == axis ? group.shieldingY : group.shieldingX;
      const double force = run.w0 * shape * group.betaZ * shielding * b * group.height * 1e-6;
      ShareForce(run, group, kFirstWindCase + static_cast<int>(k), force, WindwardNormal(edges[e], alpha));
      LogEdge(static_cast<int>(e), b, nullptr, shape, group.betaZ, shielding);
    }
  }
}

void LatticeColumnWind(const GroupWindRun& run, const SpatialGroup& group) {
  double lowest = 0, highest = 0;
  for (auto node = group.nodes.begin(); node != group.nodes.end(); ++node) {
    lowest = node == group.nodes.begin() ? node->second.z : std::min(lowest, node->second.z);
    highest = node == group.nodes.begin() ? node->second.z : std::max(highest, node->second.z);
  }
  const double height = highest - lowest;
  const double ax = group.axisX.size() > 0 ? group.axisX[0] : 1.0;
  const double ay = group.axisX.size() > 1 ? group.axisX[1] : 0.0;
  const double theta = std::atan2(ay, ax);
  const double c = std::cos(theta), s = std::sin(theta);
  const std::array<Edge, 2> edges = {Edge{group.width * c, group.width * s}, Edge{-group.height * s, group.height * c}};
  WriteWindLog(LoadResString(kStrWindLogLatticeColumn), group.id, static_cast<int>(group.nodes.size()));
  for (std::size_t k = 0; k < run.directions.size(); ++k) {
    WriteWindLog(LoadResString(kStrWindLogDirection), run.directions[k]);
    const double alpha = Radians(run.directions[k]);
    // The angle between the wind and axis X, brought into -90° … 90° once, then its size.
    double gamma = std::atan2(std::sin(alpha - theta), std::cos(alpha - theta));
    if (gamma > kPi / 2) gamma -= kPi / 2;
    if (gamma < -kPi / 2) gamma += kPi / 2;
    gamma = std::fabs(gamma);
    const bool diagonal = group.shape == 4 && gamma >= kDiagonalFrom && gamma <= kDiagonalTo;
    for (std::size_t e = 0; e < 2; ++e) {
      const float b = ProjectedWidth(edges[e], alpha);
      if (b < kLeastWidth) continue;
      const float shape = diagonal ? group.diagonalShape : (e == 1 ? group.shapeX : group.shapeY);
      const float shielding = e == 1 ? group.shieldingX : group.shieldingY;
      const double force = run.w0 * shape * group.betaZ * shielding * b * height * 1e-6;
      ShareForce(run, group, kFirstWindCase + static_cast<int>(k), force, WindwardNormal(edges[e], alpha));
      LogEdge(static_cast<int>(e), b, &height, shape, group.betaZ, shielding);
    }
  }
}

void ParseNumberList(const wchar_t* text, std::vector<double>& numbers) {
  numbers.clear();
  if (text == nullptr) return;
  std::wstring item;
  auto flush = [&] {
    if (!item.empty()) numbers.push_back(_wtof(item.c_str()));
    item.clear();
  };
  for (const wchar_t* p = text; *p != L'\0'; ++p) {
    if (*p == L',' || *p == L' ' || *p == L'\t')
      flush();
    else
      item.push_back(*p);
  }
  flush();
}

}  // namespace kvq::wind
