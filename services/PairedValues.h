#pragma once
// Whether a list holds each of its values exactly twice: the ends of lines that close into loops,
// where every end meets two lines.
#include <algorithm>
#include <cstddef>
#include <span>

namespace kvq::services {

// Sorts the values in place. An empty list holds each of its values twice.
template <class T>
bool EachValueTwice(std::span<T> values) {
  std::sort(values.begin(), values.end());
  for (std::size_t k = 0; k < values.size(); k += 2)
    if (k + 1 == values.size() || values[k] != values[k + 1] || (k + 2 < values.size() && values[k + 2] == values[k]))
      return false;
  return true;
}

}  // namespace kvq::services
