// Slab boundaries: each edge of a slab is carried by the beam whose ends meet the slab's corners,
// else by the wall on its grid line, else by the first beam there; a slab whose carried edges do
// not close gets grid lines of its own for the edges no beam matched. Members that end inside a
// slab without bounding one are attached to it as inner members.
#include "generation/loading/SlabBoundaries.h"

#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/JointNodes.h"
#include "generation/loading/PipelineGeometry.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "services/PairedValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <span>
#include <utility>
#include <vector>
#include "building/MemberKinds.h"

using namespace kvq::gen;

namespace {

constexpr int32_t kThinnestSlab = 11;        // mm: thinner rooms get no grid lines of their own
constexpr double kPlanMatch = 50.0;          // mm: a beam's ends on an edge's corners
constexpr double kInnerHeightMatch = 300.0;  // mm: an inner member's end near the slab's height
constexpr double kInsideTolerance = 49.0;    // mm

// A slab's outline: plan points and heights from the storey top, mm.
struct SlabOutline {
  std::span<const double> x, y, z;
  int Count() const { return static_cast<int>(x.size()); }
};

// The outlines of a floor's slabs, numbered from 1, their points all in three lists: a floor has
// thousands of slabs, and lists of their own would take three allocations each.
class SlabOutlines {
 public:
  explicit SlabOutlines(std::size_t slabs) { starts_.reserve(slabs + 1); }

  // Reads the outline of the next slab from the host.
  void Add(const ModelRelationData& host, int floor, int32_t slab) {
    if (host.IsMidSlabNo(slab)) {
      int count = 0;
      host.RoomPolygon(slab, count, midX_, midY_, midZ_);
      // The outline has as many points as plan x values.
      midY_.resize(midX_.size());
      midZ_.resize(midX_.size());
      x_.insert(x_.end(), midX_.begin(), midX_.end());
      y_.insert(y_.end(), midY_.begin(), midY_.end());
      z_.insert(z_.end(), midZ_.begin(), midZ_.end());
    } else {
      const wepModelFloor* model = wepProjectInfo::Instance().FloorAt(floor - 1);
      const wepSlab* object = model ? model->SlabAt(slab - 1) : nullptr;
      for (int k = 0; object != nullptr && k < object->VertexCount(); ++k) {
        x_.push_back(object->Vertex(k).x);
        y_.push_back(object->Vertex(k).y);
        z_.push_back(object->VertexHeight(k));
      }
    }
    starts_.push_back(x_.size());
  }
  SlabOutline Of(int32_t slab) const {
    const auto n = static_cast<std::size_t>(slab - 1);
    const std::size_t from = starts_[n], count = starts_[n + 1] - from;
    return {std::span<const double>(x_).subspan(from, count), std::span<const double>(y_).subspan(from, count),
            std::span<const double>(z_).subspan(from, count)};
  }

 private:
  std::vector<double> x_, y_, z_;
  std::vector<std::size_t> starts_{0};
  std::vector<double> midX_, midY_, midZ_;  // a mid slab's outline as the host gives it
};

// Member numbers by grid line: one list sorted by grid, each grid's members in host order.
class MembersByGrid {
 public:
  template <class Records>
  explicit MembersByGrid(const Records& records) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    pairs.reserve(records.size());
    for (std::size_t k = 0; k < records.size(); ++k) pairs.emplace_back(records[k].grid, static_cast<int32_t>(k) + 1);
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    grids_.reserve(pairs.size());
    members_.reserve(pairs.size());
    for (const auto& [grid, member] : pairs) {
      grids_.push_back(grid);
      members_.push_back(member);
    }
  }
  std::span<const int32_t> On(int32_t grid) const {
    const auto [from, to] = std::equal_range(grids_.begin(), grids_.end(), grid);
    return {members_.data() + (from - grids_.begin()), static_cast<std::size_t>(to - from)};
  }

 private:
  std::vector<int32_t> grids_;
  std::vector<int32_t> members_;
};

// The host members of the floor by grid line, and what the loader made of them.
class FloorMembers {
 public:
  FloorMembers(const ModelRelationData& host, const FloorLoading& floor)
      : host_(host), floor_(floor), beamsOnGrid_(host.beams), wallsOnGrid_(host.walls) {}

  std::span<const int32_t> BeamsOn(int32_t grid) const { return beamsOnGrid_.On(grid); }
  // The last wall on the grid in host order; 0 when none stands there.
  int32_t WallOn(int32_t grid) const {
    const std::span<const int32_t> walls = wallsOnGrid_.On(grid);
    return walls.empty() ? 0 : walls.back();
  }
  // The grid-line id of the element made from a boundary item; 0 when none was made.
  int32_t ElementLine(int32_t item) const { return SlabItemLine(floor_, item); }
  const kvqhost::HostGrid* Grid(int32_t grid) const {
    return grid >= 1 && static_cast<std::size_t>(grid) <= host_.grids.size() ? &host_.grids[grid - 1] : nullptr;
  }
  const kvqhost::HostJoint& Joint(int32_t joint) const { return host_.joints[static_cast<std::size_t>(joint - 1)]; }
  std::array<int32_t, 2> BeamHeights(int32_t beam) const {
    return floor_.beamEndHeights[static_cast<std::size_t>(beam - 1)];
  }

 private:
  static int32_t Number(std::size_t index) { return static_cast<int32_t>(index) + 1; }
  const ModelRelationData& host_;
  const FloorLoading& floor_;
  MembersByGrid beamsOnGrid_;
  MembersByGrid wallsOnGrid_;
};

bool NearSomeVertex(const SlabOutline& outline, double x, double y, double z, double tolerance) {
  for (int k = 0; k < outline.Count(); ++k) {
    const double dx = outline.x[k] - x, dy = outline.y[k] - y, dz = outline.z[k] - z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) <= tolerance) return true;
  }
  return false;
}

// The first beam on the grid whose two ends lie at corners of the slab; 0 when none does.
int32_t BeamAtCorners(const FloorMembers& members, const SlabOutline& outline, int32_t grid, double tolerance) {
  const kvqhost::HostGrid* g = members.Grid(grid);
  if (g == nullptr) return 0;
  const kvqhost::HostJoint& i = members.Joint(g->jointI);
  const kvqhost::HostJoint& j = members.Joint(g->jointJ);
  for (const int32_t beam : members.BeamsOn(grid)) {
    const auto heights = members.BeamHeights(beam);
    if (NearSomeVertex(outline, i.x, i.y, heights[0], tolerance) &&
        NearSomeVertex(outline, j.x, j.y, heights[1], tolerance)) {
      return beam;
    }
  }
  return 0;
}

// Every end node of the boundary's element lines occurs exactly twice; ends is room to sort them in.
bool ClosedByElements(const CPDataSS& store, const FloorMembers& members, const std::vector<int32_t>& items,
                      std::vector<int32_t>& ends) {
  ends.clear();
  for (const int32_t item : items) {
    const CPWG* line = store.FindGridLine(members.ElementLine(item));
    if (line == nullptr) continue;
    ends.push_back(line->nodeI);
    ends.push_back(line->nodeJ);
  }
  return kvq::services::EachValueTwice(std::span<int32_t>(ends));
}

struct SlabThickness {
  int32_t thickness = 0;
  bool hole = false;
};

SlabThickness ThicknessOf(const ModelRelationData& host, int32_t slab) {
  SlabThickness result;
  if (host.IsMidSlabNo(slab)) {
    MidSlabRec record;
    if (kvqGetMidSlabByNo(slab - host.roomCount, &record, 0)) result.thickness = static_cast<int32_t>(record.thickness);
    return result;
  }
  int hole = 0;
  kvqGetRoomThick(slab, &result.thickness);
  kvqRoomIsHole(slab, &hole);
  result.hole = hole != 0;
  return result;
}

// A beam on the edge's host grid whose ends meet the edge's two corners in plan and whose depth
// spans the corners' heights; its grid-line id, 0 when none has an element.
int32_t BeamAlongEdge(const ModelRelationData& host, const FloorMembers& members, int32_t grid,
                      const SlabOutline& outline, int a, int b) {
  const kvqhost::HostGrid* g = members.Grid(grid);
  if (g == nullptr) return 0;
  const kvqhost::HostJoint& i = members.Joint(g->jointI);
  const kvqhost::HostJoint& j = members.Joint(g->jointJ);
  auto near = [&](const kvqhost::HostJoint& joint, int k) {
    return std::fabs(joint.x - outline.x[k]) <= kPlanMatch && std::fabs(joint.y - outline.y[k]) <= kPlanMatch;
  };
  for (const int32_t beam : members.BeamsOn(grid)) {
    const kvqhost::HostBeam& record = host.beams[static_cast<std::size_t>(beam - 1)];
    const double depth =
        record.sect >= 1 && record.sect <= host.beamSectionCount ? host.beamSections[record.sect - 1].h : 0.0;
    const auto heights = members.BeamHeights(beam);
    auto spans = [&](double e, int k) {
      return e >= outline.z[k] - kPlanMatch && e - depth <= outline.z[k] + kPlanMatch;
    };
    const bool forward = near(i, a) && near(j, b) && spans(heights[0], a) && spans(heights[1], b);
    const bool backward = near(i, b) && near(j, a) && spans(heights[0], b) && spans(heights[1], a);
    if (forward || backward) return members.ElementLine(beam);
  }
  return 0;
}

// Grid lines of the slab's own for the edges no beam matched.
void AddEdgeLines(CPProcSS& pipeline, StructureLoading& run, const FloorMembers& members,
                  const std::vector<int32_t>& grids, const std::vector<char>& matched, const SlabOutline& outline,
                  std::vector<int32_t>& items) {
  const ModelRelationData& host = *Get();
  const FloorLoading& floor = run.current;
  const int count = outline.Count();
  int* counter = run.nodeCounters.At(floor.floor);
  for (std::size_t k = 0; k < grids.size() && count > 0 && counter != nullptr; ++k) {
    const kvqhost::HostGrid* grid = members.Grid(grids[k]);
    if (matched[k] || grid == nullptr) continue;
    const JointTower& tower = floor.jointTowers[static_cast<std::size_t>(grid->jointI - 1)];
    const int a = static_cast<int>(k % static_cast<std::size_t>(count));
    const int b = (a + 1) % count;
    auto node = [&](int vertex) {
      CPJD made;
      made.floor = floor.floor;
      made.tower = tower.tower;
      made.x = static_cast<float>(outline.x[vertex]);
      made.y = static_cast<float>(outline.y[vertex]);
      made.z = static_cast<float>(tower.top + outline.z[vertex]);
      return pipeline.data->FindOrAddNode(made, *counter, -1);
    };
    const int32_t nodeI = node(a);
    const int32_t nodeJ = node(b);
    if (nodeI == kUnsetId || nodeJ == kUnsetId) continue;
    CPWG line;
    line.floor = floor.floor;
    line.tower = tower.tower;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    const int32_t beamLine = BeamAlongEdge(host, members, grids[k], outline, a, b);
    if (const CPBE* beam = pipeline.data->beams.Find(beamLine)) line.hostEntityId = beam->hostEntityId;
    const int32_t id = AddCountedGridLine(pipeline, run, line);
    if (id != kUnsetId) items[k] = id;
  }
}

// Member → its first and second slab, for every member on a boundary or attached inside one. Beams
// (positive numbers) and walls (negative) of the floor sit in lists by number; any other item (a
// grid line of a slab's own) in a map.
class MemberSlabs {
 public:
  using Slabs = std::array<int32_t, 2>;

  MemberSlabs(std::size_t beams, std::size_t walls) : beams_(beams), walls_(walls) {}

  bool Contains(int32_t member) const { return Find(member) != nullptr; }
  // The member's slabs; none when it was never entered.
  const Slabs* Find(int32_t member) const {
    const Entry* entry = EntryOf(member);
    if (entry == nullptr) {
      const auto other = others_.find(member);
      return other == others_.end() ? nullptr : &other->second;
    }
    return entry->entered ? &entry->slabs : nullptr;
  }
  // The member's slabs, entered with none when new.
  Slabs& operator[](int32_t member) {
    Entry* entry = EntryOf(member);
    if (entry == nullptr) return others_[member];
    entry->entered = true;
    return entry->slabs;
  }

 private:
  struct Entry {
    bool entered = false;
    Slabs slabs{};
  };
  // The beam's or wall's entry; none for any other item.
  template <class Self>
  static auto* EntryIn(Self& self, int32_t member) {
    auto& list = member > 0 ? self.beams_ : self.walls_;
    const std::size_t index = static_cast<std::size_t>(std::abs(static_cast<int64_t>(member))) - 1;
    return member != 0 && index < list.size() ? &list[index] : nullptr;
  }
  Entry* EntryOf(int32_t member) { return EntryIn(*this, member); }
  const Entry* EntryOf(int32_t member) const { return EntryIn(*this, member); }

  std::vector<Entry> beams_;
  std::vector<Entry> walls_;
  std::map<int32_t, Slabs> others_;
};

void EnterSlab(MemberSlabs& slabs, int32_t member, int32_t slab) {
  auto& entry = slabs[member];
  if (entry[0] == 0)
    entry[0] = slab;
  else if (entry[1] == 0)
    entry[1] = slab;
}

// The members meeting at a joint: beams, then walls negated, in host order.
std::vector<int32_t> MembersAt(const ModelRelationData& host, int32_t joint) {
  std::vector<int32_t> members = host.JointBeams(joint);
  for (const int32_t wall : host.JointWalls(joint)) members.push_back(-wall);
  return members;
}

// Attaches to the slab the members at the joint that bound no slab, up to the first that does.
void AttachInnerMembersAtJoint(const ModelRelationData& host, int32_t slab, int32_t joint, MemberSlabs& slabs,
                               SlabInnerMembers& inner) {
  for (const int32_t member : MembersAt(host, joint)) {
    if (slabs.Contains(member)) return;
    inner.emplace(slab, member);
    slabs[member][0] = slab;
  }
}

// A member's two ends: joint, elevation there (mm from the storey top) and the joint at its other end.
struct MemberEnd {
  int32_t joint = 0;
  double z = 0;
  int32_t other = 0;
};

std::array<MemberEnd, 2> EndsOf(const ModelRelationData& host, const FloorMembers& members, int32_t member) {
  const int32_t number = std::abs(member);
  int32_t grid = 0;
  std::array<int32_t, 2> heights{};
  if (member > 0) {
    grid = host.beams[static_cast<std::size_t>(number - 1)].grid;
    heights = members.BeamHeights(number);
  } else {
    grid = host.walls[static_cast<std::size_t>(number - 1)].grid;
    kvqGetGJHHAll(kWallKind, number, &heights[0], &heights[1]);
  }
  const kvqhost::HostGrid* g = members.Grid(grid);
  if (g == nullptr) return {};
  return {MemberEnd{g->jointI, static_cast<double>(heights[0]), g->jointJ},
          MemberEnd{g->jointJ, static_cast<double>(heights[1]), g->jointI}};
}

void AttachInnerMembers(const ModelRelationData& host, const FloorMembers& members,
                        const SlabOutlines& outlines, MemberSlabs& slabs, SlabInnerMembers& inner) {
  std::vector<int32_t> candidates;
  candidates.reserve(host.beams.size() + host.walls.size());
  for (std::size_t k = 0; k < host.beams.size(); ++k) candidates.push_back(static_cast<int32_t>(k) + 1);
  for (std::size_t k = 0; k < host.walls.size(); ++k) candidates.push_back(-static_cast<int32_t>(k) - 1);
  // The slabs tried for one member: a few, kept in a list reused from member to member.
  std::vector<int32_t> tried;
  const auto firstTry = [&tried](int32_t slab) {
    if (std::find(tried.begin(), tried.end(), slab) != tried.end()) return false;
    tried.push_back(slab);
    return true;
  };
  for (const int32_t member : candidates) {
    if (slabs.Contains(member)) continue;
    tried.clear();
    bool attached = false;
    for (const MemberEnd& end : EndsOf(host, members, member)) {
      if (attached || end.joint == 0) break;
      const kvqhost::HostJoint& other = members.Joint(end.other);
      for (const int32_t neighbour : MembersAt(host, end.joint)) {
        const MemberSlabs::Slabs* found = slabs.Find(neighbour);
        if (attached || found == nullptr) continue;
        for (const int32_t slab : *found) {
          if (slab == 0 || !firstTry(slab)) continue;
          const SlabOutline outline = outlines.Of(slab);
          if (outline.Count() == 0 || std::fabs(end.z - outline.z[0]) > kInnerHeightMatch) continue;
          if (PointPolygonRelationD(other.x, other.y, outline.Count(), outline.x.data(), outline.y.data(),
                                    kInsideTolerance) != 1) {
            continue;
          }
          AttachInnerMembersAtJoint(host, slab, end.other, slabs, inner);
          attached = true;
          break;
        }
      }
    }
  }
}

}  // namespace

namespace kvq::gen {

int32_t SlabItemLine(const FloorLoading& floor, int32_t item) {
  if (item > kIdsPerFloor) return item;
  const std::vector<int32_t>& lines = item > 0 ? floor.beamGridLines : floor.wallGridLines;
  const auto index = static_cast<std::size_t>(std::abs(item)) - 1;
  return item != 0 && index < lines.size() ? lines[index] : 0;
}

void SlabEdgeGrids(int32_t slab, std::vector<int32_t>& grids) {
  const ModelRelationData& host = *Get();
  grids.clear();
  if (!host.IsMidSlabNo(slab)) {
    int count = 0;
    host.RoomEdges(slab, count, grids);
    return;
  }
  MidSlabRec record;
  if (!kvqGetMidSlabByNo(slab - host.roomCount, &record, 0)) return;
  for (const int32_t id : record.memberIds) {
    int floor = 0, kind = 0, number = 0, grid = 0;
    if (kvqGetGJById(id, &floor, &kind, &number, &grid)) grids.push_back(grid);
  }
}

}  // namespace kvq::gen

void BuildSlabBoundaries(CPProcSS& pipeline, StructureLoading& run, SlabBoundaryLists& boundaries,
                         SlabInnerMembers& inner) {
  const ModelRelationData& host = *Get();
  const FloorMembers members(host, run.current);
  const int32_t slabCount = std::max(host.slabCount, 0);
  boundaries.assign(static_cast<std::size_t>(slabCount), {});
  inner.clear();
  SlabOutlines outlines(static_cast<std::size_t>(slabCount));
  std::vector<int32_t> grids, ends;  // of one slab at a time
  std::vector<char> matched;
  for (int32_t slab = 1; slab <= slabCount; ++slab) {
    outlines.Add(host, run.current.floor, slab);
    const SlabOutline outline = outlines.Of(slab);
    SlabEdgeGrids(slab, grids);
    std::vector<int32_t>& items = boundaries[static_cast<std::size_t>(slab - 1)];
    matched.assign(grids.size(), 0);
    items.reserve(grids.size());
    for (std::size_t k = 0; k < grids.size(); ++k) {
      const int32_t beam = BeamAtCorners(members, outline, grids[k], host.tolerance);
      const int32_t wall = members.WallOn(grids[k]);
      const std::span<const int32_t> beams = members.BeamsOn(grids[k]);
      matched[k] = beam != 0;
      items.push_back(beam != 0 ? beam : wall != 0 ? -wall : beams.empty() ? 0 : beams.front());
    }
    if (std::find(matched.begin(), matched.end(), 1) == matched.end()) continue;
    const SlabThickness thickness = ThicknessOf(host, slab);
    if (thickness.hole || thickness.thickness < kThinnestSlab) continue;
    if (ClosedByElements(*pipeline.data, members, items, ends)) continue;
    AddEdgeLines(pipeline, run, members, grids, matched, outline, items);
  }
  MemberSlabs slabs(host.beams.size(), host.walls.size());
  for (std::size_t n = 0; n < boundaries.size(); ++n)
    for (const int32_t item : boundaries[n])
      if (item != 0) EnterSlab(slabs, item, static_cast<int32_t>(n) + 1);
  AttachInnerMembers(host, members, outlines, slabs, inner);
}
