/*
 * Bands the store's nodes by elevation once, then looks up, line by line, which of them lie on a
 * grid line. The constructor takes adjusted positions where there are any, sorts the entries by
 * id, files them in each band's plan cells and flags slab-only nodes. Search narrows the bands and
 * a box around the line to a few candidates before it asks the store for the exact test. Each
 * accepted node is recorded against its line, and that record decides which later lines may also
 * have it, so the order of the Search calls shapes the result.
 */
#include "generation/loading/IntermediateNodes.h"

#include "building/ModelRelationData.h"
#include "model/AscendingLookup.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/CalcGeometry.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>

namespace kvq::gen {

namespace {

// Without a margin, the box of a line along an axis would have no thickness, and rounding in the
// coordinates could drop nodes from it. A line from (0, 0, 3000) to (6000, 0, 3000) gets x from
// -50 to 6050, y from -50 to 50 and z from 2950 to 3050. The box only preselects; IsNodeOnGridLine
// decides.
constexpr float kBoxMargin = 50.0f;
constexpr float kParallelDeg = 5.0f;

struct Box {
  Point3f low;
  Point3f high;
  bool Holds(const Point3f& p) const {
    return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y && p.z >= low.z && p.z <= high.z;
  }
};

// The box of a straight line's ends grown by 50; for an arc the cube about its centre that holds
// the circle through the first end, grown by 50.
Box SearchBox(const Point3f& a, const Point3f& b, const Point3f* centre) {
  if (centre != nullptr) {
    const Point3f& c = *centre;
    const float r = std::sqrt((a.x - c.x) * (a.x - c.x) + (a.y - c.y) * (a.y - c.y) + (a.z - c.z) * (a.z - c.z));
    const float half = r + kBoxMargin;
    return {{c.x - half, c.y - half, c.z - half}, {c.x + half, c.y + half, c.z + half}};
  }
  return {{std::min(a.x, b.x) - kBoxMargin, std::min(a.y, b.y) - kBoxMargin, std::min(a.z, b.z) - kBoxMargin},
          {std::max(a.x, b.x) + kBoxMargin, std::max(a.y, b.y) + kBoxMargin, std::max(a.z, b.z) + kBoxMargin}};
}

// Sorts the list and drops repeats: a set kept as a vector, searched by binary search.
template <class Item>
void SortUnique(std::vector<Item>& items) {
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
}

float LineAngleDeg3d(const CPDataSS& store, const CPWG& a, const CPWG& b) {
  const Point3f ai = store.GetNodeCoord(a.nodeI), aj = store.GetNodeCoord(a.nodeJ);
  const Point3f bi = store.GetNodeCoord(b.nodeI), bj = store.GetNodeCoord(b.nodeJ);
  return VectorAngleDeg3d(aj.x - ai.x, aj.y - ai.y, aj.z - ai.z, bj.x - bi.x, bj.y - bi.y, bj.z - bi.z);
}

}  // namespace

std::vector<double> FloorBandLevels(const ModelRelationData* host, int floorCount) {
  std::vector<double> levels;
  if (host == nullptr || host->baseElevations == nullptr || host->naturalHeights == nullptr) return levels;
  const int count = std::min(floorCount, host->naturalCount ? *host->naturalCount : 0);
  for (int f = 0; f < count; ++f) levels.push_back(host->baseElevations[f] * 1000.0 + 0.5 * host->naturalHeights[f]);
  return levels;
}

IntermediateNodes::IntermediateNodes(const CPDataSS& store, const std::vector<double>& levels)
    : store_(store),
      levels_(levels),
      ascending_(std::is_sorted(levels.begin(), levels.end())),
      bands_(std::max<std::size_t>(levels.size(), 1)) {
  // The couplings and the adjusted positions, in id order like the nodes, walked beside them.
  kvq::model::AscendingLookup couplings(store.nodeCouplings);
  kvq::model::AscendingLookup adjusted(store.adjustedCoords);
  nodes_.reserve(store.nodes.size());
  for (const auto& [id, node] : store.nodes) {
    if (couplings.Find(id) != nullptr) continue;
    const auto* moved = adjusted.Find(id);
    const Point3f p = moved ? moved->second : node.Position();
    const int band = BandOf(p.z);
    // A node without a band gets no entry, so no line can find it.
    if (band >= 0) nodes_.push_back({id, band, p});
  }
  const auto byId = [](const BandedNode& a, const BandedNode& b) { return a.id < b.id; };
  // The id order serves twice: Banded searches this list by halves, and a smaller place means a
  // smaller id, so Search can sort plain places.
  if (!std::is_sorted(nodes_.begin(), nodes_.end(), byId)) std::sort(nodes_.begin(), nodes_.end(), byId);
  // The slots keep pointers into nodes_, so they are entered only after the list is filled and
  // sorted. Adding to nodes_ or reordering it later would leave them pointing at wrong entries.
  for (const BandedNode& node : nodes_) slots_.Enter(node.id, &node);
  // Each band's list made at its size, so that none is copied as it grows.
  std::vector<std::size_t> bandSizes(bands_.size(), 0);
  for (const BandedNode& node : nodes_) ++bandSizes[static_cast<std::size_t>(node.band)];
  std::vector<std::vector<PlanCells::Point>> inBands(bands_.size());
  for (std::size_t band = 0; band < bands_.size(); ++band) inBands[band].reserve(bandSizes[band]);
  for (std::size_t place = 0; place < nodes_.size(); ++place) {
    const BandedNode& node = nodes_[place];
    inBands[static_cast<std::size_t>(node.band)].push_back(
        {node.position.x, node.position.y, static_cast<int32_t>(place)});
  }
  for (std::size_t band = 0; band < bands_.size(); ++band) bands_[band] = PlanCells(inBands[band]);
  lastAssigned_.assign(nodes_.size(), -1);
  ReadMembers(store);
}

void IntermediateNodes::ReadMembers(const CPDataSS& store) {
  // Only banded nodes are ever found on a line, so only theirs are flagged; member ends off the
  // bands are passed over.
  std::vector<bool> memberNode(nodes_.size(), false);
  // Beams, columns, braces and walls must all be flagged before the slab pass below, which reads
  // these flags to tell which boundary nodes belong to slabs alone.
  auto flagMember = [this, &memberNode](int32_t node) {
    if (const BandedNode* banded = Banded(node)) memberNode[PlaceOf(*banded)] = true;
  };
  auto flagBar = [&flagMember](const CPBar& bar) {
    flagMember(bar.NodeI());
    flagMember(bar.NodeJ());
  };
  for (const auto& [id, beam] : store.beams) flagBar(beam);
  for (const auto& [id, column] : store.columns) {
    flagBar(column);
    if (column.gridLine != nullptr) columnLines_.push_back(column.gridLine->id);
  }
  // IsColumnLine moves through this list with a cursor, which works only on ascending ids; columns
  // on the same line leave one entry.
  SortUnique(columnLines_);
  for (const auto& [id, brace] : store.braces) flagBar(brace);
  for (const auto& [id, wall] : store.walls)
    for (int32_t corner : wall.corners) flagMember(corner);

  slabOnly_.assign(nodes_.size(), false);
  std::vector<int32_t> boundary;
  for (const auto& [id, slab] : store.slabs) {
    if (slab.IsSpecSlabValueSet()) continue;
    slab.BoundaryNodeSet(boundary);
    for (int32_t node : boundary)
      if (const BandedNode* banded = Banded(node); banded != nullptr && !memberNode[PlaceOf(*banded)])
        slabOnly_[PlaceOf(*banded)] = true;
  }
}

// Band 0 below the first level, band i from level i up to the next, the last band from the last
// level up; -1 where the levels do not ascend.
int IntermediateNodes::BandOf(float z) const {
  // With levels 1500, 4500 and 7500, z = 1000 and z = 3000 both fall in band 0, z = 4500 opens
  // band 1 and z = 8000 falls in band 2. For z = 5000 the upper bound is place 2, less one gives
  // band 1.
  if (levels_.empty() || z < levels_.front()) return 0;
  if (z >= levels_.back()) return static_cast<int>(levels_.size()) - 1;
  if (ascending_) {
    const auto above = std::upper_bound(levels_.begin(), levels_.end(), double(z));
    return static_cast<int>(above - levels_.begin()) - 1;
  }
  // Here z is at or above the first level and below the last, so even in unordered levels some
  // neighbouring pair encloses it; the first such pair gives the band.
  for (std::size_t i = 0; i + 1 < levels_.size(); ++i)
    if (levels_[i] <= z && z < levels_[i + 1]) return static_cast<int>(i);
  return -1;
}

bool IntermediateNodes::IsColumnLine(int32_t line) {
  if (columnCursor_ > 0 && columnLines_[columnCursor_ - 1] >= line) columnCursor_ = 0;
  while (columnCursor_ < columnLines_.size() && columnLines_[columnCursor_] < line) ++columnCursor_;
  return columnCursor_ < columnLines_.size() && columnLines_[columnCursor_] == line;
}

// Follows the node's chain of assignments from the latest back to the first. The angle is taken
// between the straight lines joining each grid line's ends, for arcs too.
bool IntermediateNodes::IsParallelToAssigned(const CPWG& line, int32_t place) const {
  for (int32_t at = lastAssigned_[static_cast<std::size_t>(place)]; at >= 0;) {
    const Assignment& assignment = assigned_[static_cast<std::size_t>(at)];
    // The step back is taken before the lookup, so that skipping a line the store no longer finds
    // cannot repeat the same entry.
    at = assignment.before;
    const CPWG* given = store_.FindGridLine(assignment.line);
    if (given == nullptr) continue;
    const float angle = std::fabs(LineAngleDeg3d(store_, line, *given));
    // Two lines may run in opposite directions, so angles near 180 count as well: 3° and 177°
    // pass, exactly 5° does not.
    if (angle < kParallelDeg || angle > 180.0f - kParallelDeg) return true;
  }
  return false;
}

const IntermediateNodes::BandedNode* IntermediateNodes::Banded(int32_t node) const {
  // A covered id is answered by the slots alone, a null included; the binary search serves only
  // ids outside them.
  if (const auto direct = slots_.Find(node); direct.covered) return direct.object;
  const auto found = std::lower_bound(nodes_.begin(), nodes_.end(), node,
                                      [](const BandedNode& entry, int32_t id) { return entry.id < id; });
  return found == nodes_.end() || found->id != node ? nullptr : &*found;
}

Point3f IntermediateNodes::PositionOf(int32_t node, const BandedNode* banded) const {
  return banded != nullptr ? banded->position : store_.GetNodeCoord(node);
}

void IntermediateNodes::Search(const CPWG& line) {
  // The ends' entries give their bands and the positions the store would answer.
  const BandedNode* endI = Banded(line.nodeI);
  const BandedNode* endJ = Banded(line.nodeJ);
  const int bandI = endI != nullptr ? endI->band : 0, bandJ = endJ != nullptr ? endJ->band : 0;
  // The range starts one band below the lower end and stops at the higher end's band: ends in
  // bands 2 and 3 search bands 1 to 3. An end that is not banded counts as band 0, so the search
  // then starts at the bottom.
  const int first = std::max(std::min(bandI, bandJ) - 1, 0);
  const int last = std::min(std::max(bandI, bandJ), static_cast<int>(bands_.size()) - 1);
  const Point3f a = PositionOf(line.nodeI, endI), b = PositionOf(line.nodeJ, endJ);
  const Point3f centre = line.IsArc() ? store_.GetNodeCoord(line.arcCentre) : Point3f{};
  const Box box = SearchBox(a, b, line.IsArc() ? &centre : nullptr);
  const bool columnLine = IsColumnLine(line.id);

  // The nodes in the box, band by band, each band's in ascending id (the order of their places);
  // the two lists keep their room from line to line.
  std::vector<int32_t>& candidates = candidates_;
  std::vector<int32_t>& near = nearInBand_;
  candidates.clear();
  for (int b = first; b <= last; ++b) {
    near.clear();
    // The cells are asked in plan only; Holds then adds the elevation limits and the exact plan
    // limits.
    bands_[static_cast<std::size_t>(b)].Collect(box.low.x, box.low.y, box.high.x, box.high.y, near);
    const auto inBox = candidates.size();
    for (int32_t place : near)
      if (box.Holds(nodes_[static_cast<std::size_t>(place)].position)) candidates.push_back(place);
    std::sort(candidates.begin() + static_cast<std::ptrdiff_t>(inBox), candidates.end());
  }

  for (int32_t place : candidates) {
    const auto at = static_cast<std::size_t>(place);
    const int32_t node = nodes_[at].id;
    // A node that only slab boundaries use does not divide a line on which a column stands.
    if (columnLine && slabOnly_[at]) continue;
    if (!store_.IsNodeOnGridLine(node, line)) continue;
    if (lastAssigned_[at] >= 0 && !IsParallelToAssigned(line, place)) continue;
    // The new entry must store the old head of the node's chain before the next statement replaces
    // that head; swapped, the entry would point at itself and the walk over the chain would not
    // end.
    assigned_.push_back({line.id, lastAssigned_[at]});
    lastAssigned_[at] = static_cast<int32_t>(assigned_.size() - 1);
    // The map entry arises with the first node, so a line on which nothing was found is absent
    // from Lines().
    lines_[line.id].push_back(node);
  }
}

}  // namespace kvq::gen
