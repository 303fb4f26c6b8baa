#pragma once
// The points of one member load: position -> value, kept in ascending position with one value per
// position (the first one given stays), like an ordered map. A load has a handful of points, so
// they lie side by side in one array rather than one heap block each.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kvq::abaqus {

class LoadPoints {
 public:
  using value_type = std::pair<float, float>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  LoadPoints() = default;
  LoadPoints(std::initializer_list<value_type> points) {
    for (const value_type& point : points) emplace(point.first, point.second);
  }

  // Adds the point unless its position is there already; the point at that position, and whether
  // it was added.
  std::pair<iterator, bool> emplace(float position, float value) {
    const iterator at = LowerBound(position);
    if (at != points_.end() && !(position < at->first)) return {at, false};
    return {points_.insert(at, {position, value}), true};
  }
  // The value at the position, a point of value 0 added there when missing.
  float& operator[](float position) { return emplace(position, 0.0f).first->second; }

  iterator begin() { return points_.begin(); }
  iterator end() { return points_.end(); }
  const_iterator begin() const { return points_.begin(); }
  const_iterator end() const { return points_.end(); }
  std::size_t size() const { return points_.size(); }
  void reserve(std::size_t count) { points_.reserve(count); }
  bool empty() const { return points_.empty(); }
  void clear() { points_.clear(); }

  bool operator==(const LoadPoints&) const = default;

 private:
  iterator LowerBound(float position) {
    return std::lower_bound(points_.begin(), points_.end(), position,
                            [](const value_type& point, float at) { return point.first < at; });
  }

  std::vector<value_type> points_;
};

}  // namespace kvq::abaqus
