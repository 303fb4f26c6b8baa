// One slab of the analysis model in the ABAQUS export model: its record, and its shells when it is
// a meshed elastic slab or a rigid slab taken as shells.
#include "export/abaqus/model/FeaInfoReader.h"

#include "building/KvqLoads.h"
#include "building/ModelRelationData.h"
#include "export/abaqus/model/EpWarningLog.h"
#include "export/abaqus/model/MaterialNames.h"
#include "export/abaqus/model/PlaneTests.h"
#include "export/abaqus/model/ShellMaterial.h"
#include "export/abaqus/model/SlabAreaLoads.h"
#include "export/abaqus/model/SlabGeometry.h"
#include "export/abaqus/model/SlabSteps.h"
#include "export/common/CoordinateRounding.h"
#include "geometry/PolygonSplitter.h"
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"

#include <algorithm>
#include <map>
#include <set>

namespace kvq::abaqus {

namespace {

constexpr int kGeneratedSlabKind = 5;  // the kind the export gives the slabs the generation made
constexpr int kDeckMaterialSource = 1;
constexpr int kConcreteDeck = 0;
constexpr wchar_t kFixedModulusName[] = L"C105";
// Slab forces are kN, export loads N.
constexpr double kSlabKiloToUnit = 1000.0;

// The name of a slab's material by its kind; a steel slab, and one of no material, none.
CString SlabMaterialName(const CPMat* material) {
  if (material == nullptr) return {};
  switch (material->Kind()) {
    case CPMat::kConcrete:
    case CPMat::kSteelConcrete: return ConcreteName(material->concreteGrade);
    case CPMat::kFixedModulus: return kFixedModulusName;
    default: return {};
  }
}

// The host's deck (skin) of that number: the skins are the records of the last standard floor.
const kvqhost::Skin* DeckOf(int hostNumber) {
  if (ModelRelationData* host = Get(); host != nullptr && host->standardCount != nullptr && *host->standardCount > 0)
    host->ReadFlr(*host->standardCount);
  int count = 0;
  kvqGetSkinCnt(&count);
  for (int n = 1; n <= count; ++n)
    if (const kvqhost::Skin* deck = kvqGetSkin(n); deck != nullptr && deck->id == hostNumber) return deck;
  return nullptr;
}

// At least three nodes, every one a node, no node twice.
bool IsValidElement(std::vector<int> nodes) {
  if (nodes.size() < 3 || std::any_of(nodes.begin(), nodes.end(), [](int id) { return id <= 0; })) return false;
  std::sort(nodes.begin(), nodes.end());
  return std::adjacent_find(nodes.begin(), nodes.end()) == nodes.end();
}

class SlabConversion {
 public:
  SlabConversion(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store, const CPSB& slab)
      : reader_(reader), model_(model), store_(store), slab_(slab) {}

  // Converts the slab; answers the dead and live loads (kN) it keeps on its own elements that no
  // export node took (all of them when it got no shells).
  std::array<double, 2> Run() {
    // Until the shells are made, every load the slab keeps counts as left out.
    if (DeckLoadsSlabElements(slab_)) {
      std::vector<Point3f> positions;
      slab_.MeshPointCoords(positions);
      forces_ = SlabElementForces(store_, slab_, positions);
      leftOut_ = SlabForceTotals(forces_);
    }
    DmSlab record;
    record.slabId = slab_.id;
    record.hostNumber = slab_.hostEntityId;
    record.floor = slab_.floor;
    record.thickness = slab_.thickness;
    record.slabKind = slab_.slabKind;
    record.stage = Stage();
    if (!DeckOrOwnMaterial(record.material)) return leftOut_;
    record.nodes = SlabBoundaryNodes(store_, slab_, {});
    model_.m_mapSlabBoundaryNodes.emplace(slab_.id, record.nodes);
    model_.m_vecSlab.push_back(record);
    if (slab_.slabKind > kRigidSlabKind && slab_.mesh != nullptr)
      MeshedElements();
    else if (slab_.slabKind == kRigidSlabKind && model_.m_nRigidFloorMode == kShellSlabRigidFloors)
      RigidShells(record.nodes);
    return leftOut_;
  }

 private:
  int Stage() const { return slab_.constructionStage != 0 ? slab_.constructionStage : slab_.floor; }

  // The deck's concrete for a slab of the host's deck data, else the material by its kind; false
  // (logged) for a deck material the export does not support.
  bool DeckOrOwnMaterial(CString& name) const {
    if (slab_.materialSource != kDeckMaterialSource) {
      name = SlabMaterialName(slab_.material);
      return true;
    }
    const kvqhost::Skin* deck = DeckOf(slab_.hostEntityId);
    if (deck == nullptr || deck->materialType != kConcreteDeck) {
      AppendEpWarning(LoadResString(kStrAbaqusUnsupportedDeckMaterial));
      return false;
    }
    name.Format(L"C%d", deck->grade);
    return true;
  }

  DmSlab ElementTemplate(const CString& material, int kind) const {
    DmSlab element;
    element.slabId = slab_.id;
    element.floor = slab_.floor;
    element.tower = slab_.tower;
    element.material = material;
    element.thickness = slab_.thickness;
    element.slabKind = kind;
    element.stage = Stage();
    element.boundaryLines.assign(slab_.boundary.begin(), slab_.boundary.end());
    model_.m_mapConstructStage[element.stage] = 1;
    return element;
  }

  void Keep(DmSlab element) {
    element.elementId = model_.m_nNextElemId++;
    model_.m_mapSlabShellIds[slab_.id].push_back(element.elementId);
    model_.m_mapSlab.emplace(element.elementId, element);
  }

  // The node of a mesh point: its analysis node, or a node of the slab's interior made once.
  int PointNode(std::size_t point, const std::vector<Point3f>& positions) {
    const int id = slab_.mesh->points[point].nodeId;
    if (id != 0) return reader_.EnsureExportNode(model_, store_, id) != 0 ? id : 0;
    auto [at, added] = interiorNodes_.try_emplace(point, 0);
    if (added && point < positions.size()) {
      const Point3f& p = positions[point];
      at->second = reader_.NewExportNode(model_, p.x, p.y, p.z, slab_.floor, slab_.tower);
      if (const auto node = model_.m_mapNode.find(at->second); node != model_.m_mapNode.end())
        node->second.slabInterior = 1;
    }
    return at->second;
  }

  void MeshedElements() {
    reader_.AddFloorTower(model_, slab_.floor, slab_.tower);
    std::vector<Point3f> positions;
    slab_.MeshPointCoords(positions);
    leftOut_ = {};
    std::size_t number = 0;
    const CString material = SlabMaterialName(slab_.material);
    // A slab the generation made keeps its kind in the store; its shells after the first carry the
    // generated kind in the export only.
    int kind = slab_.slabKind;
    for (const kvq::model::MeshFace& face : slab_.mesh->faces) {
      DmSlab element = ElementTemplate(material, kind);
      if (slab_.hostEntityId == 0) kind = kGeneratedSlabKind;
      for (int k = 0; k < face.pointCount && k < static_cast<int>(face.points.size()); ++k) {
        const int point = face.points[static_cast<std::size_t>(k)];
        element.nodes.push_back(point >= 1 && static_cast<std::size_t>(point) <= slab_.mesh->points.size()
                                    ? PointNode(static_cast<std::size_t>(point - 1), positions)
                                    : 0);
      }
      PlaceElementForces(element.nodes, number++);
      if (IsValidElement(element.nodes)) Keep(element);
    }
  }

  // An element's dead and live forces as equal nodal loads on its distinct nodes (group 0 with the
  // case tables, so that the masses take them too); an element without any node keeps them left out.
  void PlaceElementForces(std::vector<int> nodes, std::size_t element) {
    std::erase_if(nodes, [](int id) { return id <= 0; });
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    for (std::size_t c = 0; c < forces_.size(); ++c) {
      if (element >= forces_[c].size()) continue;
      const SlabForce& force = forces_[c][element];
      if (force == SlabForce{}) continue;
      if (nodes.empty()) {
        leftOut_[c] -= force[2];
        continue;
      }
      const int type = c == 0 ? kDeadLoad : kLiveLoad;
      const auto share = [&](std::size_t k) {
        return static_cast<float>(force[k] * kSlabKiloToUnit / static_cast<double>(nodes.size()));
      };
      const NodeLoadVector load{share(0), share(1), share(2), 0, 0, 0};
      for (int node : nodes) {
        reader_.AddNodeLoad(model_, type, node, load);
        reader_.AddNodeLoadGroup(model_, type, node, load, 0);
      }
    }
  }

  // A rigid slab taken as shells: its boundary split into triangles and quadrilaterals on its own
  // nodes; a quadrilateral with three corners in line becomes two triangles, a flat triangle none.
  void RigidShells(const std::vector<int>& boundary) {
    if (slab_.thickness < 1) return;
    reader_.AddFloorTower(model_, slab_.floor, slab_.tower);
    const DmSlab shell =
        ElementTemplate(ShellMaterialName(reader_, model_, slab_.material, slab_.thickness), slab_.slabKind);
    if (boundary.size() == 3) {
      Retain(shell, boundary);
      return;
    }
    if (boundary.size() < 3) return;
    std::vector<double> x, y;
    std::vector<std::array<int, 2>> whole;
    for (int id : boundary) {
      const Point3f at = store_.GetNodeCoord(id);
      x.push_back(at.x);
      y.push_back(at.y);
      whole.push_back({exporter::NearestMillimetreInt(at.x), exporter::NearestMillimetreInt(at.y)});
    }
    std::vector<std::vector<int>> pieces;
    if (geSplit::SplitPolygon(x, y, pieces) != geSplit::SplitStatus::kDone) {
      LogWarning(LoadResString(kStrAbaqusSlabNotSplit).GetString(), slab_.id);
      return;
    }
    const auto inLine = [&whole](int a, int b, int c) {
      return IsDegenerateTriangle(whole[a][0], whole[a][1], whole[b][0], whole[b][1], whole[c][0], whole[c][1]);
    };
    for (const std::vector<int>& piece : pieces) {
      const std::size_t n = piece.size();
      const auto corner = [&piece, n](std::size_t k) { return piece[k % n]; };
      const auto nodesOf = [&boundary](std::initializer_list<int> corners) {
        std::vector<int> nodes;
        for (int c : corners) nodes.push_back(boundary[static_cast<std::size_t>(c)]);
        return nodes;
      };
      if (n == 4) {
        bool split = false;
        for (std::size_t k = 0; k < 4 && !split; ++k) {
          if (!inLine(corner(k), corner(k + 1), corner(k + 2))) continue;
          Retain(shell, nodesOf({corner(k + 3), corner(k), corner(k + 1)}));
          Retain(shell, nodesOf({corner(k + 3), corner(k + 1), corner(k + 2)}));
          split = true;
        }
        if (split) continue;
      } else if (n == 3 && inLine(corner(0), corner(1), corner(2))) {
        continue;
      }
      std::vector<int> nodes;
      for (int c : piece) nodes.push_back(boundary[static_cast<std::size_t>(c)]);
      Retain(shell, nodes);
    }
  }

  void Retain(DmSlab element, const std::vector<int>& nodes) {
    if (!IsValidElement(nodes)) return;
    element.nodes = nodes;
    std::vector<int> add = nodes;
    reader_.AddExportNodes(model_, store_, add);
    Keep(element);
  }

  const FeaInfoReader& reader_;
  DataModel& model_;
  const CPDataSS& store_;
  const CPSB& slab_;
  std::map<std::size_t, int> interiorNodes_;  // mesh point (from 0) -> the node made for it
  std::array<std::vector<SlabForce>, 2> forces_;  // the slab's element forces, kN (SlabElementForces)
  std::array<double, 2> leftOut_{};
};

}  // namespace

std::array<double, 2> ConvertSlab(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store,
                                  const CPSB& slab) {
  return SlabConversion(reader, model, store, slab).Run();
}

}  // namespace kvq::abaqus
