// The outside wall mesher's result "KVQMESHOUT.txt" read back into the panels' meshes: per panel its
// points in the panel's plane (mm) and its elements. New boundary points become model nodes on the
// panel's boundary grid lines, and the nodes of linked grid lines are tied to each other. The file
// comes from outside: every count and index is bounded, and a line that does not fit the format is
// reported and ends the reading (the panels read before it keep their meshes).
#include "generation/driver/CPProcSS.h"
#include "generation/meshing/MeshingSteps.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "model/WallPointTests.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/MeshPartsStringIds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

constexpr wchar_t kMeshResultFile[] = L"KVQMESHOUT.txt";
constexpr float kSamePosition = 1.0f;
// A mesh element refers to its points by 16-bit numbers: no block may have more points or elements.
constexpr long kMostPerBlock = std::numeric_limits<int16_t>::max();
constexpr int32_t kOutputFloorSlots = 501;
constexpr int32_t kOutputIndexTolerance = -1;

// The result file line by line, with the number of the line last read.
class ResultLines {
 public:
  explicit ResultLines(std::ifstream& in) : in_(in) {}
  std::optional<std::string> Next() {
    std::string line;
    if (!std::getline(in_, line)) return std::nullopt;
    ++number_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  int Number() const { return number_; }

 private:
  std::ifstream& in_;
  int number_ = 0;
};

// The comma-separated fields of a line, up to the first empty one; nullopt when a field is no number.
std::optional<std::vector<double>> Fields(const std::string& line) {
  std::vector<double> values;
  std::size_t at = 0;
  while (at <= line.size()) {
    const std::size_t end = std::min(line.find(',', at), line.size());
    std::string field = line.substr(at, end - at);
    field.erase(0, field.find_first_not_of(" \t"));
    field.erase(field.find_last_not_of(" \t") + 1);
    if (field.empty()) break;
    double value = 0.0;
    const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || stop != field.data() + field.size() || !std::isfinite(value)) return std::nullopt;
    values.push_back(value);
    at = end + 1;
  }
  return values;
}

bool IsWhole(double value) { return value == std::floor(value) && std::fabs(value) < 2.0e9; }

struct NewPoint {
  std::size_t position = 0;  // in the mesh's point list
  float u = 0.0f, v = 0.0f;
};

class MeshResultReader {
 public:
  MeshResultReader(CPProcSS& pipeline, const kvq::gen::MeshExchangeMaps& maps, std::ifstream& in)
      : pipeline_(pipeline),
        store_(*pipeline.data),
        maps_(maps),
        lines_(in),
        counters_(static_cast<std::size_t>(std::max(kOutputFloorSlots, store_.floorCount + 1)), 0) {
    store_.MaxNodeIndexPerFloor(store_.nodes, counters_.data());
    for (const auto& [id, number] : maps.nodes) nodeOfNumber_[number] = id;
    for (const auto& [id, line] : store_.gridLines)
      if (line.pairedLine != 0) linked_.insert({id, line.pairedLine});
    wallPanels_ = static_cast<long>(store_.walls.Size());
  }

  void Run();

 private:
  void BadLine() { LogError(LoadResString(kStrMeshResultBadLine), kMeshResultFile, lines_.Number()); }
  // The integer of a line that holds only one; nullopt (reported) otherwise.
  std::optional<long> Count() {
    const std::optional<std::string> line = lines_.Next();
    const auto fields = line ? Fields(*line) : std::nullopt;
    if (!fields || fields->size() != 1 || !IsWhole(fields->front())) {
      BadLine();
      return std::nullopt;
    }
    return static_cast<long>(fields->front());
  }
  std::optional<long> BlockCount(long block) {
    const std::optional<long> count = Count();
    if (count && (*count < 0 || *count > kMostPerBlock)) {
      LogError(LoadResString(kStrMeshResultTooLarge), static_cast<int>(block), static_cast<int>(*count));
      return std::nullopt;
    }
    return count;
  }
  bool Block(long block);
  CPWA* Panel(long panel);
  void AddCornerPoints(const CPWA& panel, CPSup& mesh, const std::set<int32_t>& fileNodes) const;
  void MakeBoundaryNodes(const CPWA& panel, CPSup& mesh, const std::vector<NewPoint>& points);
  void LinkLinkedLines();

  CPProcSS& pipeline_;
  CPDataSS& store_;
  const kvq::gen::MeshExchangeMaps& maps_;
  ResultLines lines_;
  std::vector<int> counters_;
  std::map<int, int> nodeOfNumber_;               // file node number → model node id
  std::set<std::pair<int32_t, int32_t>> linked_;  // (grid line, the line it is linked to)
  long wallPanels_ = 0;
};

void MeshResultReader::Run() {
  pipeline_.memberDivisionNodes.clear();
  const std::optional<long> blocks = Count();
  if (!blocks || *blocks < 0) {
    if (blocks) BadLine();
    return;
  }
  for (long block = 1; block <= *blocks; ++block)
    if (!Block(block)) break;
  LinkLinkedLines();
}

bool MeshResultReader::Block(long block) {
  const std::optional<long> panelNumber = Count();
  if (!panelNumber) return false;
  const std::optional<long> n = BlockCount(block);
  if (!n) return false;

  auto mesh = std::make_shared<CPSup>();
  std::map<long, std::size_t> positionOf;  // the block's point number → position in the mesh
  std::set<int32_t> fileNodes;
  std::vector<NewPoint> newPoints;
  for (long k = 0; k < *n; ++k) {
    const std::optional<std::string> line = lines_.Next();
    const auto fields = line ? Fields(*line) : std::nullopt;
    if (!fields || fields->size() != 4 || !IsWhole((*fields)[0]) || !IsWhole((*fields)[3])) {
      BadLine();
      return false;
    }
    const float u = static_cast<float>((*fields)[1]), v = static_cast<float>((*fields)[2]);
    const long code = static_cast<long>((*fields)[3]);
    int32_t nodeId = 0;
    if (code > 0) {
      const auto node = nodeOfNumber_.find(static_cast<int>(code));
      if (node == nodeOfNumber_.end()) {
        BadLine();  // a node number the input file did not give
        return false;
      }
      nodeId = node->second;
    }
    const auto same = std::find_if(mesh->points.begin(), mesh->points.end(), [&](const kvq::model::MeshPoint& p) {
      return std::fabs(p.x - u) <= kSamePosition && std::fabs(p.y - v) <= kSamePosition;
    });
    if (same != mesh->points.end()) {
      positionOf[static_cast<long>((*fields)[0])] = static_cast<std::size_t>(same - mesh->points.begin());
      continue;
    }
    kvq::model::MeshPoint point;
    point.nodeId = nodeId;
    point.x = u;
    point.y = v;
    if (code > 0) fileNodes.insert(nodeId);
    if (code < 0) newPoints.push_back({mesh->points.size(), u, v});
    positionOf[static_cast<long>((*fields)[0])] = mesh->points.size();
    mesh->points.push_back(point);
  }

  const std::optional<long> m = BlockCount(block);
  if (!m) return false;
  std::vector<kvq::model::MeshFace> faces(static_cast<std::size_t>(*m));
  for (long k = 0; k < *m; ++k) {
    const std::optional<std::string> line = lines_.Next();
    const auto fields = line ? Fields(*line) : std::nullopt;
    if (!fields || fields->size() < 2 || !IsWhole((*fields)[0]) || (*fields)[0] < 1 || (*fields)[0] > *m) {
      BadLine();
      return false;
    }
    const long element = static_cast<long>((*fields)[0]);
    std::vector<int16_t> corners;
    bool unknown = false;
    for (std::size_t f = 2; f < fields->size(); ++f) {
      const double value = (*fields)[f];
      if (value <= 0.0) continue;
      const auto at = IsWhole(value) ? positionOf.find(static_cast<long>(value)) : positionOf.end();
      if (at == positionOf.end()) {
        LogWarning(LoadResString(kStrMeshResultUnknownPoint), static_cast<int>(block), static_cast<int>(element),
                   static_cast<int>(value));
        unknown = true;
        break;
      }
      corners.push_back(static_cast<int16_t>(at->second + 1));
    }
    if (unknown) continue;
    if (corners.size() > 4) {
      LogWarning(LoadResString(kStrMeshResultTooManyCorners), static_cast<int>(block), static_cast<int>(element));
      continue;
    }
    kvq::model::MeshFace& face = faces[static_cast<std::size_t>(element - 1)];
    face.pointCount = static_cast<int16_t>(corners.size());
    std::copy(corners.begin(), corners.end(), face.points.begin());
  }
  // Elements left out, or never given, take no place in the mesh.
  for (kvq::model::MeshFace& face : faces)
    if (face.pointCount >= 3) mesh->faces.push_back(face);

  CPWA* panel = Panel(*panelNumber);
  if (panel == nullptr) return true;
  AddCornerPoints(*panel, *mesh, fileNodes);
  MakeBoundaryNodes(*panel, *mesh, newPoints);
  if (mesh->points.size() > static_cast<std::size_t>(kMostPerBlock)) {
    LogError(LoadResString(kStrMeshResultTooLarge), static_cast<int>(block), static_cast<int>(mesh->points.size()));
    return false;
  }
  panel->mesh = mesh;
  return true;
}

CPWA* MeshResultReader::Panel(long panel) {
  const auto at = panel > 0 && panel <= std::numeric_limits<int>::max() ? maps_.panels.find(static_cast<int>(panel))
                                                                        : maps_.panels.end();
  if (at == maps_.panels.end()) return nullptr;
  if (panel <= wallPanels_) return store_.walls.Find(at->second);
  CPBE* beam = store_.beams.Find(at->second);
  return beam != nullptr ? beam->shellWall.get() : nullptr;
}

// The panel's corners that the result does not hold as nodes, at their places in its plane.
void MeshResultReader::AddCornerPoints(const CPWA& panel, CPSup& mesh, const std::set<int32_t>& fileNodes) const {
  using namespace kvq::model;
  const Point3f origin = store_.GetNodeCoord(panel.corners[kBottomI]);
  for (int32_t corner :
       {panel.corners[kBottomI], panel.corners[kBottomJ], panel.corners[kTopJ], panel.corners[kTopI]}) {
    if (fileNodes.count(corner) != 0) continue;
    const Point3f p = store_.GetNodeCoord(corner);
    MeshPoint point;
    point.nodeId = corner;
    point.x = std::hypot(p.x - origin.x, p.y - origin.y);
    point.y = p.z - origin.z;
    mesh.points.push_back(point);
  }
}

// Model nodes for the new points of the panel's boundary, on the first boundary line holding each.
void MeshResultReader::MakeBoundaryNodes(const CPWA& panel, CPSup& mesh, const std::vector<NewPoint>& points) {
  if (points.empty()) return;
  std::vector<kvq::model::PlanePoint> plane;
  for (const NewPoint& point : points) plane.push_back({point.u, point.v});
  std::vector<Point3f> positions(points.size());
  panel.PlanePointsTo3D(0.0f, 0.0f, plane, positions);
  std::vector<int32_t> lines;
  for (int32_t edge = 0; edge < 4; ++edge) {
    std::vector<int32_t> onEdge;
    panel.EdgeGridLines(edge, onEdge);
    lines.insert(lines.end(), onEdge.begin(), onEdge.end());
  }
  for (std::size_t k = 0; k < points.size(); ++k) {
    const Point3f& p = positions[k];
    int32_t id = 0;
    for (int32_t lineId : lines) {
      const CPWG* line = store_.FindGridLine(lineId);
      if (line == nullptr) continue;
      const Point3f a = store_.GetNodeCoord(line->nodeI), b = store_.GetNodeCoord(line->nodeJ);
      const CPJD* centre = line->IsArc() ? store_.FindNode(line->arcCentre) : nullptr;
      const bool on = centre != nullptr ? IsPointOnArcSeg(p, a, b, centre->Position()) : IsPointOnLineSeg3d(p, a, b);
      if (!on) continue;
      if (line->floor < 0 || line->floor >= static_cast<int32_t>(counters_.size())) break;
      CPJD node;
      node.SetPosition(p);
      node.floor = line->floor;
      node.tower = panel.tower;
      id = std::max(0, store_.FindOrAddNode(node, counters_[static_cast<std::size_t>(line->floor)], kOutputIndexTolerance));
      const bool isLinked = std::any_of(linked_.begin(), linked_.end(), [&](const auto& pair) {
        return pair.first == lineId || pair.second == lineId;
      });
      if (id != 0 && isLinked) pipeline_.memberDivisionNodes[lineId].push_back(id);
      break;
    }
    mesh.points[points[k].position].nodeId = id;
  }
}

// The nodes of each linked line, nearest first from its node i; then each node of a line that has
// a linked line is tied to its nearest node there, one node to each.
void MeshResultReader::LinkLinkedLines() {
  auto& lists = pipeline_.memberDivisionNodes;
  for (auto& [lineId, nodes] : lists) {
    const CPWG* line = store_.FindGridLine(lineId);
    if (line == nullptr || nodes.size() < 2) continue;
    const CPJD* start = store_.FindNode(line->nodeI);
    const Point3f s = start != nullptr ? start->Position() : Point3f{};
    auto squared = [&](int id) {
      const CPJD* node = store_.FindNode(id);
      const Point3f p = node != nullptr ? node->Position() : Point3f{};
      return (p.x - s.x) * (p.x - s.x) + (p.y - s.y) * (p.y - s.y) + (p.z - s.z) * (p.z - s.z);
    };
    std::stable_sort(nodes.begin(), nodes.end(), [&](int a, int b) { return squared(a) < squared(b); });
  }
  auto plan = [this](int a, int b) {
    const Point3f p = store_.GetNodeCoord(a), q = store_.GetNodeCoord(b);
    return std::hypot(static_cast<double>(p.x) - q.x, static_cast<double>(p.y) - q.y);
  };
  for (const auto& [lineId, linkedId] : linked_) {
    const auto own = lists.find(lineId), other = lists.find(linkedId);
    if (own == lists.end() || other == lists.end() || own->second.empty() || other->second.empty()) continue;
    std::map<int, std::pair<double, int>> nearest;  // node of the linked line → (distance, node)
    for (int a : own->second) {
      int best = 0;
      double bestDistance = 0.0;
      for (int b : other->second)
        if (const double d = plan(a, b); best == 0 || d < bestDistance || (d == bestDistance && b < best))
          best = b, bestDistance = d;
      auto [at, inserted] = nearest.try_emplace(best, bestDistance, a);
      if (!inserted && (bestDistance < at->second.first || (bestDistance == at->second.first && a < at->second.second)))
        at->second = {bestDistance, a};
    }
    for (const auto& [b, pair] : nearest)
      if (pair.second != b)
        if (CPJD* node = store_.FindNode(pair.second)) node->replacementNode = b;
  }
}

}  // namespace

void ReadMeshOutput(CPProcSS& pipeline, kvq::gen::MeshExchangeMaps& maps) {
  std::ifstream in("KVQMESHOUT.txt", std::ios::binary);
  if (!in) return;
  MeshResultReader(pipeline, maps, in).Run();
}
