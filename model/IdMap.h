#pragma once
// An ordered map id → value on contiguous storage, for the store's large tables that the whole
// program reads as a std::map (nodes, grid lines): the part of std::map's interface they use, with
// its guarantees that matter to them. Entries are (id, value) pairs made in blocks of many
// (OwnedIdEntries), so a reference to an entry stays valid until that entry is erased, whatever is
// inserted meanwhile; the ids lie sorted in one vector (IdIndex), so a search is a binary search
// and a walk reads memory in order. Unlike a map's, an iterator survives inserts; entries erased
// while walking are skipped, and entries appended while walking are walked.
#include "model/OwnedIdEntries.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kvq::model {

template <class T>
class IdMap {
 public:
  using key_type = int32_t;
  using mapped_type = T;
  using value_type = std::pair<const int32_t, T>;
  using size_type = std::size_t;

 private:
  using Entries = OwnedIdEntries<value_type>;
  using Cursor = typename Entries::Cursor;

  template <class Value>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Iterator() = default;
    explicit Iterator(Cursor at) : at_(at) {}
    // A map's iterator converts to its const_iterator.
    template <class Other>
      requires(std::is_const_v<Value> && !std::is_same_v<Other, Value>)
    Iterator(const Iterator<Other>& other) : at_(other.at_) {}

    reference operator*() const { return *at_.Entry().object; }
    pointer operator->() const { return at_.Entry().object; }
    Iterator& operator++() {
      at_.Next();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    template <class Other>
    bool operator==(const Iterator<Other>& other) const {
      return at_ == other.at_;
    }

   private:
    template <class>
    friend class Iterator;
    friend class IdMap;

    Cursor at_;
  };

 public:
  using iterator = Iterator<value_type>;
  using const_iterator = Iterator<const value_type>;

  IdMap() = default;
  IdMap(IdMap&& other) noexcept = default;
  IdMap& operator=(IdMap&& other) noexcept = default;
  IdMap(const IdMap& other) {
    for (const value_type& entry : other) try_emplace(entry.first, entry.second);
  }
  IdMap& operator=(const IdMap& other) {
    if (this != &other) {
      IdMap copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  void swap(IdMap& other) noexcept { std::swap(entries_, other.entries_); }

  iterator begin() { return iterator(entries_.First()); }
  iterator end() { return iterator(entries_.End()); }
  const_iterator begin() const { return const_iterator(entries_.First()); }
  const_iterator end() const { return const_iterator(entries_.End()); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  size_type size() const { return entries_.Index().Size(); }
  bool empty() const { return size() == 0; }
  // The largest id held (what a map's rbegin()->first answers); 0 when the map is empty.
  int32_t LargestId() const {
    const std::size_t last = entries_.Index().LastLive();
    return last == Entries::kNpos ? 0 : entries_.Index().At(last).id;
  }

  // Calls visit(id) for every entry in id order, from the sorted ids alone: a walk that needs no
  // value reads no entry's memory.
  template <class Visit>
  void ForEachId(Visit&& visit) const {
    const IdIndex<value_type>& index = entries_.Index();
    for (std::size_t at = index.NextLive(0); at < index.EntryCount(); at = index.NextLive(at + 1))
      visit(index.At(at).id);
  }

  iterator find(int32_t id) { return iterator(entries_.At(entries_.Index().Position(id))); }
  const_iterator find(int32_t id) const { return const_iterator(entries_.At(entries_.Index().Position(id))); }
  bool contains(int32_t id) const { return entries_.Find(id) != nullptr; }
  size_type count(int32_t id) const { return contains(id) ? 1 : 0; }
  // The value stored under id; null when there is none (a find without an iterator).
  T* FindValue(int32_t id) {
    value_type* entry = entries_.Find(id);
    return entry == nullptr ? nullptr : &entry->second;
  }
  const T* FindValue(int32_t id) const {
    const value_type* entry = entries_.Find(id);
    return entry == nullptr ? nullptr : &entry->second;
  }
  T& at(int32_t id) { return const_cast<T&>(std::as_const(*this).at(id)); }
  const T& at(int32_t id) const {
    const T* value = FindValue(id);
    if (value == nullptr) throw std::out_of_range("IdMap::at: no entry under this id");
    return *value;
  }
  iterator lower_bound(int32_t id) { return iterator(LowerBound(id)); }
  const_iterator lower_bound(int32_t id) const { return const_iterator(LowerBound(id)); }
  iterator upper_bound(int32_t id) { return id == INT32_MAX ? end() : lower_bound(id + 1); }
  const_iterator upper_bound(int32_t id) const { return id == INT32_MAX ? end() : lower_bound(id + 1); }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(int32_t id, Args&&... args) {
    if (const std::size_t at = entries_.Index().Position(id); at != Entries::kNpos)
      return {iterator(entries_.At(at)), false};
    const std::size_t at = entries_.Make(id, std::piecewise_construct, std::forward_as_tuple(id),
                                         std::forward_as_tuple(std::forward<Args>(args)...));
    return {iterator(entries_.At(at)), true};
  }
  // The hint is not needed: an id after every stored one is found at once.
  template <class... Args>
  iterator try_emplace(const_iterator, int32_t id, Args&&... args) {
    return try_emplace(id, std::forward<Args>(args)...).first;
  }
  template <class Value>
  std::pair<iterator, bool> emplace(int32_t id, Value&& value) {
    return try_emplace(id, std::forward<Value>(value));
  }
  template <class Pair>
  std::pair<iterator, bool> insert(Pair&& entry) {
    return try_emplace(entry.first, std::forward<Pair>(entry).second);
  }
  T& operator[](int32_t id) { return try_emplace(id).first->second; }

  size_type erase(int32_t id) { return entries_.Erase(id) ? 1 : 0; }
  iterator erase(const_iterator at) {
    entries_.EraseAt(at.at_.Position());
    at.at_.Next();
    return iterator(at.at_);
  }
  iterator erase(const_iterator from, const_iterator to) {
    while (from != to) from = erase(from);
    return iterator(from.at_);
  }
  void clear() { entries_.Clear(); }
  // For a map that is done growing for a while: see OwnedIdEntries::ReleaseUnusedRoom.
  void ReleaseUnusedRoom() { entries_.ReleaseUnusedRoom(); }

 private:
  Cursor LowerBound(int32_t id) const {
    const IdIndex<value_type>& index = entries_.Index();
    return entries_.At(index.NextLive(index.LowerBound(id)));
  }

  Entries entries_;
};

// Erases the entries for which predicate holds; answers how many went (as std::erase_if of a map).
template <class T, class Predicate>
std::size_t erase_if(IdMap<T>& map, Predicate predicate) {
  std::size_t erased = 0;
  for (auto at = map.begin(); at != map.end();) {
    if (predicate(*at)) {
      at = map.erase(at);
      ++erased;
    } else {
      ++at;
    }
  }
  return erased;
}

}  // namespace kvq::model
