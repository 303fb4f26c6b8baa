#include "building/PropertyNumbers.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace kvqhost {

PropertyNumbers::PropertyNumbers(const double* values, std::size_t count) {
  if (count > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many numbers in a property");
  if (count > 1) {
    held_.many = new double[count];
    std::copy_n(values, count, held_.many);
  } else if (count == 1) {
    held_.one = *values;
  }
  count_ = static_cast<std::uint32_t>(count);
}

bool PropertyNumbers::SameBits(const double* values, std::size_t count) const {
  return count_ == count && (count == 0 || std::memcmp(data(), values, count * sizeof(double)) == 0);
}

}  // namespace kvqhost
