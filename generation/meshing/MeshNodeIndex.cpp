#include "generation/meshing/MeshNodeIndex.h"

#include <algorithm>
#include <cmath>

namespace kvq::gen {

namespace {

// Cells many tolerances wide, their borders shifted off round coordinates: a search mostly reads
// one cell, two on an axis where it lies within the tolerance of a border.
constexpr float kCellsPerTolerance = 16.0f;
constexpr double kBorderShift = 0.3819;
constexpr float kReachMargin = 1.0f;
// Cell numbers are clamped so that absurd coordinates still hash (into the outermost cells).
constexpr double kFarthestCell = 1.0e12;

}  // namespace

MeshNodeIndex::MeshNodeIndex(float tolerance)
    : tolerance_(tolerance), cellSize_(std::max(1.0f, kCellsPerTolerance * tolerance)) {}

std::size_t MeshNodeIndex::CellHash::operator()(const Cell& c) const {
  auto mix = [](uint64_t h, int64_t v) {
    h ^= static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
  };
  return static_cast<std::size_t>(mix(mix(mix(0, c.i), c.j), c.k));
}

int64_t MeshNodeIndex::Slot(float value) const {
  const double cell = std::floor(static_cast<double>(value) / static_cast<double>(cellSize_) + kBorderShift);
  return static_cast<int64_t>(std::clamp(std::isnan(cell) ? 0.0 : cell, -kFarthestCell, kFarthestCell));
}

void MeshNodeIndex::Add(const Point3f& p, int32_t number) {
  const auto index = static_cast<std::size_t>(number - 1);
  if (points_.size() <= index) {
    points_.resize(index + 1);
    nextInCell_.resize(index + 1, 0);
  }
  points_[index] = p;
  int32_t& head = heads_[Cell{Slot(p.x), Slot(p.y), Slot(p.z)}];
  nextInCell_[index] = head;
  head = number;
}

bool MeshNodeIndex::Find(const Point3f& p, int32_t& number) const {
  // The cells from a tolerance below to a tolerance above each coordinate.
  const float reach = tolerance_ + kReachMargin;
  const int64_t i0 = Slot(p.x - reach), i1 = Slot(p.x + reach);
  const int64_t j0 = Slot(p.y - reach), j1 = Slot(p.y + reach);
  const int64_t k0 = Slot(p.z - reach), k1 = Slot(p.z + reach);
  int32_t best = 0;
  for (int64_t i = i0; i <= i1; ++i)
    for (int64_t j = j0; j <= j1; ++j)
      for (int64_t k = k0; k <= k1; ++k) {
        const auto cell = heads_.find(Cell{i, j, k});
        if (cell == heads_.end()) continue;
        for (int32_t n = cell->second; n != 0; n = nextInCell_[static_cast<std::size_t>(n - 1)]) {
          const Point3f& q = points_[static_cast<std::size_t>(n - 1)];
          if ((best == 0 || n < best) && Level(q.x, p.x) && Level(q.y, p.y) && Level(q.z, p.z)) best = n;
        }
      }
  if (best == 0) return false;
  number = best;
  return true;
}

void MeshNodeIndex::Clear() {
  heads_.clear();
  points_.clear();
  nextInCell_.clear();
}

}  // namespace kvq::gen
