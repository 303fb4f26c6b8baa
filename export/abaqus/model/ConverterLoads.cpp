// Nodal loads of the ABAQUS model converter: accumulation by case and group, the loads of dropped
// nodes, short beams as connectors, wall line loads and the analysis nodes' own loads.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/LineLoadReactions.h"
#include "export/abaqus/model/SelfWeightLoads.h"
#include "export/abaqus/model/WallLoadDirection.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"

#include <algorithm>
#include <cmath>

namespace kvq::abaqus {

namespace {

constexpr int kOrdinaryGroup = 0;
// Analysis loads are kN (and kN·m); export loads N.
constexpr float kKiloToUnit = 1000.0f;
// Below this a total counts as downward (loads downward are negative).
constexpr float kDownwardBelow = 0.01f;

DataModel::NodeTable<DmNodeLoad>* GroupTable(DataModel& model, int type, int group) {
  if (type == kDeadLoad) {
    if (group == 0) return &model.m_mapNodeLoad3;
    if (group == 1) return &model.m_mapNodeLoad5;
    if (group == 2) return &model.m_mapNodeLoad7;
  } else if (type == kLiveLoad) {
    if (group == 0) return &model.m_mapNodeLoad4;
    if (group == 1) return &model.m_mapNodeLoad6;
    if (group == 2) return &model.m_mapNodeLoad8;
  }
  return nullptr;
}

void Accumulate(DataModel::NodeTable<DmNodeLoad>& table, int type, int node, const NodeLoadVector& load) {
  auto [at, added] = table.try_emplace(node);
  at->second.loadCase = type;
  at->second.node = node;
  for (std::size_t k = 0; k < load.size(); ++k) at->second.components[k] += load[k];
}

NodeLoadVector ComponentsOf(const DmNodeLoad& record) {
  NodeLoadVector load{};
  for (std::size_t k = 0; k < load.size() && k < record.components.size(); ++k) load[k] = record.components[k];
  return load;
}

// Line loads whose direction suits their axes, as the vertical totals count them.
bool IsVerticalLineLoad(const CPLoadLn& load) {
  if (load.distribution != model::kConcentratedForce && load.distribution != model::kDistributedForce) return false;
  return (load.coordFlag == 0 && load.direction == 2) || (load.coordFlag == 1 && load.direction == 3) ||
         (load.coordFlag != 0 && load.coordFlag != 1);
}

}  // namespace

void FeaInfoReader::AddNodeLoad(DataModel& model, int type, int node, const NodeLoadVector& load) const {
  if (type == kDeadLoad) Accumulate(model.m_mapNodeLoadDead, type, node, load);
  if (type == kLiveLoad) Accumulate(model.m_mapNodeLoadLive, type, node, load);
}

void FeaInfoReader::AddNodeLoadGroup(DataModel& model, int type, int node, const NodeLoadVector& load,
                                     int group) const {
  if (DataModel::NodeTable<DmNodeLoad>* table = GroupTable(model, type, group)) Accumulate(*table, type, node, load);
}

void FeaInfoReader::ShareLoadsOfDroppedNodes(DataModel& model) const {
  if (model.m_bIgnoreMinor == 0) return;
  for (auto& [node, targets] : model.m_mapNodeMerged) {
    if (model.m_mapNode.contains(node)) continue;
    std::sort(targets.begin(), targets.end());
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    if (targets.empty()) continue;
    const auto share = [&, node = node, &targets = targets](const DataModel::NodeTable<DmNodeLoad>& table, int type,
                                                            bool grouped) {
      auto found = table.find(node);
      if (found == table.end()) return;
      NodeLoadVector part = ComponentsOf(found->second);
      for (float& component : part) component /= static_cast<float>(targets.size());
      for (int target : targets) {
        if (grouped)
          AddNodeLoadGroup(model, type, target, part, kOrdinaryGroup);
        else
          AddNodeLoad(model, type, target, part);
      }
    };
    share(model.m_mapNodeLoadDead, kDeadLoad, false);
    share(model.m_mapNodeLoadLive, kLiveLoad, false);
    share(model.m_mapNodeLoad3, kDeadLoad, true);
    share(model.m_mapNodeLoad4, kLiveLoad, true);
  }
}

void FeaInfoReader::ShortBeamToConnector(DataModel& model, const CPBeamEle& segment) const {
  const CPBE* beam = segment.member;
  DmConnector connector;
  connector.number = model.m_nNextElemId++;
  connector.node = segment.nodeI;
  connector.partner = segment.nodeJ;
  connector.dofs = {1, 1, 1, 1, 1, 1};
  connector.elasticKind = 0;
  connector.values = {1.0, 1.0, 1.0, 1.0, 0, 0};
  if (beam != nullptr) connector.stageOrFloor = beam->constructionStage != 0 ? beam->constructionStage : beam->floor;
  model.m_mapRigidLink.emplace(connector.number, connector);
  if (beam == nullptr) return;
  ShareVerticalLoadsToEnds(model, beam->lineLoads, beam->Length(0) * 0.001f, segment.nodeI, segment.nodeJ);
}

void FeaInfoReader::ShareVerticalLoadsToEnds(DataModel& model, const model::LineLoadList& loads, float lengthM,
                                             int nodeI, int nodeJ) const {
  float dead = 0, live = 0;
  for (const auto& [loadCase, load] : loads) {
    if (load == nullptr || !IsVerticalLineLoad(*load) || HandedOnFromSlabOnItsShells(load->sourceRoom)) continue;
    if (loadCase == kDeadLoad) dead += load->Resultant(lengthM);
    if (loadCase == kLiveLoad) live += load->Resultant(lengthM);
  }
  for (const auto& [type, total] : {std::pair{kDeadLoad, dead}, std::pair{kLiveLoad, live}}) {
    if (!(total < kDownwardBelow)) continue;
    const NodeLoadVector half{0, 0, total * kKiloToUnit * 0.5f, 0, 0, 0};
    for (int node : {nodeI, nodeJ}) {
      AddNodeLoad(model, type, node, half);
      AddNodeLoadGroup(model, type, node, half, kOrdinaryGroup);
    }
  }
}

void FeaInfoReader::WallLoadsToNodes(DataModel& model, const CPDataSS&, const CPWA& wall,
                                     bool (*takes)(const CPLoadLn&)) const {
  const int firstEnd = wall.corners[model::kTopI], secondEnd = wall.corners[model::kTopJ];
  for (const auto& [line, loads] : wall.lineLoads) {
    for (const auto& [loadCase, load] : loads) {
      if (load == nullptr || (takes != nullptr && !takes(*load)) || HandedOnFromSlabOnItsShells(load->sourceRoom))
        continue;
      if (load->distribution == model::kConcentratedMoment || load->distribution == model::kDistributedMoment) {
        LogWarning(LoadResString(kStrAbaqusWallMomentLoadLeftOut).GetString(), wall.id, loadCase);
        continue;
      }
      std::array<LoadPoint, 4> points{};
      for (std::size_t k = 0; k < points.size(); ++k)
        points[k] = {load->points[k][CPLoadLn::kPosition], load->points[k][CPLoadLn::kValue]};
      exporter::FixedEndForces reactions;
      if (LineLoadEndReactions(wall.PlanLength(), load->UsedPoints(), points, reactions) !=
          exporter::FixedEndStatus::kComputed) {
        LogWarning(LoadResString(kStrAbaqusWallLoadWithoutReactions).GetString(), wall.id, loadCase);
        continue;
      }
      const auto endLoad = [&wall](float shear, float moment) {
        const std::array<float, 3> force = WallDirectionComponents(wall, 0, 3, shear);
        const std::array<float, 3> turn = WallDirectionComponents(wall, 1, 3, -moment);
        return NodeLoadVector{force[0], force[1], force[2], turn[0], turn[1], turn[2]};
      };
      const NodeLoadVector first = endLoad(reactions.vi, reactions.mi);
      const NodeLoadVector second = endLoad(reactions.vj, reactions.mj);
      AddNodeLoad(model, loadCase, firstEnd, first);
      AddNodeLoad(model, loadCase, secondEnd, second);
      const int group = NodeLoadGroupOf(model, load->origin, WeighedMember::kWall);
      AddNodeLoadGroup(model, loadCase, firstEnd, first, group);
      AddNodeLoadGroup(model, loadCase, secondEnd, second, group);
    }
  }
}

void FeaInfoReader::NodeLoadsToExport(DataModel& model, const CPDataSS& store) const {
  for (const auto& [id, node] : store.nodes) {
    for (const auto& [loadCase, load] : node.loads) {
      if (load == nullptr || (loadCase != kDeadLoad && loadCase != kLiveLoad)) continue;
      if (HandedOnFromSlabOnItsShells(load->sourceRoom)) continue;
      NodeLoadVector vector{};
      for (std::size_t k = 0; k < vector.size(); ++k) {
        const float value = load->components[k] * kKiloToUnit;
        vector[k] = std::isnan(value) ? 0.0f : value;
      }
      AddNodeLoad(model, loadCase, id, vector);
      AddNodeLoadGroup(model, loadCase, id, vector, NodeLoadGroupOf(model, load->origin, WeighedMember::kBar));
    }
  }
}

}  // namespace kvq::abaqus
