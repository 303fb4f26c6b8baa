// The nodes of a MIDAS model: analysis nodes, added nodes, the position index and node stages.
#include "export/midas/MidasNodes.h"

#include "building/Parameters.h"
#include "export/midas/MidasStoredLoads.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "resources/strings/MidasStringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <unordered_map>

namespace kvq::midas {

namespace {

constexpr int kParameterLiveMassFactor = 309;
constexpr int kParameterVerticalSeismic = 604;
constexpr int kVerticalSeismicByFactor = 60403;
constexpr int kVerticalSeismicBySpectrum = 60404;
constexpr int32_t kUnsetReference = -9999;

// The node's lumped mass in tonnes: (dead + live × the live-load mass factor) × 0.1, none for the
// master node of a rigid floor and none below 0.
float NodeMass(const CPJD& node) {
  if (node.rigidFloor < 0) return 0.0f;
  const float mass = (kvqGetPvel(kParameterLiveMassFactor)->Float() * node.liveTotal + node.deadTotal) * 0.1f;
  return mass < 0.0f ? 0.0f : mass;
}

// A vector divided by its length; a vector of length 0 stays as it is.
std::array<double, 3> Normalised(double x, double y, double z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  if (length > 0.0) return {x / length, y / length, z / length};
  return {x, y, z};
}

// Whether the node's mass and loads reach the file: not on a node that a rigid floor (as the
// rigid-floor reference or, when set, the forced one says) makes a master or a slave of.
bool CarriesMassAndLoads(const CPJD& node) {
  return (node.masterCode >= 0 && node.rigidFloor >= 0) || node.masterCode == kUnsetReference;
}

// The node's loads the file takes: never its self weight (MIDAS weighs the members), and, with the
// floor loads on the plates, not what a slab put on the nodes of its solid, which its plates carry.
void AddNodalLoads(const CPJD& node, int number, MidasModel& model) {
  for (const auto& [loadCase, load] : node.loads) {
    if (load == nullptr || !MidasTakesStoredLoad(model.options, load->origin)) continue;
    MidasNodalLoad nodal;
    nodal.loadCase = loadCase;
    nodal.nodeNumber = number;
    nodal.values.assign(load->components.begin(), load->components.end());
    model.nodalLoads.push_back(std::move(nodal));
  }
}

}  // namespace

bool VerticalSeismicOn() {
  const int vertical = kvqGetPvel(kParameterVerticalSeismic)->Int();
  return vertical == kVerticalSeismicByFactor || vertical == kVerticalSeismicBySpectrum;
}

int AddAnalysisNode(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPJD& node) {
  // The store's nodes come in id order: the place of a new one is usually the end.
  const auto place = model.nodes.lower_bound(node.id);
  if (place != model.nodes.end() && place->first == node.id) return node.id;
  const Point3f at = store.GetNodeCoord(node.id);
  if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) {
    kvq::services::ReportProblem(kStrMidasNodeNotANumber, node.id);
    return 0;
  }

  MidasNode record;
  record.number = context.nodeCounter++;
  record.key = node.id;
  record.x = at.x;
  record.y = at.y;
  record.z = at.z;
  record.floor = node.floor;
  // The node's own stage; SettleNodeStages moves it to its elements' once they are built.
  record.stage = std::max(1, node.constructionStage != 0 ? node.constructionStage : node.floor);

  const float mass = NodeMass(node);
  record.masses = {mass, mass, VerticalSeismicOn() ? mass : 0.0f};

  if (node.kind == kSupportNode || node.kind == kWallBottomSupportNode) model.fixedNodes.insert(node.id);
  // A basement node is held by the soil in X, Y and about Z: the pinned support of the file.
  if (node.kind == kBasementNode) model.pinnedNodes.insert(node.id);
  record.rigidFloorReference = node.rigidFloor;

  if (const auto axes = store.nodeAxes.find(node.id); axes != store.nodeAxes.end()) {
    const kvq::model::DofValues& v = axes->second;
    record.axis1 = Normalised(v[0], v[1], v[2]);
    record.axis2 = Normalised(v[3], v[4], v[5]);
    model.localAxisNodes.push_back(record);
  }

  model.nodeAnalysisIds.insert_or_assign(model.nodeAnalysisIds.end(), record.number, node.id);
  model.nodes.emplace_hint(place, node.id, record);
  // An analysis node stays under its id even where another node already holds the position.
  RegisterNodePosition(context, record);

  if (CarriesMassAndLoads(node)) {
    if (mass > 0.0f) model.massNodes.push_back(record);
    AddNodalLoads(node, record.number, model);
  }
  return node.id;
}

int AddNodeAt(MidasBuildContext& context, MidasModel& model, float x, float y, float z, int floor, int& number,
              int stage) {
  number = context.nodeCounter++;
  MidasNode record;
  record.number = number;
  record.key = context.nextAddedKey;
  record.x = x;
  record.y = y;
  record.z = z;
  record.floor = floor;
  record.stage = stage;
  if (const int existing = RegisterNodePosition(context, record); existing != 0) return existing;
  model.addedNodes[record.key] = record;
  return context.nextAddedKey--;
}

int RegisterNodePosition(MidasBuildContext& context, const MidasNode& node) {
  return context.positionIndex.Register(node.x, node.y, node.z, node.key);
}

void SettleNodeStages(MidasModel& model) {
  if (model.stages.empty()) return;
  // Node key: the earliest stage of its elements. Only looked up, never walked.
  std::unordered_map<int, int> earliest;
  earliest.reserve(model.nodes.size() + model.addedNodes.size());
  const auto use = [&earliest](int key, int stage) {
    const auto [at, added] = earliest.try_emplace(key, stage);
    if (!added) at->second = std::min(at->second, stage);
  };
  const auto useLine = [&use](const MidasLine& line) {
    use(line.nodeI, line.stage);
    use(line.nodeJ, line.stage);
  };
  for (const auto& [key, line] : model.lineElements) useLine(line);
  for (const MidasLine& line : model.rigidBeams) useLine(line);
  for (const auto& [key, wall] : model.walls)
    for (int node : wall.nodes) use(node, wall.stage);
  for (const MidasPlate& plate : model.plates)
    for (int node : plate.nodes) use(node, plate.stage);

  const auto settle = [&](MidasNode& node) {
    if (const auto found = earliest.find(node.key); found != earliest.end() && model.stages.count(found->second)) {
      node.stage = found->second;
      return;
    }
    auto after = model.stages.upper_bound(node.stage);
    node.stage = after == model.stages.begin() ? after->first : std::prev(after)->first;
  };
  for (auto& [key, node] : model.nodes) settle(node);
  for (auto& [key, node] : model.addedNodes) settle(node);
}

}  // namespace kvq::midas
