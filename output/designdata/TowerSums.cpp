// The tower floors of the design data and what they sum: node totals and weights, and the loads of
// nodes and members per load case; and the nodes' records.
#include "output/designdata/BuildContext.h"
#include "output/designdata/BuildSteps.h"
#include "output/designdata/RecordStream.h"

#include "building/ModelRelationExport.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/CPLoad.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace kvq::output {

namespace {

using TowerKey = std::pair<int32_t, int32_t>;  // (floor, tower)

constexpr int kCapacity = DsdTowerFloor::kListCapacity;
constexpr uint32_t kNoMassCode = 0xFFFFFFFEu;

// Copies the links to present towers, at most the list's capacity; the rest is reported.
void CopyRelated(const std::vector<kvq::tower::TowerLink>& links, const std::set<TowerKey>& present, int floor,
                 int tower, int32_t& count, std::array<int32_t, kCapacity>& floors,
                 std::array<int32_t, kCapacity>& towers) {
  int dropped = 0;
  for (const kvq::tower::TowerLink& link : links) {
    if (present.count({link.floor, link.tower}) == 0) continue;
    if (count == kCapacity) {
      ++dropped;
      continue;
    }
    floors[count] = link.floor;
    towers[count] = link.tower;
    ++count;
  }
  if (dropped > 0) LogWarning(LoadResString(kStrDesignDataRelatedTowersFull), floor, tower, kCapacity, dropped);
}

bool MoreThanOneRelated(int (*relation)(int, std::vector<int32_t>&), int floor) {
  std::vector<int32_t> floors;
  return relation(floor, floors) > 1;
}

bool CarriesMass(const CPJD& node) {
  return node.rigidFloor >= 0 && static_cast<uint32_t>(node.masterCode) < kNoMassCode;
}

bool IsCaseOfSum(int32_t code) {
  return (code >= 100 && code <= 399) || code == 411 || code == 421 || code == 431 || code == 441;
}

// The load-case sums of the tower floors: the entry of a case code, made on its first meeting. A
// code that finds its tower floor's entries full is kept to be reported (ReportFull), so that the
// report comes after those of the tower floors even though the nodes are summed before them.
class CaseSums {
 public:
  void Add(int32_t floor, int32_t tower, DsdTowerFloor& record, int32_t code, float x, float y, float z) {
    if (code == 101 || code == 411) {
      record.Case101X += x;
      record.Case101Y += y;
    } else if (code == 103 || code == 431) {
      record.Case103X += x;
      record.Case103Y += y;
    }
    if (!IsCaseOfSum(code)) return;
    const int index = Entry(floor, tower, record, code);
    if (index < 0) return;
    record.CaseSum[index][0] += x;
    record.CaseSum[index][1] += y;
    record.CaseSum[index][2] += z;
  }

  // Reports the codes kept since the last report, in the order they came.
  void ReportFull() {
    for (const auto& [code, tower, floor] : full_)
      LogWarning(LoadResString(kStrDesignDataCaseCodesFull), floor, tower, kCapacity, code);
    full_.clear();
  }

 private:
  int Entry(int32_t floor, int32_t tower, DsdTowerFloor& record, int32_t code) {
    const auto key = std::make_tuple(code, tower, floor);
    const auto found = entries_.find(key);
    if (found != entries_.end()) return found->second;
    int index = -1;
    if (record.CaseCount < kCapacity) {
      index = record.CaseCount++;
      record.CaseCode[index] = code;
    } else {
      full_.push_back(key);
    }
    entries_.emplace(key, index);
    return index;
  }

  std::map<std::tuple<int32_t, int32_t, int32_t>, int> entries_;  // (code, tower, floor) -> index, -1 not kept
  std::vector<std::tuple<int32_t, int32_t, int32_t>> full_;       // (code, tower, floor) found full
};

float TotalMaxOf(const CPJD& node) { return std::max({node.addedMass[0], node.addedMass[1], node.addedMass[2]}); }

// The node's totals and, when it carries mass, its weights, added to a tower floor.
void AddNodeTotals(const CPJD& node, DsdTowerFloor& tower) {
  tower.TotalMaxSum += TotalMaxOf(node);
  if (!CarriesMass(node)) return;
  tower.Weight1 += 0.1f * node.deadTotal;
  tower.Weight2 += 0.1f * node.liveTotal;
  tower.Weight3 += 0.1f * node.liveMassTotal;
}

// The node's record; at is its position as the store gives it (CPDataSS::GetNodeCoord).
DsdNode NodeRecord(const CPJD& node, const Point3f& at) {
  DsdNode record;
  record.Floor = node.floor;
  record.X = Metres(at.x);
  record.Y = Metres(at.y);
  record.Z = Metres(at.z);
  record.Total1 = node.deadTotal;
  record.Total2 = node.liveTotal;
  record.TotalMax = TotalMaxOf(node);
  record.NodeNo = node.numberOnFloor;
  record.KindFlag = node.kind == kSupportNode || node.kind == kWallBottomSupportNode ? 1 : 0;
  return record;
}

bool HasFloorAndTower(const CPObj& object) { return object.floor > 0 && object.tower != 0; }

// A node of no floor or tower: the first member that meets it as an end node adds its totals to the
// member's tower floor.
struct BaseNode {
  int32_t id = 0;
  const CPJD* node = nullptr;
  bool met = false;
};

// The nodes' records in id order, each at its adjusted position where the store holds one. The
// nodes and their adjusted positions both go in id order: one walk along each finds a node's
// adjusted position without a search.
class NodeStream final : public RecordStream<DsdNode> {
 public:
  explicit NodeStream(const CPDataSS& store)
      : store_(store), at_(store.nodes.begin()), adjusted_(store.adjustedCoords.begin()) {}

  std::size_t Count() override { return store_.nodes.size(); }

  DsdNode* Next(int32_t& id) override {
    if (at_ == store_.nodes.end()) return nullptr;
    const auto& [nodeId, node] = *at_;
    while (adjusted_ != store_.adjustedCoords.end() && adjusted_->first < nodeId) ++adjusted_;
    const bool isAdjusted = adjusted_ != store_.adjustedCoords.end() && adjusted_->first == nodeId;
    record_ = NodeRecord(node, isAdjusted ? adjusted_->second : node.Position());
    id = nodeId;
    ++at_;
    return &record_;
  }

 private:
  const CPDataSS& store_;
  decltype(store_.nodes.begin()) at_;
  decltype(store_.adjustedCoords.begin()) adjusted_;
  DsdNode record_;
};

// The base node of an id in a list in id order; null when the id is none of them. Most end nodes lie
// on floors, with ids outside the list's range.
BaseNode* FindBaseNode(std::vector<BaseNode>& nodes, int32_t id) {
  if (nodes.empty() || id < nodes.front().id || id > nodes.back().id) return nullptr;
  const auto found =
      std::lower_bound(nodes.begin(), nodes.end(), id, [](const BaseNode& node, int32_t key) { return node.id < key; });
  return found != nodes.end() && found->id == id ? &*found : nullptr;
}

// What a member's loads are resolved with: its local axes and its length in metres.
struct MemberFrame {
  kvq::model::Axis3f axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  float length = 0.0f;

  explicit MemberFrame(const CPBar& member) : length(Metres(member.Length(0))) {
    member.GetLocalAxes(axes[0], axes[1], axes[2]);
  }
};

// A member load resolved to global X and Y: its resultant along the local axis its direction names.
std::pair<float, float> GlobalXY(const MemberFrame& frame, const CPLoadLn& load) {
  if (load.direction < 1 || load.direction > 3) return {0.0f, 0.0f};
  const kvq::model::Axis3f& axis = frame.axes[load.direction - 1];
  const float value = load.Resultant(frame.length);
  return {value * axis[0], value * axis[1]};
}

// The tower floor of a (floor, tower) that holds nodes, made when the tower data has one for it on a
// floor built; null otherwise.
DsdTowerFloor* MadeTowerFloor(CToQelmData& set, const StructureTowerInfo::CPTowPre& towers, int floor, int tower) {
  const int floors = std::min(static_cast<int>(set.TowerFloors.size()), static_cast<int>(towers.m_vFlrTow.size()));
  if (floor < 1 || floor > floors || towers.m_vFlrTow[floor - 1].count(tower) == 0) return nullptr;
  return &set.TowerFloors[floor - 1][tower];
}

// What the walk over the nodes finds besides their sums.
struct NodeWalk {
  std::set<TowerKey> present;       // the (floor, tower) pairs that hold nodes
  std::vector<BaseNode> baseNodes;  // the nodes of no floor or tower, in id order
};

// One walk over the nodes, which are many and scattered in memory: notes the towers that hold
// nodes and adds each node's totals, and the case sums of the nodes that carry mass, to its tower
// floor, made here (the tower floors of the other towers that hold nodes are made after).
NodeWalk SumNodes(CToQelmData& set, const CPDataSS& store, const StructureTowerInfo::CPTowPre& towers,
                  CaseSums& sums) {
  NodeWalk walk;
  // Nodes come floor by floor, mostly of one tower after another: a node of the last node's tower
  // finds nothing new.
  std::optional<TowerKey> last;
  DsdTowerFloor* record = nullptr;
  for (const auto& [id, node] : store.nodes) {
    const TowerKey key{node.floor, node.tower};
    const bool placed = HasFloorAndTower(node);
    if (key != last) {
      walk.present.insert(key);
      last = key;
      record = placed ? MadeTowerFloor(set, towers, node.floor, node.tower) : nullptr;
    }
    if (!placed) {
      walk.baseNodes.push_back({id, &node});
      continue;
    }
    if (record == nullptr) continue;
    AddNodeTotals(node, *record);
    // The case sums take the nodes that carry mass, as the weights do: a rigid floor's master
    // carries none, and the wind it holds is its slaves' wind moved onto it, already counted.
    if (!CarriesMass(node)) continue;
    for (const auto& [loadCase, load] : node.loads) {
      if (load == nullptr) continue;
      sums.Add(node.floor, node.tower, *record, std::abs(loadCase), load->components[0], load->components[1],
               load->components[2]);
    }
  }
  return walk;
}

// The tower floors of the towers that hold nodes, with their related towers, height, bottom level
// and flags (the node sums are in those already made); the multi-tower flag.
void MakeTowerFloors(CToQelmData& set, const StructureTowerInfo::CPTowPre& towers, const std::set<TowerKey>& present) {
  for (int floor = 1; floor <= set.FloorCount; ++floor) {
    if (floor > static_cast<int>(towers.m_vFlrTow.size())) break;
    for (const auto& [number, tower] : towers.m_vFlrTow[floor - 1]) {
      if (number > 1) set.HasMultiTower = 1;
      if (present.count({floor, number}) == 0) continue;
      DsdTowerFloor& record = set.TowerFloors[floor - 1][number];
      CopyRelated(tower.vUpTow, present, floor, number, record.Rel1Count, record.Rel1Floor, record.Rel1Tower);
      CopyRelated(tower.vDownTow, present, floor, number, record.Rel2Count, record.Rel2Floor, record.Rel2Tower);
      record.TowerHeight = Metres(static_cast<float>(tower.nTowH));
      float bottom = 0.0f, top = 0.0f;
      if (StructureTowerInfo::GetTowerQ(floor, number, bottom, top)) record.TowerBottom = bottom;
      record.Strengthened = tower.bJQ;
      record.BottomZone = tower.bDBJQ;
      record.Transition = tower.bGDC;
      record.ConstrainedEdge = tower.bYBZ;
    }
  }
}

// Adds to the members' tower floors the totals of the end nodes of no floor or tower each first
// meets, and the sums of the members' loads.
void SumMembers(const BuildContext& context, std::vector<BaseNode>& baseNodes, CaseSums& sums) {
  const CPDataSS& store = context.store;
  std::vector<const CPBar*> members;
  for (const auto& [id, column] : store.columns) members.push_back(&column);
  for (const auto& [id, beam] : store.beams) members.push_back(&beam);
  for (const auto& [id, brace] : store.braces) members.push_back(&brace);

  // The end-node totals and the load sums add into different fields of a tower floor: one walk
  // over the members adds both, each in member order.
  for (const CPBar* member : members) {
    DsdTowerFloor* tower = HasFloorAndTower(*member) ? context.TowerRecord(member->floor, member->tower) : nullptr;
    for (const int32_t end : {member->NodeI(), member->NodeJ()}) {
      BaseNode* base = FindBaseNode(baseNodes, end);
      if (base == nullptr || base->met) continue;
      base->met = true;
      if (tower != nullptr) AddNodeTotals(*base->node, *tower);
    }
    if (tower == nullptr) continue;
    std::optional<MemberFrame> frame;  // found at the member's first load of the sums
    for (const auto& [loadCase, load] : member->lineLoads) {
      const int32_t code = std::abs(loadCase);
      if (load == nullptr || code < 100 || code > 399) continue;
      if (!frame) frame.emplace(*member);
      const auto [x, y] = GlobalXY(*frame, *load);
      sums.Add(member->floor, member->tower, *tower, code, x, y, 0.0f);
    }
  }
}

}  // namespace

void BuildTowerFloors(BuildContext& context) {
  CToQelmData& set = context.set;
  set.FloorCount = context.store.floorCount;
  set.TowerFloors.assign(static_cast<std::size_t>(std::max(set.FloorCount, 0)), {});
  const StructureTowerInfo::CPTowPre& towers = *GetTowerData();
  CaseSums sums;
  NodeWalk walk = SumNodes(set, context.store, towers, sums);
  MakeTowerFloors(set, towers, walk.present);
  for (int floor = 1; floor <= set.FloorCount && set.HasFloorRelations == 0; ++floor)
    if (MoreThanOneRelated(&StructModelRelationExport::RelUpFlr, floor) ||
        MoreThanOneRelated(&StructModelRelationExport::RelDwFlr, floor))
      set.HasFloorRelations = 1;
  sums.ReportFull();
  SumMembers(context, walk.baseNodes, sums);
  sums.ReportFull();
}

std::unique_ptr<RecordStream<DsdNode>> NodeRecordsOf(const BuildContext& context) {
  return std::make_unique<NodeStream>(context.store);
}

void BuildNodes(BuildContext& context) {
  const std::unique_ptr<RecordStream<DsdNode>> nodes = NodeRecordsOf(context);
  int32_t id = 0;
  while (const DsdNode* record = nodes->Next(id)) AddedRecord(context.set.NodeMap, id, *record);
}

}  // namespace kvq::output
