// The wall's load beam: when beam loads stay on the elements, the wall's line loads ride on a thin
// beam along its bottom and reach the deck as that beam's distributed load.
#include "export/abaqus/model/WallLoadBeam.h"

#include "export/abaqus/model/ElementLoads.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "export/abaqus/model/VectorGeometry.h"
#include "export/abaqus/model/WallKeys.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"

#include <optional>
#include <utility>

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

double Between(const DmNode& a, const DmNode& b) { return Distance3D(a.x, a.y, a.z, b.x, b.y, b.z); }

// The two export nodes of the list farthest apart, the one nearer the point `start` first; none when
// no two of them lie apart. The edge's nodes come in the mesh's order, which need not run from one
// end to the other.
std::optional<std::pair<int, int>> EdgeEnds(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store,
                                            const std::vector<int>& nodes, const Point3f& start) {
  std::vector<int> present;
  for (const int node : nodes)
    if (node != 0 && reader.EnsureExportNode(model, store, node) != 0) present.push_back(node);
  std::optional<std::pair<int, int>> ends;
  double longest = 0;
  for (std::size_t a = 0; a < present.size(); ++a)
    for (std::size_t b = a + 1; b < present.size(); ++b) {
      const double length = Between(model.m_mapNode.at(present[a]), model.m_mapNode.at(present[b]));
      if (length > longest) {
        longest = length;
        ends = std::pair{present[a], present[b]};
      }
    }
  if (!ends) return ends;
  const auto toStart = [&](int node) {
    const DmNode& n = model.m_mapNode.at(node);
    return Distance3D(n.x, n.y, n.z, start.x, start.y, start.z);
  };
  if (toStart(ends->second) < toStart(ends->first)) std::swap(ends->first, ends->second);
  return ends;
}

}  // namespace

bool CarriedByLoadBeam(const CPLoadLn& load) {
  return load.distribution == model::kDistributedForce && load.origin != model::kLoadSelfWeight;
}

bool LeftOffLoadBeam(const CPLoadLn& load) { return !CarriedByLoadBeam(load); }

bool AddWallLoadBeam(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store, const CPWA& wall,
                     const std::vector<int>& bottomNodes) {
  EnsureLoadBeamSection(model);
  const auto ends = EdgeEnds(reader, model, store, bottomNodes, store.GetNodeCoord(wall.corners[model::kBottomI]));
  if (!ends) {
    LogWarning(LoadResString(kStrAbaqusWallLoadBeamWithoutEnds).GetString(), wall.id);
    return false;
  }
  const auto [nodeI, nodeJ] = *ends;
  const double length = Between(model.m_mapNode.at(nodeI), model.m_mapNode.at(nodeJ));

  DmBarElem beam;
  beam.number = model.m_nNextElemId++;
  beam.elementKind = 0;
  beam.section = kWallLoadBeamSection;
  beam.nodeI = nodeI;
  beam.nodeJ = nodeJ;
  beam.floor = wall.floor;
  beam.tower = wall.tower;
  beam.stage = WallStage(wall);  // built with its wall
  for (const auto& [line, loads] : wall.lineLoads) {
    model::LineLoadList carried;
    for (const auto& caseLoad : loads)
      if (caseLoad.load != nullptr && CarriedByLoadBeam(*caseLoad.load)) carried.push_back(caseLoad);
    ConvertElementLoads(carried, beam.loads, static_cast<float>(length), 0);
  }
  model.m_mapBarElem.emplace(beam.number, beam);
  return true;
}

}  // namespace kvq::abaqus
