// The horizontal restraint that the backfill gives to the basement, as springs at nodes. A negative
// analysis parameter 1001 restrains the lowest basement floors fully (their free nodes become soil
// nodes); a positive one is the soil's horizontal resistance coefficient m, and each tower floor of
// the restrained basement gets a spring stiffness that grows with its depth below the ground, shared
// among its nodes in proportion to their gravity.
#include "building/Parameters.h"
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int kRestraintFormParameter = 1016;
constexpr int kSpringsAtNodes = 101601;
constexpr int kBasementFloorsParameter = 106;
constexpr int kUnrestrainedFloorsParameter = 1003;
constexpr int kFloorMarkTargetsParameter = 638;
constexpr int kSoilCoefficientParameter = 1001;
constexpr int kGroundAboveRoofParameter = 1005;
constexpr const wchar_t* kGroundLevelKey = L"地下室侧土约束计算考虑室外地坪标高";
constexpr double kZero = 0.001;
constexpr int32_t kUnmarked = -9999;  // a floor-level mark the node writer treats as a mark
constexpr int32_t kNotAtFloorLevel = -1;
enum Dof { kUX = 0, kUY = 1, kRZ = 5 };

struct Settings {
  int32_t restrainedFloors = 0;  // basement floors less those that get no soil restraint
  bool marksAsTargets = false;   // the floor-level mark is read where the rigid-floor master is
  double m = 0.0;
  float ground = 0.0f;  // outdoor ground above the basement roof, m
};

Settings ReadSettings() {
  Settings settings;
  settings.restrainedFloors =
      kvqGetPvel(kBasementFloorsParameter)->Int() - kvqGetPvel(kUnrestrainedFloorsParameter)->Int();
  settings.marksAsTargets = kvqGetPvel(kFloorMarkTargetsParameter)->Int() != 0;
  settings.m = kvqGetPvel(kSoilCoefficientParameter)->Float();
  if (kvq::gen::IntegerDesignKey(kGroundLevelKey, L"0") != 0)
    settings.ground = kvqGetPvel(kGroundAboveRoofParameter)->Float();
  return settings;
}

// The field the restraint reads for a node's link: its floor-level mark or its rigid-floor master.
int32_t SelectedField(const CPJD& node, const Settings& settings) {
  return settings.marksAsTargets ? node.floorLevelMark : node.rigidFloor;
}

bool IsFloorLevel(const CPJD& node) { return node.floorLevelMark >= 1 || node.floorLevelMark == kUnmarked; }

// The node that receives a node's share: the master of its rigid floor, else the node itself when
// it lies at a floor level; 0 when it receives none. A floor-level mark names no node, so with the
// marks selected only the node itself can be a target.
int32_t SpringTarget(const CPJD& node, const Settings& settings) {
  if (!settings.marksAsTargets && node.rigidFloor >= 1) return node.rigidFloor;
  return IsFloorLevel(node) ? node.id : 0;
}

void RestrainFully(CPDataSS& store, const Settings& settings) {
  const double floors = std::min(kZero - settings.m, static_cast<double>(settings.restrainedFloors));
  const int32_t lowest = static_cast<int32_t>(floors);
  for (auto& [id, node] : store.nodes)
    if (node.floor != 0 && node.floor <= lowest && SelectedField(node, settings) < 0 && node.kind == kFreeNode)
      node.kind = kBasementNode;
}

// The nodes of one tower floor: their plan box and the nodes that take the floor's spring.
struct TowerFloorGroup {
  float maxY = 0.0f, minY = 0.0f, maxX = 0.0f, minX = 0.0f;
  std::set<int32_t> targets;

  void Extend(float x, float y, bool first) {
    if (first) {
      maxX = minX = x;
      maxY = minY = y;
      return;
    }
    maxX = std::max(maxX, x);
    minX = std::min(minX, x);
    maxY = std::max(maxY, y);
    minY = std::min(minY, y);
  }
};

// The top of the restrained zone above a tower floor: the top of the uppermost basement tower floor
// reached by climbing the links to the tower floors above.
float BasementRoofTop(const StructureTowerInfo::STow& start, float top) {
  const StructureTowerInfo::STow* current = &start;
  std::set<std::pair<int32_t, int32_t>> visited{{start.nFlr, start.nTow}};
  for (bool climbed = true; climbed;) {
    climbed = false;
    for (const kvq::tower::TowerLink& link : current->vUpTow) {
      if (IsBasementFloor(link.floor) == 0) continue;
      const StructureTowerInfo::STow* above = StructureTowerInfo::GetSTow(link.floor, link.tower);
      if (above == nullptr || !visited.insert({link.floor, link.tower}).second) break;
      float linkBottom = 0.0f, linkTop = 0.0f;
      if (StructureTowerInfo::GetTowerQ(link.floor, link.tower, linkBottom, linkTop) != 0) top = linkTop;
      current = above;
      climbed = true;
      break;
    }
  }
  return top;
}

double NodeWeight(const CPDataSS& store, int32_t id) {
  const CPJD* node = store.FindNode(id);
  return node == nullptr ? 0.0 : static_cast<double>(node->deadTotal) + node->liveMassTotal;
}

void ShareGroupSpring(CPDataSS& store, int32_t floor, int32_t tower, const TowerFloorGroup& group,
                      const Settings& settings) {
  const StructureTowerInfo::STow* storey = StructureTowerInfo::GetSTow(floor, tower);
  if (storey == nullptr) return;
  const float widthX = group.maxX - group.minX;
  const float widthY = group.maxY - group.minY;
  const float contactHeight = static_cast<float>(storey->nTowH) + 1000.0f * settings.ground;  // mm
  float bottom = 0.0f, top = 0.0f;
  StructureTowerInfo::GetTowerQ(floor, tower, bottom, top);
  top = BasementRoofTop(*storey, top);
  // Depth of the middle of the contact zone below the ground, m.
  const double depth = (top - bottom + settings.ground) - contactHeight * 0.5 * 0.001;
  if (depth <= 0.0) return;
  const float stiffness = static_cast<float>(depth * settings.m * contactHeight);
  // Against movement in X the soil bears on the faces across Y, and the other way round.
  const double kX = static_cast<double>(stiffness) * widthY * 0.001;
  const double kY = static_cast<double>(stiffness) * widthX * 0.001;

  double total = 0.0;
  for (const int32_t target : group.targets) total += NodeWeight(store, target);
  if (total <= 0.0) return;
  for (const int32_t target : group.targets) {
    const double share = static_cast<float>(NodeWeight(store, target) / total);
    kvq::model::DofValues& springs = store.nodeSprings[target];
    springs[kUX] += share * kX;
    springs[kUY] += share * kY;
    const CPJD* node = store.FindNode(target);
    if (node != nullptr && (node->rigidFloor < 0 || node->floorLevelMark == kNotAtFloorLevel))
      springs[kRZ] += ((widthY * kX * widthY + widthX * kY * widthX) * share / 12.0) * 1e-6;
  }
}

void RestrainBySprings(CPDataSS& store, const Settings& settings) {
  std::vector<bool> restrained(static_cast<std::size_t>(std::max(0, store.floorCount)) + 1, false);
  bool any = false;
  for (int32_t floor = 1; floor <= store.floorCount; ++floor) {
    restrained[static_cast<std::size_t>(floor)] = IsBasementFloor(floor) != 0 && floor <= settings.restrainedFloors;
    any = any || restrained[static_cast<std::size_t>(floor)];
  }
  if (!any) return;

  std::map<std::pair<int32_t, int32_t>, TowerFloorGroup> groups;
  for (const auto& [id, node] : store.nodes) {
    if (node.floor <= 0 || node.floor > store.floorCount || !restrained[static_cast<std::size_t>(node.floor)] ||
        node.tower == 0)
      continue;
    const int32_t target = SpringTarget(node, settings);
    if (target == 0) continue;
    const auto [entry, made] = groups.try_emplace({node.floor, node.tower});
    entry->second.Extend(node.x, node.y, made);
    entry->second.targets.insert(target);
  }
  for (const auto& [key, group] : groups) ShareGroupSpring(store, key.first, key.second, group, settings);
}

}  // namespace

void CPProcSS::SetBasementLateralRestraint() {
  if (kvqGetPvel(kRestraintFormParameter)->Int() != kSpringsAtNodes) return;
  const Settings settings = ReadSettings();
  if (settings.m < -kZero)
    RestrainFully(*data, settings);
  else if (settings.m > kZero)
    RestrainBySprings(*data, settings);
}
