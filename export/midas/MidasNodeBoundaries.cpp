// The node boundary steps of the MIDAS model build: point springs, specified displacements,
// elastic links to partner nodes, rigid links, and the buckling settings.
#include "building/Parameters.h"
#include "export/midas/MidasBuild.h"
#include "export/midas/MidasNodes.h"
#include "geometry/GeVector.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "resources/strings/MidasStringIds.h"
#include "services/ProblemReport.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>

namespace kvq::midas {

namespace {

using kvq::model::DofValues;
using kvq::model::NodeConstraint;

// Turns the store's node springs, prescribed values and partner records into MIDAS boundary
// records. A node's partner decides the path: without one its springs stay on the node, while a
// positive partner makes them an elastic link and the partner flags choose which directions a
// rigid link ties instead. Displacements and ground-link reports only look at nodes already in the
// model, so the nodes must have been added before those steps run. The buckling settings come from
// the analysis parameters alone.
constexpr int kParameterBuckling = 654;
constexpr int kParameterBucklingModes = 655;
constexpr int kParameterBucklingFactors = 656;
constexpr int kDeadCase = 1;
constexpr int kLiveCase = 2;
constexpr int kPartnerFirstFlag = 2;  // a partner record's flags DX … RZ start here

// Yields 0 both for a node without a constraint record and for a record that names no partner, so
// callers need not tell them apart.
int PartnerOf(const CPDataSS& store, int id) {
  const auto found = store.nodeConstraints.find(id);
  return found == store.nodeConstraints.end() ? 0 : found->second[0];
}

const CPJD* StoreNode(const CPDataSS& store, int id) {
  const auto found = store.nodes.find(id);
  return found == store.nodes.end() ? nullptr : &found->second;
}

int NodeStage(const CPJD& node) { return node.constructionStage != 0 ? node.constructionStage : node.floor; }

using LinkVector = std::array<double, 3>;

geVector3d AsGeVector(const LinkVector& v) { return {v[0], v[1], v[2]}; }
LinkVector LinkComponents(const geVector3d& v) { return {v.x, v.y, v.z}; }
geVector3d LinkUnit(geVector3d v) {
  v.Normalize();
  return v;
}

// A link shorter than this has no direction of its own.
constexpr double kShortestLink = 1.0;  // mm
// Below this horizontal share of its direction a link counts as vertical.
constexpr double kVerticalCosine = 0.001;

}  // namespace

std::array<LinkVector, 3> ElasticLinkAxes(const LinkVector& from, const LinkVector& to) {
  const geVector3d d(gePoint3d{from[0], from[1], from[2]}, gePoint3d{to[0], to[1], to[2]});
  // Nodes that practically coincide give no usable direction, so the link takes global Z and then
  // follows the vertical case below.
  const geVector3d x = d.Length() < kShortestLink ? geVector3d{0, 0, 1} : LinkUnit(d);
  // beta 0: z in the vertical plane through x, pointing up; global X for a vertical link.
  const bool vertical = std::hypot(x.x, x.y) < kVerticalCosine;
  // For a vertical link the cross product with global Z vanishes and cannot be normalised, hence
  // the fixed global X. A link along X gives (1,0,0) × (0,0,1) = (0,-1,0), and that × x = (0,0,1),
  // so z points up.
  const geVector3d z = vertical ? geVector3d{1, 0, 0} : LinkUnit(x.CrossProduct({0, 0, 1}).CrossProduct(x));
  return {LinkComponents(x), LinkComponents(z.CrossProduct(x)), LinkComponents(z)};
}

// Projects the springs onto the link axes by squared cosines, which keeps the diagonal of the
// rotated stiffness and drops the coupling between axes. With 100 along X and 20 along Y, a
// horizontal link at 45 degrees gets 0.5 × 100 + 0.5 × 20 = 60 along its own axis. Both sets of
// axes must be unit vectors, or the stiffness would be scaled.
DofValues ElasticLinkStiffness(const DofValues& springs, const std::array<LinkVector, 3>& nodeAxes,
                               const std::array<LinkVector, 3>& linkAxes) {
  DofValues stiffness{};
  for (int axis = 0; axis < 3; ++axis)
    for (int j = 0; j < 3; ++j) {
      const double c = AsGeVector(linkAxes[axis]).Dot(AsGeVector(nodeAxes[j]));
      stiffness[axis] += c * c * springs[j];
      stiffness[axis + 3] += c * c * springs[j + 3];
    }
  return stiffness;
}

void AddNodeSprings(MidasBuildContext& context, MidasModel& model, const CPDataSS& store) {
  for (const auto& [id, springs] : store.nodeSprings) {
    if (PartnerOf(store, id) != 0) continue;  // an elastic link
    const CPJD* node = StoreNode(store, id);
    // AddAnalysisNode returns the id of a node already present too, and 0 when its coordinates are
    // not finite. Past this check the node exists, so the indexing below cannot create an empty
    // one.
    if (node == nullptr || AddAnalysisNode(context, store, model, *node) == 0) continue;
    std::vector<double>& values = model.nodes[id].springs;
    values.assign(springs.begin(), springs.end());
    model.springNodes.push_back(id);
  }
}

// Adds no nodes: values of a node that is not in the model yet are passed over, so this belongs
// after the steps that add nodes.
void AddSpecifiedDisplacements(MidasBuildContext&, MidasModel& model, const CPDataSS& store) {
  for (const auto& [id, values] : store.nodeDofValues) {
    const auto node = model.nodes.find(id);
    if (node == model.nodes.end()) continue;
    node->second.displacements.assign(values.begin(), values.end());
    model.displacedNodes.push_back(id);
  }
}

void AddElasticLinks(MidasBuildContext& context, MidasModel& model, const CPDataSS& store) {
  for (const auto& [id, springs] : store.nodeSprings) {
    const CPJD* node = StoreNode(store, id);
    const auto partner = store.nodeConstraints.find(id);
    if (node == nullptr || partner == store.nodeConstraints.end() || partner->second[0] <= 0) continue;
    const NodeConstraint& record = partner->second;
    // Works on a copy of the springs. A direction whose flag is set loses its stiffness here, and
    // AddRigidLinks ties those flagged 1, so that one direction is not both sprung and rigid.
    DofValues free = springs;
    for (int d = 0; d < kComponents; ++d)
      if (record[kPartnerFirstFlag + d] != 0) free[d] = 0;

    MidasElasticLink link;
    link.number = context.linkCounter++;
    link.nodeI = id;
    link.nodeJ = record[0];
    const int stage = NodeStage(*node);
    // Marks the stage as in use; SettleNodeStages later moves nodes only to stages entered in this
    // map.
    model.stages[stage] = 1;

    // The node's springs act along its own axes (global ones without a local axis); the link
    // carries them along its axes.
    std::array<LinkVector, 3> nodeAxes{LinkVector{1, 0, 0}, LinkVector{0, 1, 0}, LinkVector{0, 0, 1}};
    if (const auto axes = store.nodeAxes.find(id); axes != store.nodeAxes.end()) {
      const DofValues& v = axes->second;
      const geVector3d first = LinkUnit({v[0], v[1], v[2]});
      const geVector3d second = LinkUnit({v[3], v[4], v[5]});
      // The store holds just two axes; the third is their cross product, which has unit length
      // only if they are perpendicular.
      nodeAxes = {LinkComponents(first), LinkComponents(second), LinkComponents(first.CrossProduct(second))};
    }
    const Point3f from = store.GetNodeCoord(id);
    const Point3f to = store.GetNodeCoord(link.nodeJ);
    link.stiffness =
        ElasticLinkStiffness(free, nodeAxes, ElasticLinkAxes({from.x, from.y, from.z}, {to.x, to.y, to.z}));
    model.elasticLinks.push_back(link);
  }
}

void AddRigidLinks(MidasBuildContext& context, MidasModel& model, const CPDataSS& store) {
  for (const auto& [id, node] : store.nodes) {
    // These kinds already received a fixed or pinned support in AddAnalysisNode, so they are not
    // made slaves as well.
    if (node.kind == kSupportNode || node.kind == kWallBottomSupportNode || node.kind == kBasementNode) continue;
    const auto partner = store.nodeConstraints.find(id);
    if (partner == store.nodeConstraints.end() || partner->second[0] == 0) continue;
    MidasRigidLink link;
    link.number = context.linkCounter;
    link.master = partner->second[0];
    link.slave = id;
    bool any = false;
    for (int d = 0; d < kComponents; ++d) {
      link.linked[d] = partner->second[kPartnerFirstFlag + d] == 1;
      any = any || link.linked[d];
    }
    // A partner record without a flag of 1 ties nothing and is dropped.
    if (any) model.rigidLinks.push_back(link);
  }
}

// Only reports and leaves the model as it is. The message depends on whether the node is already
// fixed or pinned, so the supports must be complete by then.
void ReportGroundLinksLeftOut(MidasBuildContext&, MidasModel& model, const CPDataSS& store) {
  for (const auto& [id, link] : store.nodeLinks) {
    if (PartnerOf(store, id) != 0 || model.nodes.count(id) == 0) continue;
    const bool fixed = model.fixedNodes.count(id) != 0 || model.pinnedNodes.count(id) != 0;
    kvq::services::ReportProblem(fixed ? kStrMidasGroundLinkHeldFixed : kStrMidasGroundLinkLeftOut, id, link.linkType);
  }
}

void ReadBucklingSettings(MidasBuildContext&, MidasModel& model, const CPDataSS&) {
  if (kvqGetPvel(kParameterBuckling)->Int() == 0) return;
  // Set before the table is checked: with a table too short to use, the mode count still stands
  // and both factors keep their earlier values.
  model.bucklingModes = kvqGetPvel(kParameterBucklingModes)->Int();
  // Element 1 holds the column count, element 2 the row count; rows start at element 3. Only rows
  // the table holds in full are read.
  const std::vector<float>& table = kvqGetPvelFloatTable(kParameterBucklingFactors);
  if (table.size() < 3) return;
  // The small addition keeps a float just under a whole number from being cut down: 1.9995 reads
  // as 2.
  const auto whole = [](float value) { return static_cast<long long>(static_cast<double>(value) + 0.001); };
  const long long columns = whole(table[1]);
  const long long rows = whole(table[2]);
  if (columns < 2 || rows < 1) return;
  for (long long row = 0; row < rows; ++row) {
    // With 2 columns, row 0 starts at index 3 and row 1 at index 5. Row 1 then needs 7 elements,
    // and a table of 6 ends the loop there, however many rows it announces.
    const long long first = 3 + row * columns;
    if (first + columns > static_cast<long long>(table.size())) break;
    const auto at = static_cast<std::size_t>(first);
    const long long code = whole(table[at]);
    // The first column is the load case and the second its factor; a repeated case overwrites the
    // earlier one, and other codes are ignored.
    if (code == kDeadCase) model.bucklingDeadFactor = table[at + 1];
    if (code == kLiveCase) model.bucklingLiveFactor = table[at + 1];
  }
}

}  // namespace kvq::midas
