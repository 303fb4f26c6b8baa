#pragma once
// The points of one member load: position -> value, kept in ascending position with one value per
// position (the first one given stays), like an ordered map. A member load has at most four points,
// so they lie in the record itself rather than in heap blocks of their own; a fifth position breaks
// the module's invariant.
#include "services/Invariant.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace kvq::abaqus {

class LoadPoints {
 public:
  static constexpr std::size_t kCapacity = 4;
  using value_type = std::pair<float, float>;
  using iterator = value_type*;
  using const_iterator = const value_type*;

  LoadPoints() = default;
  LoadPoints(std::initializer_list<value_type> points) {
    for (const value_type& point : points) emplace(point.first, point.second);
  }

  // Adds the point unless its position is there already; the point at that position, and whether
  // it was added.
  std::pair<iterator, bool> emplace(float position, float value) {
    const iterator at = std::lower_bound(begin(), end(), position,
                                         [](const value_type& point, float p) { return point.first < p; });
    if (at != end() && !(position < at->first)) return {at, false};
    KVQ_ASSERT(size_ < kCapacity);
    std::move_backward(at, end(), end() + 1);
    *at = {position, value};
    ++size_;
    return {at, true};
  }
  // The value at the position, a point of value 0 added there when missing.
  float& operator[](float position) { return emplace(position, 0.0f).first->second; }

  iterator begin() { return points_.data(); }
  iterator end() { return points_.data() + size_; }
  const_iterator begin() const { return points_.data(); }
  const_iterator end() const { return points_.data() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }

  bool operator==(const LoadPoints& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

 private:
  std::array<value_type, kCapacity> points_{};
  std::uint8_t size_ = 0;
};

}  // namespace kvq::abaqus
