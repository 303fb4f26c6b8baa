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
#include <vector>

using namespace kvq::specdef;

namespace {

constexpr std::uint32_t kBlockNoSlab = 1;  // thickness class of a room without a slab

// What one numbering of the blocks works with. Rooms are numbered from 1.
struct RigidBlockContext {
  explicit RigidBlockContext(std::vector<SpecialDefine::SSlab>& records) : slabs(records) {}
  std::vector<SpecialDefine::SSlab>& slabs;
  std::vector<std::vector<int>> roomsAtJoint;         // by joint: the rooms with it on an edge
  std::vector<std::vector<std::int32_t>> edgeJoints;  // by room: the joints of its edges, ascending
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
      for (int m : context.roomsAtJoint[static_cast<std::size_t>(joint)]) {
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

}  // namespace

void BuildRigidSlabBlocks(SpecDefStore* store) {
  const ModelRelationData& floor = Relations();
  const int rooms = floor.roomCount;
  if (rooms <= 0) return;
  KVQ_ASSERT(store->slabs.size() >= static_cast<std::size_t>(rooms));
  RigidBlockContext context(store->slabs);
  context.roomsAtJoint.resize(floor.joints.size() + 1);
  context.edgeJoints.resize(static_cast<std::size_t>(rooms) + 1);
  std::vector<std::int32_t> edges;
  for (int j = 1; j <= rooms; ++j) {
    int count = 0;
    floor.RoomEdges(j, count, edges);
    std::vector<std::int32_t>& joints = context.edgeJoints[static_cast<std::size_t>(j)];
    for (std::int32_t g : edges)
      if (const kvqhost::HostGrid* grid = NumberedRecord(floor.grids, g)) {
        joints.push_back(grid->jointI);
        joints.push_back(grid->jointJ);
      }
    std::sort(joints.begin(), joints.end());
    joints.erase(std::unique(joints.begin(), joints.end()), joints.end());
    std::erase_if(joints, [&](std::int32_t joint) {
      return joint < 1 || static_cast<std::size_t>(joint) >= context.roomsAtJoint.size();
    });
    for (std::int32_t joint : joints) context.roomsAtJoint[static_cast<std::size_t>(joint)].push_back(j);
  }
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
