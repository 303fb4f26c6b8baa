#include "generation/loading/PlanCells.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kvq::gen {

namespace {

// The cell number of a coordinate, clamped into [0, count - 1]; a coordinate that is not a number
// goes to cell 0, an infinite one to the first or last cell.
std::size_t CellOf(double coordinate, double origin, double cell, std::size_t count) {
  const double at = std::floor((coordinate - origin) / cell);
  if (!(at > 0.0)) return 0;
  if (at >= static_cast<double>(count - 1)) return count - 1;
  return static_cast<std::size_t>(at);
}

}  // namespace

PlanCells::PlanCells(const std::vector<Point>& points) {
  double lowX = std::numeric_limits<double>::infinity(), lowY = lowX;
  double highX = -lowX, highY = -lowX;
  for (const Point& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    lowX = std::min(lowX, double(p.x)), highX = std::max(highX, double(p.x));
    lowY = std::min(lowY, double(p.y)), highY = std::max(highY, double(p.y));
  }
  if (lowX <= highX) {
    const double width = highX - lowX, depth = highY - lowY;
    const double count = static_cast<double>(points.size());
    // About one point a cell, and never more cells along a side than points.
    cell_ = std::max({std::sqrt(width * depth / count), width / count, depth / count});
    if (!(cell_ > 0.0) || !std::isfinite(cell_)) cell_ = 1.0;
    originX_ = lowX, originY_ = lowY;
    columns_ = static_cast<std::size_t>(width / cell_) + 1;
    rows_ = static_cast<std::size_t>(depth / cell_) + 1;
  }
  starts_.assign(columns_ * rows_ + 1, 0);
  std::vector<std::size_t> cellOf(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    cellOf[k] = Row(points[k].y) * columns_ + Column(points[k].x);
    ++starts_[cellOf[k] + 1];
  }
  for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
  ids_.resize(points.size());
  std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
  for (std::size_t k = 0; k < points.size(); ++k) ids_[next[cellOf[k]]++] = points[k].id;
}

std::size_t PlanCells::Column(double x) const { return CellOf(x, originX_, cell_, columns_); }
std::size_t PlanCells::Row(double y) const { return CellOf(y, originY_, cell_, rows_); }

void PlanCells::Collect(float lowX, float lowY, float highX, float highY, std::vector<int32_t>& out) const {
  if (ids_.empty() || !(lowX <= highX) || !(lowY <= highY)) return;
  const std::size_t firstColumn = Column(lowX), lastColumn = Column(highX);
  const std::size_t lastRow = Row(highY);
  for (std::size_t row = Row(lowY); row <= lastRow; ++row) {
    const std::size_t from = starts_[row * columns_ + firstColumn], to = starts_[row * columns_ + lastColumn + 1];
    out.insert(out.end(), ids_.begin() + static_cast<std::ptrdiff_t>(from), ids_.begin() + static_cast<std::ptrdiff_t>(to));
  }
}

}  // namespace kvq::gen
