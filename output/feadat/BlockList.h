#pragma once
// A list that grows in blocks of a fixed size, each staying where it is: for the long lists a
// writer builds in one walk of the store and then reads by place. A vector would move everything
// it holds to a larger block each time it outgrew its own, copying the list and touching fresh
// memory of twice its size; blocks of this size come from the heap, where the blocks of the
// writer's last run are found again.
#include <cstddef>
#include <memory>
#include <vector>

namespace kvq::output {

template <class T>
class BlockList {
 public:
  void Push(const T& item) {
    if ((size_ & kIndexMask) == 0) blocks_.push_back(std::make_unique_for_overwrite<T[]>(kBlockItems));
    blocks_.back()[size_ & kIndexMask] = item;
    ++size_;
  }

  std::size_t Size() const { return size_; }
  const T& operator[](std::size_t at) const { return blocks_[at >> kBlockBits][at & kIndexMask]; }

 private:
  static constexpr std::size_t kBlockBits = 12;
  static constexpr std::size_t kBlockItems = std::size_t{1} << kBlockBits;
  static constexpr std::size_t kIndexMask = kBlockItems - 1;

  std::vector<std::unique_ptr<T[]>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace kvq::output
