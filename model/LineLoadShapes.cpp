#include "model/LineLoadShapes.h"

#include "model/LoadOrder.h"

#include <algorithm>
#include <cstring>

namespace kvq::model {

namespace {

using load_order::LinePoints;
using load_order::PointBits;

uint64_t Mix(uint64_t hash, uint64_t word) { return (hash ^ word) * 0x9E3779B97F4A7C15ull; }

// CPLoadLn::UsedPoints, inline for the memo's probe.
int32_t UsedPoints(int32_t pointCount) { return std::clamp<int32_t>(pointCount, 0, CPLoadLn::kMaxPoints); }

// The first count points of both have the same bits.
bool SamePointBits(const LinePoints& a, const LinePoints& b, int32_t count) {
  for (int i = 0; i < count; ++i) {
    if (PointBits(a[i]) != PointBits(b[i])) return false;
  }
  return true;
}

// A point is read as one word, as ShapeOfLineLoad copies it: a read across two fields just stored
// would wait for both.
uint64_t HashOfShape(const LineLoadShape& shape) {
  uint64_t hash = Mix(0, static_cast<uint32_t>(shape.pointCount) | uint64_t{static_cast<uint32_t>(shape.coordFlag)} << 32);
  for (int i = 0; i < shape.pointCount; ++i) hash = Mix(hash, PointBits(shape.points[i]));
  return hash ^ (hash >> 29);
}

}  // namespace

LineLoadShape ShapeOfLineLoad(const CPLoadLn& load) {
  LineLoadShape shape;
  shape.pointCount = UsedPoints(load.pointCount);
  // A point at a time, as it is read back (PointBits).
  for (int i = 0; i < shape.pointCount; ++i) std::memcpy(shape.points[i], load.points[i], sizeof shape.points[i]);
  shape.coordFlag = load.coordFlag;
  return shape;
}

bool SameShapeBits(const LineLoadShape& a, const LineLoadShape& b) {
  // The places beyond the used points are zero in both.
  return a.pointCount == b.pointCount && a.coordFlag == b.coordFlag &&
         SamePointBits(a.points, b.points, CPLoadLn::kMaxPoints);
}

bool IsShapeOf(const LineLoadShape& shape, const CPLoadLn& load) {
  return shape.pointCount == UsedPoints(load.pointCount) && shape.coordFlag == load.coordFlag &&
         SamePointBits(shape.points, load.points, shape.pointCount);
}

std::optional<uint32_t> LineLoadShapes::NumberOf(const LineLoadShape& shape) {
  if (!ordered_) return std::nullopt;
  // At most half the slots taken, so that a probe meets an empty slot soon.
  if (2 * (shapes_.size() + 1) > slots_.size()) Grow();
  const std::size_t slot = SlotOf(shape);
  if (slots_[slot] != 0) return slots_[slot] - 1;
  const auto number = static_cast<uint32_t>(shapes_.size());
  shapes_.push_back(shape);
  slots_[slot] = number + 1;
  ordered_ = shapes_.size() <= kMaxShapes && Rank(number);
  if (!ordered_) return std::nullopt;
  return number;
}

void LineLoadShapes::Clear() {
  shapes_.clear();
  slots_.clear();
  for (std::vector<uint32_t>& ranked : ranked_) ranked.clear();
  ordered_ = true;
}

bool LineLoadShapes::Rank(uint32_t number) {
  const LineLoadShape& shape = shapes_[number];
  std::vector<uint32_t>& ranked = ranked_[static_cast<std::size_t>(shape.pointCount)];
  // The ranked points shape sorts after, which must be the leading ones.
  std::size_t after = 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const LineLoadShape& other = shapes_[ranked[i]];
    const int c = load_order::ComparePoints(shape.points, other.points, shape.pointCount);
    // Points of the same bits (another coordinate flag) compare as the ranked ones do.
    if (c == 0) return SamePointBits(shape.points, other.points, shape.pointCount);
    if (c > 0 && after++ != i) return false;
  }
  ranked.insert(ranked.begin() + static_cast<std::ptrdiff_t>(after), number);
  return true;
}

void LineLoadShapes::Grow() {
  slots_.assign(std::max<std::size_t>(2 * slots_.size(), 16), 0);
  for (std::size_t number = 0; number < shapes_.size(); ++number)
    slots_[SlotOf(shapes_[number])] = static_cast<uint32_t>(number + 1);
}

std::size_t LineLoadShapes::SlotOf(const LineLoadShape& shape) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = static_cast<std::size_t>(HashOfShape(shape)) & mask;
  while (slots_[slot] != 0 && !SameShapeBits(shapes_[slots_[slot] - 1], shape)) slot = (slot + 1) & mask;
  return slot;
}

}  // namespace kvq::model
