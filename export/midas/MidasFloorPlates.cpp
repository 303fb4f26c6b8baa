// The floor step of the MIDAS model build: rigid beams to rigid-link partners, the rigid floors,
// and the floor slabs as plates, cut from their outline into pieces of three or four boundary
// nodes or taken from their mesh, with the dead and live loads of their host rooms.
#include "building/Parameters.h"
#include "export/common/ExportSlabs.h"
#include "export/midas/MidasBuild.h"
#include "export/midas/MidasMembers.h"
#include "export/midas/MidasNodes.h"
#include "export/midas/MidasWalls.h"
#include "geometry/LegacyRoutines.h"
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "resources/strings/MidasStringIds.h"
#include "services/ProblemReport.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace kvq::midas {

namespace {

using kvq::exporter::RoomLoads;

constexpr int kParameterForcedRigidFloor = 606;
constexpr int kParameterBasementForcedRigidFloor = 638;
constexpr int kUnsetForcedReference = -9999;
constexpr int kRigidSlab = 1;
constexpr int kRigidBeamKind = 3;
// A piece's corner is the boundary node nearest to it within this distance (mm).
constexpr double kCornerMatch = 1.0;
// Mesh corners closer than this (mm, |dx| + |dy| + |dz|) to the corner kept before are one corner.
constexpr float kCornerMerge = 10.0f;

void AddRigidBeam(MidasBuildContext& context, MidasModel& model, const CPJD& node) {
  model.rigidBarSection = context.sectionCounter++;
  if (model.rigidBarMaterial == 0) model.rigidBarMaterial = context.materialCounter++;
  MidasLine beam;
  beam.number = context.elementCounter++;
  beam.kind = kRigidBeamKind;
  beam.materialKey = model.rigidBarMaterial;
  beam.materialIsNumber = true;
  beam.sectionKey = model.rigidBarSection;
  beam.nodeI = node.id;
  beam.nodeJ = node.replacementNode;
  beam.stage = std::min(node.constructionStage != 0 ? node.constructionStage : node.floor, model.stageCount);
  model.stages[beam.stage] = 1;
  model.rigidBeams.push_back(beam);
}

// The node's rigid-floor master: its reference, or its forced one when the forced assumption holds
// for its floor (parameter 606 everywhere, 638 on basement floors). Masters 0 and 1 are none.
int RigidFloorMaster(const CPJD& node) {
  const bool forced = kvqGetPvel(kParameterForcedRigidFloor)->Int() != 0 ||
                      (IsBasementFloor(node.floor) != 0 && kvqGetPvel(kParameterBasementForcedRigidFloor)->Int() != 0);
  if (!forced) return node.rigidFloor;
  return node.masterCode == kUnsetForcedReference ? 0 : node.masterCode;
}

// Registers the thickness name of a plate; returns nothing (the writer looks the name up).
void RegisterPlateThickness(MidasBuildContext& context, MidasModel& model, MidasPlateKind kind, int thickness) {
  const std::wstring name = MidasPlateThicknessName(kind, thickness);
  if (name.empty() || model.thicknesses.count(name) != 0) return;
  model.thicknesses[name] = {context.thicknessCounter++, thickness};
}

// The slab's material: every slab takes a material number, used when its record is new. A slab
// without a host number takes the weightless "C%.0fS", any other the slab concrete "C%.0fF".
void AddSlabMaterial(MidasBuildContext& context, MidasModel& model, const CPSB& slab) {
  const int number = context.materialCounter;
  if (slab.material == nullptr) {
    context.materialCounter = number + 1;
    return;
  }
  if (slab.numberOnFloor == 0)
    AddSpecialMaterial(context, *slab.material, model);
  else
    AddSlabConcrete(context, *slab.material, model);
  context.materialCounter = number + 1;
}

MidasPlate PlateTemplate(const CPDataSS& store, const CPSB& slab) {
  MidasPlate plate;
  plate.materialKey = slab.material != nullptr ? slab.material->id : 0;
  plate.thickness = slab.thickness;
  plate.kind = slab.numberOnFloor == 0 ? MidasPlateKind::kSpecialQuad : static_cast<MidasPlateKind>(slab.slabKind);
  const RoomLoads loads = kvq::exporter::SlabFloorLoads(store, slab);
  plate.deadLoad = -loads.dead;
  plate.liveLoad = -loads.live;
  plate.ownLoads = loads.own && slab.floor != 0;
  plate.stage = MidasMemberStage(slab);
  return plate;
}

// Polygon road: the outline split into pieces of three or four of its nodes. A piece corner takes
// the boundary node nearest to it within 1 mm; a piece with a corner that has none is reported and
// left out.
void AddOutlinePlates(MidasBuildContext& context, MidasModel& model, const CPSB& slab, const MidasPlate& base) {
  RegisterPlateThickness(context, model, base.kind, slab.thickness);
  std::vector<int32_t> boundary;
  slab.BoundaryNodeLoop(boundary);
  std::vector<int> ids;
  std::vector<double> x{0.0}, y{0.0};  // 1-based
  for (int32_t id : boundary) {
    const auto node = model.nodes.find(id);
    if (node == model.nodes.end()) continue;
    ids.push_back(id);
    x.push_back(node->second.x);
    y.push_back(node->second.y);
  }
  const int count = static_cast<int>(ids.size());
  std::vector<int> cornerCounts(kPolygonPiecesMaxPieces + 1);
  std::vector<double> cornerX(4 * kPolygonPiecesMaxPieces + 1), cornerY(4 * kPolygonPiecesMaxPieces + 1);
  const int pieces =
      geo2013miantupoufenxianzcx(x.data(), y.data(), count, cornerCounts.data(), cornerX.data(), cornerY.data());
  if (pieces == kPolygonPiecesTooManyPoints)
    return kvq::services::ReportProblem(kStrMidasSlabTooManyPoints, slab.id, count);
  if (pieces == kPolygonPiecesTooManyPieces) return kvq::services::ReportProblem(kStrMidasSlabTooManyPieces, slab.id);
  if (pieces <= 0) return kvq::services::ReportProblem(kStrMidasSlabNotSplit, slab.id);

  for (int k = 1; k <= pieces; ++k) {
    MidasPlate plate = base;
    for (int j = 1; j <= cornerCounts[static_cast<std::size_t>(k)]; ++j) {
      const std::size_t at = static_cast<std::size_t>(4 * (k - 1) + j);
      const std::optional<int> nearest =
          kvq::exporter::NearestOutlineNode(x, y, ids, cornerX[at], cornerY[at], kCornerMatch);
      if (!nearest) {
        kvq::services::ReportProblem(kStrMidasSlabPieceCorner, slab.id, k, cornerX[at], cornerY[at]);
        plate.nodes.clear();
        break;
      }
      plate.nodes.push_back(*nearest);
    }
    if (plate.nodes.size() < 3) continue;
    plate.number = context.elementCounter++;
    model.plates.push_back(plate);
  }
}

struct MeshCorner {
  int key = 0;
  Point3f at;
};

void AddMeshPlate(MidasBuildContext& context, MidasModel& model, MidasPlate plate, std::vector<int> keys) {
  if (std::any_of(keys.begin(), keys.begin() + 3, [](int key) { return key == 0; })) return;
  if (keys.size() == 4 && keys[3] == 0) return;
  plate.nodes = std::move(keys);
  plate.number = context.elementCounter++;
  model.plates.push_back(std::move(plate));
}

// Mesh road: every mesh face a plate (a warped quadrilateral two triangles), the mesh's own points
// shared by the faces of the slab.
void AddMeshPlates(MidasBuildContext& context, MidasModel& model, const CPDataSS& store, const CPSB& slab,
                   const MidasPlate& base) {
  if (!slab.mesh) return;
  const CPSup& mesh = *slab.mesh;
  std::vector<int32_t> boundary;
  slab.BoundaryNodeLoop(boundary);
  const Point3f origin = boundary.empty() ? Point3f{} : store.GetNodeCoord(boundary.front());
  std::array<std::array<float, 3>, 3> axes{};
  slab.GetLocalAxes(axes[0], axes[1], axes[2]);
  std::map<int, int> addedPoints;  // mesh point number: node key

  for (const kvq::model::MeshFace& face : mesh.faces) {
    MidasPlate plate = base;
    plate.thickness = slab.thickness + face.faceValue;
    RegisterPlateThickness(context, model, plate.kind, plate.thickness);
    std::vector<MeshCorner> corners;
    const int count = std::clamp<int>(face.pointCount, 0, 4);
    for (int k = 0; k < count; ++k) {
      const int number = face.points[static_cast<std::size_t>(k)];
      if (number < 1 || number > static_cast<int>(mesh.points.size())) continue;
      const kvq::model::MeshPoint& point = mesh.points[static_cast<std::size_t>(number - 1)];
      MeshCorner corner;
      if (point.nodeId != 0) {
        const auto node = store.nodes.find(point.nodeId);
        corner.key = node == store.nodes.end() ? 0 : AddAnalysisNode(context, store, model, node->second);
        corner.at = store.GetNodeCoord(point.nodeId);
      } else {
        corner.at = kvq::exporter::SlabMeshPointPosition(slab, axes, origin, point);
        const auto [known, fresh] = addedPoints.try_emplace(number, 0);
        if (fresh) {
          int nodeNumber = 0;
          known->second =
              AddNodeAt(context, model, corner.at.x, corner.at.y, corner.at.z, slab.floor, nodeNumber, plate.stage);
        }
        corner.key = known->second;
      }
      corners.push_back(corner);
    }
    corners = WithoutRepeatedCorners(corners, [](const MeshCorner& c) { return c.at; }, kCornerMerge);
    if (corners.size() < 3) continue;
    bool repeated = false;
    for (std::size_t k = 0; k < corners.size(); ++k)
      repeated = repeated || corners[k].key == corners[(k + 1) % corners.size()].key;
    if (repeated) continue;

    std::vector<int> keys;
    for (const MeshCorner& corner : corners) keys.push_back(corner.key);
    if (keys.size() == 4 && !ArePointsCoplanar({corners[0].at, corners[1].at, corners[2].at, corners[3].at})) {
      AddMeshPlate(context, model, plate, {keys[0], keys[1], keys[2]});
      AddMeshPlate(context, model, plate, {keys[2], keys[3], keys[0]});
    } else {
      AddMeshPlate(context, model, plate, keys);
    }
  }
}

}  // namespace

void AddFloorPlates(MidasBuildContext& context, MidasModel& model, const CPDataSS& store) {
  for (const auto& [id, node] : store.nodes) {
    if (node.replacementNode > 0) AddRigidBeam(context, model, node);
    if (const int master = RigidFloorMaster(node); master > 1) model.diaphragms[master].insert(id);
  }

  for (const auto& [key, slab] : store.slabs) {
    if (slab.slabKind == 0) continue;
    AddSlabMaterial(context, model, slab);
    const MidasPlate plate = PlateTemplate(store, slab);
    model.stages[plate.stage] = 1;
    if (model.options.floorLoadMode == 0 && slab.slabKind == kRigidSlab) continue;
    if (slab.slabKind == kRigidSlab || model.options.slabMeshMode != 1)
      AddOutlinePlates(context, model, slab, plate);
    else
      AddMeshPlates(context, model, store, slab, plate);
  }
}

}  // namespace kvq::midas
