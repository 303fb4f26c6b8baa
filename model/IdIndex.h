#pragma once
// The ordered index of the store's id tables: ids sorted in one vector beside the addresses of
// their objects, which the tables own and keep elsewhere (their addresses never move). Ids mostly
// come in rising order, so an insert is mostly an append; a search is a binary search over
// contiguous memory, and a walk in id order reads the vector from front to back.
//
// An erased entry stays in place as a tombstone (a null address) until the next insert finds more
// tombstones than live entries and squeezes them out: erasing is O(log n), a loop that erases many
// entries stays linear, and walking the table while erasing from it is safe. A walk holds a position
// and reads the size as it goes, so entries appended while walking are walked too, as with a map.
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
      : entries_(std::move(other.entries_)), tombstones_(std::exchange(other.tombstones_, 0)) {
    other.entries_.clear();
  }
  IdIndex& operator=(IdIndex&& other) noexcept {
    entries_ = std::move(other.entries_);
    other.entries_.clear();
    tombstones_ = std::exchange(other.tombstones_, 0);
    return *this;
  }

  struct Entry {
    int32_t id;
    Object* object;  // null: erased
  };

  // The position of the first entry, live or not, whose id is not less than id.
  std::size_t LowerBound(int32_t id) const {
    if (!entries_.empty() && entries_.back().id < id) return entries_.size();
    return static_cast<std::size_t>(
        std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, int32_t key) { return e.id < key; }) -
        entries_.begin());
  }
  // The position of the live entry of id; Npos when there is none.
  std::size_t Position(int32_t id) const {
    const std::size_t at = LowerBound(id);
    return at < entries_.size() && entries_[at].id == id && entries_[at].object != nullptr ? at : kNpos;
  }
  Object* Find(int32_t id) const {
    const std::size_t at = Position(id);
    return at == kNpos ? nullptr : entries_[at].object;
  }

  // Enters object under id, which holds no live entry; returns its position.
  std::size_t Insert(int32_t id, Object* object) {
    if (tombstones_ > Size()) SqueezeOut();
    std::size_t at = LowerBound(id);
    if (at < entries_.size() && entries_[at].object == nullptr) {
      // The tombstone of this id, or of a larger one whose neighbour below is smaller than id: the
      // order holds with id in its place.
      entries_[at] = Entry{id, object};
      --tombstones_;
    } else {
      entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{id, object});
    }
    return at;
  }
  // Takes the entry at a live position out; answers its object, which the caller disposes of.
  Object* EraseAt(std::size_t at) {
    Object* object = entries_[at].object;
    entries_[at].object = nullptr;
    ++tombstones_;
    return object;
  }

  void Clear() {
    entries_.clear();
    tombstones_ = 0;
  }
  std::size_t Size() const { return entries_.size() - tombstones_; }
  // The position of the first live entry at or after at; the end of the entries when there is none.
  std::size_t NextLive(std::size_t at) const {
    if (tombstones_ == 0) return at;
    while (at < entries_.size() && entries_[at].object == nullptr) ++at;
    return at;
  }
  // The position of the last live entry; Npos when there is none.
  std::size_t LastLive() const {
    for (std::size_t at = entries_.size(); at-- > 0;)
      if (entries_[at].object != nullptr) return at;
    return kNpos;
  }
  std::size_t EntryCount() const { return entries_.size(); }
  const Entry& At(std::size_t at) const { return entries_[at]; }

  static constexpr std::size_t kNpos = static_cast<std::size_t>(-1);

 private:
  void SqueezeOut() {
    std::erase_if(entries_, [](const Entry& e) { return e.object == nullptr; });
    tombstones_ = 0;
  }

  std::vector<Entry> entries_;
  std::size_t tombstones_ = 0;
};

}  // namespace kvq::model
