#pragma once
// A memo of the load container's searches for line loads: (prefix, shape, source room) → the
// index entry the search answered. A building adds each of its line loads many times (once per
// member it lies on, for each case), and about five adds in six find a stored load; the memo
// answers those without the descent of the index.
//
// Why its answer is the search's. While the shapes met are strictly ordered (LineLoadShapes), and
// every line load of a packed prefix that the index holds or is searched for has had its shape
// admitted, give every key K of the index a rank v(K): for a line load of a packed prefix, its
// prefix, then the rank of its points, its room and its coordinate flag; for any other key, its
// exact leading fields alone (kind, origin and head: a wide key has one beyond the packed range,
// so it never shares them with a packed key). Then:
// 1. A line load Q of a packed prefix compares exactly by rank with every key: K sorts before Q
//    exactly when v(K) < v(Q), and neither sorts before the other only when v(K) = v(Q).
// 2. The index's in-order sequence is sorted by rank. The index only inserts, each key where its
//    own descent ended, and its rotations keep the sequence. A key that compares exactly by rank
//    lands after the keys of lower rank and before those of higher; a fuzzy key (a nodal load,
//    say) compares exactly with every key of other leading fields, so it lands among those of its
//    own. A shape ranked later leaves the others' ranks in their order.
// 3. So the descent for Q ends at the first entry of rank v(Q) or more, and answers it when its
//    rank is v(Q): the one entry of that rank (a second would have met it, not been stored).
//    Otherwise there is none, and Q is stored.
// That answer depends only on Q's prefix, shape and room, which key the memo, and holds while the
// index does: the memo is cleared with the index, and a stored load is never changed. Once the
// shapes are not strictly ordered, the memo stays off until it is cleared.
#include "model/CPLoad.h"
#include "model/LineLoadShapes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvq::model {

class LineLoadMemo {
 public:
  using Entry = int;  // a handle of the container's index
  static constexpr Entry kNoEntry = -1;

  // A line load of a packed prefix as the memo looks it up (its room and shape read off the load).
  struct Query {
    const CPLoadLn* load = nullptr;
    uint32_t prefix = 0;
    uint64_t hash = 0;  // of the prefix and room
  };
  static Query QueryOf(const CPLoadLn& load, uint32_t prefix);

  // False once the shapes met are not strictly ordered.
  bool On() const { return shapes_.Ordered(); }
  // The entry recorded for the query's prefix, shape and room, or kNoEntry.
  Entry Find(const Query& query) const;
  // The number of shape, entered and ranked when new; nothing when that turns the memo off. Every
  // line load of a packed prefix that the index searches for or holds is admitted first.
  std::optional<uint32_t> Admit(const LineLoadShape& shape) { return shapes_.NumberOf(shape); }
  // Records what the index answered for a query whose shape was admitted under that number.
  void Record(const Query& query, uint32_t shape, Entry entry);
  // Forgets every entry and shape, turning the memo on: for an index cleared.
  void Clear();

 private:
  struct Slot {
    uint32_t prefix;
    int32_t sourceRoom;
    uint32_t shape;
    Entry entry;  // kNoEntry: an empty slot
  };

  std::size_t Probe(const Query& query) const;
  void Grow();

  LineLoadShapes shapes_;
  std::vector<Slot> slots_;  // open addressing, at most half taken
  std::size_t recorded_ = 0;
};

}  // namespace kvq::model
