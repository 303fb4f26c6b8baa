#pragma once
// Memory for the load entries of the bar elements one conversion makes: handed out front to back
// from blocks, each block given back once every list taken from it has gone. A deck's export lets
// go of a bar's entries as soon as the bar step has turned them into nodal loads; the bars of one
// section take their entries from an arena of their own, in the order that step visits them, so
// that their blocks come free one after the other and the nodal-load tables the step builds take
// them over, rather than leaving holes the size of one bar's list between the bars that stay.
//
// ArenaAllocator is the lists' allocator. One made without an arena (a default list, and a copied
// one: a copy owns its own entries) takes its memory from the heap, as std::allocator does.
#include <cstddef>
#include <map>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace kvq::abaqus {

class LoadArena {
 public:
  LoadArena() = default;
  LoadArena(const LoadArena&) = delete;
  LoadArena& operator=(const LoadArena&) = delete;

  // Room for bytes at the alignment (at most the heap's), from the last block or a new one.
  void* Take(std::size_t bytes, std::size_t alignment);
  // Gives back room taken; a block whose every room is back goes, unless it is the last one.
  void Give(void* room) noexcept;
  std::size_t BlockCount() const { return blocks_.size(); }

 private:
  struct Block {
    std::unique_ptr<std::byte[]> room;
    std::size_t bytes = 0;
    std::size_t taken = 0;  // rooms handed out and not given back
  };
  std::map<const std::byte*, Block> blocks_;  // by first byte
  Block* last_ = nullptr;                      // the block rooms are handed out of
  std::size_t used_ = 0;                       // bytes handed out of the last block
};

template <class T>
class ArenaAllocator {
 public:
  using value_type = T;
  // A list assigned a copy keeps its own memory; a list moved or swapped takes its arena along.
  using propagate_on_container_copy_assignment = std::false_type;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  using is_always_equal = std::false_type;

  ArenaAllocator() noexcept = default;
  // An allocator taking from a new arena.
  static ArenaAllocator WithNewArena() {
    ArenaAllocator allocator;
    allocator.arena_ = std::make_shared<LoadArena>();
    return allocator;
  }
  template <class U>
  ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena_(other.arena_) {}

  // A copied list takes its memory from the heap.
  ArenaAllocator select_on_container_copy_construction() const { return ArenaAllocator(); }
  // The blocks its arena holds; none without an arena.
  std::size_t BlocksHeld() const { return arena_ != nullptr ? arena_->BlockCount() : 0; }

  T* allocate(std::size_t count) {
    if (arena_ == nullptr) return std::allocator<T>().allocate(count);
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(arena_->Take(count * sizeof(T), alignof(T)));
  }
  void deallocate(T* room, std::size_t count) noexcept {
    if (arena_ == nullptr)
      std::allocator<T>().deallocate(room, count);
    else
      arena_->Give(room);
  }

  template <class U>
  bool operator==(const ArenaAllocator<U>& other) const noexcept {
    return arena_ == other.arena_;
  }

 private:
  template <class>
  friend class ArenaAllocator;

  std::shared_ptr<LoadArena> arena_;
};

}  // namespace kvq::abaqus
