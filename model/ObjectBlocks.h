#pragma once
// The memory of the store's id tables: objects made in blocks of many, one allocation a block, at
// addresses that never move. A table whose blocks add up to a large block's size takes large blocks
// from then on (LargeBlocks.h): its fresh memory then costs a page fault a block, not one every
// 4 KB. The room of a disposed object is kept and taken by the next one made, so a table that
// erases and makes objects in turn does not grow; all memory goes with Clear or the pool. The pool
// does not know which of its objects live: their table destroys them (Destroy) before it clears the
// pool.
// The pool can be declared and destroyed where the object class is only declared; Make compiles
// where it is called, with the class complete there, and leaves what the rest needs to destroy.
#include "model/LargeBlocks.h"

#include <cstddef>
#include <new>
#include <memory>
#include <utility>
#include <vector>

namespace kvq::model {

template <class Object>
class ObjectBlocks {
 public:
  ObjectBlocks() = default;
  ObjectBlocks(ObjectBlocks&& other) noexcept
      : blocks_(std::move(other.blocks_)),
        freed_(std::move(other.freed_)),
        blockUsed_(std::exchange(other.blockUsed_, 0)),
        blockRoom_(std::exchange(other.blockRoom_, 0)),
        largeObjectBytes_(std::exchange(other.largeObjectBytes_, 0)),
        destroy_(other.destroy_) {
    other.blocks_.clear();
    other.freed_.clear();
  }
  ObjectBlocks& operator=(ObjectBlocks&& other) noexcept {
    blocks_ = std::move(other.blocks_);
    freed_ = std::move(other.freed_);
    other.blocks_.clear();
    other.freed_.clear();
    blockUsed_ = std::exchange(other.blockUsed_, 0);
    blockRoom_ = std::exchange(other.blockRoom_, 0);
    largeObjectBytes_ = std::exchange(other.largeObjectBytes_, 0);
    destroy_ = other.destroy_;
    return *this;
  }

  // A new object made from args, in the room of a disposed one or next in the last block.
  template <class... Args>
  Object* Make(Args&&... args) {
    if (!freed_.empty()) {
      Object* made = new (freed_.back()) Object(std::forward<Args>(args)...);
      freed_.pop_back();
      destroy_ = &DestroyObject;
      return made;
    }
    if (blockUsed_ == blockRoom_) AddBlock();
    void* room = static_cast<char*>(blocks_.back().get()) + sizeof(Object) * blockUsed_;
    Object* made = new (room) Object(std::forward<Args>(args)...);
    ++blockUsed_;
    destroy_ = &DestroyObject;
    return made;
  }
  // Destroys an object of the pool and keeps its room for the next one made.
  void Dispose(Object* object) {
    destroy_(object);
    freed_.push_back(object);
  }
  // Destroys an object of the pool whose room goes with the next Clear.
  void Destroy(Object* object) { destroy_(object); }
  // Gives the system back the room of the last block past the objects made in it, when that block
  // is a large one (a huge page is resident whole from its first object on). The pool goes on
  // making objects there as before, each new page of the block costing its first touch again.
  void ReleaseUnusedRoom() {
    if (largeObjectBytes_ != 0) ReleaseLargeBlockTail(blocks_.back().get(), largeObjectBytes_ * blockUsed_);
  }
  // Frees all memory; every object must have been destroyed.
  void Clear() {
    blocks_.clear();
    freed_.clear();
    blockUsed_ = 0;
    blockRoom_ = 0;
    largeObjectBytes_ = 0;
  }

 private:
  static constexpr std::size_t kBlockObjects = 64;
  using Block = std::unique_ptr<void, void (*)(void*)>;

  void AddBlock() {
    // Room for the block's owner first, so that the block cannot leak.
    if (blocks_.size() == blocks_.capacity()) blocks_.reserve(2 * blocks_.size() + 1);
    // The small blocks come first, so the count of blocks tells when they reach a large one's size.
    constexpr std::size_t kLargeBlockObjects = kLargeBlockBytes / sizeof(Object);
    if (kLargeBlockObjects > kBlockObjects && blocks_.size() * kBlockObjects >= kLargeBlockObjects) {
      blocks_.emplace_back(AllocateLargeBlock(), &FreeLargeBlock);
      blockRoom_ = kLargeBlockObjects;
      largeObjectBytes_ = sizeof(Object);
    } else {
      blocks_.emplace_back(::operator new (sizeof(Object) * kBlockObjects, std::align_val_t{alignof(Object)}),
                           &FreeBlock);
      blockRoom_ = kBlockObjects;
      largeObjectBytes_ = 0;
    }
    blockUsed_ = 0;
  }

  // Instantiated only by Make, where Object is complete.
  static void DestroyObject(Object* object) { object->~Object(); }
  static void FreeBlock(void* block) { ::operator delete (block, std::align_val_t{alignof(Object)}); }

  std::vector<Block> blocks_;
  std::vector<Object*> freed_;                // rooms of disposed objects
  std::size_t blockUsed_ = 0;                 // objects made in the last block
  std::size_t blockRoom_ = 0;                 // objects the last block holds
  std::size_t largeObjectBytes_ = 0;          // sizeof(Object) while the last block is a large one, else 0
  void (*destroy_)(Object*) = nullptr;        // set by the first object made
};

}  // namespace kvq::model
