#pragma once
// Memory for the entries of one node-based table (a std::map's tree nodes), handed out one after the
// other from blocks of many. A table rebuilt in key order (InKeyOrder) then holds its entries at
// rising addresses in the order a walk visits them, so a walk over a few hundred thousand entries
// reads memory front to back; entries taken from the general heap land wherever a freed chunk of
// their size happened to lie, and each step of such a walk is a cache miss.
//
// PooledAllocator is the tables' allocator: each table gets a pool of its own (a copied table too),
// which goes with the last table using it.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace kvq::abaqus {

class EntryPool {
 public:
  EntryPool() = default;
  EntryPool(const EntryPool&) = delete;
  EntryPool& operator=(const EntryPool&) = delete;
  ~EntryPool();

  // Room for bytes at the alignment. Rooms of the first size and alignment asked for (a table's
  // entries) come from the blocks, the room of a given-back entry first; any other from the heap.
  void* Take(std::size_t bytes, std::size_t alignment);
  // Gives back room taken with the same size and alignment.
  void Give(void* room, std::size_t bytes, std::size_t alignment) noexcept;

 private:
  bool IsEntry(std::size_t bytes, std::size_t alignment) const {
    return bytes == entryBytes_ && alignment == entryAlignment_;
  }

  std::size_t entryBytes_ = 0;
  std::size_t entryAlignment_ = 0;
  std::vector<void*> blocks_;
  std::size_t blockEntries_ = 0;   // entries a block holds
  std::size_t lastBlockUsed_ = 0;  // entries handed out of the last block
  void* givenBack_ = nullptr;      // the last room given back; each holds the link to the one before
};

template <class T>
class PooledAllocator {
 public:
  using value_type = T;
  // A table moved or swapped takes its pool along; a table assigned a copy keeps its own.
  using propagate_on_container_copy_assignment = std::false_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  using is_always_equal = std::false_type;

  PooledAllocator() : pool_(std::make_shared<EntryPool>()) {}
  // A copy shares the pool; so does a moved-from allocator, which its container may still use.
  PooledAllocator(const PooledAllocator&) noexcept = default;
  PooledAllocator& operator=(const PooledAllocator&) noexcept = default;
  template <class U>
  PooledAllocator(const PooledAllocator<U>& other) noexcept : pool_(other.pool_) {}

  // A copied table gets a pool of its own.
  PooledAllocator select_on_container_copy_construction() const { return PooledAllocator(); }

  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(pool_->Take(count * sizeof(T), alignof(T)));
  }
  void deallocate(T* room, std::size_t count) noexcept { pool_->Give(room, count * sizeof(T), alignof(T)); }

  template <class U>
  bool operator==(const PooledAllocator<U>& other) const noexcept {
    return pool_ == other.pool_;
  }

 private:
  template <class>
  friend class PooledAllocator;

  std::shared_ptr<EntryPool> pool_;
};

}  // namespace kvq::abaqus
