#include "model/PositionCells.h"

#include <algorithm>

namespace kvq::model {

namespace {

// A search mostly reads one cell, two on an axis where it lies near a border.
constexpr double kBorderShift = 0.3819;
// Cell numbers are clamped to 21 bits each.
constexpr int64_t kLastCell = (int64_t{1} << 20) - 1;
constexpr double kFarthestCell = static_cast<double>(kLastCell);
// Both kinds of table start small and grow with what they hold: a layer with its floor.
constexpr std::size_t kFirstLayerTableSize = 64;
constexpr std::size_t kFirstCellTableSize = 16;

}  // namespace

int32_t& PositionCells::KeyTable::FindOrMake(uint32_t key, int32_t made) {
  std::size_t at = SlotOf(key);
  if (slots_[at].value != kAbsent) return slots_[at].value;
  if (2 * (used_ + 1) > slots_.size()) {
    Grow();
    at = SlotOf(key);
  }
  ++used_;
  slots_[at] = {key, made};
  return slots_[at].value;
}

void PositionCells::KeyTable::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.value != kAbsent) slots_[SlotOf(slot.key)] = slot;
}

PositionCells::PositionCells(double cellWidth)
    : cellsPerUnit_(1.0 / std::max(1.0, cellWidth)), layers_(kFirstLayerTableSize) {}

int64_t PositionCells::CellOf(float value) const {
  const double cell = static_cast<double>(value) * cellsPerUnit_ + kBorderShift;
  if (!(cell > -kFarthestCell && cell < kFarthestCell)) return cell > 0.0 ? kLastCell : -kLastCell;

  const auto whole = static_cast<int64_t>(cell);  // toward zero: one less below zero
  return static_cast<double>(whole) > cell ? whole - 1 : whole;
}

uint32_t PositionCells::LayerKeyOf(int64_t k) { return static_cast<uint32_t>(k + kLastCell); }

void PositionCells::Add(int32_t number, const Point3f& p) {
  const auto index = static_cast<std::size_t>(number - 1);
  if (entries_.size() <= index) entries_.resize(index + 1);
  entries_[index].point = p;
  Link(number);
}

int32_t& PositionCells::HeadAt(const Point3f& p) {
  const auto made = static_cast<int32_t>(layerCells_.size());
  const int32_t layer = layers_.FindOrMake(LayerKeyOf(CellOf(p.z)), made);
  if (layer == made) layerCells_.emplace_back(kFirstCellTableSize);
  return layerCells_[static_cast<std::size_t>(layer)].FindOrMake(PlanKeyOf(CellOf(p.x), CellOf(p.y)), 0);
}

void PositionCells::Link(int32_t number) {
  Entry& entry = entries_[static_cast<std::size_t>(number - 1)];
  int32_t& head = HeadAt(entry.point);
  entry.next = head;
  head = number;
}

void PositionCells::Move(int32_t number, const Point3f& p) {
  const auto index = static_cast<std::size_t>(number - 1);
  if (number < 1 || index >= entries_.size() || entries_[index].next == kNotAdded) return;
  // Unlinked from the old cell's list (the cell stays taken, perhaps empty), linked into the new.
  for (int32_t* link = &HeadAt(entries_[index].point); *link != 0;
       link = &entries_[static_cast<std::size_t>(*link - 1)].next)
    if (*link == number) {
      *link = entries_[index].next;
      break;
    }
  entries_[index].point = p;
  Link(number);
}

void PositionCells::Clear() {
  layers_ = KeyTable(kFirstLayerTableSize);
  layerCells_.clear();
  entries_.clear();
}

}  // namespace kvq::model
