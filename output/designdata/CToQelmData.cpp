#include "output/designdata/CToQelmData.h"

#include <algorithm>
#include <climits>
#include <type_traits>

namespace {

using TowerKey = std::pair<int32_t, int32_t>;
constexpr TowerKey kNoFloorKey{0, 0};

// The index pass's view of the set: the floor of a node, from a sorted copy of the node floors
// searched from the last node found, since members come floor by floor and their nodes lie close
// (a node the set lacks gains a record of zeros, so its floor is 0); and the node list of a
// (floor, tower), the last one used kept at hand.
class NodeFiler {
 public:
  explicit NodeFiler(CToQelmData& set) : set_(set) {
    floors_.reserve(set.NodeMap.size());
    for (const auto& [id, node] : set.NodeMap) floors_.emplace_back(id, node.Floor);
    lastFound_ = floors_.end();
  }

  int32_t FloorOf(int32_t node) {
    const auto at = Find(node);
    if (at != floors_.end() && at->first == node) {
      lastFound_ = at;
      return at->second;
    }
    return set_.NodeMap[node].Floor;
  }

  void File(TowerKey key, int32_t node) {
    if (!last_ || key != lastKey_) {
      last_ = &set_.TowerNodes[key];
      lastKey_ = key;
    }
    last_->push_back(node);
  }

  // A bar's end nodes: those on its floor under its tower; with baseNodes, an end node of no floor
  // under (0, 0) when the bar has a floor.
  template <class Bar>
  void FileBar(const Bar& bar, bool baseNodes) {
    for (const int32_t node : {bar.NodeI, bar.NodeJ}) {
      const int32_t floor = FloorOf(node);
      if (floor == bar.Floor) {
        File({bar.Floor, bar.Tower}, node);
      } else if (baseNodes && floor == 0) {
        File(kNoFloorKey, node);
      }
    }
  }

 private:
  using Entry = std::vector<TowerKey>::const_iterator;

  // The first entry not before node: galloping from the last entry found towards node, then a
  // binary search in the stretch reached.
  Entry Find(int32_t node) const {
    const TowerKey key{node, INT32_MIN};
    const auto before = [&](Entry at) { return at->first < node; };
    Entry low = floors_.begin(), high = floors_.end();
    if (lastFound_ != floors_.end()) {
      std::ptrdiff_t step = 1;
      if (before(lastFound_)) {
        low = lastFound_;
        while (floors_.end() - low > step && before(low + step)) low += step, step *= 2;
        high = floors_.end() - low > step ? low + step + 1 : floors_.end();
      } else {
        high = lastFound_ + 1;
        while (high - floors_.begin() > step && !before(high - 1 - step)) high -= step, step *= 2;
        low = high - floors_.begin() > step ? high - 1 - step : floors_.begin();
      }
    }
    return std::lower_bound(low, high, key);
  }

  CToQelmData& set_;
  std::vector<TowerKey> floors_;
  Entry lastFound_;
  std::vector<int32_t>* last_ = nullptr;
  TowerKey lastKey_;
};

// Leaves the nodes of a table whose entries own nothing else to the buffer they came from, which
// releases its blocks whole: the table is moved into an object made in the buffer and never
// destroyed (its allocator being the buffer's, the move takes the nodes over as they are), and is
// left empty. Destroying the table would visit every node only to find nothing to free.
template <class Table>
void LeaveToBuffer(Table& table, std::pmr::memory_resource& buffer) {
  if constexpr (std::is_trivially_destructible_v<typename Table::value_type>) {
    if (table.get_allocator().resource() == &buffer)
      static_cast<void>(std::pmr::polymorphic_allocator<Table>(&buffer).template new_object<Table>(std::move(table)));
  }
}

}  // namespace

CToQelmData::~CToQelmData() {
  const auto leave = [this](auto&... tables) { (LeaveToBuffer(tables, records_), ...); };
  leave(TowerNodes, EnvColumns, EnvBeams, EnvWalls, EnvWallBeams, EnvBraces, NodeMap, BeamMap, CompBeamMap, ColumnMap,
        BraceMap, WallBeamMap, WallMap, PanelMap, SlabMap, LinkMap, NodeLinkMap, ElemNoMapA, ElemNoMapB);
}

void CToQelmData::BuildNodeIndex() {
  TowerNodes.clear();
  {
    NodeFiler filer(*this);
    for (const auto& [id, beam] : BeamMap) filer.FileBar(beam, false);
    for (const auto& [id, column] : ColumnMap) filer.FileBar(column, true);
    for (const auto& [id, brace] : BraceMap) filer.FileBar(brace, true);
    for (const auto& [id, wallBeam] : WallBeamMap) {
      for (const int32_t node : wallBeam.Nodes) {
        if (filer.FloorOf(node) == wallBeam.Floor) filer.File({wallBeam.Floor, wallBeam.Tower}, node);
      }
    }
    for (const auto& [id, wall] : WallMap) {
      for (const int32_t node : wall.List1) {
        const int32_t floor = filer.FloorOf(node);
        if (floor == wall.Floor) {
          filer.File({wall.Floor, wall.Tower}, node);
        } else if (floor == 0) {
          filer.File(kNoFloorKey, node);
        }
      }
      for (const int32_t node : wall.List2) {
        if (filer.FloorOf(node) == 0) filer.File(kNoFloorKey, node);
      }
    }
  }
  for (auto& [key, nodes] : TowerNodes) {
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    nodes.shrink_to_fit();
  }

  // A file may list fewer tower floors than floors: only the floors both have get a list.
  const std::size_t floors =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(FloorCount, 0)), TowerFloors.size());
  FloorTowers.assign(floors, {});
  for (std::size_t i = 0; i < floors; ++i) {
    FloorTowers[i].reserve(TowerFloors[i].size());
    for (const auto& [tower, record] : TowerFloors[i]) FloorTowers[i].push_back(tower);
  }
}
