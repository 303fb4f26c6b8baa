#include "generation/meshing/MeshNodeIndex.h"

#include <algorithm>
#include <cmath>

namespace kvq::gen {

namespace {

// Cells many tolerances wide, their borders shifted off round coordinates: a search mostly reads
// one cell, two on an axis where it lies within the tolerance of a border.
constexpr double kCellsPerTolerance = 16.0;
constexpr double kBorderShift = 0.3819;
constexpr float kReachMargin = 1.0f;
// Cell numbers are clamped so that absurd coordinates still hash (into the outermost cells).
constexpr double kFarthestCell = 1.0e12;
constexpr int64_t kLastCell = 1000000000000;
constexpr std::size_t kFirstTableSize = 1024;

}  // namespace

MeshNodeIndex::MeshNodeIndex(float tolerance)
    : tolerance_(tolerance),
      cellsPerUnit_(1.0 / std::max(1.0, kCellsPerTolerance * static_cast<double>(tolerance))),
      slots_(kFirstTableSize) {}

int64_t MeshNodeIndex::CellOf(float value) const {
  const double cell = static_cast<double>(value) * cellsPerUnit_ + kBorderShift;
  if (!(cell > -kFarthestCell && cell < kFarthestCell)) return cell > 0.0 ? kLastCell : -kLastCell;
  const auto whole = static_cast<int64_t>(cell);  // toward zero: one less below zero
  return static_cast<double>(whole) > cell ? whole - 1 : whole;
}

uint64_t MeshNodeIndex::Hash(const Cell& c) {
  uint64_t h = static_cast<uint64_t>(c.i) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<uint64_t>(c.j) * 0xC2B2AE3D27D4EB4Full + (h >> 29);
  h ^= static_cast<uint64_t>(c.k) * 0x165667B19E3779F9ull + (h >> 32);
  return h ^ (h >> 31);
}

std::size_t MeshNodeIndex::SlotOf(const Cell& c) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(Hash(c)) & mask;; at = (at + 1) & mask)
    if (!slots_[at].taken || slots_[at].cell == c) return at;
}

void MeshNodeIndex::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.taken) slots_[SlotOf(slot.cell)] = slot;
}

void MeshNodeIndex::Add(const Point3f& p, int32_t number) {
  const auto index = static_cast<std::size_t>(number - 1);
  if (points_.size() <= index) {
    points_.resize(index + 1);
    nextInCell_.resize(index + 1, 0);
    added_.resize(index + 1, false);
  }
  points_[index] = p;
  added_[index] = true;
  Link(number);
}

void MeshNodeIndex::Link(int32_t number) {
  const auto index = static_cast<std::size_t>(number - 1);
  const Cell cell = CellAt(points_[index]);
  Slot& slot = slots_[SlotOf(cell)];
  if (!slot.taken) {
    slot.cell = cell;
    slot.taken = true;
    ++used_;
  }
  nextInCell_[index] = slot.head;
  slot.head = number;
  if (2 * used_ > slots_.size()) Grow();
}

void MeshNodeIndex::Move(int32_t number, const Point3f& p) {
  const auto index = static_cast<std::size_t>(number - 1);
  if (number < 1 || index >= added_.size() || !added_[index]) return;
  // Unlinked from the old cell's list (the cell stays taken, perhaps empty), linked into the new.
  Slot& slot = slots_[SlotOf(CellAt(points_[index]))];
  for (int32_t* link = &slot.head; *link != 0; link = &nextInCell_[static_cast<std::size_t>(*link - 1)])
    if (*link == number) {
      *link = nextInCell_[index];
      break;
    }
  points_[index] = p;
  Link(number);
}

bool MeshNodeIndex::Find(const Point3f& p, int32_t& number) const {
  // The cells from a tolerance below to a tolerance above each coordinate.
  const float reach = tolerance_ + kReachMargin;
  const int64_t i0 = CellOf(p.x - reach), i1 = CellOf(p.x + reach);
  const int64_t j0 = CellOf(p.y - reach), j1 = CellOf(p.y + reach);
  const int64_t k0 = CellOf(p.z - reach), k1 = CellOf(p.z + reach);
  int32_t best = 0;
  for (int64_t i = i0; i <= i1; ++i)
    for (int64_t j = j0; j <= j1; ++j)
      for (int64_t k = k0; k <= k1; ++k) {
        const Slot& slot = slots_[SlotOf(Cell{i, j, k})];
        for (int32_t n = slot.head; n != 0; n = nextInCell_[static_cast<std::size_t>(n - 1)]) {
          const Point3f& q = points_[static_cast<std::size_t>(n - 1)];
          if ((best == 0 || n < best) && Level(q.x, p.x) && Level(q.y, p.y) && Level(q.z, p.z)) best = n;
        }
      }
  if (best == 0) return false;
  number = best;
  return true;
}

void MeshNodeIndex::Clear() {
  slots_.assign(kFirstTableSize, Slot{});
  used_ = 0;
  points_.clear();
  nextInCell_.clear();
  added_.clear();
}

}  // namespace kvq::gen
