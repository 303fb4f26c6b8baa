// The entry pool of the export model's node tables.
#include "export/abaqus/model/EntryPool.h"

#include <algorithm>
#include <new>

namespace kvq::abaqus {

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

EntryPool::~EntryPool() {
  for (void* block : blocks_) ::operator delete (block, std::align_val_t{entryAlignment_});
}

void* EntryPool::Take(std::size_t bytes, std::size_t alignment) {
  // A given-back room holds the link to the next one, so the first size must have room for it.
  if (entryBytes_ == 0 && bytes >= sizeof(void*) && alignment >= alignof(void*)) {
    entryBytes_ = bytes;
    entryAlignment_ = alignment;
    blockEntries_ = std::max<std::size_t>(1, kBlockBytes / bytes);
    lastBlockUsed_ = blockEntries_;
  }
  if (!IsEntry(bytes, alignment)) return ::operator new (bytes, std::align_val_t{alignment});
  if (givenBack_ != nullptr) {
    void* room = givenBack_;
    givenBack_ = *std::launder(static_cast<void**>(room));
    return room;
  }
  if (lastBlockUsed_ == blockEntries_) {
    // Room for the block's address first, so that the block cannot leak.
    if (blocks_.size() == blocks_.capacity()) blocks_.reserve(2 * blocks_.size() + 1);
    blocks_.push_back(::operator new (blockEntries_* entryBytes_, std::align_val_t{entryAlignment_}));
    lastBlockUsed_ = 0;
  }
  return static_cast<std::byte*>(blocks_.back()) + entryBytes_ * lastBlockUsed_++;
}

void EntryPool::Give(void* room, std::size_t bytes, std::size_t alignment) noexcept {
  if (!IsEntry(bytes, alignment)) {
    ::operator delete (room, std::align_val_t{alignment});
    return;
  }
  new (room) void*(givenBack_);
  givenBack_ = room;
}

}  // namespace kvq::abaqus
