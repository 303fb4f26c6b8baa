#pragma once
// A uniform grid of buckets over a plan area, for finding the items (points or boxes, by number)
// near a box without testing every item. Keeps the floor-region steps linear on large floors.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvq::tower {

struct PlanBox {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  PlanBox Grown(double margin) const { return {minX - margin, minY - margin, maxX + margin, maxY + margin}; }
  bool Holds(double x, double y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
};

class PlanBuckets {
 public:
  // Buckets over the area, about as many as the items expected.
  PlanBuckets(const PlanBox& area, std::size_t expectedItems) : area_(area) {
    const double width = std::max(area.maxX - area.minX, 1.0), height = std::max(area.maxY - area.minY, 1.0);
    const double cell = std::sqrt(width * height / static_cast<double>(std::max<std::size_t>(expectedItems, 1)));
    columns_ = static_cast<int>(std::clamp(width / cell, 1.0, static_cast<double>(kMaxSide)));
    rows_ = static_cast<int>(std::clamp(height / cell, 1.0, static_cast<double>(kMaxSide)));
    cellW_ = width / columns_;
    cellH_ = height / rows_;
    cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
  }

  void Add(const PlanBox& box, std::int32_t item) {
    ForCells(box, [&](std::size_t cell) { cells_[cell].push_back(item); });
  }

  // The items whose bucket meets the box, each once, ascending.
  std::vector<std::int32_t> Near(const PlanBox& box) const {
    std::vector<std::int32_t> found;
    ForCells(box, [&](std::size_t cell) { found.insert(found.end(), cells_[cell].begin(), cells_[cell].end()); });
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }

 private:
  static constexpr int kMaxSide = 2048;

  static int Index(double offset, double cell, int count) {
    const double at = std::floor(offset / cell);
    if (!(at > 0)) return 0;  // also a coordinate that is not a number
    return at >= count - 1 ? count - 1 : static_cast<int>(at);
  }

  template <class Visit>
  void ForCells(const PlanBox& box, Visit visit) const {
    const int r0 = Index(box.minY - area_.minY, cellH_, rows_), r1 = Index(box.maxY - area_.minY, cellH_, rows_);
    const int c0 = Index(box.minX - area_.minX, cellW_, columns_), c1 = Index(box.maxX - area_.minX, cellW_, columns_);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) visit(static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c));
  }

  PlanBox area_;
  int columns_ = 1, rows_ = 1;
  double cellW_ = 1, cellH_ = 1;
  std::vector<std::vector<std::int32_t>> cells_;
};

}  // namespace kvq::tower
