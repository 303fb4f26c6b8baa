// The arena of the bar elements' load entries.
#include "export/abaqus/model/LoadArena.h"

#include <algorithm>

namespace kvq::abaqus {

namespace {

// Blocks this large come from the system as pieces of their own, or leave a piece of that size free.
constexpr std::size_t kBlockBytes = 1024 * 1024;

}  // namespace

void* LoadArena::Take(std::size_t bytes, std::size_t alignment) {
  std::size_t at = (used_ + alignment - 1) / alignment * alignment;
  if (blocks_.empty() || at + bytes > blockBytes_) {
    // Room for the block's address first, so that the block cannot leak.
    if (blocks_.size() == blocks_.capacity()) blocks_.reserve(2 * blocks_.size() + 1);
    blockBytes_ = std::max(kBlockBytes, bytes);
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(blockBytes_));
    at = 0;
  }
  used_ = at + bytes;
  return blocks_.back().get() + at;
}

}  // namespace kvq::abaqus
