#pragma once
// An ordered map id → value on contiguous storage, for the store's large tables that the whole
// program reads as a std::map (nodes, grid lines): the part of std::map's interface they use, with
// its guarantees that matter to them. Entries are (id, value) pairs made in blocks of many
// (ObjectBlocks), so a reference to an entry stays valid until that entry is erased, whatever is
// inserted meanwhile; the ids lie sorted in one vector (IdIndex), so a search is a binary search
// and a walk reads memory in order. Unlike a map's, an iterator survives inserts; entries erased
// while walking are skipped, and entries appended while walking are walked.
#include "model/IdIndex.h"
#include "model/ObjectBlocks.h"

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
  using Index = IdIndex<value_type>;

  template <class Value>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Iterator() = default;
    Iterator(const Index* index, std::size_t at) : index_(index), at_(at) {}
    // A map's iterator converts to its const_iterator.
    template <class Other>
      requires(std::is_const_v<Value> && !std::is_same_v<Other, Value>)
    Iterator(const Iterator<Other>& other) : index_(other.index_), at_(other.at_) {}

    reference operator*() const { return *index_->At(at_).object; }
    pointer operator->() const { return index_->At(at_).object; }
    Iterator& operator++() {
      at_ = index_->NextLive(at_ + 1);
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    template <class Other>
    bool operator==(const Iterator<Other>& other) const {
      return AtEnd() ? other.AtEnd() : !other.AtEnd() && at_ == other.at_;
    }

   private:
    template <class>
    friend class Iterator;
    friend class IdMap;
    bool AtEnd() const { return index_ == nullptr || at_ >= index_->EntryCount(); }

    const Index* index_ = nullptr;
    std::size_t at_ = 0;
  };

 public:
  using iterator = Iterator<value_type>;
  using const_iterator = Iterator<const value_type>;

  IdMap() = default;
  IdMap(IdMap&& other) noexcept = default;
  IdMap& operator=(IdMap&& other) noexcept {
    if (this != &other) {
      clear();
      index_ = std::move(other.index_);
      values_ = std::move(other.values_);
    }
    return *this;
  }
  IdMap(const IdMap& other) { CopyFrom(other); }
  IdMap& operator=(const IdMap& other) {
    if (this != &other) {
      IdMap copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  ~IdMap() { clear(); }
  void swap(IdMap& other) noexcept {
    std::swap(index_, other.index_);
    std::swap(values_, other.values_);
  }

  iterator begin() { return iterator(&index_, index_.NextLive(0)); }
  iterator end() { return iterator(&index_, Index::kNpos); }
  const_iterator begin() const { return const_iterator(&index_, index_.NextLive(0)); }
  const_iterator end() const { return const_iterator(&index_, Index::kNpos); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  size_type size() const { return index_.Size(); }
  bool empty() const { return index_.Size() == 0; }

  iterator find(int32_t id) { return At(index_.Position(id)); }
  const_iterator find(int32_t id) const { return At(index_.Position(id)); }
  bool contains(int32_t id) const { return index_.Find(id) != nullptr; }
  // The value stored under id; null when there is none (a find without an iterator).
  T* FindValue(int32_t id) {
    value_type* entry = index_.Find(id);
    return entry == nullptr ? nullptr : &entry->second;
  }
  const T* FindValue(int32_t id) const {
    const value_type* entry = index_.Find(id);
    return entry == nullptr ? nullptr : &entry->second;
  }
  size_type count(int32_t id) const { return contains(id) ? 1 : 0; }
  T& at(int32_t id) { return const_cast<T&>(std::as_const(*this).at(id)); }
  const T& at(int32_t id) const {
    const value_type* entry = index_.Find(id);
    if (entry == nullptr) throw std::out_of_range("IdMap::at: no entry under this id");
    return entry->second;
  }
  iterator lower_bound(int32_t id) { return iterator(&index_, index_.NextLive(index_.LowerBound(id))); }
  const_iterator lower_bound(int32_t id) const {
    return const_iterator(&index_, index_.NextLive(index_.LowerBound(id)));
  }
  iterator upper_bound(int32_t id) { return id == INT32_MAX ? end() : lower_bound(id + 1); }
  const_iterator upper_bound(int32_t id) const { return id == INT32_MAX ? end() : lower_bound(id + 1); }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(int32_t id, Args&&... args) {
    if (const std::size_t at = index_.Position(id); at != Index::kNpos) return {iterator(&index_, at), false};
    value_type* made =
        values_.Make(std::piecewise_construct, std::forward_as_tuple(id), std::forward_as_tuple(std::forward<Args>(args)...));
    return {iterator(&index_, Enter(id, made)), true};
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

  size_type erase(int32_t id) {
    const std::size_t at = index_.Position(id);
    if (at == Index::kNpos) return 0;
    values_.Dispose(index_.EraseAt(at));
    return 1;
  }
  iterator erase(const_iterator at) {
    values_.Dispose(index_.EraseAt(at.at_));
    return iterator(&index_, index_.NextLive(at.at_ + 1));
  }
  iterator erase(const_iterator from, const_iterator to) {
    while (from != to) from = erase(from);
    return iterator(&index_, from.AtEnd() ? Index::kNpos : from.at_);
  }
  void clear() {
    for (std::size_t at = index_.NextLive(0); at < index_.EntryCount(); at = index_.NextLive(at + 1))
      values_.Destroy(index_.At(at).object);
    index_.Clear();
    values_.Clear();
  }

 private:
  iterator At(std::size_t at) const { return iterator(&index_, at); }
  // Enters a value just made under id, which holds none; the value goes again when that fails.
  std::size_t Enter(int32_t id, value_type* made) {
    try {
      return index_.Insert(id, made);
    } catch (...) {
      values_.Dispose(made);
      throw;
    }
  }
  void CopyFrom(const IdMap& other) {
    for (const value_type& entry : other) try_emplace(entry.first, entry.second);
  }

  Index index_;
  ObjectBlocks<value_type> values_;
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
