#pragma once
// The shapes of line loads, numbered, and whether the shapes met so far are strictly ordered.
//
// Past its leading fields a line load's comparison (LoadOrder.h) reads its used points, within the
// load tolerance, then its source room and its coordinate flag, exactly. The points and the flag
// are the load's shape. A building's line loads come in few shapes (one span and one load over
// many rooms and floors), so the shapes met are ranked as they come: while no two shapes of one
// point count have points level with each other unless they are the same bits, and every new
// shape sorts after a leading run of the ranked ones and before the rest, the comparison of the
// loads met is exact: a strict total order by (points, room, flag). The load container's search
// memo (LineLoadMemo) holds only while that is so.
#include "model/CPLoad.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvq::model {

// A line load's used points (the places beyond them zero) and its coordinate flag.
struct LineLoadShape {
  int32_t pointCount = 0;  // 0 … CPLoadLn::kMaxPoints
  float points[CPLoadLn::kMaxPoints][2] = {};
  int32_t coordFlag = 0;
};

LineLoadShape ShapeOfLineLoad(const CPLoadLn& load);
// Whether the two shapes have the same bits in every place (NaN and signed zeros included).
bool SameShapeBits(const LineLoadShape& a, const LineLoadShape& b);
// Whether shape is load's shape: SameShapeBits(shape, ShapeOfLineLoad(load)), read off the load.
bool IsShapeOf(const LineLoadShape& shape, const CPLoadLn& load);

// Every distinct shape met, by its bits, under the number it was first met with, and the ranking
// of their points per point count.
class LineLoadShapes {
 public:
  // A new shape is compared with every ranked one of its point count: past this many shapes the
  // ranking is given up.
  static constexpr std::size_t kMaxShapes = 256;

  // The number of shape, entered and ranked when new; nothing once the shapes met are not
  // strictly ordered (a shape level with another, out of step with the ranking, or one too many),
  // which holds until Clear.
  std::optional<uint32_t> NumberOf(const LineLoadShape& shape);
  bool Ordered() const { return ordered_; }
  const LineLoadShape& operator[](uint32_t number) const { return shapes_[number]; }
  std::size_t Size() const { return shapes_.size(); }
  void Clear();

 private:
  // Puts the new shape number among the ranked points of its count; false when it cannot be.
  bool Rank(uint32_t number);
  // Doubles the hash table and enters every shape anew.
  void Grow();
  // The slot that holds shape's number, or the empty slot where it goes.
  std::size_t SlotOf(const LineLoadShape& shape) const;

  std::vector<LineLoadShape> shapes_;
  std::vector<uint32_t> slots_;  // open addressing: shape number + 1, 0 for an empty slot
  // Per point count, one shape of each set of points met, in the load order.
  std::array<std::vector<uint32_t>, CPLoadLn::kMaxPoints + 1> ranked_;
  bool ordered_ = true;
};

}  // namespace kvq::model
