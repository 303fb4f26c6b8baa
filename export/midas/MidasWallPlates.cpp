// A wall as the plates of its analysis mesh: one plate per mesh face, with the wall's thickness and
// material (reduced for the faces of a wall beam with a stiffness factor), the top loads on the
// faces that touch the wall's top, and the faces' surface loads as pressures.
#include "export/midas/MidasMembers.h"
#include "export/midas/MidasNodes.h"
#include "export/midas/MidasWalls.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "resources/strings/MidasStringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace kvq::midas {

namespace {

// Corners closer than this (|dx| + |dy| + |dz|, mm) are one corner.
constexpr float kSameCorner = 10.0f;
// The lowest sum of two corner levels an edge can beat to be the element's top edge.
constexpr int kNoTopEdge = -10000;

// The factor of the wall beam whose elements include face k of the wall; 0 for none.
float WallBeamFactor(const CPDataSS& store, const CPWA& wall, int k) {
  for (int32_t key : {wall.wallBeamKeys1[0], wall.wallBeamKeys2[0]}) {
    if (key == 0) continue;
    const auto record = store.wallBeams.find(key);
    if (record == store.wallBeams.end()) continue;
    const kvq::model::WallElementRef face{wall.id, k};
    if (std::ranges::find(record->second.elements, face) != record->second.elements.end())
      return std::fabs(record->second.factor);
  }
  return 0.0f;
}

Point3f NodePosition(const MidasModel& model, int key) {
  const auto& table = key > 0 ? model.nodes : model.addedNodes;
  const auto found = table.find(key);
  if (found == table.end()) return {};
  return {found->second.x, found->second.y, found->second.z};
}

// The edge whose two corner levels sum highest: edge e joins corner e and the next (the last
// joins the first); 0 when none beats the floor.
int TopEdge(const std::vector<float>& levels) {
  int best = kNoTopEdge, edge = 0;
  for (std::size_t e = 0; e < levels.size(); ++e) {
    const float sum = levels[e] + levels[(e + 1) % levels.size()];
    if (sum > static_cast<float>(best)) {
      best = static_cast<int>(sum);
      edge = static_cast<int>(e) + 1;
    }
  }
  return edge;
}

}  // namespace

void ConvertWallToPlates(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall,
                         bool addPointLoads) {
  EnsureWallThickness(context, model, wall);
  if (!wall.mesh) return;
  const CPSup& mesh = *wall.mesh;
  WallTopLoads topLoads;
  CollectWallTopLoads(context, store, model, wall, topLoads, addPointLoads);
  std::vector<int32_t> topNodes;
  wall.EdgeNodes(kvq::model::kTopEdge, topNodes);
  std::vector<Point3f> positions;
  wall.MeshNodeCoords(positions);
  const int stage = MidasMemberStage(wall);
  std::map<int, int> addedAt;           // mesh point index: the added node's key
  std::vector<int> numbers(mesh.faces.size(), 0);  // face position: its plate's number
  for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
    const kvq::model::MeshFace& face = mesh.faces[f];
    const int k = static_cast<int>(f) + 1;
    if (face.pointCount < 3 || face.pointCount > 4) {
      kvq::services::ReportProblem(kStrMidasWallFaceCorners, wall.id, k, static_cast<int>(face.pointCount));
      continue;
    }
    MidasWall plate;
    plate.kind = MidasWallKind::kPlate;
    plate.thickness = wall.thickness;
    plate.stage = stage;
    model.stages[stage] = 1;
    const float factor = WallBeamFactor(store, wall, k);
    if (factor != 0.0f && factor != 1.0f) {
      plate.materialVariant = 1;
      plate.stiffnessFactor = factor;
      if (wall.material != nullptr) AddWallBeamMaterial(context, *wall.material, factor, model);
    }
    plate.materialKey = wall.material != nullptr ? wall.material->id : 0;
    bool onTop = false;
    std::vector<int> corners;
    std::vector<float> levels;
    for (int c = 0; c < face.pointCount; ++c) {
      const int index = face.points[static_cast<std::size_t>(c)];
      if (index < 1 || static_cast<std::size_t>(index) > mesh.points.size()) continue;
      const kvq::model::MeshPoint& point = mesh.points[static_cast<std::size_t>(index - 1)];
      const Point3f at = positions[static_cast<std::size_t>(index - 1)];
      levels.push_back(at.z);
      if (const CPJD* node = point.nodeId != 0 ? store.FindNode(point.nodeId) : nullptr) {
        corners.push_back(AddAnalysisNode(context, store, model, *node));
        onTop = onTop || std::ranges::find(topNodes, point.nodeId) != topNodes.end();
        continue;
      }
      auto added = addedAt.find(index);
      if (added == addedAt.end()) {
        int number = 0;
        added = addedAt.emplace(index, AddNodeAt(context, model, at.x, at.y, at.z, wall.floor, number, stage)).first;
      }
      corners.push_back(added->second);
    }
    if (onTop) plate.edgeLoads = topLoads;
    plate.loadedEdge = TopEdge(levels);
    // The corners without their repeats: one within 10 mm of the corner kept before it, and the
    // last within 10 mm of the first.
    plate.nodes = WithoutRepeatedCorners(corners, [&](int key) { return NodePosition(model, key); }, kSameCorner);
    if (plate.nodes.size() < 3) continue;  // no plate: it takes no number, group or load
    plate.number = context.elementCounter++;
    model.walls[plate.number] = plate;
    if (onTop) model.edgeLoads.push_back(plate);
    numbers[f] = plate.number;
  }
  if (StandsForMarkedBeam(store, wall)) return;
  std::set<int> cases;
  for (const kvq::model::MeshFace& face : mesh.faces)
    if (face.loads)
      for (const auto& [loadCase, load] : *face.loads) cases.insert(loadCase);
  for (int loadCase : cases) {
    for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
      if (numbers[f] == 0 || !mesh.faces[f].loads) continue;
      for (const auto& [faceCase, load] : *mesh.faces[f].loads) {
        if (faceCase != loadCase || load == nullptr) continue;
        MidasWall& plate = model.walls.at(numbers[f]);
        plate.facePressures.try_emplace(loadCase,
                                        std::array<float, 4>{load->values[0], load->values[1], load->values[2],
                                                             load->values[3]});
        model.pressedWalls.insert(plate.number);
      }
    }
  }
}

}  // namespace kvq::midas
