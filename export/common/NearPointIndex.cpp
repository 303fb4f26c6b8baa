// The index of points by grid cell.
#include "export/common/NearPointIndex.h"

namespace kvq::exporter {

std::size_t NearPointIndex::CellHash::operator()(const Cell& c) const {
  const auto mix = [](std::uint64_t h, std::int64_t v) {
    return (h ^ static_cast<std::uint64_t>(v)) * 0x100000001b3ull;
  };
  return static_cast<std::size_t>(mix(mix(mix(0xcbf29ce484222325ull, c.x), c.y), c.z));
}

void NearPointIndex::Add(double x, double y, double z, int index) {
  const int filing = static_cast<int>(filings_.size());
  auto [cell, added] = lastFiling_.try_emplace({CellOf(x), CellOf(y), CellOf(z)}, filing);
  filings_.push_back({index, added ? -1 : cell->second});
  cell->second = filing;
}

}  // namespace kvq::exporter
