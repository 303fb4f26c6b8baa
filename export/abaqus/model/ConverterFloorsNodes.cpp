// The floors and the nodes of the export model: storeys with their heights and elevations, the
// nodes of the bars, the support springs and their connectors, the node links with their reference
// vectors, the slave-master couplings, and the node pairs the wall step uses.
#include "export/abaqus/model/FeaInfoReader.h"

#include "building/Parameters.h"
#include "export/abaqus/model/EpWarningLog.h"
#include "export/abaqus/model/NodeLinks.h"
#include "export/abaqus/model/OrientationText.h"
#include "export/common/CoordinateRounding.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/NaturalFloors.h"

namespace kvq::abaqus {

namespace {

// Analysis parameter: the number of basement floors.
constexpr int kBasementFloorsParameter = 106;
constexpr int kFallbackStoreyHeight = 3300;  // mm
constexpr int kMmPerMetre = 1000;
// Springs whose k1 + k2 + k6 is below this carry nothing the export keeps.
constexpr double kLeastSpringSum = 0.01;
constexpr double kGroundNodeDepth = 500;  // mm below a spring node of analysis kind 3
constexpr int kGroundedSpringKind = 3;
constexpr int kHandOverKind = 5;

template <class Elements>
void AddBarEndNodes(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store, const Elements& elements) {
  for (const auto& [id, element] : elements) {
    reader.EnsureExportNode(model, store, element.nodeI);
    reader.EnsureExportNode(model, store, element.nodeJ);
  }
}

}  // namespace

void FeaInfoReader::ReadFloors(DataModel& model, const CPDataSS& store) const {
  for (int floor = 1; floor <= store.floorCount; ++floor) {
    int height = services::NaturalFloorHeight(floor);
    if (height < 1) {
      height = kFallbackStoreyHeight;
      AppendEpWarning(LoadResString(kStrAbaqusStoreyHeight));
    }
    const double base = services::NaturalFloorBase(floor);
    model.m_mapFloor.emplace(floor, DmFloor{floor, services::NaturalFloorStandard(floor), floor, height,
                                            exporter::NearestMillimetreInt(base * kMmPerMetre)});
  }
  model.m_nFloorCount = store.floorCount;
  model.m_nBasementFloors = kvqGetPvel(kBasementFloorsParameter)->Int();
}

void FeaInfoReader::ReadNodes(DataModel& model, const CPDataSS& store) const {
  const bool skipMinor = model.m_bIgnoreMinor != 0 && model.m_nAnalysisKind != kHandOverKind;
  for (const auto& [id, element] : store.beamElements) {
    const CPBE* beam = element.member;
    if (skipMinor && beam != nullptr && model.m_mapMinorMember.contains({beam->floor, beam->numberOnFloor})) continue;
    EnsureExportNode(model, store, element.nodeI);
    EnsureExportNode(model, store, element.nodeJ);
    if (beam == nullptr || !beam->shellWall) continue;
    for (int corner : beam->shellWall->corners)
      if (corner != element.nodeI && corner != element.nodeJ) model.m_setBeamAttachNode.insert(corner);
  }
  AddBarEndNodes(*this, model, store, store.columnElements);
  AddBarEndNodes(*this, model, store, store.braceElements);
  NodeLoadsToExport(model, store);
  InitFloorNumbering(store, model);
  if (model.m_bBasementFixed != 0) return;

  ReadSupportSprings(model, store);
  ReadNodeLinks(model, store);
  ReadSlaveCouplings(model, store);
}

void FeaInfoReader::ReadSupportSprings(DataModel& model, const CPDataSS& store) const {
  for (const auto& [id, k] : store.nodeSprings) {
    const CPJD* node = store.FindNode(id);
    if (node == nullptr) continue;
    const auto tie = store.nodeConstraints.find(id);
    if (tie != store.nodeConstraints.end() && tie->second[0] != 0) {
      AddSpringConnector(model, store, model.m_mapLinkConnector, *node, tie->second[0], k);
      continue;
    }
    if (k[0] + k[1] + k[5] < kLeastSpringSum) continue;
    EnsureExportNode(model, store, id);
    DmNode& record = model.m_mapNode.at(id);
    std::vector<double>& springs = record.springs.Edit();
    springs.insert(springs.end(), k.begin(), k.end());
    model.m_vecSpringNode.push_back(id);
    if (model.m_nAnalysisKind != kGroundedSpringKind) continue;
    const int ground = NewExportNode(model, record.x, record.y, record.z - kGroundNodeDepth, node->floor, node->tower);
    if (ground == 0) continue;
    model.m_mapFixedNode.emplace(ground, 1);
    AddSpringConnector(model, store, model.m_mapRigidLink, *node, ground, k);
  }
}

void FeaInfoReader::AddSpringConnector(DataModel& model, const CPDataSS& store, DataModel::IntMap<DmConnector>& table,
                                       const CPJD& node, int partner, const std::array<double, 6>& k) const {
  DmConnector connector;
  connector.number = model.m_nNextElemId++;
  connector.node = node.id;
  connector.partner = partner;
  connector.dofs = {1, 1, 1, 1, 0, 0};
  connector.elasticKind = 1;
  connector.values = k;
  connector.stageOrFloor = node.constructionStage != 0 ? node.constructionStage : node.floor;
  connector.name =
      ConnectorOrientationKey(ExportPosition(model, store, node.id), ExportPosition(model, store, partner));
  model.m_mapOrientation.emplace(connector.name, static_cast<int>(model.m_mapOrientation.size()));
  table.emplace(connector.number, connector);
}

Vec3 FeaInfoReader::ExportPosition(const DataModel& model, const CPDataSS& store, int id) {
  if (const auto node = model.m_mapNode.find(id); node != model.m_mapNode.end())
    return {node->second.x, node->second.y, node->second.z};
  if (store.FindNode(id) == nullptr) return {};
  const Point3f at = store.GetNodeCoord(id);
  return {at.x, at.y, at.z};
}

void FeaInfoReader::ReadNodeFlags(DataModel& model, const CPDataSS& store) const {
  for (const auto& [node, pair] : store.nodeCouplings) {
    if (pair.flags == 0) continue;
    model.m_vecNodeFlagA.insert(model.m_vecNodeFlagA.end(), {pair.partnerNode, pair.flags, node});
  }
  model.m_vecNodeFlagB.resize(model.m_vecNodeFlagA.size(), 0);
}

}  // namespace kvq::abaqus
