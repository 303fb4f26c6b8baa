#pragma once
// Lists for one short computation that runs once per member or slab: their entries live in a
// buffer on the stack, and only a list longer than the buffer holds reaches the heap. Such
// computations run tens of thousands of times in a run, and a heap allocation of each of their
// lists costs more than the work on it. Every list taken from one StackLists shares its buffer,
// which is given back when the StackLists goes.
#include <array>
#include <cstddef>
#include <memory_resource>
#include <vector>

namespace kvq::services {

template <std::size_t kBytes = 1024>
class StackLists {
 public:
  StackLists() = default;
  StackLists(const StackLists&) = delete;
  StackLists& operator=(const StackLists&) = delete;

  template <class T>
  std::pmr::vector<T> List() {
    return std::pmr::vector<T>(&arena_);
  }

 private:
  std::array<std::byte, kBytes> buffer_;
  std::pmr::monotonic_buffer_resource arena_{buffer_.data(), buffer_.size()};
};

}  // namespace kvq::services
