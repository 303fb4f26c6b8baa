// The STAAD model's plates: slabs as shell elements (a warped quadrilateral split in two) and wall
// panels as surfaces (an arc wall by its straight chords).
#include "export/common/ExportAreaGeometry.h"
#include "export/common/ExportGeometry.h"
#include "export/staad/StaadModel.h"

namespace kvq::staad {

using kvq::exporter::ExportArea;
using kvq::exporter::SpacePoint;

namespace {

constexpr float kMmToM = 1000.0f;
constexpr int kLeftOutLoadType = 2;
// Slabs of these kinds and above are elastic: they become shells.
constexpr int kFirstElasticSlab = 2;
// A quadrilateral whose corners give a triple product below this (m³) lies in one plane.
constexpr double kPlanar = 1e-8;
// The half chord of the straight pieces of an arc wall (mm).
constexpr double kArcWallHalfChord = 500.0;
// An opening without sill starts this far above the panel's bottom (mm).
constexpr float kOpeningWithoutSill = 1.0f;

// The slab variant of the slab's material: the material under the negated id, made on first use.
void UseSlabMaterial(ExportModel& source, ExportArea& slab) {
  auto material = source.materials.find(slab.materialId);
  if (material == source.materials.end()) return;
  slab.materialId = -material->second.id;
  if (!source.materials.contains(slab.materialId)) {
    kvq::exporter::ExportMaterial variant = material->second;
    variant.id = slab.materialId;
    source.materials.emplace(variant.id, variant);
  }
}

// A joint's position in export axes, metres; (0, 0, 0) for a joint number the model lacks.
SpacePoint ExportAxesOf(const StaadModel& model, int number) {
  const auto p = JointPosition(model, number);
  return {p[2], p[0], p[1]};
}

bool Planar(const StaadModel& model, const StaadShell& shell) {
  const SpacePoint p0 = ExportAxesOf(model, shell.joints[0]), p1 = ExportAxesOf(model, shell.joints[1]),
                   p2 = ExportAxesOf(model, shell.joints[2]), p3 = ExportAxesOf(model, shell.joints[3]);
  return kvq::exporter::TripleProductMagnitude(p0, p1, p2, p3) < kPlanar;
}

// Every warped quadrilateral becomes the triangle (j0, j1, j2), and the triangle (j0, j2, j3) is
// appended, numbered after all members and shells.
void SplitWarpedShells(const ExportModel& source, StaadModel& model) {
  const int splitAreaId = source.slabs.empty() ? 1 : source.slabs.rbegin()->first + 1;
  const std::size_t count = model.shells.size();
  for (std::size_t k = 0; k < count; ++k) {
    StaadShell& shell = model.shells[k];
    if (shell.nodeCount != 4 || Planar(model, shell)) continue;
    StaadShell second = shell;
    second.number = static_cast<int>(model.members.size() + model.shells.size()) + 1;
    second.areaId = splitAreaId;
    second.nodeCount = 3;
    second.joints = {shell.joints[0], shell.joints[2], shell.joints[3], 0};
    shell.nodeCount = 3;
    shell.joints[3] = 0;
    model.shells.push_back(second);
  }
}

float BottomElevation(const ExportModel& source, const ExportArea& panel) {
  if (panel.cornerNodes[1] != 0)
    if (const auto* node = kvq::exporter::FindExportRecord(source.nodes, panel.cornerNodes[1], L"nodes"))
      return node->z;
  return panel.cornerXyz[5];
}

std::array<float, 3> StaadPoint(float x, float y, float z) { return {y / kMmToM, z / kMmToM, x / kMmToM}; }

}  // namespace

void AddSlabShells(ExportModel& source, StaadModel& model) {
  for (auto& [id, slab] : source.slabs) {
    if (slab.slabValue < kFirstElasticSlab) continue;
    UseSlabMaterial(source, slab);
    std::vector<std::vector<int>> pieces;
    kvq::exporter::SubdivideAreaPolygon(source, slab.nodeIds, pieces);
    for (const std::vector<int>& piece : pieces) {
      StaadShell shell;
      shell.number = model.nextMemberNumber++;
      shell.areaId = id;
      shell.thickness = static_cast<float>(slab.thickness) / kMmToM;
      shell.material = slab.materialId;
      shell.nodeCount = static_cast<int>(piece.size());
      for (std::size_t k = 0; k < piece.size() && k < shell.joints.size(); ++k)
        shell.joints[k] = AddJoint(source, model, piece[k]);
      // A stair slab's own loads go to its joints (AddStaadLoads); the others stay on the shell.
      if (slab.ownLoads == 0) {
        shell.deadLoad = slab.deadLoad;
        shell.liveLoad = slab.liveLoad;
      }
      model.shells.push_back(shell);
    }
  }
  SplitWarpedShells(source, model);
}

void AddSurface(const ExportModel& source, StaadModel& model, const ExportArea& panel, StaadSurface surface) {
  surface.hasOpening = panel.hasOpening;
  if (surface.hasOpening != 0) {
    const float z0 = BottomElevation(source, panel);
    const float sill = static_cast<float>(panel.openingSill);
    const float bottom = panel.openingSill == 0 ? z0 + kOpeningWithoutSill : z0 + sill;
    const float top = z0 + sill + static_cast<float>(panel.openingHeight);
    const auto& a = panel.openingStartPoint;
    const auto& b = panel.openingEndPoint;
    surface.openingCorners = {StaadPoint(a.x, a.y, bottom), StaadPoint(b.x, b.y, bottom), StaadPoint(b.x, b.y, top),
                              StaadPoint(a.x, a.y, top)};
  }
  for (const ExportMemberLoad& load : panel.memberLoads)
    if (load.loadType != kLeftOutLoadType) surface.loads.push_back(load);
  model.surfaces.push_back(std::move(surface));
}

void AddWallSurfaces(const ExportModel& source, StaadModel& model) {
  for (const auto& [id, wall] : source.walls) {
    StaadSurface surface;
    surface.thickness = static_cast<float>(wall.thickness) / kMmToM;
    surface.material = wall.materialId;
    if (wall.arcCentreNode == 0) {
      surface.number = model.nextSurfaceNumber++;
      surface.areaId = id;
      for (std::size_t k = 0; k < 4; ++k) surface.joints[k] = AddJoint(source, model, wall.cornerNodes[k]);
      AddSurface(source, model, wall, surface);
      continue;
    }
    for (int node : wall.cornerNodes) AddJoint(source, model, node);
    std::vector<ExportArea> chords;
    kvq::exporter::DiscretiseArcWall(source, wall, chords, kArcWallHalfChord);
    for (const ExportArea& chord : chords) {
      StaadSurface piece = surface;
      piece.number = model.nextSurfaceNumber++;
      piece.areaId = 0;
      for (std::size_t k = 0; k < 4; ++k)
        piece.joints[k] = AddJointAtPoint(model, chord.cornerXyz[3 * k], chord.cornerXyz[3 * k + 1], chord.cornerXyz[3 * k + 2]);
      AddSurface(source, model, chord, piece);
    }
  }
}

}  // namespace kvq::staad
