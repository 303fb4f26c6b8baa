#pragma once
// A stable sort for the many short lists of the meshers and tracers: an insertion sort up to a few
// dozen elements (no scratch buffer to allocate), the library's stable sort beyond. A stable sort
// has one result, so the two give the same order.
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace kvq::services {

inline constexpr std::ptrdiff_t kInsertionSortLimit = 32;

template <class Iterator, class Less>
void StableSort(Iterator first, Iterator last, Less less) {
  if (last - first > kInsertionSortLimit) {
    std::stable_sort(first, last, less);
    return;
  }
  for (Iterator next = first; next != last; ++next) {
    if (next == first || !less(*next, *std::prev(next))) continue;
    auto moving = std::move(*next);
    Iterator hole = next;
    do {
      *hole = std::move(*std::prev(hole));
      --hole;
    } while (hole != first && less(moving, *std::prev(hole)));
    *hole = std::move(moving);
  }
}

template <class Iterator>
void StableSort(Iterator first, Iterator last) {
  StableSort(first, last, std::less<>());
}

}  // namespace kvq::services
