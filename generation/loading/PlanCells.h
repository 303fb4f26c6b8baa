#pragma once
// Points of one floor on a uniform grid of square plan cells, about one point a cell, so that asking
// for the points in a small rectangle costs what it finds rather than a walk along a whole row or
// column of the floor.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace kvq::gen {

class PlanCells {
 public:
  struct Point {
    float x = 0.0f;
    float y = 0.0f;
    int32_t id = 0;
  };

  PlanCells() = default;
  explicit PlanCells(const std::vector<Point>& points);

  // Appends the ids of every point in [lowX, highX] x [lowY, highY], and of some points near it (the
  // caller tests them), each once, in cell order and within a cell in the order given.
  void Collect(float lowX, float lowY, float highX, float highY, std::vector<int32_t>& out) const;

 private:
  std::size_t Column(double x) const;
  std::size_t Row(double y) const;

  double originX_ = 0.0, originY_ = 0.0;
  double cell_ = 1.0;
  std::size_t columns_ = 1, rows_ = 1;
  std::vector<std::size_t> starts_;  // where each cell's ids begin, row by row; one more at the end
  std::vector<int32_t> ids_;
};

}  // namespace kvq::gen
