#include "building/PropertyNumbers.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

namespace kvqhost {
namespace {

// A block is the count of its holders, then the numbers.
using NumbersHolderCount = std::atomic<std::uint64_t>;
static_assert(sizeof(NumbersHolderCount) % alignof(double) == 0 && alignof(NumbersHolderCount) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

char* NumbersBlockOf(double* numbers) { return reinterpret_cast<char*>(numbers) - sizeof(NumbersHolderCount); }
NumbersHolderCount& NumbersHoldersOf(double* numbers) { return *std::launder(reinterpret_cast<NumbersHolderCount*>(NumbersBlockOf(numbers))); }

}  // namespace

PropertyNumbers::PropertyNumbers(const double* values, std::size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many numbers in a property");
  if (count > 1) {
    char* block = static_cast<char*>(::operator new(sizeof(NumbersHolderCount) + count * sizeof(double)));
    new (block) NumbersHolderCount(1);
    held_.many = reinterpret_cast<double*>(block + sizeof(NumbersHolderCount));
    std::uninitialized_copy_n(values, count, held_.many);
  } else if (count == 1) {
    held_.one = *values;
  }
  count_ = static_cast<std::uint32_t>(count);
}

void PropertyNumbers::Hold() const noexcept { NumbersHoldersOf(held_.many).fetch_add(1, std::memory_order_relaxed); }

void PropertyNumbers::Release() noexcept {
  NumbersHolderCount& holders = NumbersHoldersOf(held_.many);
  if (holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  holders.~NumbersHolderCount();
  ::operator delete(NumbersBlockOf(held_.many));
}

bool PropertyNumbers::SameBits(const double* values, std::size_t count) const {
  return count_ == count && (count == 0 || std::memcmp(data(), values, count * sizeof(double)) == 0);
}

}  // namespace kvqhost
