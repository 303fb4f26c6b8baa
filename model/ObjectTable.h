#pragma once
// An ordered table id → object that owns its objects, each in an allocation of its own, so that a
// reference to an entry stays valid until that entry is erased (assigning over an entry keeps it).
// The table can be declared, iterated and destroyed where the object class is only declared; the
// operations that make objects compile where they are called, with the class complete there.
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace kvq::model {

template <class T>
class ObjectTable {
  using Owner = std::unique_ptr<T, void (*)(T*)>;
  using Map = std::map<int32_t, Owner>;

  // Walks the table in id order; each entry reads as a (id, object) pair, so that loops bind it as
  // they would an entry of a map: for (auto& [id, object] : table).
  template <class MapIterator, class Object>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::pair<const int32_t, Object&>;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;

    Iterator() = default;
    explicit Iterator(MapIterator at) : at_(at) {}
    Iterator(const Iterator& other) : at_(other.at_) {}
    Iterator& operator=(const Iterator& other) {
      at_ = other.at_;
      return *this;
    }
    reference operator*() const {
      entry_.emplace(at_->first, *at_->second);
      return *entry_;
    }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    MapIterator at_{};
    mutable std::optional<value_type> entry_;  // the entry last read
  };

 public:
  using iterator = Iterator<typename Map::iterator, T>;
  using const_iterator = Iterator<typename Map::const_iterator, const T>;

  ObjectTable() = default;
  ObjectTable(ObjectTable&&) noexcept = default;
  ObjectTable& operator=(ObjectTable&&) noexcept = default;

  // The object stored under id; null when there is none. Never inserts.
  T* Find(int32_t id) {
    auto at = entries_.find(id);
    return at == entries_.end() ? nullptr : at->second.get();
  }
  const T* Find(int32_t id) const {
    auto at = entries_.find(id);
    return at == entries_.end() ? nullptr : at->second.get();
  }
  bool Contains(int32_t id) const { return entries_.count(id) != 0; }

  // Stores a copy of object under id; an object already stored there is assigned over.
  T& Put(int32_t id, const T& object) {
    if (T* stored = Find(id)) {
      *stored = object;
      return *stored;
    }
    return *Insert(id, Owner(new T(object), &Destroy));
  }

  // The object stored under id, a default-constructed one being stored first when there is none
  // (how archive readers resolve the ids they read).
  // One search, and none at all when id comes after every stored id (archives list ids in order).
  T& FindOrInsert(int32_t id) {
    const auto at = entries_.try_emplace(entries_.end(), id, nullptr, &Destroy);
    if (!at->second) {
      try {
        at->second.reset(new T());
      } catch (...) {
        entries_.erase(at);
        throw;
      }
    }
    return *at->second;
  }

  bool Erase(int32_t id) { return entries_.erase(id) != 0; }
  void Clear() { entries_.clear(); }
  size_t Size() const { return entries_.size(); }
  bool IsEmpty() const { return entries_.empty(); }
  // The largest id stored; 0 in an empty table.
  int32_t LargestId() const { return entries_.empty() ? 0 : entries_.rbegin()->first; }

  iterator begin() { return iterator(entries_.begin()); }
  iterator end() { return iterator(entries_.end()); }
  const_iterator begin() const { return const_iterator(entries_.begin()); }
  const_iterator end() const { return const_iterator(entries_.end()); }

 private:
  // Instantiated only by the operations that make objects, where T is complete.
  static void Destroy(T* object) { delete object; }
  T* Insert(int32_t id, Owner owner) { return entries_.emplace(id, std::move(owner)).first->second.get(); }

  Map entries_;
};

}  // namespace kvq::model
