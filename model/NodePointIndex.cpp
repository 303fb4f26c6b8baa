#include "model/NodePointIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

using namespace kvq::model;

namespace {

// The bits of a coordinate as an unsigned number in the order of the values (-0 as +0).
uint32_t OrderedBits(float value) {
  const auto bits = std::bit_cast<uint32_t>(value + 0.0f);
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

// A point's coordinates on a sequence, and its position in the sequence of pairs.
struct SortKey {
  std::array<uint32_t, 3> bits{};
  uint32_t position = 0;
};

// Sorts the pairs of a sequence on their coordinates, keeping the buffers from one sort to the
// next.
class PointSorter {
 public:
  // The distinct points of sequence, each with the first id given for it, ascending on the
  // coordinates in the order of axes (descending when asked): valid until the next call.
  // Iterators and predicates rather than range algorithms and views: clang 14 cannot check the
  // range concepts of GCC 12's library for them.
  const std::vector<NodePointIndex::Entry>& Distinct(const std::vector<NodePointIndex::Entry>& sequence,
                                                     const std::array<FuzzyPointOrder::Axis, 3>& axes,
                                                     bool descending) {
    keys_.resize(sequence.size());
    for (std::size_t i = 0; i < sequence.size(); ++i) {
      for (int n = 0; n < 3; ++n)
        keys_[i].bits[n] = OrderedBits(FuzzyPointOrder::Coordinate(sequence[i].point, axes[n]));
      keys_[i].position = static_cast<uint32_t>(i);
    }
    auto byBits = [](const SortKey& a, const SortKey& b) { return a.bits < b.bits; };
    auto sameBits = [](const SortKey& a, const SortKey& b) { return a.bits == b.bits; };
    if (!std::is_sorted(keys_.begin(), keys_.end(), byBits)) SortByCoordinates();
    // The first pair given for a point is the one insertions keep.
    keys_.erase(std::unique(keys_.begin(), keys_.end(), sameBits), keys_.end());
    entries_.clear();
    entries_.reserve(keys_.size());
    for (const SortKey& key : keys_) entries_.push_back(sequence[key.position]);
    if (descending) std::reverse(entries_.begin(), entries_.end());
    return entries_;
  }

 private:
  // Sorts the keys on their coordinates, stably: byte by byte from the least significant, leaving
  // out the bytes in which all keys agree.
  void SortByCoordinates() {
    constexpr int kBytes = 12;
    auto byteOf = [](const SortKey& key, int n) { return (key.bits[2 - n / 4] >> (8 * (n % 4))) & 0xFFu; };
    std::vector<std::array<std::size_t, 256>> counts(kBytes);
    for (const SortKey& key : keys_)
      for (int n = 0; n < kBytes; ++n) ++counts[n][byteOf(key, n)];
    scratch_.resize(keys_.size());
    for (int n = 0; n < kBytes; ++n) {
      auto& starts = counts[n];
      if (std::ranges::find(starts, keys_.size()) != starts.end()) continue;
      std::size_t start = 0;
      for (std::size_t& count : starts) start += std::exchange(count, start);
      for (const SortKey& key : keys_) scratch_[starts[byteOf(key, n)]++] = key;
      keys_.swap(scratch_);
    }
  }

  std::vector<SortKey> keys_;
  std::vector<SortKey> scratch_;
  std::vector<NodePointIndex::Entry> entries_;
};

// Fills map from distinct points in its order when every two neighbours lie far apart; else
// leaves it empty and answers false.
template <class Map>
bool AssignIfFarApart(Map& map, const std::vector<NodePointIndex::Entry>& points) {
  const FuzzyPointOrder& order = map.Order();
  auto close = [&order](const NodePointIndex::Entry& a, const NodePointIndex::Entry& b) {
    return !order.FarBefore(a.point, b.point);
  };
  if (std::adjacent_find(points.begin(), points.end(), close) != points.end()) return false;
  map.AssignSorted(points);
  return true;
}

// Cells many tolerances wide; a search reads the cells within the tolerance and a margin of the
// query. Coordinates beyond kPlacedLimit (or no numbers) are left to the trees: there the margin
// no longer covers the rounding of the trees' comparisons.
constexpr double kCellsPerTolerance = 16.0;
constexpr float kReachMargin = 1.0f;
constexpr float kPlacedLimit = 4.0e6f;

bool Placed(const Point3f& p) {
  return std::fabs(p.x) < kPlacedLimit && std::fabs(p.y) < kPlacedLimit && std::fabs(p.z) < kPlacedLimit;
}

FuzzyPointOrder Order(float t, FuzzyPointOrder::Axis a, FuzzyPointOrder::Axis b, FuzzyPointOrder::Axis c,
                      bool descending) {
  FuzzyPointOrder order;
  order.tolerance = t;
  order.sequence = {a, b, c};
  order.descending = descending;
  return order;
}

}  // namespace

NodePointIndex::NodePointIndex(float tolerance)
    : tolerance_(tolerance),
      orderings_{Ordering(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kX, FuzzyPointOrder::kY, false)),
                 Ordering(Order(tolerance, FuzzyPointOrder::kY, FuzzyPointOrder::kX, FuzzyPointOrder::kZ, false)),
                 Ordering(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kX, FuzzyPointOrder::kY, true)),
                 Ordering(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kY, FuzzyPointOrder::kX, false)),
                 Ordering(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kY, FuzzyPointOrder::kX, true))},
      cells_(kCellsPerTolerance * static_cast<double>(tolerance)) {}

void NodePointIndex::Add(const Point3f& point, int32_t id) {
  answers_.Forget();
  FillCells();
  cells_.Add(++cellCount_, point);
  if (!Placed(point)) ++unplaced_;
  log_.push_back({Operation::kAdd, {point, id}});
}

void NodePointIndex::Rebuild(std::vector<Entry> sequence) {
  Clear();  // forgets the answers
  rebuilt_ = std::move(sequence);
  rebuilding_ = true;
  cellsFilled_ = rebuilt_.empty();
}

void NodePointIndex::FillCells() const {
  if (cellsFilled_) return;
  cellsFilled_ = true;
  for (const Entry& entry : rebuilt_) {
    cells_.Add(++cellCount_, entry.point);
    if (!Placed(entry.point)) ++unplaced_;
  }
}

bool NodePointIndex::NoneNear(const Point3f& point) const {
  FillCells();
  if (unplaced_ != 0 || !Placed(point)) return false;
  // Level on a coordinate in any ordering means within the tolerance and a rounding of it.
  const double reach = static_cast<double>(tolerance_) + static_cast<double>(kReachMargin);
  auto near = [reach](float a, float b) { return std::fabs(static_cast<double>(a) - static_cast<double>(b)) <= reach; };
  bool found = false;
  cells_.ForEachAround(point, tolerance_ + kReachMargin, [&](int32_t, const Point3f& q) {
    found = found || (near(q.x, point.x) && near(q.y, point.y) && near(q.z, point.z));
  });
  return !found;
}

void NodePointIndex::CatchUp(std::size_t k) const {
  Start(k);
  Ordering& ordering = orderings_[k];
  for (; ordering.applied < log_.size(); ++ordering.applied) Replay(k, ordering.applied);
}

void NodePointIndex::Start(std::size_t k) const {
  Ordering& ordering = orderings_[k];
  if (ordering.started) return;
  ordering.started = true;
  if (!rebuilding_) return;
  // The distinct points sorted on the ordering's coordinates; a descending ordering takes them in
  // reverse.
  if (rebuilt_.size() <= std::numeric_limits<uint32_t>::max()) {
    PointSorter sorter;
    const FuzzyPointOrder& order = ordering.map.Order();
    ordering.builtSorted = AssignIfFarApart(ordering.map, sorter.Distinct(rebuilt_, order.sequence, order.descending));
  }
  if (!ordering.builtSorted)
    for (const Entry& entry : rebuilt_) ordering.map.Insert(entry.point, entry.id);
}

void NodePointIndex::Replay(std::size_t k, std::size_t at) const {
  Ordering& ordering = orderings_[k];
  const Operation& operation = log_[at];
  switch (operation.kind) {
    case Operation::kAdd:
      if (ordering.builtSorted && !KeepsFarApart(k, operation.entry.point)) InsertOneByOne(k, at);
      ordering.map.Insert(operation.entry.point, operation.entry.id);
      break;
    case Operation::kLinks:
      // Links name entries of trees in the shape insertions give, which removals then change alike.
      if (ordering.builtSorted) InsertOneByOne(k, at);
      ordering.links.clear();
      ordering.map.ForEach(
          [&links = ordering.links](Map::Handle entry, const Point3f&, int32_t id) { links[id] = entry; });
      break;
    case Operation::kRemove:
      if (const auto link = ordering.links.find(operation.entry.id); link != ordering.links.end()) {
        ordering.map.Erase(link->second);
        ordering.links.erase(link);
      }
      break;
  }
}

bool NodePointIndex::KeepsFarApart(std::size_t k, const Point3f& point) const {
  const Map& map = orderings_[k].map;
  const Map::Place place = map.Locate(point);
  if (place.hit) return true;  // nothing is stored
  const FuzzyPointOrder& order = map.Order();
  return (place.before == Map::kNoEntry || order.FarBefore(map.KeyAt(place.before), point)) &&
         (place.bound == Map::kNoEntry || order.FarBefore(point, map.KeyAt(place.bound)));
}

void NodePointIndex::InsertOneByOne(std::size_t k, std::size_t at) const {
  // While an ordering keeps the sorted shape, the log holds additions only.
  Ordering& ordering = orderings_[k];
  ordering.map.Clear();
  for (const Entry& entry : rebuilt_) ordering.map.Insert(entry.point, entry.id);
  for (std::size_t i = 0; i < at; ++i)
    if (log_[i].kind == Operation::kAdd) ordering.map.Insert(log_[i].entry.point, log_[i].entry.id);
  ordering.builtSorted = false;
}

bool NodePointIndex::Find(const Point3f& point, int32_t& id) const {
  if (const auto known = answers_.Find(point)) {
    if (known->found) id = known->id;
    return known->found;
  }
  const bool found = Search(point, id);
  answers_.Record(point, {found, found ? id : 0});
  return found;
}

bool NodePointIndex::Search(const Point3f& point, int32_t& id) const {
  // A tree meets only a stored point level with the query on every coordinate.
  if (NoneNear(point)) return false;
  for (std::size_t k = 0; k < orderings_.size(); ++k) {
    CatchUp(k);
    if (const int32_t* found = orderings_[k].map.Find(point)) {
      id = *found;
      return true;
    }
  }
  return false;
}

void NodePointIndex::Clear() {
  answers_.Forget();
  for (Ordering& ordering : orderings_) {
    ordering.map.Clear();
    ordering.links.clear();
    ordering.builtSorted = false;
    ordering.started = false;
    ordering.applied = 0;
  }
  rebuilt_ = {};
  rebuilding_ = false;
  log_ = {};
  linked_ = false;
  cells_.Clear();
  cellsFilled_ = true;
  cellCount_ = 0;
  unplaced_ = 0;
}

void NodePointIndex::Compact() {
  if (linked_) return;
  // Without links the log holds additions only, made after the rebuild's pairs.
  std::vector<Entry> pairs;
  pairs.reserve(rebuilt_.size() + log_.size());
  pairs.insert(pairs.end(), rebuilt_.begin(), rebuilt_.end());
  for (const Operation& operation : log_) pairs.push_back(operation.entry);
  // Clear keeps the room of every table; a new index has none.
  *this = NodePointIndex(tolerance_);
  if (!pairs.empty()) Rebuild(std::move(pairs));
}

void NodePointIndex::RebuildIdLinks() {
  answers_.Forget();
  log_.push_back({Operation::kLinks, {}});
  linked_ = true;
}

void NodePointIndex::RemoveNode(int32_t id) {
  answers_.Forget();
  // Without links no ordering removes anything.
  if (linked_) log_.push_back({Operation::kRemove, {{}, id}});
}

bool NodePointIndex::HasValidStructure() const {
  for (std::size_t k = 0; k < orderings_.size(); ++k) {
    CatchUp(k);
    if (!orderings_[k].map.HasValidStructure()) return false;
  }
  return true;
}

int NodePointIndex::OrderingsBuiltSorted() const {
  int count = 0;
  for (std::size_t k = 0; k < orderings_.size(); ++k) {
    CatchUp(k);
    count += orderings_[k].builtSorted ? 1 : 0;
  }
  return count;
}

int NodePointIndex::OrderingsBuilt() const {
  return static_cast<int>(std::ranges::count_if(
      orderings_, [this](const Ordering& ordering) { return ordering.started && ordering.applied == log_.size(); }));
}
