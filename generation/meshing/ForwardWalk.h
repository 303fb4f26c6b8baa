#pragma once
// The member types of a forward iterator over entries of type Entry (const for a read-only walk),
// for the walks of the wall mesher's registries to inherit.
#include <cstddef>
#include <iterator>

namespace kvq::gen {

template <class Entry>
struct ForwardWalk {
  using iterator_category = std::forward_iterator_tag;
  using value_type = Entry;
  using difference_type = std::ptrdiff_t;
  using pointer = Entry*;
  using reference = Entry&;
};

}  // namespace kvq::gen
