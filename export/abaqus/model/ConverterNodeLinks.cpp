// Node links (the link elements of the engineer's special definitions) and slave-master couplings
// of the export model.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/NodeLinks.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>

namespace kvq::abaqus {

namespace {

constexpr float kLevelOrPlumb = 50.0f;  // mm
constexpr double kDegreesPerRadian = 57.3;
constexpr int kIsolatorLinkKind = 3;
constexpr float kShortest = 1e-6f;

std::array<float, 3> PositionOf(const CPDataSS& store, int id) {
  const Point3f at = store.GetNodeCoord(id);
  return {at.x, at.y, at.z};
}

// The link's values per degree of freedom in use: effective stiffness and damping, stiffness, the
// three further values of its kind, and the non-linear flag.
void CopyLinkValues(const SpecialDefine::SNLProp& link, DmNodeLink& record) {
  for (std::size_t i = 0; i < record.dofs.size(); ++i) {
    if (link.dofActive[i] == 0) continue;
    record.dofs[i] = link.dofActive[i];
    record.values[0][i] = link.ke[i];
    record.values[1][i] = link.ce[i];
    record.values[2][i] = link.k[i];
    record.values[3][i] = link.p2[i];
    record.values[4][i] = link.p3[i];
    record.values[5][i] = link.p4[i];
    record.values[6][i] = static_cast<float>(link.dofNonlinear[i]);
  }
}

}  // namespace

std::array<double, 3> LinkReferenceVector(const std::array<float, 3>& node, const std::array<float, 3>& partner) {
  float dx = partner[0] - node[0], dy = partner[1] - node[1], dz = partner[2] - node[2];
  const float rise = dz;
  const float run = std::sqrt(dx * dx + dy * dy);
  if (std::fabs(rise) < kLevelOrPlumb) return {0, 0, 1};
  if (run < kLevelOrPlumb) return {0, node[2] > partner[2] ? 1.0 : -1.0, 0};
  const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (length >= kShortest) {
    dx /= length;
    dy /= length;
    dz /= length;
  }
  const float across = std::sqrt(dy * dy + dx * dx);
  const float hx = dy / across, hy = -dx / across;
  return {hy * dz, -hx * dz, hx * dy - hy * dx};
}

void FeaInfoReader::ReadNodeLinks(DataModel& model, const CPDataSS& store) const {
  for (const auto& [id, link] : store.nodeLinks) {
    const CPJD* node = store.FindNode(id);
    if (node == nullptr) {
      LogWarning(LoadResString(kStrAbaqusLinkNodeMissing).GetString(), id);
      continue;
    }
    DmNodeLink record;
    record.linkKind = link.linkType;
    const auto tie = store.nodeConstraints.find(id);
    const int partner = tie != store.nodeConstraints.end() ? tie->second[0] : 0;
    if (node->floor != 0) {
      if (store.FindNode(partner) == nullptr) {
        LogWarning(LoadResString(kStrAbaqusLinkNodeMissing).GetString(), partner);
        continue;
      }
      const std::array<double, 3> reference = LinkReferenceVector(PositionOf(store, id), PositionOf(store, partner));
      record.reference = reference;
    }
    record.floor = node->floor;
    record.stageOrFloor = node->floor;
    CopyLinkValues(link, record);
    if (tie != store.nodeConstraints.end()) {
      record.nodeI = id;
      record.nodeJ = partner != 0 ? partner : id;
      if (record.linkKind == kIsolatorLinkKind) {
        if (const auto it = model.m_mapNode.find(id); it != model.m_mapNode.end()) it->second.linkFlag = 1;
        if (const auto it = model.m_mapNode.find(partner); it != model.m_mapNode.end()) it->second.linkFlag = 1;
      }
    }
    if (const auto axes = store.nodeAxes.find(id); axes != store.nodeAxes.end()) {
      double a1 = axes->second[0], a2 = axes->second[1], a3 = axes->second[2];
      NormalizeIfNonZero(a1, a2, a3);
      record.angle = static_cast<int>(std::atan2(a2, a1) * kDegreesPerRadian);
    }
    // Every link is an element of the deck: it takes the next running number.
    record.number = model.m_nNextElemId++;
    model.m_vecNodeLink.push_back(record);
  }
}

void FeaInfoReader::ReadSlaveCouplings(DataModel& model, const CPDataSS& store) const {
  for (const auto& [id, node] : store.nodes) {
    const auto tie = store.nodeConstraints.find(id);
    if (tie == store.nodeConstraints.end() || tie->second[0] <= 0 || store.nodeLinks.Contains(id)) continue;
    const auto springs = store.nodeSprings.find(id);
    DmNodeCoupling coupling;
    coupling.master = tie->second[0];
    coupling.slave = id;
    for (std::size_t i = 0; i < 6; ++i) {
      double value = 0;
      if (tie->second[2 + i] != 0)
        value = -1;
      else if (springs != store.nodeSprings.end())
        value = static_cast<float>(springs->second[i]);
      coupling.dofs.push_back(value);
    }
    model.m_vecNodeCoupling.push_back(coupling);
  }
}

}  // namespace kvq::abaqus
