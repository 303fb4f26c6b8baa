// The point springs of the nodes: a basement rigid floor's spring shared among its nodes by mass,
// then every other spring of the analysis model on its own node.
#include "export/etabs/EtabsNodes.h"
#include "export/etabs/EtabsReading.h"
#include "model/DataStore.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>

namespace kvq::etabs {

namespace {

using SpringSet = std::array<double, 6>;

constexpr double kNegligible = 0.001;

// The index of the first spring set within 1 of the candidate in every component; the candidate is
// added when none is.
int FindOrAddSpringSet(EtabsModel& model, const SpringSet& candidate) {
  const auto same = [&](const SpringSet& known) {
    return std::equal(known.begin(), known.end(), candidate.begin(),
                      [](double a, double b) { return std::fabs(a - b) <= 1.0; });
  };
  const auto found = std::find_if(model.pointSprings.begin(), model.pointSprings.end(), same);
  if (found != model.pointSprings.end()) return static_cast<int>(found - model.pointSprings.begin());
  model.pointSprings.push_back(candidate);
  return static_cast<int>(model.pointSprings.size()) - 1;
}

// A share rounded to two decimals (a third is 0.33); a share below 0.1 keeps three significant
// figures instead, so that the shares of a floor of many nodes still add up to its spring within
// half a percent (150 equal shares of 0.00667, not of 0.01, which would write half as much again).
double RoundedShare(double share) {
  if (share <= 0.0) return 0.0;
  const double scale = share >= 0.1 ? 100.0 : std::pow(10.0, 2.0 - std::floor(std::log10(share)));
  return std::trunc(share * scale + 0.5) / scale;
}

// The nodes of each basement rigid floor under the floor's reference node, in node order.
std::map<int, std::vector<const CPJD*>> BasementGroups(const CPDataSS& store) {
  std::map<int, std::vector<const CPJD*>> groups;
  for (const auto& [id, node] : store.nodes)
    if (IsBasementFloor(node.floor) && node.masterCode > 0) groups[node.masterCode].push_back(&node);
  return groups;
}

void ShareFloorSpring(EtabsModel& model, const std::vector<const CPJD*>& group, const kvq::model::DofValues& spring) {
  SpringSet base{};
  for (std::size_t k = 0; k < 6; ++k) base[k] = k < 3 ? spring[k] : spring[k] * kRotationalScale;
  double total = 0;
  for (const CPJD* node : group) total += NodeMass(*node);
  for (const CPJD* node : group) {
    // A floor whose nodes weigh nothing shares its spring equally.
    const double share = RoundedShare(total > 0 ? NodeMass(*node) / total : 1.0 / static_cast<double>(group.size()));
    SpringSet candidate{};
    for (std::size_t k = 0; k < 6; ++k) candidate[k] = share * base[k];
    const int index = FindOrAddSpringSet(model, candidate);
    const auto rec = model.allNodes.find(node->id);
    if (rec != model.allNodes.end()) rec->second.springIndex = index;
  }
}

// Supported nodes, reference nodes of forced rigid floors and tied nodes take no spring of their
// own: the support, the floor or the tie's link carries it.
bool TakesOwnSpring(const CPDataSS& store, const CPJD& node) {
  if (node.masterCode < 0) return false;
  const auto constraint = store.nodeConstraints.find(node.id);
  if (constraint != store.nodeConstraints.end() && constraint->second[0] != 0) return false;
  return node.kind != 1 && node.kind != 3 && node.kind != 4;
}

}  // namespace

void DistributeBasementSprings(EtabsModel& model, const CPDataSS& store) {
  for (const auto& [reference, group] : BasementGroups(store)) {
    const auto spring = store.nodeSprings.find(reference);
    if (spring != store.nodeSprings.end()) ShareFloorSpring(model, group, spring->second);
  }
  for (const auto& [id, spring] : store.nodeSprings) {
    const CPJD* node = store.FindNode(id);
    const auto rec = model.allNodes.find(id);
    if (node == nullptr || rec == model.allNodes.end() || !TakesOwnSpring(store, *node)) continue;
    SpringSet candidate{};
    for (std::size_t k = 0; k < 6; ++k) {
      if (std::fabs(spring[k]) < kNegligible) continue;
      candidate[k] = k < 3 ? spring[k] : spring[k] * kRotationalScale;
    }
    rec->second.springIndex = FindOrAddSpringSet(model, candidate);
  }
}

}  // namespace kvq::etabs
