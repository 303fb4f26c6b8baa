// Area objects of the SAP2000 model: their numbers, their joints in order, and what each new area
// is assigned.
#include "export/sap2000/SapAreas.h"
#include "export/sap2000/SapFrames.h"
#include "geometry/GePolygon.h"

#include <algorithm>
#include <cmath>

namespace kvq::sap2000 {

namespace {

constexpr float kSameCornerPoint = 1;

bool NearCorner(float a, float b) { return std::fabs(a - b) <= kSameCornerPoint; }

// The joints of export nodes, made when absent; none when the export model lacks one (reported).
std::optional<std::vector<int>> JointsOfNodes(const ExportModel& exportModel, SapModel& model,
                                              const std::vector<int>& nodeIds) {
  std::vector<int> joints;
  for (int id : nodeIds) {
    const std::optional<int> joint = AddSapJointOf(exportModel, model, id);
    if (!joint) return std::nullopt;
    joints.push_back(*joint);
  }
  return joints;
}

// The joint of one panel corner: a corner node within 1, else an area joint, restrained like the
// last supported corner node seen when that node is level with it.
std::optional<int> PanelCornerJoint(SapModel& model, const std::array<float, 3>& at, int floor,
                                    const std::array<const ExportNode*, 4>& corners) {
  const ExportNode* supported = nullptr;
  for (const ExportNode* node : corners) {
    if (!node) continue;  // a left-out corner has no place to match
    if (NearCorner(node->x, at[0]) && NearCorner(node->y, at[1]) && NearCorner(node->z, at[2])) return node->id;
    if (node->hasSupport != 0) supported = node;
  }
  const std::optional<int> joint = FindOrAddAreaJointAt(model, at[0], at[1], at[2], floor);
  if (joint && supported && NearCorner(supported->z, at[2])) {
    ExportNode restrained;
    restrained.id = *joint;
    restrained.hasSupport = 1;
    restrained.restraints = supported->restraints;
    AddRestraint(model, restrained);
  }
  return joint;
}

}  // namespace

void OrientCounterClockwise(const ExportModel& exportModel, std::vector<int>& nodeIds) {
  std::vector<double> x, y;
  for (int id : nodeIds) {
    const ExportNode* node = kvq::exporter::FindExportRecord(exportModel.nodes, id, L"nodes");
    if (!node) return;
    x.push_back(node->x);
    y.push_back(node->y);
  }
  gePolyCurve outline(static_cast<int>(x.size()), x.data(), y.data());
  outline.Purge(kTolDefault);
  if (outline.IsClockwise()) std::reverse(nodeIds.begin(), nodeIds.end());
}

std::optional<int> AddPanelArea(const ExportModel&, SapModel& model, const ExportArea& panel,
                                const std::array<const ExportNode*, 4>& corners) {
  const int floor = panel.floor;
  const std::optional<int> number = NextFloorNumber(model.areaCounters, floor);
  if (!number) return std::nullopt;
  std::vector<int> joints;
  for (std::size_t k = 0; k < 4; ++k) {
    const std::array<float, 3> at{panel.cornerXyz[3 * k], panel.cornerXyz[3 * k + 1], panel.cornerXyz[3 * k + 2]};
    const std::optional<int> joint = PanelCornerJoint(model, at, floor, corners);
    if (!joint) return std::nullopt;
    joints.push_back(*joint);
  }
  model.areas.try_emplace(*number, std::move(joints));
  return number;
}

std::optional<int> AddPieceArea(const ExportModel& exportModel, SapModel& model, const ExportAreaPiece& piece) {
  const std::optional<int> number = NextFloorNumber(model.areaCounters, piece.floor);
  if (!number) return std::nullopt;
  std::vector<int> joints;
  for (std::size_t i = 0; i < piece.nodeIds.size(); ++i) {
    std::optional<int> joint;
    if (piece.nodeIds[i] != 0) {
      joint = AddSapJointOf(exportModel, model, piece.nodeIds[i]);
    } else if (i < piece.points.size()) {
      const kvq::exporter::SpacePoint& p = piece.points[i];
      joint = FindOrAddJointAt(model, p.x, p.y, p.z, piece.floor);
    }
    if (!joint) return std::nullopt;
    joints.push_back(*joint);
  }
  model.areas.try_emplace(*number, std::move(joints));
  return number;
}

std::optional<int> AddSlabElementArea(const ExportModel& exportModel, SapModel& model, const std::vector<int>& nodeIds,
                                      int floor) {
  std::optional<std::vector<int>> joints = JointsOfNodes(exportModel, model, nodeIds);
  if (!joints) return std::nullopt;
  const std::optional<int> number = NextFloorNumber(model.areaCounters, floor);
  if (!number) return std::nullopt;
  OrientCounterClockwise(exportModel, *joints);
  model.areas.try_emplace(*number, std::move(*joints));
  return number;
}

std::optional<int> AddSlabPolygonArea(const ExportModel& exportModel, SapModel& model, const ExportArea& slab) {
  return AddSlabElementArea(exportModel, model, slab.nodeIds, slab.floor);
}

void AssignWallArea(SapModel& model, const ExportArea& wall, const std::wstring& section, int area) {
  model.areaSectionAssignments.try_emplace(area, section);
  AddAreaTemperature(model, wall, area);
  AddAreaGravityLoads(model, wall, area);
  AddToStageGroup(model, wall.stage, area, kAreaObject);
  AddToFloorGroups(model, area, true, wall.floor);
  AddAreaModifier(model, wall.stiffnessFactor, area);
}

void AssignSlabArea(SapModel& model, const ExportArea& slab, const std::wstring& section, int area) {
  model.areaSectionAssignments.try_emplace(area, section);
  AddSlabLoadsToFrames(model, slab, area);
  AddAreaTemperature(model, slab, area);
  AddToStageGroup(model, slab.stage, area, kAreaObject);
}

}  // namespace kvq::sap2000
