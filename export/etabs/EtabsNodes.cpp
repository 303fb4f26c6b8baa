// The node reading: every node of the analysis model with its story, offset, mass, diaphragm and
// loads, the floors stretched round the nodes, ties between nodes as two-node links, support
// displacements and the links under nodes.
#include "export/etabs/EtabsNodes.h"

#include "building/Parameters.h"
#include "export/common/CoordinateRounding.h"
#include "export/etabs/EtabsLoadNames.h"
#include "export/etabs/EtabsReading.h"
#include "export/etabs/EtabsWallLoads.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "services/CrossProduct.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>

namespace kvq::etabs {

namespace {

constexpr int kParameterLiveMassFactor = 309;
constexpr int kParameterRigidFloors = 606;          // 1: every floor rigid
constexpr int kParameterBasementRigidFloors = 638;  // non-zero: basement floors rigid
constexpr int kForcedRigidFloorModel = 3;
constexpr double kTieStiffness = 2.8e13;             // N/mm of a restrained direction
constexpr double kDegreesPerRadian = 57.29578;
// A node within this many mm of its story's level lies on it.
constexpr int kOnLevel = 10;

const EtabsStory* FindStory(const EtabsModel& model, int key) {
  const auto found = model.floors.find(key);
  return found == model.floors.end() ? nullptr : &found->second;
}
double Elevation(const EtabsModel& model, int key) {
  const EtabsStory* story = FindStory(model, key);
  return story ? story->elevation : 0.0;
}
double Height(const EtabsModel& model, int key) {
  const EtabsStory* story = FindStory(model, key);
  return story ? story->height : 0.0;
}

bool IsFinite(const Point3f& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The top story reaches the highest node, the base the lowest. Without nodes nothing changes.
void StretchFloors(EtabsModel& model, const CPDataSS& store) {
  bool any = false;
  float zmin = 0, zmax = 0;
  for (const auto& [id, node] : store.nodes) {
    const Point3f at = store.GetNodeCoord(id);
    if (!IsFinite(at)) continue;
    zmin = any ? std::min(zmin, at.z) : at.z;
    zmax = any ? std::max(zmax, at.z) : at.z;
    any = true;
  }
  if (!any || model.floors.empty()) return;
  const int top = model.floors.rbegin()->first;
  using kvq::exporter::NearestTenthMillimetre;
  if (top >= 1 && model.floors.count(top - 1) != 0 && model.floors[top].elevation < zmax) {
    const double below = model.floors[top - 1].elevation;
    model.floors[top].height = NearestTenthMillimetre(zmax - below);
    model.floors[top].elevation = NearestTenthMillimetre(below + model.floors[top].height);
  }
  if (model.floors.count(0) != 0 && model.floors[0].elevation > zmin) {
    model.floors[0].elevation = NearestTenthMillimetre(zmin);
    if (model.floors.count(1) != 0) model.floors[1].height = NearestTenthMillimetre(model.floors[1].elevation - zmin);
  }
}

int Diaphragm(const CPJD& node, int modelType) {
  int reference = node.rigidFloor;
  if (IsBasementFloor(node.floor) && kvqGetPvel(kParameterBasementRigidFloors)->Int() != 0)
    reference = node.masterCode;
  else if (modelType == kForcedRigidFloorModel || kvqGetPvel(kParameterRigidFloors)->Int() == 1)
    reference = node.masterCode == 1 ? 0 : node.masterCode;
  return reference == kUnset ? 0 : reference;
}

void AddNodalLoads(const EtabsModel& model, const CPJD& node, NodeRec& rec) {
  for (const auto& [code, load] : node.loads) {
    if (load == nullptr) continue;
    if (IsLeftOutByOptions(model.options, load->origin)) continue;
    const std::wstring name = LoadCaseName(code);
    if (name.empty()) continue;
    const ComponentLoads components = NodalLoadComponents(code, load->components);
    if (!components.empty()) AddCaseLoads(rec.loads, name, components);
  }
}

// Moves the node to the story whose level it lies at or under, with its depth below that level.
void PlaceOnStory(const EtabsModel& model, NodeRec& rec) {
  const double depth = Elevation(model, rec.floor) - rec.z;  // below the story's level
  const int nearest = kvq::exporter::NearestMillimetreInt(depth);
  if (nearest < -kOnLevel) {
    rec.storyOffset = static_cast<float>(Elevation(model, rec.floor)) - rec.z;
    for (int above = rec.floor + 1; above <= model.StoryCount(); ++above) {
      if (FindStory(model, above) == nullptr) break;
      rec.floor = above;
      rec.storyOffset = static_cast<float>(Elevation(model, above)) - rec.z;
      if (rec.storyOffset >= 0) break;
    }
    if (rec.floor == 0) rec.mass = 0;
  } else if (nearest <= kOnLevel) {
    rec.storyOffset = 0;
  } else {
    // The depth is kept to a tenth of a millimetre, as the point's position is.
    using kvq::exporter::PositionTenths;
    int v = PositionTenths(depth);
    for (int story = rec.floor; story >= 1; --story) {
      const int height = PositionTenths(Height(model, story));
      if (v < height) break;
      v -= height;
      --rec.floor;
    }
    rec.storyOffset = static_cast<float>(v / 10.0);
  }
}

NodeRec ReadNode(const EtabsModel& model, int modelType, const CPJD& node, const Point3f& at) {
  NodeRec rec;
  rec.id = node.id;
  rec.x = at.x;
  rec.y = at.y;
  rec.z = at.z;
  rec.mass = NodeMass(node);
  rec.floor = model.StoryOfFloor(node.floor);
  rec.tower = node.tower;
  rec.kind = node.kind;
  rec.forcedRigidFloor = node.masterCode;
  rec.diaphragm = Diaphragm(node, modelType);
  AddNodalLoads(model, node, rec);
  PlaceOnStory(model, rec);
  return rec;
}

bool WithinRelative(double a, double b) {
  constexpr double kRelative = 1e-4;
  return std::fabs(a - b) <= kRelative * std::max(std::fabs(a), std::fabs(b));
}

// A tie of the node to another as a linear two-node link of the stiffnesses h (global UX … RZ).
void AddTie(EtabsModel& model, const CPDataSS& store, int nodeId, int tiedId, const std::array<double, 6>& h) {
  const auto node = model.allNodes.find(nodeId);
  const auto tied = model.allNodes.find(tiedId);
  const CPJD* nodeInStore = store.FindNode(nodeId);
  const CPJD* tiedInStore = store.FindNode(tiedId);
  if (node == model.allNodes.end() || tied == model.allNodes.end() || !nodeInStore || !tiedInStore) return;
  const bool nodeIsLower = node->second.z < tied->second.z;
  const NodeRec& a = nodeIsLower ? node->second : tied->second;
  const NodeRec& b = nodeIsLower ? tied->second : node->second;
  const CPJD& aInStore = nodeIsLower ? *nodeInStore : *tiedInStore;
  const CPJD& bInStore = nodeIsLower ? *tiedInStore : *nodeInStore;
  const bool coincide = std::fabs(a.x - b.x) < 1 && std::fabs(a.y - b.y) < 1 && std::fabs(a.z - b.z) < 1;
  const LinkRows rows = coincide ? LinkRows{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}} : LinkAxes(a, b);
  std::array<double, 6> ke{};
  for (std::size_t k = 0; k < 3; ++k) {
    ke[k] = std::fabs(rows.x[k] * h[0]) + std::fabs(rows.y[k] * h[1]) + std::fabs(rows.z[k] * h[2]);
    ke[k + 3] = std::fabs(rows.x[k] * h[3]) + std::fabs(rows.y[k] * h[4]) + std::fabs(rows.z[k] * h[5]);
  }
  int property = 0;
  for (const auto& known : model.couplingProps)
    if (std::equal(ke.begin(), ke.end(), known.begin() + 1, WithinRelative)) {
      property = static_cast<int>(known[0]);
      break;
    }
  if (property == 0) {
    property = static_cast<int>(model.couplingProps.size()) + 1;
    model.couplingProps.push_back({static_cast<double>(property), ke[0], ke[1], ke[2], ke[3], ke[4], ke[5]});
  }
  const int number = static_cast<int>(model.couplingLinks.size()) + 1;
  model.couplingLinks.push_back(
      {number, a.id, b.id, bInStore.floor - aInStore.floor, bInStore.floor, property, nodeInStore->tower});
  if (coincide) {
    node->second.z += 100;
    node->second.storyOffset -= 100;
  }
}

std::array<double, 6> TieStiffness(const kvq::model::NodeConstraint& constraint, const kvq::model::DofValues* spring) {
  std::array<double, 6> h{};
  for (std::size_t i = 0; i < 6; ++i) {
    h[i] = constraint[i + 2] != 0 ? kTieStiffness : spring ? (*spring)[i] : 0.0;
    if (i >= 3) h[i] *= kRotationalScale;
  }
  return h;
}

void ReadTies(EtabsModel& model, const CPDataSS& store) {
  for (const auto& [id, constraint] : store.nodeConstraints) {
    if (store.nodeSprings.count(id) != 0 || store.nodeLinks.Find(id) != nullptr) continue;
    if (constraint[0] == 0 || id == 0) continue;
    AddTie(model, store, id, constraint[0], TieStiffness(constraint, nullptr));
  }
  for (const auto& [id, spring] : store.nodeSprings) {
    const auto constraint = store.nodeConstraints.find(id);
    if (constraint == store.nodeConstraints.end() || constraint->second[0] < 1) continue;
    AddTie(model, store, id, constraint->second[0], TieStiffness(constraint->second, &spring));
  }
}

void ReadDisplacements(EtabsModel& model, const CPDataSS& store) {
  for (const auto& [id, values] : store.nodeDofValues) {
    const auto node = model.allNodes.find(id);
    if (node == model.allNodes.end()) continue;
    for (std::size_t i = 0; i < 6; ++i) {
      const double scale = i < 3 ? 1000.0 : kDegreesPerRadian;
      node->second.displacements.push_back(values[i] == kUnset ? kUnset : values[i] * scale);
    }
    node->second.hasDisplacement = 1;
  }
}

void ReadNodeLinks(EtabsModel& model, const CPDataSS& store) {
  for (const auto& [id, link] : store.nodeLinks) {
    const auto node = model.allNodes.find(id);
    if (node == model.allNodes.end()) continue;
    node->second.hasLinkProp = 1;
    node->second.linkPropId = FindOrAddLinkProp(model, LinkPropOf(model, link));
  }
}

}  // namespace

void ReadNodes(EtabsModel& model, int modelType, const CPDataSS& store) {
  std::vector<int32_t> largest(static_cast<std::size_t>(std::max(store.floorCount, 0)) + 1, 0);
  store.MaxNodeIndexPerFloor(store.nodes, largest.data());
  for (std::size_t floor = 0; floor < largest.size(); ++floor) model.floorTable[static_cast<int>(floor)] = largest[floor];

  StretchFloors(model, store);
  for (const auto& [id, node] : store.nodes) {
    const Point3f at = store.GetNodeCoord(id);
    if (!IsFinite(at)) continue;  // a position that is not a number leaves the node out
    model.allNodes.insert_or_assign(id, ReadNode(model, modelType, node, at));
  }
  ReadTies(model, store);
  ReadDisplacements(model, store);
  ReadNodeLinks(model, store);
}

LinkRows LinkAxes(const NodeRec& a, const NodeRec& b) {
  using Axis = std::array<double, 3>;
  Axis e1{static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y, static_cast<double>(b.z) - a.z};
  const double length = std::sqrt(e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2]);
  if (length > 0)
    for (double& c : e1) c /= length;
  const auto cross = [](const Axis& u, const Axis& v) {
    Axis w{};
    CrossProduct3D(u[0], u[1], u[2], v[0], v[1], v[2], w[0], w[1], w[2]);
    return w;
  };
  Axis e2{}, e3{};
  if (std::fabs(b.x - a.x) < 1 && std::fabs(b.y - a.y) < 1) {
    e2 = {1, 0, 0};
    e3 = cross(e1, e2);
  } else if (std::fabs(b.z - a.z) < 1) {
    e2 = {0, 0, 1};
    e3 = cross(e1, e2);
  } else {
    e3 = {e1[1], -e1[0], 0};
    const double planLength = std::sqrt(e3[0] * e3[0] + e3[1] * e3[1]);
    for (double& c : e3) c /= planLength;
    e2 = cross(e3, e1);
  }
  const auto row = [&](std::size_t i) {
    return Vector3{static_cast<float>(e1[i]), static_cast<float>(e2[i]), static_cast<float>(e3[i])};
  };
  return {row(0), row(1), row(2)};
}

LinkPropRec LinkPropOf(const EtabsModel& model, const SpecialDefine::SNLProp& link) {
  LinkPropRec rec;
  rec.typeName = model.LinkTypeName(link.linkType);
  for (std::size_t i = 0; i < 6; ++i) {
    if (link.dofActive[i] == 0) continue;
    rec.ke[i] = link.ke[i];
    rec.ce[i] = link.ce[i];
    rec.k[i] = link.k[i];
    rec.cOrYield[i] = link.p2[i];
    rec.expOrRatio[i] = link.p3[i];
  }
  return rec;
}

int FindOrAddLinkProp(EtabsModel& model, const LinkPropRec& rec) {
  const auto same = [](const std::array<float, 6>& u, const std::array<float, 6>& v) {
    return std::equal(u.begin(), u.end(), v.begin(), [](float a, float b) { return WithinRelative(a, b); });
  };
  for (const auto& [number, known] : model.linkProps)
    if (known.typeName == rec.typeName && same(known.ke, rec.ke) && same(known.ce, rec.ce) && same(known.k, rec.k) &&
        same(known.cOrYield, rec.cOrYield) && same(known.expOrRatio, rec.expOrRatio))
      return number;
  model.linkProps.try_emplace(++model.linkPropCount, rec);
  return model.linkPropCount;
}

namespace {

// The number of a node of created within 10 mm (strictly) in x, y and z of rec, the first created
// winning; else rec gets the next running number of its floor, goes into the nodes, the used nodes
// and created, and grid indexes it.
int AddNodeOnce(EtabsModel& model, std::vector<NodeRec>& created, NodeGrid& grid, NodeRec& rec) {
  const std::size_t near = grid.FirstWithin(created, rec);
  if (near < created.size()) {
    rec.id = created[near].id;
    return rec.id;
  }
  const int running = ++model.floorTable[rec.floor];
  rec.id = rec.floor * 1'000'000 + running;
  model.allNodes.try_emplace(rec.id, rec);
  model.usedNodes.try_emplace(rec.id, rec);
  grid.Add(rec, created.size());
  created.push_back(rec);
  return rec.id;
}

}  // namespace

int AddExtraNode(EtabsModel& model, NodeRec& rec) { return AddNodeOnce(model, model.addedNodes, model.addedGrid, rec); }

int AddWallNode(EtabsModel& model, NodeRec& rec) { return AddNodeOnce(model, model.wallAddedNodes, model.wallAddedGrid, rec); }

void MeanNodeTemperatures(const EtabsModel& model, const std::vector<int>& nodes, float& up, float& down) {
  float sums[2] = {0, 0};
  int counts[2] = {0, 0};
  const wchar_t* cases[2] = {L"TEMPU", L"TEMPD"};
  for (const int number : nodes) {
    const auto node = model.allNodes.find(number);
    if (node == model.allNodes.end()) continue;
    for (int i = 0; i < 2; ++i) {
      const auto loads = node->second.loads.find(cases[i]);
      if (loads == node->second.loads.end()) continue;
      const auto t = loads->second.find(L"T");
      sums[i] += t == loads->second.end() ? 0.0f : t->second;
      ++counts[i];
    }
  }
  up = counts[0] > 0 ? sums[0] / static_cast<float>(counts[0]) : 0.0f;
  down = counts[1] > 0 ? sums[1] / static_cast<float>(counts[1]) : 0.0f;
}

float NodeMass(const CPJD& node) {
  const float liveFactor = kvqGetPvel(kParameterLiveMassFactor)->Float();
  const float mass = (node.liveTotal * liveFactor + node.deadTotal) * 0.1f;
  return mass < 0 || node.rigidFloor < 0 ? 0.0f : mass;
}

int PointOfNode(const EtabsModel& model, int node) {
  const auto found = model.nodePoint.find(node);
  return found == model.nodePoint.end() ? 0 : found->second;
}

}  // namespace kvq::etabs
