#pragma once
// An ordered table id → object that owns its objects, so that a reference to an entry stays valid
// until that entry is erased (assigning over an entry keeps it). An object stored by Put has an
// allocation of its own; those FindOrInsert makes (an archive load makes a whole table so) come
// from blocks of many objects, one allocation each, whose memory goes when the table is cleared
// or destroyed (an erased one's object is destroyed at once).
// The table can be declared, iterated and destroyed where the object class is only declared; the
// operations that make objects compile where they are called, with the class complete there.
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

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
  ObjectTable(ObjectTable&& other) noexcept
      : blocks_(std::move(other.blocks_)),
        blockUsed_(std::exchange(other.blockUsed_, kBlockObjects)),
        entries_(std::move(other.entries_)) {}
  // The entries go before the blocks their objects may lie in.
  ObjectTable& operator=(ObjectTable&& other) noexcept {
    entries_ = std::move(other.entries_);
    blocks_ = std::move(other.blocks_);
    blockUsed_ = std::exchange(other.blockUsed_, kBlockObjects);
    return *this;
  }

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
    const auto at = entries_.try_emplace(entries_.end(), id, nullptr, &DestroyInBlock);
    if (!at->second) {
      try {
        at->second.reset(new (NextInBlock()) T());
        ++blockUsed_;
      } catch (...) {
        entries_.erase(at);
        throw;
      }
    }
    return *at->second;
  }

  bool Erase(int32_t id) { return entries_.erase(id) != 0; }
  void Clear() {
    entries_.clear();
    blocks_.clear();
    blockUsed_ = kBlockObjects;
  }
  size_t Size() const { return entries_.size(); }
  bool IsEmpty() const { return entries_.empty(); }
  // The largest id stored; 0 in an empty table.
  int32_t LargestId() const { return entries_.empty() ? 0 : entries_.rbegin()->first; }

  iterator begin() { return iterator(entries_.begin()); }
  iterator end() { return iterator(entries_.end()); }
  const_iterator begin() const { return const_iterator(entries_.begin()); }
  const_iterator end() const { return const_iterator(entries_.end()); }

 private:
  static constexpr std::size_t kBlockObjects = 64;
  using Block = std::unique_ptr<void, void (*)(void*)>;

  // Instantiated only by the operations that make objects, where T is complete.
  static void Destroy(T* object) { delete object; }
  static void DestroyInBlock(T* object) { object->~T(); }
  static void FreeBlock(void* block) { ::operator delete (block, std::align_val_t{alignof(T)}); }
  T* Insert(int32_t id, Owner owner) { return entries_.emplace(id, std::move(owner)).first->second.get(); }
  // Room for the next object of the last block, a new block being made when it is full.
  void* NextInBlock() {
    if (blockUsed_ == kBlockObjects) {
      blocks_.reserve(blocks_.size() + 1);
      blocks_.emplace_back(::operator new (sizeof(T) * kBlockObjects, std::align_val_t{alignof(T)}), &FreeBlock);
      blockUsed_ = 0;
    }
    return static_cast<char*>(blocks_.back().get()) + sizeof(T) * blockUsed_;
  }

  // Declared before the entries, so that the objects in them are destroyed before their memory.
  std::vector<Block> blocks_;
  std::size_t blockUsed_ = kBlockObjects;  // objects made in the last block
  Map entries_;
};

}  // namespace kvq::model
