#include "model/PositionCells.h"

#include <algorithm>

namespace kvq::model {

namespace {

// A search mostly reads one cell, two on an axis where it lies near a border.
constexpr double kBorderShift = 0.3819;
// Cell numbers are clamped to 21 bits each so that a key holds all three.
constexpr int64_t kLastCell = (int64_t{1} << 20) - 1;
constexpr double kFarthestCell = static_cast<double>(kLastCell);
constexpr std::size_t kFirstTableSize = 1024;

}  // namespace

PositionCells::PositionCells(double cellWidth)
    : cellsPerUnit_(1.0 / std::max(1.0, cellWidth)), slots_(kFirstTableSize) {}

int64_t PositionCells::CellOf(float value) const {
  const double cell = static_cast<double>(value) * cellsPerUnit_ + kBorderShift;
  if (!(cell > -kFarthestCell && cell < kFarthestCell)) return cell > 0.0 ? kLastCell : -kLastCell;

  const auto whole = static_cast<int64_t>(cell);  // toward zero: one less below zero
  return static_cast<double>(whole) > cell ? whole - 1 : whole;
}

uint64_t PositionCells::KeyOf(int64_t i, int64_t j, int64_t k) {
  constexpr uint64_t kField = (uint64_t{1} << 21) - 1;
  auto field = [](int64_t n) { return static_cast<uint64_t>(n + kLastCell) & kField; };
  return field(i) | field(j) << 21 | field(k) << 42;
}

uint64_t PositionCells::Hash(uint64_t key) {
  key ^= key >> 31;
  key *= 0x9E3779B97F4A7C15ull;
  return key ^ (key >> 29);
}

std::size_t PositionCells::SlotOf(uint64_t key) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(Hash(key)) & mask;; at = (at + 1) & mask)
    if (slots_[at].head == kFree || slots_[at].key == key) return at;
}

void PositionCells::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.head != kFree) slots_[SlotOf(slot.key)] = slot;
}

void PositionCells::Add(int32_t number, const Point3f& p) {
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

void PositionCells::Link(int32_t number) {
  const auto index = static_cast<std::size_t>(number - 1);
  const uint64_t key = KeyAt(points_[index]);
  Slot& slot = slots_[SlotOf(key)];
  if (slot.head == kFree) {
    slot.key = key;
    slot.head = 0;
    ++used_;
  }
  nextInCell_[index] = slot.head;
  slot.head = number;
  if (2 * used_ > slots_.size()) Grow();
}

void PositionCells::Move(int32_t number, const Point3f& p) {
  const auto index = static_cast<std::size_t>(number - 1);
  if (number < 1 || index >= added_.size() || !added_[index]) return;
  // Unlinked from the old cell's list (the cell stays taken, perhaps empty), linked into the new.
  Slot& slot = slots_[SlotOf(KeyAt(points_[index]))];
  for (int32_t* link = &slot.head; *link != 0; link = &nextInCell_[static_cast<std::size_t>(*link - 1)])
    if (*link == number) {
      *link = nextInCell_[index];
      break;
    }
  points_[index] = p;
  Link(number);
}

void PositionCells::Clear() {
  slots_.assign(kFirstTableSize, Slot{});
  used_ = 0;
  points_.clear();
  nextInCell_.clear();
  added_.clear();
}

}  // namespace kvq::model
