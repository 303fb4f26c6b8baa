// How many slabs lie beside each beam: none, one (an edge beam) or two (a middle beam).
#include "specdef/BeamClassificationSteps.h"
#include "specdef/RuleInputs.h"

#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace kvq::specdef;

namespace {

constexpr int kBeamsPerGrid = 4;             // further beams on one grid line are not looked at
constexpr double kVertexNearJoint = 10.0;    // mm in x and in y
constexpr double kVertexNearBeamTop = 50.0;  // mm

// The rooms beside one beam: two slots, a third room takes the second.
struct RoomSlots {
  std::array<int, 2> rooms{};
  int count = 0;
  void Add(int room) {
    if (count < 2)
      rooms[count++] = room;
    else
      rooms[1] = room;
  }
};

// Whether a vertex of the slab lies at the joint, at a height within 50 mm of the beam end's top.
bool SlabVertexAt(const wepSlab& slab, const kvqhost::HostJoint& joint, int endHeight) {
  for (int v = 0; v < slab.VertexCount(); ++v) {
    const wepPoint2d p = slab.Vertex(v);
    if (std::fabs(p.x - joint.x) < kVertexNearJoint && std::fabs(p.y - joint.y) < kVertexNearJoint &&
        std::fabs(slab.VertexHeight(v) - endHeight) < kVertexNearBeamTop)
      return true;
  }
  return false;
}

// Whether the slab lies beside beam b (1-based) on grid line g.
bool SlabBesideBeam(const wepSlab& slab, std::int32_t g, int b) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostGrid* grid = NumberedRecord(floor.grids, g);
  const kvqhost::HostJoint* i = grid ? NumberedRecord(floor.joints, grid->jointI) : nullptr;
  const kvqhost::HostJoint* j = grid ? NumberedRecord(floor.joints, grid->jointJ) : nullptr;
  int heightI = 0, heightJ = 0;
  if (i == nullptr || j == nullptr || !kvqGetGJHHAll(12, b, &heightI, &heightJ)) return false;
  return SlabVertexAt(slab, *i, heightI) && SlabVertexAt(slab, *j, heightJ);
}

// The beams on a grid line, as many as the host reports up to kBeamsPerGrid (held in place: this
// is asked for every edge of every slab).
class GridBeams {
 public:
  explicit GridBeams(std::int32_t grid) {
    int count = 0;
    kvqGetJJWGJEx(12, grid, &count, beams_.data(), kBeamsPerGrid);
    count_ = static_cast<std::size_t>(std::clamp(count, 0, kBeamsPerGrid));
  }
  const int* begin() const { return beams_.data(); }
  const int* end() const { return beams_.data() + count_; }

 private:
  std::array<int, kBeamsPerGrid> beams_{};
  std::size_t count_ = 0;
};

}  // namespace

namespace kvq::specdef {

void SetSlabSides(SpecDefStore& store, const wepModelFloor& floor) {
  const ModelRelationData& relations = Relations();
  std::vector<RoomSlots> slots(store.beams.size());
  std::vector<int> edges(kRoomEdgeCapacity);
  for (int t = 1; t <= relations.roomCount; ++t) {
    int hole = 0, thickness = 0, edgeCount = 0;
    kvqRoomIsHole(t, &hole);
    kvqGetRoomThick(t, &thickness);
    const wepSlab* slab = floor.SlabAt(t - 1);
    if (hole != 0 || thickness <= 0 || slab == nullptr) continue;
    kvqGetRoomEdge(t, &edgeCount, edges.data(), kRoomEdgeCapacity);
    for (int e = 0; e < std::clamp(edgeCount, 0, kRoomEdgeCapacity); ++e)
      for (int b : GridBeams(edges[e]))
        if (SlabBesideBeam(*slab, edges[e], b)) {
          if (b >= 1 && static_cast<std::size_t>(b) <= slots.size()) slots[b - 1].Add(t);
          break;
        }
  }
  for (std::size_t i = 0; i < store.beams.size(); ++i)
    store.beams[i].slabSides = static_cast<std::uint32_t>(slots[i].count);
}

}  // namespace kvq::specdef
