// Heights of wall piers that span several storeys. A pier that no floor holds at a storey level acts
// as one member over the storeys it passes: with the design key set, piers are stacked downwards
// while their junction carries no rigid floor, no slab, no second pier and no beam framing across
// the wall, and every pier of a stack gets the stack's summed height. Heights the engineer entered
// per wall in the coefficient store take precedence.
#include "coefficients/Coefficients.h"
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/CalcGeometry.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "services/NaturalFloors.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr const wchar_t* kAutoHeightKey = L"自动计算越层墙高度";
constexpr float kSetHeight = 0.001f;  // m; a stored height above this was entered

struct PlanDirection {
  float x = 0.0f;
  float y = 0.0f;
};

// What the stacking asks about the model, gathered once.
class PierStacking {
 public:
  PierStacking(const CPDataSS& store, const std::map<int, std::vector<int>>& divisionNodes);

  // Stacks the piers from the top down and gives each stack of two or more its summed height.
  void Run(std::map<int32_t, WallColumnRecord>& records);

 private:
  // The pier below record's junction, or null when the stack ends there.
  int32_t PierBelow(const WallColumnRecord& record) const;
  int32_t Junction(int32_t node) const;
  bool IsFree(int32_t node) const;
  bool BeamFramesAcross(int32_t node, const PlanDirection& wall) const;
  PlanDirection BottomDirection(const WallColumnRecord& record) const;

  const CPDataSS& store_;
  std::map<std::pair<int32_t, int32_t>, int32_t> byTopEnds_;
  std::map<int32_t, int> topNodeUse_;
  std::multimap<int32_t, PlanDirection> beamDirections_;
  std::set<int32_t> slabNodes_;
};

PlanDirection UnitPlanDirection(const Point3f& from, const Point3f& to) {
  const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
  const double length = std::hypot(dx, dy);
  if (length == 0.0) return {};
  return {static_cast<float>(dx / length), static_cast<float>(dy / length)};
}

std::pair<int32_t, int32_t> Ends(int32_t a, int32_t b) { return {std::min(a, b), std::max(a, b)}; }

PierStacking::PierStacking(const CPDataSS& store, const std::map<int, std::vector<int>>& divisionNodes)
    : store_(store) {
  for (const auto& [id, record] : store.wallColumns) {
    if (record.topNodes.size() < 2) continue;
    byTopEnds_[Ends(record.topNodes.front(), record.topNodes.back())] = id;
    for (const int32_t node : record.topNodes) ++topNodeUse_[node];
  }
  for (const auto& [id, beam] : store.beams) {
    const PlanDirection along = UnitPlanDirection(store.GetNodeCoord(beam.NodeI()), store.GetNodeCoord(beam.NodeJ()));
    beamDirections_.emplace(beam.NodeI(), along);
    beamDirections_.emplace(beam.NodeJ(), along);
  }
  // A meshed slab holds every node of its edges: its corners and the division nodes of its lines.
  for (const auto& [id, slab] : store.slabs) {
    if (!slab.mesh) continue;
    std::vector<int32_t> corners;
    slab.BoundaryNodeSet(corners);
    slabNodes_.insert(corners.begin(), corners.end());
    for (const int32_t line : slab.boundary)
      if (const auto onLine = divisionNodes.find(line); onLine != divisionNodes.end())
        slabNodes_.insert(onLine->second.begin(), onLine->second.end());
  }
}

int32_t PierStacking::Junction(int32_t node) const {
  const CPJD* found = store_.FindNode(node);
  return found != nullptr && found->replacementNode != 0 ? found->replacementNode : node;
}

bool PierStacking::IsFree(int32_t node) const {
  const CPJD* found = store_.FindNode(node);
  return found != nullptr && found->rigidFloor == 0 && !slabNodes_.contains(node);
}

bool PierStacking::BeamFramesAcross(int32_t node, const PlanDirection& wall) const {
  const auto [first, last] = beamDirections_.equal_range(node);
  for (auto it = first; it != last; ++it) {
    float angle = VectorAngleDeg2d(wall.x, wall.y, it->second.x, it->second.y);
    if (angle < 0.0f) angle += 360.0f;
    if ((angle > 30.0f && angle < 150.0f) || (angle > 210.0f && angle < 330.0f)) return true;
  }
  return false;
}

PlanDirection PierStacking::BottomDirection(const WallColumnRecord& record) const {
  const CPJD* first = store_.FindNode(record.bottomNodes.front());
  const CPJD* last = store_.FindNode(record.bottomNodes.back());
  if (first == nullptr || last == nullptr) return {};
  return UnitPlanDirection(first->Position(), last->Position());
}

int32_t PierStacking::PierBelow(const WallColumnRecord& record) const {
  const int32_t j1 = Junction(record.bottomNodes.front());
  const int32_t j2 = Junction(record.bottomNodes.back());
  const auto below = byTopEnds_.find(Ends(j1, j2));
  if (below == byTopEnds_.end()) return 0;
  if (!IsFree(j1) && !IsFree(j2)) return 0;
  const auto use = [this](int32_t node) {
    const auto found = topNodeUse_.find(node);
    return found == topNodeUse_.end() ? 0 : found->second;
  };
  if (use(j1) > 1 || use(j2) > 1) return 0;
  const PlanDirection wall = BottomDirection(record);
  if (BeamFramesAcross(j1, wall) || BeamFramesAcross(j2, wall)) return 0;
  return below->second;
}

void PierStacking::Run(std::map<int32_t, WallColumnRecord>& records) {
  std::set<int32_t> done;
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    const auto& [id, top] = *it;
    if (done.contains(id) || top.topNodes.size() < 2 || top.bottomNodes.size() < 2) continue;
    std::vector<int32_t> stack = {id};
    float height = top.values[2];
    for (const WallColumnRecord* current = &top;;) {
      if (current->bottomNodes.size() < 2) break;
      const int32_t below = PierBelow(*current);
      // A pier met again would stack the same storeys for ever.
      if (below == 0 || std::find(stack.begin(), stack.end(), below) != stack.end()) break;
      current = &records.at(below);
      stack.push_back(below);
      height += current->values[2];
    }
    if (stack.size() < 2) continue;
    for (const int32_t member : stack) {
      records.at(member).multiStoreyHeight = height;
      done.insert(member);
    }
  }
}

// The heights entered per wall: the first one for the whole wall and the stretch before an opening,
// the second for the stretch after it. A later piece overrides an earlier one.
void ApplyEnteredHeights(const CPDataSS& store, std::map<int32_t, WallColumnRecord>& records) {
  for (auto& [id, record] : records)
    for (const kvq::model::WallPiece& piece : record.wallPieces) {
      const CPWA* wall = store.walls.Find(piece.wallId);
      if (wall == nullptr) continue;
      float first = 0.0f, second = 0.0f;
      GetWallColHeight(kvq::services::NaturalFloorKey(wall->floor), wall->hostEntityId, first, second);
      const bool beforeOpening = piece.pieceCode == 0 || piece.pieceCode == 1;
      if (beforeOpening && first > kSetHeight) record.multiStoreyHeight = first * 1000.0f;
      if (piece.pieceCode == 2 && second > kSetHeight) record.multiStoreyHeight = second * 1000.0f;
    }
}

}  // namespace

void CPProcSS::CalcMultiStoreyWallHeight() {
  if (kvq::gen::IntegerDesignKey(kAutoHeightKey, L"0") != 0) {
    PierStacking stacking(*data, memberDivisionNodes);
    stacking.Run(data->wallColumns);
  }
  ApplyEnteredHeights(*data, data->wallColumns);
}
