#pragma once
// An ordered table id → object that owns its objects, so that a reference to an entry stays valid
// until that entry is erased (assigning over an entry keeps it). The ids lie sorted in one vector,
// the objects in blocks of many (OwnedIdEntries), whose memory goes when the table is cleared or
// destroyed (an erased one's object is destroyed at once, its room reused).
// The table can be declared, iterated and destroyed where the object class is only declared; the
// operations that make objects compile where they are called, with the class complete there.
#include "model/OwnedIdEntries.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace kvq::model {

template <class T>
class ObjectTable {
  using Entries = OwnedIdEntries<T>;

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
    explicit Iterator(typename Entries::Cursor at) : at_(at) {}
    Iterator(const Iterator& other) : at_(other.at_) {}
    Iterator& operator=(const Iterator& other) {
      at_ = other.at_;
      return *this;
    }
    reference operator*() const {
      const auto entry = at_.Entry();
      entry_.emplace(entry.id, *entry.object);
      return *entry_;
    }
    Iterator& operator++() {
      at_.Next();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    typename Entries::Cursor at_;
    mutable std::optional<value_type> entry_;  // the entry last read
  };

 public:
  using iterator = Iterator<T>;
  using const_iterator = Iterator<const T>;

  // The object stored under id; null when there is none. Never inserts.
  T* Find(int32_t id) { return entries_.Find(id); }
  const T* Find(int32_t id) const { return entries_.Find(id); }
  bool Contains(int32_t id) const { return entries_.Find(id) != nullptr; }

  // Stores a copy of object under id; an object already stored there is assigned over.
  T& Put(int32_t id, const T& object) {
    if (T* stored = Find(id)) {
      *stored = object;
      return *stored;
    }
    return *entries_.ObjectAt(entries_.Make(id, object));
  }

  // The object stored under id, a default-constructed one being stored first when there is none
  // (how archive readers resolve the ids they read).
  // No search at all when id comes after every stored id (archives list ids in order).
  T& FindOrInsert(int32_t id) {
    if (T* stored = Find(id)) return *stored;
    return *entries_.ObjectAt(entries_.Make(id));
  }

  bool Erase(int32_t id) { return entries_.Erase(id); }
  void Clear() { entries_.Clear(); }
  // For a table that is done growing for a while: see OwnedIdEntries::ReleaseUnusedRoom.
  void ReleaseUnusedRoom() { entries_.ReleaseUnusedRoom(); }
  size_t Size() const { return entries_.Index().Size(); }
  bool IsEmpty() const { return Size() == 0; }
  // The largest id stored; 0 in an empty table.
  int32_t LargestId() const {
    const std::size_t last = entries_.Index().LastLive();
    return last == Entries::kNpos ? 0 : entries_.Index().At(last).id;
  }

  iterator begin() { return iterator(entries_.First()); }
  iterator end() { return iterator(entries_.End()); }
  const_iterator begin() const { return const_iterator(entries_.First()); }
  const_iterator end() const { return const_iterator(entries_.End()); }

 private:
  Entries entries_;
};

}  // namespace kvq::model
