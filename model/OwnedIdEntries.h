#pragma once
// What the store's id tables (ObjectTable, IdMap) share: the sorted index of their entries and the
// objects it points to, which they own, made in blocks; and the position a walk of them holds.
// Can be declared and destroyed where the object class is only declared (see ObjectBlocks).
#include "model/IdIndex.h"
#include "model/ObjectBlocks.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace kvq::model {

// A walk's place in an index: a position, so that reading an entry costs no search. Any place at or
// beyond the entries is the end, so that entries appended while walking are walked, as in a map.
// The cursor remembers the id it stands on (or, past the last entry, the id after the last one
// walked); when entries have moved since (IdIndex::Moves), it finds that id again, or the next
// larger one when the entry went, so a walk goes on in id order as a map's iterator does: an entry
// inserted before it is not walked, and none is walked twice or skipped. The end that a failed
// search answers stays the end.
template <class Object>
class IdCursor {
 public:
  IdCursor() = default;
  IdCursor(const IdIndex<Object>* index, std::size_t at) : index_(index), at_(at) { Remember(); }

  typename IdIndex<Object>::Entry Entry() const {
    Settle();
    return index_->At(at_);
  }
  // To the next live entry in id order. When the entry stood on has gone and entries moved, the
  // cursor already stands on the next one.
  void Next() {
    Settle();
    if (at_ < index_->EntryCount() && index_->At(at_).id == place_) at_ = index_->NextLive(at_ + 1);
    Remember(place_ + 1);
  }
  bool AtEnd() const {
    if (index_ == nullptr || at_ == kNowhere) return true;
    Settle();
    return at_ >= index_->EntryCount();
  }
  bool operator==(const IdCursor& other) const { return AtEnd() ? other.AtEnd() : !other.AtEnd() && at_ == other.at_; }
  std::size_t Position() const {
    Settle();
    return at_;
  }

 private:
  static constexpr std::size_t kNowhere = IdIndex<Object>::kNpos;

  // Notes the id at the cursor's position; past the end, pastEnd (the id after the last walked).
  void Remember(int64_t pastEnd = std::numeric_limits<int32_t>::min()) {
    if (index_ == nullptr || at_ == kNowhere) return;
    moves_ = index_->Moves();
    if (at_ < index_->EntryCount()) {
      place_ = index_->At(at_).id;
    } else {
      place_ = pastEnd;
    }
  }
  // Back on the remembered id (or the first live one after it) when entries have moved.
  void Settle() const {
    if (index_ == nullptr || at_ == kNowhere || moves_ == index_->Moves()) return;
    at_ = place_ > std::numeric_limits<int32_t>::max() ? index_->EntryCount()
                                                        : index_->NextLive(index_->LowerBound(static_cast<int32_t>(place_)));
    moves_ = index_->Moves();
  }

  const IdIndex<Object>* index_ = nullptr;
  mutable std::size_t at_ = 0;
  mutable std::uint64_t moves_ = 0;
  int64_t place_ = 0;
};

template <class Object>
class OwnedIdEntries {
 public:
  using Cursor = IdCursor<Object>;
  static constexpr std::size_t kNpos = IdIndex<Object>::kNpos;

  OwnedIdEntries() = default;
  OwnedIdEntries(OwnedIdEntries&& other) noexcept = default;
  OwnedIdEntries& operator=(OwnedIdEntries&& other) noexcept {
    if (this != &other) {
      Clear();
      index_ = std::move(other.index_);
      objects_ = std::move(other.objects_);
    }
    return *this;
  }
  ~OwnedIdEntries() { Clear(); }

  const IdIndex<Object>& Index() const { return index_; }
  Object* Find(int32_t id) const { return index_.Find(id); }
  Object* ObjectAt(std::size_t at) const { return index_.At(at).object; }

  // A new object made from args and entered under id, which holds none; answers its position. The
  // object goes again when it cannot be entered.
  template <class... Args>
  std::size_t Make(int32_t id, Args&&... args) {
    Object* made = objects_.Make(std::forward<Args>(args)...);
    try {
      return index_.Insert(id, made);
    } catch (...) {
      objects_.Dispose(made);
      throw;
    }
  }
  // Destroys the live entry at a position.
  void EraseAt(std::size_t at) { objects_.Dispose(index_.EraseAt(at)); }
  bool Erase(int32_t id) {
    const std::size_t at = index_.Position(id);
    if (at == kNpos) return false;
    EraseAt(at);
    return true;
  }
  // The memory of the objects' last block past the objects made in it goes back to the system
  // (ObjectBlocks::ReleaseUnusedRoom).
  void ReleaseUnusedRoom() { objects_.ReleaseUnusedRoom(); }
  void Clear() {
    for (Cursor at = First(); !at.AtEnd(); at.Next()) objects_.Destroy(at.Entry().object);
    index_.Clear();
    objects_.Clear();
  }

  Cursor First() const { return Cursor(&index_, index_.NextLive(0)); }
  Cursor At(std::size_t at) const { return Cursor(&index_, at); }
  Cursor End() const { return Cursor(&index_, kNpos); }

 private:
  IdIndex<Object> index_;
  ObjectBlocks<Object> objects_;
};

}  // namespace kvq::model
