// Rigid two-node connectors from the node ties of the analysis model: a node linked to another node,
// and a node constrained to a master node in some of its degrees of freedom.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/BarAxes.h"
#include "export/abaqus/model/OrientationText.h"
#include "model/DataStore.h"
#include "model/Node.h"

#include <cmath>

namespace kvq::abaqus {

namespace {

constexpr float kShortest = 1e-6f;
const wchar_t* const kNoLength = L"0.000000,0.000000,0.000000,";
// The orientation of a constraint connector: global X and Y.
const wchar_t* const kConstraintOrientation = L"1.00,0.00,0.00,0.00,1.00,0.00";
constexpr std::size_t kMaster = 0;
constexpr std::size_t kFirstDof = 2;

std::array<float, 3> StorePosition(const CPDataSS& store, int id) {
  const Point3f at = store.GetNodeCoord(id);
  return {at.x, at.y, at.z};
}

// The link's own direction and a second vector across it: the bar axes' first normal, or global X
// for a plumb pair, whose bar axes have none.
CString LinkOrientation(const CString& direction, const std::array<float, 3>& node,
                        const std::array<float, 3>& linked) {
  std::array<float, 3> normal = BarLocalAxesF(node, linked).firstNormal;
  if (std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]) < kShortest)
    normal = {1.0f, 0.0f, 0.0f};
  CString text;
  text.Format(L"%s%.2f,%.2f,%.2f", direction.GetString(), normal[0], normal[1], normal[2]);
  return text;
}

DmConnector RigidConnector(DataModel& model, int number, const CPJD& node, int partner, const CString& orientation) {
  DmConnector connector;
  connector.name = orientation;
  connector.number = number;
  connector.node = node.id;
  connector.partner = partner;
  connector.elasticKind = 0;
  connector.values = {1.0, 1.0, 1.0, 1.0, 0, 0};
  connector.stageOrFloor = node.constructionStage != 0 ? node.constructionStage : node.floor;
  model.m_mapOrientation.emplace(orientation, static_cast<int>(model.m_mapOrientation.size()));
  return connector;
}

}  // namespace

void FeaInfoReader::ReadLinkedNodes(DataModel& model, const CPDataSS& store) {
  for (const auto& [id, node] : store.nodes) {
    const int linked = node.replacementNode;
    if (linked == 0) continue;
    const int number = model.m_nNextElemId++;
    // A tie to a node the store does not hold cannot be exported.
    if (EnsureExportNode(model, store, id) == 0 || EnsureExportNode(model, store, linked) == 0) continue;
    const CString direction = DirectionText(ExportPosition(model, store, id), ExportPosition(model, store, linked));
    if (direction == kNoLength) continue;
    DmConnector connector =
        RigidConnector(model, number, node, linked,
                       LinkOrientation(direction, StorePosition(store, id), StorePosition(store, linked)));
    connector.dofs = {1, 1, 1, 1, 1, 1};
    model.m_mapRigidLink.emplace(number, connector);
  }
}

void FeaInfoReader::ReadNodeConstraintLinks(DataModel& model, const CPDataSS& store) {
  for (const auto& [id, node] : store.nodes) {
    if (node.kind == kSupportNode || node.kind == kWallBottomSupportNode || node.kind == kBasementNode) continue;
    const auto tie = store.nodeConstraints.find(id);
    if (tie == store.nodeConstraints.end()) continue;
    const kvq::model::NodeConstraint& values = tie->second;
    bool tied = false;
    for (std::size_t k = 0; k < 6; ++k) tied = tied || values[kFirstDof + k] == 1;
    const int master = values[kMaster];
    if (!tied || !model.m_mapNode.contains(id) || !model.m_mapNode.contains(master)) continue;
    DmConnector connector = RigidConnector(model, model.m_nNextElemId++, node, master, kConstraintOrientation);
    for (std::size_t k = 0; k < 6; ++k) connector.dofs[k] = values[kFirstDof + k];
    model.m_mapRigidLink.emplace(connector.number, connector);
  }
}

}  // namespace kvq::abaqus
