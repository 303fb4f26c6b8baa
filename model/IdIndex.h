#pragma once
// The ordered index of the store's id tables: ids sorted in one vector, the addresses of their
// objects in another beside it (the tables own the objects and keep them elsewhere, at addresses
// that never move). Ids mostly come in rising order, so an insert is mostly an append; a search is
// a binary search over contiguous memory, and a walk in id order reads the vectors front to back.
//
// An erased entry stays in place as a tombstone (a null address) until the next insert finds more
// tombstones than live entries and squeezes them out: erasing is O(log n), a loop that erases many
// entries stays linear, and walking the table while erasing from it is safe. A walk holds a position
// and reads the size as it goes, so entries appended while walking are walked too, as with a map.
// Inserts in the middle and squeezes move entries to other positions; Moves() counts them, so that
// a walk can find its entry again by id (IdCursor).
// Look-ups of ids of the floor scheme read direct slots (FloorIdSlots) instead of searching.
#include "model/FloorIdSlots.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace kvq::model {

template <class Object>
class IdIndex {
 public:
  IdIndex() = default;
  IdIndex(IdIndex&& other) noexcept
      : ids_(std::move(other.ids_)),
        objects_(std::move(other.objects_)),
        tombstones_(std::exchange(other.tombstones_, 0)),
        moves_(other.moves_),
        slots_(std::move(other.slots_)) {
    other.ids_.clear();
    other.objects_.clear();
    other.slots_.Clear();
    ++other.moves_;
  }
  IdIndex& operator=(IdIndex&& other) noexcept {
    ids_ = std::move(other.ids_);
    objects_ = std::move(other.objects_);
    other.ids_.clear();
    other.objects_.clear();
    tombstones_ = std::exchange(other.tombstones_, 0);
    slots_ = std::move(other.slots_);
    other.slots_.Clear();
    moves_ = std::max(moves_, other.moves_) + 1;
    ++other.moves_;
    return *this;
  }

  struct Entry {
    int32_t id;
    Object* object;  // null: erased
  };

  // The position of the first entry, live or not, whose id is not less than id.
  std::size_t LowerBound(int32_t id) const {
    const std::size_t n = ids_.size();
    if (n == 0 || ids_.back() < id) return n;
    // The answer lies in [base, base + count]; each halving picks its half by a conditional move,
    // not by a branch the processor would mispredict half the time.
    const int32_t* base = ids_.data();
    std::size_t count = n;
    while (count > 1) {
      const std::size_t half = count / 2;
      base = base[half] < id ? base + half : base;
      count -= half;
    }
    return static_cast<std::size_t>(base - ids_.data()) + (*base < id ? 1 : 0);
  }
  // The position of the live entry of id; Npos when there is none.
  std::size_t Position(int32_t id) const {
    if (const auto direct = slots_.Find(id); direct.covered && direct.object == nullptr) return kNpos;
    const std::size_t at = LowerBound(id);
    return at < ids_.size() && ids_[at] == id && objects_[at] != nullptr ? at : kNpos;
  }
  Object* Find(int32_t id) const {
    if (const auto direct = slots_.Find(id); direct.covered) return direct.object;
    const std::size_t at = Position(id);
    return at == kNpos ? nullptr : objects_[at];
  }

  // Enters object under id, which holds no live entry; returns its position.
  std::size_t Insert(int32_t id, Object* object) {
    if (tombstones_ > Size()) SqueezeOut();
    const std::size_t at = LowerBound(id);
    // Both vectors get their room first, so that the inserts below cannot fail halfway; the slots
    // take the entry before the vectors do, and are left as they were when they cannot.
    if (ids_.size() == ids_.capacity() || objects_.size() == objects_.capacity()) {
      const std::size_t room = std::max<std::size_t>(2 * ids_.size(), 16);
      ids_.reserve(room);
      objects_.reserve(room);
    }
    slots_.Enter(id, object);
    if (at < ids_.size() && objects_[at] == nullptr) {
      // The tombstone of this id, or of a larger one whose neighbour below is smaller than id: the
      // order holds with id in its place.
      // A walk standing on the tombstone must not take the new, smaller id for the one it walked.
      if (ids_[at] != id) ++moves_;
      ids_[at] = id;
      objects_[at] = object;
      --tombstones_;
      return at;
    }
    if (at < ids_.size()) ++moves_;
    ids_.insert(ids_.begin() + static_cast<std::ptrdiff_t>(at), id);
    objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(at), object);
    return at;
  }
  // Takes the entry at a live position out; answers its object, which the caller disposes of.
  Object* EraseAt(std::size_t at) {
    slots_.Leave(ids_[at]);
    Object* object = objects_[at];
    objects_[at] = nullptr;
    ++tombstones_;
    return object;
  }

  void Clear() {
    ids_.clear();
    objects_.clear();
    slots_.Clear();
    tombstones_ = 0;
    ++moves_;
  }
  std::size_t Size() const { return ids_.size() - tombstones_; }
  // The position of the first live entry at or after at; the end of the entries when there is none.
  std::size_t NextLive(std::size_t at) const {
    if (tombstones_ == 0) return at;
    while (at < objects_.size() && objects_[at] == nullptr) ++at;
    return at;
  }
  // The position of the last live entry; Npos when there is none.
  std::size_t LastLive() const {
    for (std::size_t at = objects_.size(); at-- > 0;)
      if (objects_[at] != nullptr) return at;
    return kNpos;
  }
  std::size_t EntryCount() const { return ids_.size(); }
  Entry At(std::size_t at) const { return Entry{ids_[at], objects_[at]}; }
  // How many times entries have moved to other positions (an insert before them, a squeeze, a
  // clear): a position read before is still that entry's only while this count is unchanged.
  std::uint64_t Moves() const { return moves_; }

  static constexpr std::size_t kNpos = static_cast<std::size_t>(-1);

 private:
  void SqueezeOut() {
    std::size_t kept = 0;
    for (std::size_t at = 0; at < ids_.size(); ++at) {
      if (objects_[at] == nullptr) continue;
      ids_[kept] = ids_[at];
      objects_[kept] = objects_[at];
      ++kept;
    }
    ids_.resize(kept);
    objects_.resize(kept);
    tombstones_ = 0;
    ++moves_;
  }

  // Two vectors, not one of pairs: a search reads only the ids, four bytes an entry.
  std::vector<int32_t> ids_;
  std::vector<Object*> objects_;
  std::size_t tombstones_ = 0;
  std::uint64_t moves_ = 0;
  FloorIdSlots<Object> slots_;
};

}  // namespace kvq::model
