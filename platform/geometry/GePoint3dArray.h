#pragma once
// A growable list of points in space, as the callers fill and index it.
#include "geometry/GeVector.h"

#include <vector>

class gePoint3dArray {
 public:
  gePoint3dArray() = default;
  explicit gePoint3dArray(std::vector<gePoint3d> points) : points_(std::move(points)) {}

  void Add(const gePoint3d& p) { points_.push_back(p); }
  void SetSize(std::size_t n) { points_.resize(n); }
  std::size_t GetSize() const { return points_.size(); }
  std::size_t GetCount() const { return points_.size(); }
  bool IsEmpty() const { return points_.empty(); }
  gePoint3d& operator[](std::size_t i) { return points_[i]; }
  const gePoint3d& operator[](std::size_t i) const { return points_[i]; }
  const std::vector<gePoint3d>& Points() const { return points_; }

 private:
  std::vector<gePoint3d> points_;
};
