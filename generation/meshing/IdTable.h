#pragma once
// Records keyed by id for the wall mesher's registries: finding a record is an index by floor and
// number (FloorIdIndex), not a walk down a tree, and a record stays where it was made (a reference
// to it holds until the table is cleared). A walk visits the records in ascending id, as an ordered map would, over a list of
// entries that is sorted again only after records were added; records added during a walk are not
// visited by it. The interface is the part of an ordered map that the mesher and its callers use.
#include "generation/meshing/FloorIdIndex.h"
#include "generation/meshing/ForwardWalk.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace kvq::gen {

template <class Record>
class IdTable {
 public:
  using value_type = std::pair<const int32_t, Record>;

  // Walks the entries in ascending id; Entry is value_type or const value_type.
  template <class Entry>
  class Walk : public ForwardWalk<Entry> {
   public:
    Walk() = default;
    explicit Walk(typename std::vector<IdTable::value_type*>::const_iterator at) : at_(at) {}
    Entry& operator*() const { return **at_; }
    Entry* operator->() const { return *at_; }
    Walk& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Walk& other) const { return at_ == other.at_; }

   private:
    typename std::vector<IdTable::value_type*>::const_iterator at_;
  };

  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  std::size_t count(int32_t id) const { return index_.Find(id) != nullptr ? 1 : 0; }
  void clear() {
    index_.clear();
    order_.clear();
    added_.clear();
    records_.clear();
  }

  // The record of an id, or null.
  Record* Find(int32_t id) {
    value_type* entry = index_.Find(id);
    return entry != nullptr ? &entry->second : nullptr;
  }
  const Record* Find(int32_t id) const {
    const value_type* entry = index_.Find(id);
    return entry != nullptr ? &entry->second : nullptr;
  }
  // The record of an id; throws std::out_of_range for an id never added.
  Record& at(int32_t id) { return Held(id).second; }
  const Record& at(int32_t id) const { return Held(id).second; }
  // The record of an id, made empty on first use, and whether it was made now.
  std::pair<Record&, bool> TryEmplace(int32_t id) {
    value_type*& entry = index_.Slot(id);
    if (entry != nullptr) return {entry->second, false};
    entry = &records_.emplace_back(std::piecewise_construct, std::forward_as_tuple(id), std::tuple<>());
    added_.push_back(entry);
    return {entry->second, true};
  }
  Record& operator[](int32_t id) { return TryEmplace(id).first; }

  Walk<value_type> begin() { return Walk<value_type>(Ordered().begin()); }
  Walk<value_type> end() { return Walk<value_type>(Ordered().end()); }
  Walk<const value_type> begin() const { return Walk<const value_type>(Ordered().begin()); }
  Walk<const value_type> end() const { return Walk<const value_type>(Ordered().end()); }

 private:
  // The entries in ascending id, with the records added since the last walk sorted in.
  const std::vector<value_type*>& Ordered() const {
    if (added_.empty()) return order_;
    const std::size_t sorted = order_.size();
    order_.insert(order_.end(), added_.begin(), added_.end());
    added_.clear();
    const auto byId = [](const value_type* a, const value_type* b) { return a->first < b->first; };
    std::sort(order_.begin() + static_cast<std::ptrdiff_t>(sorted), order_.end(), byId);
    std::inplace_merge(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(sorted), order_.end(), byId);
    return order_;
  }

  value_type& Held(int32_t id) const {
    value_type* entry = index_.Find(id);
    if (entry == nullptr) throw std::out_of_range("IdTable::at");
    return *entry;
  }

  std::deque<value_type> records_;  // in the order they were made
  FloorIdIndex<value_type> index_;  // by id
  mutable std::vector<value_type*> order_;          // by ascending id, as of the last walk
  mutable std::vector<value_type*> added_;          // made since the last walk
};

}  // namespace kvq::gen
