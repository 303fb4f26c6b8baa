// Cutting wall beams at coupling-beam seams: the seam lines of the in-house mesher become real cuts
// (their points doubled, the shells above taking the copies) and every seamed band of wall above or
// below an opening becomes one wall-beam record per piece between its seams.
#include "generation/calcinfo/WallBeamSeams.h"

#include "generation/driver/CPProcSS.h"
#include "generation/meshing/VornMesh.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kFloorIds = 1000000;
constexpr int32_t kSeamFloorSlots = 501;
constexpr int kPieces = 4;
constexpr float kOpeningEndMargin = 100.0f;

using SeamLines = std::array<std::vector<int32_t>, 3>;

// Per floor, the largest running number of walls and of beams with a shell plate, and of nodes.
struct SeamFloorCounters {
  explicit SeamFloorCounters(const CPDataSS& store)
      : records(static_cast<std::size_t>(std::max(kSeamFloorSlots, store.floorCount + 1)), 0), nodes(records.size(), 0) {
    auto raise = [this](int32_t id) {
      const int32_t floor = id / kFloorIds;
      if (floor >= 0 && static_cast<std::size_t>(floor) < records.size())
        records[static_cast<std::size_t>(floor)] = std::max(records[static_cast<std::size_t>(floor)], id % kFloorIds);
    };
    for (const auto& [id, wall] : store.walls) raise(id);
    for (const auto& [id, beam] : store.beams)
      if (beam.shellWall) raise(id);
    store.MaxNodeIndexPerFloor(store.nodes, nodes.data());
  }
  int32_t NextRecord(int32_t floor) { return Next(records, floor); }
  int32_t NextNode(int32_t floor) { return Next(nodes, floor); }

 private:
  static int32_t Next(std::vector<int>& counters, int32_t floor) {
    if (floor < 0 || static_cast<std::size_t>(floor) >= counters.size()) return 0;
    return floor * kFloorIds + ++counters[static_cast<std::size_t>(floor)];
  }

 public:
  std::vector<int> records;
  std::vector<int> nodes;
};

float CentroidHeight(const CPSup& mesh, int32_t element) {
  float u = 0.0f, v = 0.0f;
  MeshFaceCentroid(mesh, element, u, v);
  return v;
}

// The height of the mesh point a signed corner reference names; fallback for none.
float CornerHeight(const CPSup& mesh, int32_t reference, float fallback) {
  const std::size_t position = static_cast<std::size_t>(std::abs(reference));
  if (position == 0 || position > mesh.points.size()) return fallback;
  return mesh.points[position - 1].y;
}

class SeamCutter {
 public:
  SeamCutter(CPDataSS& store, CPVornMesh& mesher, SeamFloorCounters& counters)
      : store_(store), mesher_(mesher), counters_(counters) {}

  void Cut(CPWA& wall, const CPVornMesh::SWallSeam& seam);

 private:
  void DoublePoints(CPWA& wall, const CPVornMesh::SWallSeam& seam);
  void CutUpperBand(CPWA& wall, const CPVornMesh::SWallSeam& seam);
  void CutLowerBand(CPWA& wall, const CPVornMesh::SWallSeam& seam);
  void FreeWallAbove(const CPWA& wall, const WallBeamRecord& band);
  const CPVornMesh::SWallSeam* SeamOf(int32_t wallId) const {
    const auto at = mesher_.m_mapWallSeam.find(wallId);
    return at == mesher_.m_mapWallSeam.end() ? nullptr : &at->second;
  }
  // Fills a piece: its corners, its depth between them and the band's elements lying between.
  static void FillPiece(const CPWA& wall, const WallBeamRecord& band, std::array<int32_t, 4> corners,
                        WallBeamRecord& piece, float& low, float& high);

  CPDataSS& store_;
  CPVornMesh& mesher_;
  SeamFloorCounters& counters_;
};

void SeamCutter::Cut(CPWA& wall, const CPVornMesh::SWallSeam& seam) {
  DoublePoints(wall, seam);
  CutUpperBand(wall, seam);
  CutLowerBand(wall, seam);
}

void SeamCutter::DoublePoints(CPWA& wall, const CPVornMesh::SWallSeam& seam) {
  CPSup& mesh = *wall.mesh;
  std::map<int32_t, int32_t> copies;
  for (const SeamLines* lines : {&seam.nUpSeamLine, &seam.nDownSeamLine})
    for (const std::vector<int32_t>& line : *lines) {
      if (line.empty()) break;
      for (std::size_t k = 1; k + 1 < line.size(); ++k) {
        const int32_t point = line[k];
        if (point < 1 || static_cast<std::size_t>(point) > mesh.points.size() || copies.count(point) != 0) continue;
        kvq::model::MeshPoint copy = mesh.points[static_cast<std::size_t>(point - 1)];
        copy.pointValue = 1;
        mesh.points.push_back(copy);
        copies[point] = static_cast<int32_t>(mesh.points.size());
      }
    }
  for (std::size_t e = 0; e < mesh.faces.size(); ++e) {
    kvq::model::MeshFace& face = mesh.faces[e];
    const float height = CentroidHeight(mesh, static_cast<int32_t>(e + 1));
    for (int k = 0; k < face.pointCount; ++k) {
      int16_t& point = face.points[static_cast<std::size_t>(k)];
      const auto copy = copies.find(point);
      if (copy != copies.end() && height > mesh.points[static_cast<std::size_t>(point - 1)].y)
        point = static_cast<int16_t>(copy->second);
    }
  }
}

void SeamCutter::FillPiece(const CPWA& wall, const WallBeamRecord& band, std::array<int32_t, 4> corners,
                           WallBeamRecord& piece, float& low, float& high) {
  const CPSup& mesh = *wall.mesh;
  const float span = WallHeightSpan(wall);
  piece.cornerPoints = corners;
  low = std::min(CornerHeight(mesh, corners[0], span), CornerHeight(mesh, corners[1], span));
  high = std::max(CornerHeight(mesh, corners[2], 0.0f), CornerHeight(mesh, corners[3], 0.0f));
  for (const kvq::model::WallElementRef& element : band.elements) {
    if (element.wallId != wall.id) continue;
    const float height = CentroidHeight(mesh, element.element);
    if (height > low && height < high) piece.elements.push_back(element);
  }
}

void SeamCutter::CutUpperBand(CPWA& wall, const CPVornMesh::SWallSeam& seam) {
  const int32_t bandKey = wall.wallBeamKeys1[0];
  const auto bandAt = store_.wallBeams.find(bandKey);
  if (bandAt == store_.wallBeams.end()) return;
  const WallBeamRecord band = bandAt->second;
  const CPVornMesh::SWallSeam* above = band.firstWalls.count > 0 ? SeamOf(band.firstWalls.ids[0]) : nullptr;
  const bool seamed = !seam.nUpSeamLine[0].empty() || seam.bUpSeamAtTop != 0 ||
                      (bandKey >= 1 && above != nullptr && !above->nDownSeamLine[0].empty());
  if (!seamed) return;
  const int32_t topSign = seam.bUpSeamAtTop != 0 ? -1 : 1;
  for (int i = 0; i < kPieces; ++i) {
    if (i >= 1 && seam.nUpSeamLine[static_cast<std::size_t>(i - 1)].empty()) break;
    const int32_t id = counters_.NextRecord(wall.floor);
    if (id == 0) break;
    WallBeamRecord piece;
    piece.secondWalls.Append(wall.id);
    piece.value = band.value;
    piece.factor = band.factor;
    piece.sourceKey = bandKey;
    std::array<int32_t, 4> corners{};
    if (i == 0) {
      corners[0] = seam.nHoleCorner[2];
      corners[1] = seam.nHoleCorner[3];
    } else {
      const std::vector<int32_t>& line = seam.nUpSeamLine[static_cast<std::size_t>(i - 1)];
      corners[0] = -line.front();
      corners[1] = -line.back();
    }
    if (i < 3 && !seam.nUpSeamLine[static_cast<std::size_t>(i)].empty()) {
      const std::vector<int32_t>& line = seam.nUpSeamLine[static_cast<std::size_t>(i)];
      corners[2] = -line.back();
      corners[3] = -line.front();
    } else {
      corners[2] = topSign * seam.nHoleEnd[3];
      corners[3] = topSign * seam.nHoleEnd[2];
    }
    float low = 0.0f, high = 0.0f;
    FillPiece(wall, band, corners, piece, low, high);
    piece.depth = static_cast<int32_t>(high - low);
    piece.height = static_cast<float>(piece.depth);
    store_.wallBeams[id] = std::move(piece);
    // A wall keeps three piece ids per band; a fourth piece is kept as a record only.
    if (i + 1 < static_cast<int>(wall.wallBeamKeys1.size())) wall.wallBeamKeys1[static_cast<std::size_t>(i + 1)] = id;
  }
  if (seam.bUpSeamAtTop != 0) FreeWallAbove(wall, band);
}

void SeamCutter::CutLowerBand(CPWA& wall, const CPVornMesh::SWallSeam& seam) {
  const int32_t bandKey = wall.wallBeamKeys2[0];
  const auto bandAt = store_.wallBeams.find(bandKey);
  if (bandAt == store_.wallBeams.end() || bandAt->second.secondWalls.count < 1) return;
  const WallBeamRecord band = bandAt->second;
  CPWA* below = store_.walls.Find(band.secondWalls.ids[0]);
  if (below == nullptr) return;
  const CPVornMesh::SWallSeam* belowSeam = SeamOf(below->id);
  const bool seamed =
      !seam.nDownSeamLine[0].empty() || seam.bDownSeamAtBottom != 0 ||
      (bandKey >= 1 && belowSeam != nullptr && !belowSeam->nUpSeamLine[0].empty() && wall.openingSill > 1);
  if (!seamed) return;
  int32_t topPiece = 0;
  if (belowSeam == nullptr || belowSeam->bUpSeamAtTop == 0)
    for (int32_t key : below->wallBeamKeys1) {
      if (key == 0) break;
      topPiece = key;
    }
  const int32_t bottomSign = seam.bDownSeamAtBottom != 0 ? -1 : 1;
  for (int i = 0; i < kPieces; ++i) {
    if (i >= 1 && seam.nDownSeamLine[static_cast<std::size_t>(i - 1)].empty()) break;
    int32_t id = i == 0 && topPiece != 0 ? topPiece : 0;
    if (id == 0) {
      const int32_t next = counters_.NextRecord(below->floor);
      if (next == 0) break;
      id = (bandKey / kFloorIds) * kFloorIds + next % kFloorIds;
    }
    WallBeamRecord& piece = store_.wallBeams[id];
    piece.firstWalls.Append(wall.id);
    piece.secondWalls.Append(below->id);
    piece.value = band.value;
    piece.factor = band.factor;
    piece.sourceKey = bandKey;
    std::array<int32_t, 4> corners{};
    if (i == 0) {
      corners[0] = bottomSign * seam.nHoleEnd[0];
      corners[1] = bottomSign * seam.nHoleEnd[1];
    } else {
      const std::vector<int32_t>& line = seam.nDownSeamLine[static_cast<std::size_t>(i - 1)];
      corners[0] = -line.front();
      corners[1] = -line.back();
    }
    if (i < 3 && !seam.nDownSeamLine[static_cast<std::size_t>(i)].empty()) {
      const std::vector<int32_t>& line = seam.nDownSeamLine[static_cast<std::size_t>(i)];
      corners[2] = -line.back();
      corners[3] = -line.front();
    } else {
      corners[2] = seam.nHoleCorner[1];
      corners[3] = seam.nHoleCorner[0];
    }
    float low = 0.0f, high = 0.0f;
    FillPiece(wall, band, corners, piece, low, high);
    piece.depth += static_cast<int32_t>(high - low);
    piece.height = static_cast<float>(static_cast<int32_t>(high - low));
    if (i + 1 < static_cast<int>(wall.wallBeamKeys2.size())) wall.wallBeamKeys2[static_cast<std::size_t>(i + 1)] = id;
  }
}

// A seam at the floor above the opening: the wall above no longer shares this wall's top nodes
// inside the span of its own opening.
void SeamCutter::FreeWallAbove(const CPWA& wall, const WallBeamRecord& band) {
  if (band.firstWalls.count < 1) return;
  CPWA* above = store_.walls.Find(band.firstWalls.ids[0]);
  if (above == nullptr || !above->mesh) return;
  std::vector<int32_t> bottomEdge, topEdge;
  above->EdgeNodes(kvq::model::kBottomEdge, bottomEdge);
  wall.EdgeNodes(kvq::model::kTopEdge, topEdge);
  const float from = static_cast<float>(above->openingStart) + kOpeningEndMargin;
  const float to = static_cast<float>(above->openingStart + above->openingWidth) - kOpeningEndMargin;
  for (kvq::model::MeshPoint& point : above->mesh->points) {
    if (point.nodeId == 0 || point.x < from || point.x > to) continue;
    if (std::find(bottomEdge.begin(), bottomEdge.end(), point.nodeId) == bottomEdge.end()) continue;
    const bool shared = std::find(topEdge.begin(), topEdge.end(), point.nodeId) != topEdge.end();
    if (shared) {
      const CPJD* node = store_.FindNode(point.nodeId);
      if (node == nullptr) continue;
      const int32_t id = counters_.NextNode(node->floor);
      if (id == 0) continue;
      CPJD copy = *node;
      copy.id = id;
      copy.numberOnFloor = id % kFloorIds;
      copy.replacementNode = 0;
      store_.nodes[id] = copy;
      point.nodeId = id;
    } else if (store_.nodeCouplings.erase(point.nodeId) == 0) {
      CPJD* node = store_.FindNode(point.nodeId);
      if (node != nullptr && std::find(topEdge.begin(), topEdge.end(), node->replacementNode) != topEdge.end())
        node->replacementNode = 0;
    }
    point.pointValue = 1;
  }
}

}  // namespace

void CutWallBeamSeams(CPProcSS& pipeline) {
  if (!pipeline.meshResult) return;
  CPDataSS& store = *pipeline.data;
  CPVornMesh& mesher = *pipeline.meshResult;
  SeamFloorCounters counters(store);
  SeamCutter cutter(store, mesher, counters);
  for (const auto& [wallId, seam] : mesher.m_mapWallSeam) {
    CPWA* wall = store.walls.Find(wallId);
    if (wall == nullptr || wall->openingWidth <= 1 || wall->openingHeight <= 1 || !wall->mesh) continue;
    cutter.Cut(*wall, seam);
  }
  pipeline.meshResult.reset();
}
