#pragma once
// Points of a list filed by the cell of a coarse grid they lie in, so that the points near a
// position are found without scanning the list. A cell is much wider than the reach of a query, so
// that most queries lie within one cell and take one look-up (at most eight when a query straddles
// cell sides). Candidates come in no particular order: a caller that wants the first match in the
// list takes the smallest index that matches.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kvq::exporter {

class NearPointIndex {
 public:
  // Files the list index of a point (millimetres).
  void Add(double x, double y, double z, int index);
  // Calls visit(index) for each index filed within one millimetre of the position in each axis
  // (and maybe a few more), each filing once.
  template <class Visit>
  void ForEachCandidate(double x, double y, double z, Visit visit) const;

 private:
  struct Cell {
    std::int64_t x, y, z;
    bool operator==(const Cell&) const = default;
  };
  struct CellHash {
    std::size_t operator()(const Cell& c) const;
  };
  // One filing: its list index and the cell's filing before it (-1 for none).
  struct Filing {
    int index;
    int next;
  };
  static std::int64_t CellOf(double v);

  std::unordered_map<Cell, int, CellHash> lastFiling_;  // each cell's latest filing
  std::vector<Filing> filings_;
};

template <class Visit>
void NearPointIndex::ForEachCandidate(double x, double y, double z, Visit visit) const {
  // A little more than the reach of one millimetre: a point at exactly that distance is never missed
  // for a rounding of the sums below.
  constexpr double kReach = 1.001;
  const Cell low{CellOf(x - kReach), CellOf(y - kReach), CellOf(z - kReach)};
  const Cell high{CellOf(x + kReach), CellOf(y + kReach), CellOf(z + kReach)};
  for (std::int64_t cx = low.x; cx <= high.x; ++cx)
    for (std::int64_t cy = low.y; cy <= high.y; ++cy)
      for (std::int64_t cz = low.z; cz <= high.z; ++cz)
        if (auto at = lastFiling_.find({cx, cy, cz}); at != lastFiling_.end())
          for (int k = at->second; k >= 0; k = filings_[static_cast<std::size_t>(k)].next)
            visit(filings_[static_cast<std::size_t>(k)].index);
}

inline std::int64_t NearPointIndex::CellOf(double v) {
  // Cells of 64 mm, their sides shifted off whole and round millimetres (where points mostly lie),
  // so that a query at such a point rarely straddles a side.
  constexpr double kCellWidth = 64.0, kShift = 32.5;
  return static_cast<std::int64_t>(std::floor((v + kShift) / kCellWidth));
}

}  // namespace kvq::exporter
