// Large blocks from anonymous mappings, trimmed to their alignment.
#include "model/LargeBlocks.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

namespace kvq::model {

void* AllocateLargeBlock() {
  // Twice the size is mapped so that an aligned block lies inside; the parts before and after it
  // go back at once.
  const std::size_t mapped = 2 * kLargeBlockBytes;
  void* region = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (region == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(region);
  const std::uintptr_t aligned = (start + kLargeBlockBytes - 1) & ~(std::uintptr_t{kLargeBlockBytes} - 1);
  if (aligned > start) munmap(region, aligned - start);
  if (const std::uintptr_t end = start + mapped; end > aligned + kLargeBlockBytes)
    munmap(reinterpret_cast<void*>(aligned + kLargeBlockBytes), end - aligned - kLargeBlockBytes);
  void* block = reinterpret_cast<void*>(aligned);
  // Advice only: a kernel without huge pages leaves the block as ordinary pages.
  madvise(block, kLargeBlockBytes, MADV_HUGEPAGE);
  return block;
}

void FreeLargeBlock(void* block) { munmap(block, kLargeBlockBytes); }

void ReleaseLargeBlockTail(void* block, std::size_t usedBytes) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t kept = (usedBytes + page - 1) / page * page;
  if (kept >= kLargeBlockBytes) return;
  // Advice only, as at the start. The block goes off huge pages first, so that neither a later
  // fill of the rest nor the kernel's background gathering makes it one huge page again.
  madvise(block, kLargeBlockBytes, MADV_NOHUGEPAGE);
  madvise(static_cast<char*>(block) + kept, kLargeBlockBytes - kept, MADV_DONTNEED);
}

}  // namespace kvq::model
