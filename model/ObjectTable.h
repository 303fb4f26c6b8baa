#pragma once
// An ordered table id → object that owns its objects, so that a reference to an entry stays valid
// until that entry is erased (assigning over an entry keeps it). The ids lie sorted in one vector
// (IdIndex), the objects in blocks of many (ObjectBlocks), whose memory goes when the table is
// cleared or destroyed (an erased one's object is destroyed at once, its room reused).
// The table can be declared, iterated and destroyed where the object class is only declared; the
// operations that make objects compile where they are called, with the class complete there.
#include "model/IdIndex.h"
#include "model/ObjectBlocks.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace kvq::model {

template <class T>
class ObjectTable {
  // Walks the table in id order; each entry reads as a (id, object) pair, so that loops bind it as
  // they would an entry of a map: for (auto& [id, object] : table). Entries appended during a walk
  // are walked too.
  template <class Object>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::pair<const int32_t, Object&>;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;

    Iterator() = default;
    Iterator(const IdIndex<T>* index, std::size_t at) : index_(index), at_(at) {}
    Iterator(const Iterator& other) : index_(other.index_), at_(other.at_) {}
    Iterator& operator=(const Iterator& other) {
      index_ = other.index_;
      at_ = other.at_;
      return *this;
    }
    reference operator*() const {
      const auto& entry = index_->At(at_);
      entry_.emplace(entry.id, *entry.object);
      return *entry_;
    }
    Iterator& operator++() {
      at_ = index_->NextLive(at_ + 1);
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const {
      return AtEnd() ? other.AtEnd() : !other.AtEnd() && at_ == other.at_;
    }

   private:
    bool AtEnd() const { return index_ == nullptr || at_ >= index_->EntryCount(); }

    const IdIndex<T>* index_ = nullptr;
    std::size_t at_ = 0;
    mutable std::optional<value_type> entry_;  // the entry last read
  };

 public:
  using iterator = Iterator<T>;
  using const_iterator = Iterator<const T>;

  ObjectTable() = default;
  ObjectTable(ObjectTable&& other) noexcept = default;
  ObjectTable& operator=(ObjectTable&& other) noexcept {
    if (this != &other) {
      Clear();
      index_ = std::move(other.index_);
      objects_ = std::move(other.objects_);
    }
    return *this;
  }
  ~ObjectTable() { Clear(); }

  // The object stored under id; null when there is none. Never inserts.
  T* Find(int32_t id) { return index_.Find(id); }
  const T* Find(int32_t id) const { return index_.Find(id); }
  bool Contains(int32_t id) const { return index_.Find(id) != nullptr; }

  // Stores a copy of object under id; an object already stored there is assigned over.
  T& Put(int32_t id, const T& object) {
    if (T* stored = Find(id)) {
      *stored = object;
      return *stored;
    }
    return Insert(id, objects_.Make(object));
  }

  // The object stored under id, a default-constructed one being stored first when there is none
  // (how archive readers resolve the ids they read).
  // One search, and none at all when id comes after every stored id (archives list ids in order).
  T& FindOrInsert(int32_t id) {
    if (T* stored = Find(id)) return *stored;
    return Insert(id, objects_.Make());
  }

  bool Erase(int32_t id) {
    const std::size_t at = index_.Position(id);
    if (at == IdIndex<T>::kNpos) return false;
    objects_.Dispose(index_.EraseAt(at));
    return true;
  }
  void Clear() {
    for (std::size_t at = index_.NextLive(0); at < index_.EntryCount(); at = index_.NextLive(at + 1))
      objects_.Destroy(index_.At(at).object);
    index_.Clear();
    objects_.Clear();
  }
  size_t Size() const { return index_.Size(); }
  bool IsEmpty() const { return index_.Size() == 0; }
  // The largest id stored; 0 in an empty table.
  int32_t LargestId() const {
    const std::size_t last = index_.LastLive();
    return last == IdIndex<T>::kNpos ? 0 : index_.At(last).id;
  }

  iterator begin() { return iterator(&index_, index_.NextLive(0)); }
  iterator end() { return iterator(&index_, IdIndex<T>::kNpos); }
  const_iterator begin() const { return const_iterator(&index_, index_.NextLive(0)); }
  const_iterator end() const { return const_iterator(&index_, IdIndex<T>::kNpos); }

 private:
  // Enters a new object under id, which holds none; the object goes again when that fails.
  T& Insert(int32_t id, T* object) {
    try {
      index_.Insert(id, object);
    } catch (...) {
      objects_.Dispose(object);
      throw;
    }
    return *object;
  }

  IdIndex<T> index_;
  ObjectBlocks<T> objects_;
};

}  // namespace kvq::model
