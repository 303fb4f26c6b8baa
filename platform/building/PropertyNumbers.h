#pragma once
// The numbers of one per-entity property. Almost every property holds one number: it is kept in
// place, so that a model's hundreds of thousands of them cost no allocation each; an array of two
// or more sits in a block of its own. The numbers never change once made, so a copy shares the
// block, counting its holders: a table can give one block to every entity whose array is the same.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace kvqhost {

class PropertyNumbers {
 public:
  PropertyNumbers() = default;
  // Throws std::length_error beyond 2^32 - 1 numbers (the host's calls count in int).
  PropertyNumbers(const double* values, std::size_t count);
  PropertyNumbers(const PropertyNumbers& other) noexcept : held_(other.held_), count_(other.count_) {
    if (count_ > 1) Hold();
  }
  PropertyNumbers(PropertyNumbers&& other) noexcept : held_(other.held_), count_(other.count_) { other.count_ = 0; }
  PropertyNumbers& operator=(PropertyNumbers other) noexcept {
    std::swap(count_, other.count_);
    std::swap(held_, other.held_);
    return *this;
  }
  ~PropertyNumbers() {
    if (count_ > 1) Release();
  }

  std::span<const double> view() const { return {data(), count_}; }
  // Whether these are the given numbers bit for bit (a zero's sign counting).
  bool SameBits(const double* values, std::size_t count) const;

 private:
  const double* data() const { return count_ > 1 ? held_.many : &held_.one; }
  // One holder more or less of the block; the last one frees it.
  void Hold() const noexcept;
  void Release() noexcept;

  // The count last, so that a holder may put four bytes of its own in the room left at the end.
  union Held {
    double one;
    double* many;  // the numbers, just after the count of the block's holders
  } held_{0.0};
  std::uint32_t count_ = 0;
};

}  // namespace kvqhost
