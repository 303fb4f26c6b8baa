// The wall's load beam: in named-set mode the dead and live loads of a wall are written as
// distributed loads on bar elements, so the wall's line loads ride on a thin beam along its bottom.
#include "export/abaqus/model/WallLoadBeam.h"

#include "export/abaqus/model/ElementLoads.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "export/abaqus/model/VectorGeometry.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"

namespace kvq::abaqus {

namespace {

constexpr int kStoredPropertiesKind = 5;
constexpr float kLoadBeamModulus = 200000.0f;
constexpr float kLoadBeamPoisson = 0.3f;
constexpr float kLoadBeamRadius = 1.01f;
constexpr double kLoadBeamArea = 0.00785;

void EnsureLoadBeamSection(DataModel& model) {
  if (!model.m_mapMaterial.contains(kWallLoadBeamMaterial)) {
    DmMaterial material;
    material.name = kWallLoadBeamMaterial;
    material.kind = kStoredPropertiesKind;
    material.elasticModulus = kLoadBeamModulus;
    material.poissonRatio = kLoadBeamPoisson;
    model.m_mapMaterial.emplace(material.name, material);
  }
  if (!model.m_mapSection.contains(kWallLoadBeamSection)) {
    DmSection section;
    section.name = kWallLoadBeamSection;
    section.sectionType = kSectionCirc;
    section.dimensions[0] = kLoadBeamRadius;
    section.area = kLoadBeamArea;
    section.concreteMaterial = kWallLoadBeamMaterial;
    model.m_mapSection.emplace(section.name, section);
  }
}

}  // namespace

bool AddWallLoadBeam(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store, const CPWA& wall,
                     const std::vector<int>& bottomNodes) {
  EnsureLoadBeamSection(model);
  const int nodeI = bottomNodes.empty() ? 0 : bottomNodes.front();
  const int nodeJ = bottomNodes.empty() ? 0 : bottomNodes.back();
  if (nodeI == nodeJ || reader.EnsureExportNode(model, store, nodeI) == 0 ||
      reader.EnsureExportNode(model, store, nodeJ) == 0) {
    LogWarning(LoadResString(kStrAbaqusWallLoadBeamWithoutEnds).GetString(), wall.id);
    return false;
  }
  const DmNode& first = model.m_mapNode.at(nodeI);
  const DmNode& last = model.m_mapNode.at(nodeJ);
  const double length = Distance3D(first.x, first.y, first.z, last.x, last.y, last.z);

  DmBarElem beam;
  beam.number = model.m_nNextElemId++;
  beam.elementKind = 0;
  beam.section = kWallLoadBeamSection;
  beam.nodeI = nodeI;
  beam.nodeJ = nodeJ;
  beam.floor = wall.floor;
  beam.tower = wall.tower;
  for (const auto& [line, loads] : wall.lineLoads)
    ConvertElementLoads(loads, beam.loads, static_cast<float>(length), 0);
  model.m_mapBarElem.emplace(beam.number, beam);
  return true;
}

}  // namespace kvq::abaqus
