#pragma once
// The answers a point index gave since it last changed, under the exact coordinates of the points
// asked. While an index holds the same points in the same shape, a search for the same point gives
// the same answer, so a repeated question is answered here without a search. The members that meet
// at a joint ask for its node one after another (each beam end, then the next beam's), so most of
// the searches of a floor's beams are repeats.
// Forget() drops every answer at once (the slots of an earlier generation count as empty), so the
// index can call it on every change.
#include "model/Point3f.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvq::model {

class PointAnswerCache {
 public:
  struct Answer {
    bool found = false;
    int32_t id = 0;  // the node found; 0 when none was
  };

  // The answer recorded for the point since the last Forget(); nullopt when none was.
  std::optional<Answer> Find(const Point3f& point) const;
  // Records the answer for the point, which has none since the last Forget().
  void Record(const Point3f& point, const Answer& answer);
  void Forget();

 private:
  using Key = std::array<uint32_t, 3>;  // the bits of x, y and z
  struct Slot {
    Key key{};
    uint32_t generation = 0;  // the slot holds an answer when this is the current generation
    Answer answer;
  };

  static Key KeyOf(const Point3f& point);
  // The slot holding key, or the free one where it would go; the table is never full.
  std::size_t SlotOf(const Key& key) const;
  // Doubles the table (or makes its first slots), keeping the answers of this generation.
  void Grow();

  std::vector<Slot> slots_;  // a power of two long, at most half full of this generation's answers
  std::size_t count_ = 0;    // answers recorded in this generation
  uint32_t generation_ = 1;  // 0 marks the slots never used
};

}  // namespace kvq::model
