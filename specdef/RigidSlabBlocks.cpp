// Rigid-slab blocks: the rigid and elastic-3 room slabs of a floor that touch at a node and lie at
// elevations within the design-control allowance of each other form one block, which the analysis
// treats as one in-plane rigid diaphragm. Blocks are numbered in room order.
#include "specdef/DefaultRules.h"
#include "specdef/RuleInputs.h"
#include "specdef/SlabCodes.h"

#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "services/DesignControlKeys.h"
#include "services/Invariant.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <span>
#include <vector>

using namespace kvq::specdef;

namespace {

constexpr std::uint32_t kBlockNoSlab = 1;  // thickness class of a room without a slab

// Lists by number, all in one array: list n is entries[starts[n]] up to entries[starts[n + 1]].
// A floor has a list per room and per joint, and one array spares an allocation for each.
struct NumberedLists {
  std::vector<std::int32_t> entries;
  std::vector<std::size_t> starts;

  std::span<const std::int32_t> operator[](std::size_t n) const {
    return std::span<const std::int32_t>(entries).subspan(starts[n], starts[n + 1] - starts[n]);
  }
};

// What one numbering of the blocks works with. Rooms are numbered from 1.
struct RigidBlockContext {
  explicit RigidBlockContext(std::vector<SpecialDefine::SSlab>& records) : slabs(records) {}
  std::vector<SpecialDefine::SSlab>& slabs;
  NumberedLists roomsAtJoint;  // by joint: the rooms with it on an edge, ascending
  NumberedLists edgeJoints;    // by room: the joints of its edges, ascending
  std::vector<double> elevation;                      // by room, mm from the storey top
  std::vector<char> visited;
  int allowance = 0;  // mm
  int block = 0;
};

SpecialDefine::SSlab& SlabOf(RigidBlockContext& context, int room) {
  return context.slabs[static_cast<std::size_t>(room - 1)];
}

// The code with its block number replaced: the kind digit and the sign stay, and a code the
// engineer did not set stays a default.
std::int32_t InBlock(std::int32_t code, int block) {
  const std::int64_t value = Magnitude(code) % 10 + 10LL * block;
  return static_cast<std::int32_t>(code < 1 ? -value : value);
}

void JoinBlock(RigidBlockContext& context, int room) {
  SpecialDefine::SSlab& slab = SlabOf(context, room);
  slab.slabKindCode = InBlock(slab.slabKindCode, context.block);
  context.visited[static_cast<std::size_t>(room)] = 1;
}

// Whether room m joins room k's block: m has a rigid or elastic slab and its elevation is within
// the allowance of k's.
int SlabsJoinRigidly(RigidBlockContext& context, int k, int m) {
  const SpecialDefine::SSlab& slab = SlabOf(context, m);
  if (slab.thicknessClass == kBlockNoSlab || slab.holeMark != 0 || slab.specialSlabMark != 0) return 0;
  const std::int64_t digit = Magnitude(slab.slabKindCode) % 10;
  if (digit == kElasticSixDigit || digit == kMembraneDigit) return 0;
  const double difference =
      std::fabs(context.elevation[static_cast<std::size_t>(k)] - context.elevation[static_cast<std::size_t>(m)]);
  return difference <= context.allowance ? 1 : 0;
}

// Every room the block of room k reaches joins it. The rooms still to be followed wait on a list
// of their own, so that a block of any size is one block.
void FillRigidBlock(RigidBlockContext& context, int k) {
  std::vector<int> toFollow{k};
  while (!toFollow.empty()) {
    const int room = toFollow.back();
    toFollow.pop_back();
    for (std::int32_t joint : context.edgeJoints[static_cast<std::size_t>(room)])
      for (const int m : context.roomsAtJoint[static_cast<std::size_t>(joint)]) {
        if (m == room || context.visited[static_cast<std::size_t>(m)] || !SlabsJoinRigidly(context, room, m)) continue;
        JoinBlock(context, m);
        toFollow.push_back(m);
      }
  }
}

bool StartsBlock(const SpecialDefine::SSlab& slab) {
  if (slab.specialSlabMark != 0 || slab.holeMark != 0 || slab.thicknessClass == kBlockNoSlab) return false;
  const std::int64_t digit = Magnitude(slab.slabKindCode) % 10;
  return slab.slabKindCode == 0 || digit == kRigidDigit || digit == kElasticThreeDigit;
}

int ElevationAllowance() {
  CString value;
  ReadDesignControlKey(value, L"刚性板块容许高差", L"500", 1);
  return static_cast<int>(std::wcstol(value.GetString(), nullptr, 10));
}

// The joints of each room's edges (rooms 1 to `rooms`, list 0 empty), ascending and each once; a
// joint outside 1 to jointCount is left out.
NumberedLists EdgeJointsOfRooms(const ModelRelationData& floor, int rooms, std::size_t jointCount) {
  NumberedLists lists;
  lists.starts = {0, 0};  // list 0, of no room, is empty
  lists.starts.reserve(static_cast<std::size_t>(rooms) + 2);
  std::vector<std::int32_t> edges;
  auto add = [&](std::int32_t joint) {
    if (joint >= 1 && static_cast<std::size_t>(joint) <= jointCount) lists.entries.push_back(joint);
  };
  for (int j = 1; j <= rooms; ++j) {
    int count = 0;
    floor.RoomEdges(j, count, edges);
    const auto first = static_cast<std::ptrdiff_t>(lists.entries.size());
    for (std::int32_t g : edges)
      if (const kvqhost::HostGrid* grid = NumberedRecord(floor.grids, g)) {
        add(grid->jointI);
        add(grid->jointJ);
      }
    std::sort(lists.entries.begin() + first, lists.entries.end());
    lists.entries.erase(std::unique(lists.entries.begin() + first, lists.entries.end()), lists.entries.end());
    lists.starts.push_back(lists.entries.size());
  }
  return lists;
}

// The rooms with each joint on an edge (joints 0 to jointCount), ascending: the edge joints of the
// rooms turned round.
NumberedLists RoomsAtJoints(const NumberedLists& edgeJoints, int rooms, std::size_t jointCount) {
  NumberedLists lists;
  lists.starts.assign(jointCount + 2, 0);
  for (const std::int32_t joint : edgeJoints.entries) ++lists.starts[static_cast<std::size_t>(joint) + 1];
  for (std::size_t n = 1; n < lists.starts.size(); ++n) lists.starts[n] += lists.starts[n - 1];
  lists.entries.resize(edgeJoints.entries.size());
  std::vector<std::size_t> next(lists.starts.begin(), lists.starts.end() - 1);
  for (int j = 1; j <= rooms; ++j)
    for (const std::int32_t joint : edgeJoints[static_cast<std::size_t>(j)])
      lists.entries[next[static_cast<std::size_t>(joint)]++] = j;
  return lists;
}

}  // namespace

void BuildRigidSlabBlocks(SpecDefStore* store) {
  const ModelRelationData& floor = Relations();
  const int rooms = floor.roomCount;
  if (rooms <= 0) return;
  KVQ_ASSERT(store->slabs.size() >= static_cast<std::size_t>(rooms));
  RigidBlockContext context(store->slabs);
  context.edgeJoints = EdgeJointsOfRooms(floor, rooms, floor.joints.size());
  context.roomsAtJoint = RoomsAtJoints(context.edgeJoints, rooms, floor.joints.size());
  context.allowance = ElevationAllowance();
  const wepModelFloor* model = FloorModelOf(CurrentStandardFloor());
  if (model == nullptr) return;
  context.elevation.assign(static_cast<std::size_t>(rooms) + 1, 0.0);
  for (int k = 1; k <= rooms; ++k)
    if (const wepSlab* slab = model->SlabAt(k - 1)) context.elevation[static_cast<std::size_t>(k)] = slab->Elevation();
  context.visited.assign(static_cast<std::size_t>(rooms) + 1, 0);
  for (int k = 1; k <= rooms; ++k) {
    if (context.visited[static_cast<std::size_t>(k)] || !StartsBlock(SlabOf(context, k))) continue;
    ++context.block;
    JoinBlock(context, k);
    FillRigidBlock(context, k);
  }
}
