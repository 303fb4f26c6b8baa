/*
 * Removes from a tower's store the podium beams that hang outside the tower's own outline by a
 * free end, then the free slabs with a lost boundary line. A count of what meets at each node is
 * taken once, before any removal, and decides which ends are free. PruneBeam keeps that count in
 * step as it erases beams and nodes, so removing one beam can expose the next, and Run follows
 * such a chain inward until a beam is held.
 */
#include "generation/submodels/PodiumPruning.h"

#include "generation/submodels/SubModels.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "services/GeometryHelpers.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// Kinds of what meets at a node.
constexpr int kWallIncidence = 1;
constexpr int kColumnIncidence = 11;
constexpr int kBeamIncidence = 12;
constexpr int kBraceIncidence = 13;
constexpr int kRigidLinkIncidence = 500;
constexpr int kNodePairIncidence = 501;
constexpr double kOutlineTolerance = 50.0;  // mm

using Incidence = std::pair<int, int32_t>;  // (kind, member id)

class Pruning {
 public:
  // The podium floors are the (floor, tower) keys that the split assigns to w; without an outline
  // for w, ownOutline_ stays as default-constructed.
  Pruning(CPDataSS& store, int w, const kvq::gen::TowerSplit& split) : store_(store) {
    if (const auto own = split.ownOutlines.find(w); own != split.ownOutlines.end()) ownOutline_ = own->second;
    for (const auto& [key, value] : split.towerFloors)
      if (value == w) podiumFloors_.insert(key);
  }

  void Run() {
    CollectIncidences();
    CollectPlateLines();
    // The ids are gathered first because PruneBeam erases from the table being walked. A beam
    // already removed by an earlier chain is no longer found and is passed over.
    std::vector<int32_t> podiumBeams;
    for (const auto& [id, beam] : store_.beams)
      if (OnPodium(beam)) podiumBeams.push_back(id);
    for (int32_t id : podiumBeams) {
      while (CPBE* beam = store_.beams.Find(id)) {
        id = PruneBeam(*beam);
        if (id == 0) break;
      }
    }
  }

 private:
  bool OnPodium(const CPObj& member) const { return podiumFloors_.contains({member.floor, member.tower}); }

  void Add(int32_t node, int kind, int32_t member) {
    if (node != 0) incidences_[node].emplace_back(kind, member);
  }

  // Beams, columns, braces and walls count only on podium floors, while node links and couplings
  // count throughout the store.
  void CollectIncidences() {
    for (const auto& [id, beam] : store_.beams) {
      if (!OnPodium(beam) || beam.gridLine == nullptr) continue;
      Add(beam.NodeI(), kBeamIncidence, id);
      Add(beam.NodeJ(), kBeamIncidence, id);
      if (!beam.shellWall) continue;
      beam.shellWall->MeshNodeIds(scratch_);
      // A shell beam's mesh nodes are noted so that a beam ending on one is not taken as free
      // there. Nodes with two or more entries are already held and get no further one.
      for (const int32_t node : scratch_)
        if (CountAt(node) <= 1) Add(node, kBeamIncidence, id);
    }
    for (const auto& [id, column] : store_.columns)
      if (OnPodium(column) && column.gridLine != nullptr) {
        Add(column.NodeI(), kColumnIncidence, id);
        Add(column.NodeJ(), kColumnIncidence, id);
      }
    for (const auto& [id, brace] : store_.braces)
      if (OnPodium(brace) && brace.gridLine != nullptr) {
        Add(brace.NodeI(), kBraceIncidence, id);
        Add(brace.NodeJ(), kBraceIncidence, id);
      }
    for (const auto& [id, wall] : store_.walls) {
      if (!OnPodium(wall)) continue;
      wall.MeshNodeIds(scratch_);
      for (const int32_t node : scratch_) Add(node, kWallIncidence, id);
    }
    // Both ends of a link gain an entry, so a beam end tied to another node has a count of at
    // least 2 and is not free.
    for (const auto& [id, node] : store_.nodes) {
      if (node.replacementNode == 0) continue;
      Add(id, kRigidLinkIncidence, 0);
      Add(node.replacementNode, kRigidLinkIncidence, 0);
    }
    for (const auto& [id, coupling] : store_.nodeCouplings) Add(id, kNodePairIncidence, 0);
  }

  void CollectPlateLines() {
    const auto addPlate = [this](const CPPlate& plate) {
      plateLines_.insert(plate.boundary.begin(), plate.boundary.end());
    };
    for (const auto& [id, wall] : store_.walls) addPlate(wall);
    for (const auto& [id, slab] : store_.slabs) addPlate(slab);
    for (const auto& [id, beam] : store_.beams)
      if (beam.shellWall) addPlate(*beam.shellWall);
  }

  std::size_t CountAt(int32_t node) const {
    const auto found = incidences_.find(node);
    return found == incidences_.end() ? 0 : found->second.size();
  }

  // A node the store does not have counts as outside, so it does not protect its beam.
  bool InsideOwnOutline(int32_t id) const {
    const CPJD* node = store_.FindNode(id);
    return node != nullptr && PointPolygonRelation(node->x, node->y, ownOutline_.Count(), ownOutline_.x.data(),
                                                   ownOutline_.y.data(), kOutlineTolerance) != 0;
  }

  void DropNode(int32_t node) {
    incidences_.erase(node);
    kvq::gen::RemoveNode(store_, node);
  }

  // Removes the beam when it hangs out of the tower by a free end; answers the beam to look at
  // next (the one its other end now holds alone), or 0.
  int32_t PruneBeam(CPBE& beam) {
    // Shell beams and beams whose line bounds a wall or slab stay, since erasing that line below
    // would break the plate's boundary.
    if (beam.shellWall || beam.gridLine == nullptr || plateLines_.contains(beam.gridLine->id)) return 0;
    const int32_t nodeI = beam.NodeI(), nodeJ = beam.NodeJ();
    int32_t freeEnd = 0, otherEnd = 0;
    if (CountAt(nodeJ) == 1) {
      freeEnd = nodeJ;
      otherEnd = nodeI;
    } else if (CountAt(nodeI) == 1) {
      freeEnd = nodeI;
      otherEnd = nodeJ;
    }
    if (freeEnd == 0 || InsideOwnOutline(freeEnd)) return 0;

    const int32_t id = beam.id;
    for (const CPBeamEle* element : beam.segments)
      if (element != nullptr) store_.beamElements.Erase(element->id);
    DropNode(freeEnd);
    // Kind and id are compared together because ids may repeat across kinds: beam 5 is (12, 5) and
    // column 5 is (11, 5). If only this beam meets at the other end, that node goes as well.
    const Incidence self{kBeamIncidence, id};
    std::vector<Incidence>& others = incidences_[otherEnd];
    if (std::all_of(others.begin(), others.end(), [&self](const Incidence& at) { return at == self; })) {
      DropNode(otherEnd);
      otherEnd = 0;
    } else {
      std::erase(others, self);
    }
    // The line id is read before the erase, because beam refers to the record being erased.
    const int32_t line = beam.gridLine->id;
    store_.beams.Erase(id);
    store_.gridLines.erase(line);

    if (otherEnd == 0) return 0;
    // Suppose beam 7 runs A–B, beam 8 runs B–C and a column stands at A. With C free and outside,
    // 8 goes and B is left with (12, 7), so 7 is returned. If B is outside too, 7 goes next, and
    // the column at A ends the chain.
    const std::vector<Incidence>& left = incidences_[otherEnd];
    if (left.size() == 1 && left.front().first == kBeamIncidence && store_.beams.Contains(left.front().second))
      return left.front().second;
    return 0;
  }

  CPDataSS& store_;
  kvq::gen::PlanOutline ownOutline_;
  std::set<std::pair<int, int>> podiumFloors_;
  // Node id to what meets there; an end with exactly one entry is free.
  std::map<int32_t, std::vector<Incidence>> incidences_;
  std::set<int32_t> plateLines_;
  std::vector<int32_t> scratch_;
};

// Free slabs (of no host room and no special value) with a boundary grid line the store lost.
void RemoveBrokenFreeSlabs(CPDataSS& store) {
  std::vector<int32_t> broken;
  for (const auto& [id, slab] : store.slabs) {
    if (!slab.HasNoHostEntity()) continue;
    // A slab with an empty boundary has no line to miss and is kept.
    if (std::any_of(slab.boundary.begin(), slab.boundary.end(),
                    [&store](int32_t line) { return !store.gridLines.contains(line); }))
      broken.push_back(id);
  }
  for (const int32_t id : broken) store.slabs.Erase(id);
}

}  // namespace

namespace kvq::gen {

void PrunePodium(CPDataSS& store, int w, const TowerSplit& split) {
  Pruning(store, w, split).Run();
  RemoveBrokenFreeSlabs(store);
}

}  // namespace kvq::gen
