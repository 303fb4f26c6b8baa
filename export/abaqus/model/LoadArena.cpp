// The arena of the bar elements' load entries.
#include "export/abaqus/model/LoadArena.h"

#include <algorithm>
#include <iterator>

namespace kvq::abaqus {

namespace {

// The block size of the tables built while the entries go (EntryPool), so that a block given back
// can take one of theirs.
constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

void* LoadArena::Take(std::size_t bytes, std::size_t alignment) {
  std::size_t at = (used_ + alignment - 1) / alignment * alignment;
  if (last_ == nullptr || at + bytes > last_->bytes) {
    Block block;
    block.bytes = std::max(kBlockBytes, bytes);
    block.room = std::make_unique_for_overwrite<std::byte[]>(block.bytes);
    const std::byte* first = block.room.get();
    // The last block, left with no room taken, goes now that another takes its place.
    if (last_ != nullptr && last_->taken == 0) blocks_.erase(last_->room.get());
    last_ = &blocks_.emplace(first, std::move(block)).first->second;
    at = 0;
  }
  used_ = at + bytes;
  ++last_->taken;
  return last_->room.get() + at;
}

void LoadArena::Give(void* room) noexcept {
  const auto* address = static_cast<const std::byte*>(room);
  auto block = blocks_.upper_bound(address);
  if (block == blocks_.begin()) return;
  block = std::prev(block);
  if (--block->second.taken == 0 && &block->second != last_) blocks_.erase(block);
}

}  // namespace kvq::abaqus
