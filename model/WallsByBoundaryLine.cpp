/*
 * Flattens each wall's boundary list into (line, wall) pairs, sorts them and splits them into two
 * parallel arrays, so that a binary search in one gives the range to read in the other.
 */
#include "model/WallsByBoundaryLine.h"

#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace kvq::model {

WallsByBoundaryLine::WallsByBoundaryLine(const CPDataSS& store) {
  std::vector<std::pair<int32_t, int32_t>> entries;  // (line, wall)
  for (const auto& [id, wall] : store.walls)
    for (const int32_t line : wall.boundary) entries.emplace_back(line, id);
  std::sort(entries.begin(), entries.end());
  lines_.reserve(entries.size());
  walls_.reserve(entries.size());
  for (const auto& [line, wall] : entries) {
    lines_.push_back(line);
    walls_.push_back(wall);
  }
}

std::span<const int32_t> WallsByBoundaryLine::Of(int32_t line) const {
  // Equal lines stand together, so the range's offsets hold for walls_ too. The span returned
  // views walls_ and must not outlive this object.
  const auto [first, last] = std::equal_range(lines_.begin(), lines_.end(), line);
  return std::span<const int32_t>(walls_).subspan(static_cast<std::size_t>(first - lines_.begin()),
                                                  static_cast<std::size_t>(last - first));
}

}  // namespace kvq::model
