#pragma once
// Where each member of the building lives: host entity id -> (standard floor, 1-based member number
// of its kind). The default pass enters every member of every floor and the views look a few up
// afterwards, so entries are appended as they come, a flat 12 bytes each, and put in id order by
// the first look-up after them; an id entered again takes its latest place.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

class MemberIndex {
 public:
  // (standard floor, member number).
  using Place = std::pair<int, int>;

  void Enter(std::int32_t id, int floor, int number) { entries_.push_back({id, floor, number}); }
  // Room for `count` entries more: a pass that knows how many it enters makes the room once
  // instead of moving the entries each time they outgrow it. Room made again grows by half its size
  // at least, so that passes one after another move the entries a few times, not every pass.
  void Reserve(std::size_t count) {
    const std::size_t needed = entries_.size() + count;
    if (needed > entries_.capacity()) entries_.reserve(std::max(needed, entries_.capacity() + entries_.capacity() / 2));
  }
  std::optional<Place> Find(std::int32_t id) {
    Settle();
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), id,
                                        [](const Entry& entry, std::int32_t key) { return entry.id < key; });
    if (found == entries_.end() || found->id != id) return std::nullopt;
    return Place{found->floor, found->number};
  }
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    std::int32_t id;
    int floor;
    int number;
  };
  // Sorts the entries appended since the last look-up and merges them into the sorted ones. Both
  // steps are stable, so of the entries of one id the last one entered comes last, and stands.
  void Settle() {
    if (settled_ == entries_.size()) return;
    const auto byId = [](const Entry& a, const Entry& b) { return a.id < b.id; };
    const auto appended = entries_.begin() + static_cast<std::ptrdiff_t>(settled_);
    std::stable_sort(appended, entries_.end(), byId);
    std::inplace_merge(entries_.begin(), appended, entries_.end(), byId);
    auto kept = entries_.begin();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
      if (std::next(entry) == entries_.end() || std::next(entry)->id != entry->id) *kept++ = *entry;
    entries_.erase(kept, entries_.end());
    settled_ = entries_.size();
  }

  std::vector<Entry> entries_;  // [0, settled_) in id order, one per id; the rest as entered
  std::size_t settled_ = 0;
};
