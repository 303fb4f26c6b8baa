#include "model/NodePointIndex.h"

#include <algorithm>
#include <bit>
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
  // coordinates in the order of axes: a view of sequence, valid until the next call.
  auto DistinctAscending(const std::vector<NodePointIndex::Entry>& sequence,
                         const std::array<FuzzyPointOrder::Axis, 3>& axes) {
    keys_.resize(sequence.size());
    for (std::size_t i = 0; i < sequence.size(); ++i) {
      for (int n = 0; n < 3; ++n)
        keys_[i].bits[n] = OrderedBits(FuzzyPointOrder::Coordinate(sequence[i].point, axes[n]));
      keys_[i].position = static_cast<uint32_t>(i);
    }
    if (!std::ranges::is_sorted(keys_, {}, &SortKey::bits)) SortByCoordinates();
    // The first pair given for a point is the one insertions keep.
    const auto repeated = std::ranges::unique(keys_, {}, &SortKey::bits);
    keys_.erase(repeated.begin(), repeated.end());
    return keys_ | std::views::transform([&sequence](const SortKey& key) { return sequence[key.position]; });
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
};

// Fills map from distinct points in its order when every two neighbours lie far apart; else
// leaves it empty and answers false.
template <class Map, class Entries>
bool AssignIfFarApart(Map& map, const Entries& points) {
  const FuzzyPointOrder& order = map.Order();
  auto close = [&order](const NodePointIndex::Entry& a, const NodePointIndex::Entry& b) {
    return !order.FarBefore(a.point, b.point);
  };
  if (std::ranges::adjacent_find(points, close) != std::ranges::end(points)) return false;
  map.AssignSorted(points);
  return true;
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
      maps_{Map(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kX, FuzzyPointOrder::kY, false)),
            Map(Order(tolerance, FuzzyPointOrder::kY, FuzzyPointOrder::kX, FuzzyPointOrder::kZ, false)),
            Map(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kX, FuzzyPointOrder::kY, true)),
            Map(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kY, FuzzyPointOrder::kX, false)),
            Map(Order(tolerance, FuzzyPointOrder::kZ, FuzzyPointOrder::kY, FuzzyPointOrder::kX, true))} {}

void NodePointIndex::Add(const Point3f& point, int32_t id) {
  BuildPending();
  for (std::size_t k = 0; k < maps_.size(); ++k) {
    if (builtSorted_[k] && !KeepsFarApart(k, point)) InsertOneByOne(k);
    maps_[k].Insert(point, id);
  }
  if (std::ranges::find(builtSorted_, true) != builtSorted_.end()) added_.push_back({point, id});
}

void NodePointIndex::Rebuild(std::vector<Entry> sequence) {
  Clear();
  pending_ = std::move(sequence);
}

void NodePointIndex::BuildPending() const {
  if (!pending_) return;
  // Building changes no answer: a const index is one nobody gave pairs to rebuild from.
  auto& self = const_cast<NodePointIndex&>(*this);
  std::vector<Entry> sequence = std::move(*self.pending_);
  self.pending_.reset();
  self.Build(std::move(sequence));
}

void NodePointIndex::Build(std::vector<Entry> sequence) {
  // The points are sorted once for each sequence of coordinates; a descending ordering takes them
  // in reverse.
  std::array<bool, 5> tried{};
  PointSorter sorter;
  for (std::size_t k = 0; k < maps_.size() && sequence.size() <= std::numeric_limits<uint32_t>::max(); ++k) {
    if (tried[k]) continue;
    const auto axes = maps_[k].Order().sequence;
    const auto ascending = sorter.DistinctAscending(sequence, axes);
    for (std::size_t j = k; j < maps_.size(); ++j) {
      const FuzzyPointOrder& order = maps_[j].Order();
      if (order.sequence != axes) continue;
      tried[j] = true;
      if (order.descending)
        builtSorted_[j] = AssignIfFarApart(maps_[j], std::views::reverse(ascending));
      else
        builtSorted_[j] = AssignIfFarApart(maps_[j], ascending);
    }
  }
  for (std::size_t k = 0; k < maps_.size(); ++k) {
    if (builtSorted_[k]) continue;
    for (const Entry& entry : sequence) maps_[k].Insert(entry.point, entry.id);
  }
  if (std::ranges::find(builtSorted_, true) != builtSorted_.end()) added_ = std::move(sequence);
}

bool NodePointIndex::KeepsFarApart(std::size_t k, const Point3f& point) const {
  const Map& map = maps_[k];
  const Map::Place place = map.Locate(point);
  if (place.hit) return true;  // nothing is stored
  const FuzzyPointOrder& order = map.Order();
  return (place.before == Map::kNoEntry || order.FarBefore(map.KeyAt(place.before), point)) &&
         (place.bound == Map::kNoEntry || order.FarBefore(point, map.KeyAt(place.bound)));
}

void NodePointIndex::InsertOneByOne(std::size_t k) {
  maps_[k].Clear();
  for (const Entry& entry : added_) maps_[k].Insert(entry.point, entry.id);
  builtSorted_[k] = false;
  if (std::ranges::find(builtSorted_, true) == builtSorted_.end()) added_ = {};
}

void NodePointIndex::InsertAllOneByOne() {
  for (std::size_t k = 0; k < maps_.size(); ++k)
    if (builtSorted_[k]) InsertOneByOne(k);
}

bool NodePointIndex::Find(const Point3f& point, int32_t& id) const {
  BuildPending();
  for (const auto& map : maps_) {
    if (const int32_t* found = map.Find(point)) {
      id = *found;
      return true;
    }
  }
  return false;
}

void NodePointIndex::Clear() {
  for (auto& map : maps_) map.Clear();
  for (auto& links : links_) links.clear();
  builtSorted_.fill(false);
  added_ = {};
  pending_.reset();
}

void NodePointIndex::RebuildIdLinks() {
  // Links name entries of trees in the shape insertions give, which removals then change alike.
  BuildPending();
  InsertAllOneByOne();
  for (std::size_t k = 0; k < maps_.size(); ++k) {
    links_[k].clear();
    maps_[k].ForEach([&links = links_[k]](Map::Handle entry, const Point3f&, int32_t id) { links[id] = entry; });
  }
}

void NodePointIndex::RemoveNode(int32_t id) {
  for (std::size_t k = 0; k < maps_.size(); ++k) {
    const auto link = links_[k].find(id);
    if (link == links_[k].end()) continue;
    maps_[k].Erase(link->second);
    links_[k].erase(link);
  }
}

bool NodePointIndex::HasValidStructure() const {
  BuildPending();
  for (const auto& map : maps_) {
    if (!map.HasValidStructure()) return false;
  }
  return true;
}

int NodePointIndex::OrderingsBuiltSorted() const {
  BuildPending();
  return static_cast<int>(std::ranges::count(builtSorted_, true));
}
