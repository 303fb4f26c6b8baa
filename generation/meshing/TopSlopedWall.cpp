// A straight upright wall whose top slopes strongly is meshed at once as a structured grid: nodes on
// its four edges, rows across it at the heights of its taller side's nodes and columns down from
// its top's nodes, and the grid's closed loops of three or four points as its elements (u along the
// wall from bottom-i in plan, v above bottom-i). Arc walls and walls whose top corners differ by no
// more than the design-control key are meshed as plane polygons instead.
#include "generation/meshing/EdgeGeometry.h"
#include "generation/meshing/VornMesh.h"
#include "model/DataStore.h"
#include "model/PlateStoreAccess.h"
#include "model/Wall.h"
#include "plugin/services/DesignControlKeys.h"
#include "plugin/services/FloorGraph.h"
#include "plugin/services/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <set>
#include <utility>

using kvq::model::Length;
using kvq::model::operator-;
using kvq::services::GraphPoint;
using kvq::services::GraphSegment;
using kvq::services::SegmentLoop;
using SMeshOutJD = CPVornMesh::SMeshOutJD;

namespace {

constexpr wchar_t kPolygonTopDifferenceKey[] = L"墙单元使用板元划分方式的两端高差最大值";
constexpr float kStretchRounding = 0.7001f;
constexpr float kDivideFrom = 1.5f;       // a stretch this many mesh sizes long is divided
constexpr float kSideGivesNodes = 50.0f;  // mm, a side or knee lower than this gets no nodes
constexpr float kSmallTopDifference = 500.0f;
constexpr float kSmallSlope = 0.5f;
constexpr float kTieDistance = 71.0f;       // mm in u and v: a line end meets a point
constexpr float kSameCrossing = 51.0f;      // mm in u and v: a crossing at a point adds none
constexpr double kCrossingTolerance = 1.0;  // mm

struct ListNode {
  float key = 0.0f;
  SMeshOutJD node;
};

struct GridLine {
  GraphPoint first;
  GraphPoint second;
  std::vector<int32_t> points;  // 1-based point numbers lying on it
};

// The number of parts a stretch of length d is divided into: 0 (not divided) below 1.5 sizes.
int32_t Parts(float d, float size) {
  if (d < kDivideFrom * size) return 0;
  return std::max(2, static_cast<int32_t>(std::floor(d / size + kStretchRounding)));
}

SMeshOutJD NodeAt(const Point3f& p, CPVornMesh::EJDType kind) {
  SMeshOutJD node;
  node.x = p.x;
  node.y = p.y;
  node.z = p.z;
  node.eType = kind;
  return node;
}

Point3f Between(const Point3f& a, const Point3f& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

void CPVornMesh::MeshTopSlopedWall(CPWA& wall) {
  using namespace kvq::model;
  if (wall.ArcCentreNode() != 0) {
    MeshWallPolygon(wall);
    return;
  }
  CString keyValue;
  ReadDesignControlKey(keyValue, kPolygonTopDifferenceKey, L"300", 1);
  const int32_t polygonDifference = static_cast<int32_t>(std::wcstol(keyValue.GetString(), nullptr, 10));
  const CPDataSS& store = *m_pData;
  const Point3f bottomI = store.GetNodeCoord(wall.corners[kBottomI]),
                bottomJ = store.GetNodeCoord(wall.corners[kBottomJ]);
  const Point3f topI = store.GetNodeCoord(wall.corners[kTopI]), topJ = store.GetNodeCoord(wall.corners[kTopJ]);
  const float topDifference = std::fabs(topI.z - topJ.z);
  if (topDifference <= static_cast<float>(polygonDifference) || wall.HasOpening()) {
    MeshWallPolygon(wall);
    return;
  }
  if (!MeshSizeUsable()) return;
  const float size = m_fMeshSize;
  const float z0 = bottomI.z;
  const float length = wall.PlanLength();
  auto planFromBottomI = [&](const SMeshOutJD& node) { return std::hypot(node.x - bottomI.x, node.y - bottomI.y); };

  std::vector<GridLine> rows, columns;
  auto addLine = [](std::vector<GridLine>& lines, float u1, float v1, float u2, float v2) {
    lines.push_back({{u1, v1}, {u2, v2}, {}});
  };

  // Registers an edge's list in key order and returns the registered numbers.
  auto registerEdge = [&](int32_t code, std::vector<ListNode> list, const Point3f& start) {
    std::stable_sort(list.begin(), list.end(), [](const ListNode& a, const ListNode& b) { return a.key < b.key; });
    std::vector<int32_t> lines;
    wall.EdgeGridLines(code, lines);
    std::vector<int32_t> numbers;
    for (const ListNode& entry : list) {
      const int32_t number = AddMeshJD(entry.node);
      (*m_mapMeshJD.at(number).spWallType)[wall.id] = entry.node.eType;
      SWallEdgeJD& edge = m_mapWallJD[wall.id][code];
      edge.nGridLine = static_cast<int32_t>(lines.size());
      edge.vJD.push_back(number);
      const int32_t line = FindEdgeGridLine(*this, start, Length(entry.node.Position() - start), lines);
      if (line != 0) {
        m_mapWGMeshJD[line].walls.insert({wall.id, code});
        m_mapWGMeshJD[line].nodes.insert(number);
      }
      numbers.push_back(number);
    }
    return numbers;
  };

  // Top: from top-i to top-j, keys the plan distance from top-i.
  std::vector<ListNode> top{{0.0f, NodeAt(topI, JD_CORNER)}, {length, NodeAt(topJ, JD_CORNER)}};
  const int32_t topParts = Parts(std::max(length, topDifference), size);
  for (int32_t k = 1; k < topParts; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(topParts);
    top.push_back({t * length, NodeAt(Between(topI, topJ, t), JD_EDGE)});
  }
  const std::vector<int32_t> topNodes = registerEdge(kTopEdge, top, topI);
  std::vector<const SMeshOutJD*> innerTop;
  for (std::size_t k = 1; k + 1 < topNodes.size(); ++k) innerTop.push_back(&m_mapMeshJD.at(topNodes[k]));

  // Bottom: under the top's nodes nearest to an even division, never more stretches than the top.
  std::vector<ListNode> bottom{{0.0f, NodeAt(bottomI, JD_CORNER)}, {length, NodeAt(bottomJ, JD_CORNER)}};
  if (length >= kDivideFrom * size && !innerTop.empty()) {
    const int32_t m = std::min(std::max(2, static_cast<int32_t>(std::floor(length / size + kStretchRounding))),
                               static_cast<int32_t>(topNodes.size()) - 1);
    for (int32_t k = 1; k < m; ++k) {
      const float target = static_cast<float>(k) * length / static_cast<float>(m);
      const SMeshOutJD* best = innerTop.front();
      for (const SMeshOutJD* node : innerTop)
        if (std::fabs(planFromBottomI(*node) - target) < std::fabs(planFromBottomI(*best) - target)) best = node;
      const float c = planFromBottomI(*best);
      bottom.push_back({c, NodeAt(Between(bottomI, bottomJ, length > 0 ? c / length : 0.0f), JD_EDGE)});
      addLine(columns, c, best->z - z0, c, 0.0f);
    }
  }
  registerEdge(kBottomEdge, bottom, bottomI);

  // Sides: the lower one divided evenly; the taller one up to the knee with full-width rows, above it
  // at the heights of the top's nodes.
  const bool startIsLower = topI.z <= topJ.z + 10.0f;
  const float knee = std::min(topI.z, topJ.z) - z0;
  const std::array<int32_t, 2> sideCodes{kStartSide, kEndSide};
  for (int32_t code : sideCodes) {
    const bool lower = (code == kStartSide) == startIsLower;
    const Point3f foot = code == kStartSide ? bottomI : bottomJ;
    const Point3f head = code == kStartSide ? topI : topJ;
    const float side = head.z - z0;
    const float u = code == kStartSide ? 0.0f : length;
    std::vector<ListNode> list{{foot.z, NodeAt(foot, JD_CORNER)}, {head.z, NodeAt(head, JD_CORNER)}};
    auto nodeAtHeight = [&](float v, EJDType kind) {
      const float t = head.z != foot.z ? (z0 + v - foot.z) / (head.z - foot.z) : 0.0f;
      list.push_back({z0 + v, NodeAt(Between(foot, head, t), kind)});
    };
    if (lower && side > kSideGivesNodes) {
      const int32_t n = std::max(1, static_cast<int32_t>(std::floor(side / size + kStretchRounding)));
      for (int32_t k = 1; k < n; ++k) nodeAtHeight(side * static_cast<float>(k) / static_cast<float>(n), JD_EDGE);
    } else if (!lower && knee > kSideGivesNodes) {
      const int32_t n = std::max(1, static_cast<int32_t>(std::floor(knee / size + kStretchRounding)));
      const bool kneeNode = !(topDifference < kSmallTopDifference && topDifference / length < kSmallSlope);
      for (int32_t k = 1; k < n || (k == n && kneeNode); ++k) {
        const float v = knee * static_cast<float>(k) / static_cast<float>(n);
        nodeAtHeight(v, k == n ? JD_FIXED : JD_EDGE);
        addLine(rows, 0.0f, v, length, v);
      }
      const float above = side - knee;
      if (above >= kDivideFrom * size && kneeNode && !innerTop.empty()) {
        const int32_t n2 = std::max(2, static_cast<int32_t>(std::floor(above / size + kStretchRounding)));
        for (int32_t k = 1; k < n2; ++k) {
          const float target = static_cast<float>(k) * above / static_cast<float>(n2) + knee;
          const SMeshOutJD* best = innerTop.front();
          for (const SMeshOutJD* node : innerTop)
            if (std::fabs(node->z - z0 - target) < std::fabs(best->z - z0 - target)) best = node;
          nodeAtHeight(best->z - z0, JD_EDGE);
          addLine(rows, u, best->z - z0, planFromBottomI(*best), best->z - z0);
        }
      }
    }
    registerEdge(code, list, foot);
  }

  // The points: every edge node once, with the edges' segments.
  wall.mesh = std::make_shared<CPSup>();
  std::vector<GraphPoint> points;
  std::vector<GraphSegment> segments;
  std::map<int32_t, int32_t> pointOf;  // mesher number → point number
  for (const auto& [code, edge] : m_mapWallJD[wall.id]) {
    int32_t previous = 0;
    for (int32_t number : edge.vJD) {
      auto [at, added] = pointOf.emplace(number, static_cast<int32_t>(points.size()) + 1);
      if (added) {
        const SMeshOutJD& node = m_mapMeshJD.at(number);
        points.push_back({planFromBottomI(node), node.z - z0});
        kvq::model::MeshPoint& point = wall.mesh->points.emplace_back();
        point.nodeId = number;
        point.x = points.back().x;
        point.y = points.back().y;
      }
      if (previous != 0) segments.push_back({previous, at->second});
      previous = at->second;
    }
  }
  auto addInnerPoint = [&](float u, float v) {
    points.push_back({u, v});
    kvq::model::MeshPoint& point = wall.mesh->points.emplace_back();
    point.x = u;
    point.y = v;
    return static_cast<int32_t>(points.size());
  };
  auto near = [](const GraphPoint& p, float u, float v, float within) {
    return std::fabs(p.x - u) <= within && std::fabs(p.y - v) <= within;
  };

  // Line ends tied to the points they meet; then the crossings of rows and columns.
  for (std::vector<GridLine>* lines : {&rows, &columns})
    for (GridLine& line : *lines)
      for (const GraphPoint& end : {line.first, line.second})
        for (std::size_t p = 0; p < points.size(); ++p)
          if (near(points[p], end.x, end.y, kTieDistance)) {
            line.points.push_back(static_cast<int32_t>(p) + 1);
            break;
          }
  for (GridLine& row : rows)
    for (GridLine& column : columns) {
      const float a[4] = {row.first.x, row.first.y, row.second.x, row.second.y};
      const float b[4] = {column.first.x, column.first.y, column.second.x, column.second.y};
      float u = 0.0f, v = 0.0f;
      int32_t codeA = 0, codeB = 0;
      LineLineIntersect(a, b, u, v, codeA, codeB, kCrossingTolerance);
      if (codeA <= kvq::services::kCrossingOutside || codeB <= kvq::services::kCrossingOutside) continue;
      if (std::any_of(points.begin(), points.end(), [&](const GraphPoint& p) { return near(p, u, v, kSameCrossing); }))
        continue;
      const int32_t point = addInnerPoint(u, v);
      row.points.push_back(point);
      column.points.push_back(point);
    }
  for (std::vector<GridLine>* lines : {&rows, &columns})
    for (GridLine& line : *lines) {
      auto distance = [&](int32_t p) {
        return std::hypot(points[static_cast<std::size_t>(p - 1)].x - line.first.x,
                          points[static_cast<std::size_t>(p - 1)].y - line.first.y);
      };
      std::stable_sort(line.points.begin(), line.points.end(),
                       [&](int32_t p, int32_t q) { return distance(p) < distance(q); });
      for (std::size_t k = 1; k < line.points.size(); ++k)
        if (line.points[k - 1] != line.points[k]) segments.push_back({line.points[k - 1], line.points[k]});
    }

  // The grid's closed loops of three or four points are the elements.
  std::set<std::pair<int32_t, int32_t>> seen;
  std::vector<GraphSegment> unique;
  for (const GraphSegment& s : segments)
    if (seen.insert({std::min(s.a, s.b), std::max(s.a, s.b)}).second) unique.push_back(s);
  std::vector<SegmentLoop> loops;
  TraceClosedPolygons(points, unique, kvq::services::kEnclosedFaces, loops, nullptr);
  for (const SegmentLoop& loop : loops) {
    std::vector<int32_t> chain;
    SegmentLoopToNodes(unique, loop, chain);
    if (chain.size() < 3 || chain.size() > 4) continue;
    kvq::model::MeshFace face;
    face.pointCount = static_cast<int16_t>(chain.size());
    for (std::size_t k = 0; k < chain.size(); ++k) face.points[k] = static_cast<int16_t>(chain[k]);
    wall.mesh->faces.push_back(face);
  }
}
