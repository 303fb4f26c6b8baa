// The node records of the export model: position, mass, support, loads, support axes, springs,
// prescribed displacements and link definitions.
#include "export/common/CoordinateRounding.h"
#include "export/common/ExportExtraction.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>

namespace kvq::exporter {

namespace {

using kvq::model::DofValues;
using kvq::model::NodeConstraint;

// Turns the store's nodes into export records in several passes. NodeRecord first builds each
// record with its position, mass, support, loads and axes; then the spring, displacement and link
// tables are walked to complete the records already there, skipping ids that have none. The first
// entry of a node's constraint record, its partner, decides where spring values go: to springs
// when it is 0, to springSupport when it is positive and the node has no link. The model's stage
// count and live mass factor must be set before the nodes are extracted.
constexpr int kFixedSupport = 1;
constexpr int kMeshedWallSupport = 3;
constexpr int kPlanarSupport = 4;  // restrains UX, UY and RZ only
constexpr int kUnsetForcedMaster = -9999;
constexpr double kUnsetValue = -9999.0;
constexpr double kUnsetTolerance = 0.01;
constexpr double kSpringThreshold = 0.001;
constexpr int kFirstFlag = 2;  // the restraint flags UX … RZ of a support record start here
constexpr float kForceToN = 1000.0f;
constexpr float kMomentToNmm = 1000000.0f;
constexpr double kRotationalSpringFactor = 1000000.0;
constexpr double kMetresToMm = 1000.0;
constexpr double kRadiansToDegrees = 57.29578;

// The tolerance accepts values between about -9999.01 and -9998.99, so rounding does not make an
// unset value look set.
bool IsUnset(double value) { return std::fabs(value - kUnsetValue) < kUnsetTolerance; }

template <class Table>
const typename Table::mapped_type* Find(const Table& table, int id) {
  auto found = table.find(id);
  return found == table.end() ? nullptr : &found->second;
}

// A missing record and a zero first entry both give 0, so callers need not tell them apart.
int Partner(const NodeConstraint* record) { return record != nullptr ? (*record)[0] : 0; }

void SetSupport(const CPJD& node, const CPDataSS& store, ExportNode& record) {
  const NodeConstraint* constraint = Find(store.nodeConstraints, node.id);
  const DofValues* springs = Find(store.nodeSprings, node.id);
  if (node.kind == kFixedSupport || node.kind == kMeshedWallSupport) {
    record.hasSupport = 1;
    for (int d = 0; d < 6; ++d) {
      const bool sprung = springs != nullptr && std::fabs((*springs)[d]) >= kSpringThreshold;
      // Without a constraint record all six directions are fixed, whatever the springs say. With
      // one, a spring of at least 0.001 in size frees its direction even if the flag is set: flag
      // 1 with spring 0.5 gives 0, flag 1 with spring 0.0005 gives 1.
      record.restraints[d] = constraint == nullptr ? 1 : (sprung ? 0 : ((*constraint)[kFirstFlag + d] != 0 ? 1 : 0));
    }
  } else if (node.kind == kPlanarSupport) {
    record.hasSupport = 1;
    record.restraints = {1, 1, 0, 0, 0, 1};
  } else {
    // Other node kinds get no support, and the prescribed displacements below do not touch their
    // restraints.
    return;
  }
  // A direction with a prescribed displacement must not also be held, so its restraint is cleared.
  // A prescribed 0.0 counts as set and clears it too.
  if (const DofValues* displacements = Find(store.nodeDofValues, node.id))
    for (int d = 0; d < 6; ++d)
      if (!IsUnset((*displacements)[d])) record.restraints[d] = 0;
}

void AddLoads(const CPJD& node, ExportNode& record) {
  for (const auto& [loadKind, load] : node.loads) {
    const int code = ExportLoadCaseCode(loadKind);
    if (code == -1 || load == nullptr) continue;
    ExportNodalLoad nodal;
    nodal.caseCode = code;
    nodal.loadType = load->origin - 1;
    // The first three components are forces, the last three moments: 2.5 becomes 2500 as a force
    // and 2500000 as a moment.
    for (int d = 0; d < 6; ++d) nodal.values[d] = load->components[d] * (d < 3 ? kForceToN : kMomentToNmm);
    record.loads.push_back(nodal);
  }
}

void SetSupportAxes(const DofValues& axes, ExportNode& record) {
  record.hasSupportAxes = 1;
  record.supportAxes.clear();
  for (int v = 0; v < 2; ++v) {
    // The two axis vectors lie one after the other, at entries 0 to 2 and 3 to 5.
    const double* vector = &axes[static_cast<std::size_t>(3 * v)];
    const double length = std::sqrt(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2]);
    // Each vector is scaled to unit length, (3, 4, 0) giving (0.6, 0.8, 0); a zero vector is kept
    // as it is to avoid dividing by zero.
    for (int k = 0; k < 3; ++k)
      record.supportAxes.push_back(static_cast<float>(length > 0 ? vector[k] / length : vector[k]));
  }
}

void SetSpringLink(const CPJD& node, const CPDataSS& store, ExportNode& record) {
  const NodeConstraint* constraint = Find(store.nodeConstraints, node.id);
  // A node with a link definition is left to the link pass of ExtractNodes.
  if (Partner(constraint) <= 0 || store.nodeLinks.Find(node.id) != nullptr) return;
  const DofValues* springs = Find(store.nodeSprings, node.id);
  record.springSupport = {static_cast<double>(Partner(constraint))};
  // After the partner come six values, one per direction: -1 where the flag is set, else the
  // stiffness, or 0 without springs. Unlike in springs, rotational values are not scaled here.
  for (int d = 0; d < 6; ++d)
    record.springSupport.push_back((*constraint)[kFirstFlag + d] != 0 ? -1.0 : (springs ? (*springs)[d] : 0.0));
}

ExportNode NodeRecord(const CPJD& node, const CPDataSS& store, const ExportModel& model) {
  ExportNode record;
  const Point3f at = store.GetNodeCoord(node.id);
  record.x = static_cast<float>(NearestTenthMillimetre(at.x));
  record.y = static_cast<float>(NearestTenthMillimetre(at.y));
  record.z = static_cast<float>(NearestTenthMillimetre(at.z));
  record.storedX = node.x;
  record.storedY = node.y;
  record.storedZ = node.z;
  record.floor = node.floor;
  record.tower = node.tower;
  record.id = node.id;
  record.master = node.rigidFloor;
  // The unset code becomes 0, so readers of the record see no -9999.
  record.forcedMaster = node.masterCode == kUnsetForcedMaster ? 0 : node.masterCode;
  record.linkedNode = node.replacementNode;
  record.extraMass = node.addedMass[0];
  record.isBasement = IsBasementFloor(node.floor);
  record.stage = ExportStage(node.constructionStage, node.floor, model.stageCount);
  float mass = 0;
  // A node with a negative master carries no mass. Otherwise a dead total of 100, a live total of
  // 50, a factor of 0.5 and an extra mass of 2 give (100 + 25) * 0.1 + 2 = 14.5; a negative sum is
  // raised to 0.
  if (record.master >= 0) {
    mass = (node.deadTotal + model.parameters.liveMassFactor * node.liveTotal) * 0.1f + record.extraMass;
    if (mass < 0) mass = 0;
  }
  record.masses = {mass, mass, mass};
  SetSupport(node, store, record);
  AddLoads(node, record);
  if (const DofValues* axes = Find(store.nodeAxes, node.id)) SetSupportAxes(*axes, record);
  SetSpringLink(node, store, record);
  return record;
}

}  // namespace

void CopyLinkProperties(const SpecialDefine::SNLProp& link, LinkProperties& rows) {
  for (std::size_t d = 0; d < 6; ++d) {
    // An inactive direction leaves its column in every row as the caller had it.
    if (link.dofActive[d] == 0) continue;
    rows[0][d] = link.ke[d];
    rows[1][d] = link.ce[d];
    rows[2][d] = link.k[d];
    rows[3][d] = link.p2[d];
    rows[4][d] = link.p3[d];
    rows[5][d] = link.p4[d];
    rows[6][d] = static_cast<float>(link.dofNonlinear[d]);
  }
}

void ExtractNodes(const CPDataSS& store, ExportModel& model) {
  // This check must precede the next call, which gets a bare pointer without the array's size.
  // When it fails, no node is extracted.
  if (!ExportFloorCountFits(store.floorCount)) return;
  store.MaxNodeIndexPerFloor(store.nodes, model.maxNodeNoPerFloor.data());
  for (const auto& [id, node] : store.nodes) model.nodes.try_emplace(id, NodeRecord(node, store, model));

  for (const auto& [id, stiffness] : store.nodeSprings) {
    auto node = model.nodes.find(id);
    // A node tied to a partner is skipped, so its springs are not also listed as springs to the
    // ground.
    if (node == model.nodes.end() || Partner(Find(store.nodeConstraints, id)) != 0) continue;
    for (int d = 0; d < 6; ++d) node->second.springs.push_back(stiffness[d] * (d < 3 ? 1.0 : kRotationalSpringFactor));
  }
  for (const auto& [id, values] : store.nodeDofValues) {
    auto node = model.nodes.find(id);
    if (node == model.nodes.end()) continue;
    // Unset directions become 0, which keeps six values per node. A set 0.002 becomes 2 as a
    // translation, and 0.01 becomes about 0.573 degrees as a rotation.
    for (int d = 0; d < 6; ++d)
      node->second.forcedDisplacements.push_back(
          IsUnset(values[d]) ? 0.0 : values[d] * (d < 3 ? kMetresToMm : kRadiansToDegrees));
  }
  for (const auto& [id, link] : store.nodeLinks) {
    auto node = model.nodes.find(id);
    if (node == model.nodes.end()) continue;
    ExportNode& record = node->second;
    record.linkKind = link.linkType - 1;
    CopyLinkProperties(link, record.linkProps.Writable());
    record.hasLink = 1;
    record.linkNodeI = id;
    const int partner = Partner(Find(store.nodeConstraints, id));
    // Without a partner, both ends of the link are the node itself.
    record.linkNodeJ = partner != 0 ? partner : id;
  }
}

// Checks that the node exists before asking for its coordinates, so an unknown id is reported and
// yields nothing rather than a position.
std::optional<Point3f> StoreNodePosition(const CPDataSS& store, int32_t id) {
  if (store.FindNode(id) == nullptr) {
    kvq::services::ReportProblem(kStrExportUnknownNode, id);
    return std::nullopt;
  }
  return store.GetNodeCoord(id);
}

}  // namespace kvq::exporter
