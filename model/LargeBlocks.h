#pragma once
// Blocks of memory for the store's tables once they have grown large: kLargeBlockBytes each,
// aligned to their size and advised for the kernel's huge pages. A table's first touches of fresh
// memory then fault once a block instead of once every 4 KB page (page faults are the dear part of
// filling a table of a tall building), and its walks and searches need fewer TLB entries. Where the
// kernel gives no huge pages, the blocks are ordinary memory.
#include <cstddef>

namespace kvq::model {

inline constexpr std::size_t kLargeBlockBytes = std::size_t{2} << 20;

// A block of kLargeBlockBytes; throws std::bad_alloc when the system has no room.
void* AllocateLargeBlock();
// Gives back a block AllocateLargeBlock made.
void FreeLargeBlock(void* block);
// Gives the system back the pages of a block that lie wholly past its first usedBytes, which stay
// as they are; the block takes single pages from then on, so that a later fill of the rest costs
// only the pages it touches and the kernel does not gather the block into a huge page again.
void ReleaseLargeBlockTail(void* block, std::size_t usedBytes);

}  // namespace kvq::model
