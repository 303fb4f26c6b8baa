// The wall and slab steps of the SAP2000 model: each wall as single panels cut around its opening
// or as the host's mesh regions, each slab as one area, as three- and four-node elements or as the
// host's mesh pieces.
#include "export/common/ExportAreaGeometry.h"
#include "export/sap2000/SapAreas.h"

#include <algorithm>
#include <cmath>

namespace kvq::sap2000 {

namespace {

using kvq::exporter::kNarrowestStrip;

constexpr int kWallMaterialUsage = 1, kSlabMaterialUsage = 2, kGeneratedSlabMaterialUsage = 3;
constexpr int kRigidSlab = 1;

// The first SAP2000 material of an export material; none when the export model lacks it.
std::optional<std::wstring> FirstMaterial(const ExportModel& exportModel, SapModel& model, int materialId, int usage) {
  const ExportMaterial* material = kvq::exporter::FindExportRecord(exportModel.materials, materialId, L"materials");
  if (!material) return std::nullopt;
  const std::vector<std::wstring> names = AddMaterials(exportModel, model, *material, usage);
  if (names.empty()) return std::nullopt;
  return names.front();
}

// The wall's corner nodes that panels may share: corners beside an opening strip narrower than a
// piece are left out (null), as the cut takes those strips into the opening.
std::array<const ExportNode*, 4> PanelCorners(const ExportModel& exportModel, SapModel& model, const ExportArea& wall) {
  std::array<bool, 4> kept{true, true, true, true};
  if (wall.hasOpening != 0) {
    const float zb = wall.cornerXyz[2], zt = wall.cornerXyz[11];
    const bool left = std::abs(wall.openingStart) < kNarrowestStrip;
    const bool right = std::abs(wall.planLength - wall.openingWidth - wall.openingStart) < kNarrowestStrip;
    const bool top = std::fabs(zt - zb - static_cast<float>(wall.openingHeight + wall.openingSill)) < kNarrowestStrip;
    kept = {!left, !right, !(right && top), !(left && top)};
  }
  std::array<const ExportNode*, 4> corners{};
  for (std::size_t k = 0; k < 4; ++k) {
    if (!kept[k]) continue;
    corners[k] = kvq::exporter::FindExportRecord(exportModel.nodes, wall.cornerNodes[k], L"nodes");
    if (corners[k]) AddSapJoint(model, *corners[k]);
  }
  return corners;
}

void AddSinglePanels(const ExportModel& exportModel, SapModel& model, const ExportArea& wall, const std::wstring& section) {
  const std::array<const ExportNode*, 4> corners = PanelCorners(exportModel, model, wall);
  std::vector<ExportArea> panels;
  if (wall.arcCentreNode == 0)
    panels.push_back(wall);
  else
    kvq::exporter::DiscretiseArcWall(exportModel, wall, panels, model.settings.arcWallSegmentLength * 0.5);
  std::vector<ExportArea> piers, spandrels;
  for (const ExportArea& panel : panels) {
    kvq::exporter::SplitAroundOpening(panel, piers, spandrels);
    const auto add = [&](const std::vector<ExportArea>& pieces, float meshSize) {
      for (const ExportArea& piece : pieces) {
        const std::optional<int> area = AddPanelArea(exportModel, model, piece, corners);
        if (!area) continue;
        AssignWallArea(model, wall, section, *area);
        if (meshSize != 0) model.areaMeshSizes.try_emplace(*area, meshSize);
      }
    };
    add(piers, model.settings.wallColumnMeshSize);
    add(spandrels, model.settings.wallBeamMeshSize);
  }
}

void AddMeshRegions(const ExportModel& exportModel, SapModel& model, const ExportArea& wall, const std::wstring& material) {
  const std::vector<int>& hingeFloors = model.settings.hingeFloors;
  const bool onHingeFloor = std::find(hingeFloors.begin(), hingeFloors.end(), wall.floor) != hingeFloors.end();
  std::wstring section = onHingeFloor ? std::wstring() : AreaSectionNameOf(model, material, wall);
  for (const ExportAreaPiece& region : wall.pieces) {
    const std::optional<int> area = AddPieceArea(exportModel, model, region);
    if (!area) continue;
    if (onHingeFloor)
      section = LayeredShellSection(exportModel, model, wall.thickness, material, region.memberKind, region.memberKey);
    AssignWallArea(model, wall, section, *area);
    AddPieceSurfaceLoads(model, region, *area);
    AddAreaModifier(model, region.stiffnessFactor, *area);
  }
}

void AddSlabAreas(const ExportModel& exportModel, SapModel& model, const ExportArea& slab) {
  const std::optional<std::wstring> material =
      FirstMaterial(exportModel, model, slab.materialId, slab.generated != 0 ? kGeneratedSlabMaterialUsage : kSlabMaterialUsage);
  if (!material) return;
  const std::wstring section = AreaSectionNameOf(model, *material, slab);
  const SapExportSettings& s = model.settings;
  const bool rigid = slab.slabValue == kRigidSlab;
  if (rigid && s.floorLoadMode == 0) return;  // the floor loads go to the beams and walls around it
  if (s.slabRepresentation % 2 == 1) {
    std::vector<std::vector<int>> elements;
    kvq::exporter::SubdivideAreaPolygon(exportModel, slab.nodeIds, elements);
    for (const std::vector<int>& element : elements)
      if (const std::optional<int> area = AddSlabElementArea(exportModel, model, element, slab.floor))
        AssignSlabArea(model, slab, section, *area);
  } else if (rigid || s.slabRepresentation != 2) {
    const std::optional<int> area = AddSlabPolygonArea(exportModel, model, slab);
    if (!area) return;
    AssignSlabArea(model, slab, section, *area);
    if (s.slabMeshSize != 0 && !rigid) model.areaMeshSizes.try_emplace(*area, s.slabMeshSize);
  } else {
    for (const ExportAreaPiece& piece : slab.pieces) {
      const std::optional<int> area = AddPieceArea(exportModel, model, piece);
      if (!area) continue;
      const std::wstring pieceSection =
          AddAreaSection(model, *material, slab.thickness + piece.extraThickness, 1, slab.slabValue);
      AssignSlabArea(model, slab, pieceSection, *area);
    }
  }
}

}  // namespace

int BuildWallPanelAreas(const ExportModel& exportModel, SapModel& model, const ExportArea& wall) {
  const std::optional<std::wstring> material = FirstMaterial(exportModel, model, wall.materialId, kWallMaterialUsage);
  if (!material) return wall.id;
  if (model.settings.wallRepresentation == 0)
    AddSinglePanels(exportModel, model, wall, AreaSectionNameOf(model, *material, wall));
  else
    AddMeshRegions(exportModel, model, wall, *material);
  return wall.id;
}

void BuildWallAreas(const ExportModel& exportModel, SapModel& model) {
  for (const auto& [id, wall] : exportModel.walls) BuildWallPanelAreas(exportModel, model, wall);
}

void BuildSlabAreas(const ExportModel& exportModel, SapModel& model) {
  for (const auto& [id, slab] : exportModel.slabs) AddSlabAreas(exportModel, model, slab);
}

}  // namespace kvq::sap2000
