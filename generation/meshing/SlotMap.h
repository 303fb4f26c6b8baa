#pragma once
// A map of the small keys 0 .. kSlots − 1, each key's value kept in its own slot inside the map: a
// wall's edges are keyed by their four edge codes, so finding one is an index, adding one allocates
// nothing, and a reference to a value holds while other keys are added (their slots do not move).
// A key is held from its first use until the map is cleared, as in an ordered map; iteration visits
// the held keys in ascending order. The interface is the part of an ordered map that the wall mesher
// and its callers use.
#include "generation/meshing/ForwardWalk.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace kvq::gen {

template <class Value, std::size_t kSlots>
class SlotMap {
  static_assert(kSlots <= 32, "held keys are one bit each of a 32-bit mask");

 public:
  using value_type = std::pair<int32_t, Value>;

  // Walks the held slots in ascending key; Entry is value_type or const value_type.
  template <class Entry>
  class Walk : public ForwardWalk<Entry> {
   public:
    Walk() = default;
    Walk(Entry* slots, uint32_t held, std::size_t at) : slots_(slots), held_(held), at_(at) { SkipFree(); }
    Entry& operator*() const { return slots_[at_]; }
    Entry* operator->() const { return &slots_[at_]; }
    Walk& operator++() {
      ++at_;
      SkipFree();
      return *this;
    }
    bool operator==(const Walk& other) const { return at_ == other.at_; }

   private:
    void SkipFree() {
      while (at_ < kSlots && (held_ & (1u << at_)) == 0) ++at_;
    }

    Entry* slots_ = nullptr;
    uint32_t held_ = 0;
    std::size_t at_ = kSlots;
  };
  using iterator = Walk<value_type>;
  using const_iterator = Walk<const value_type>;

  SlotMap() {
    for (std::size_t k = 0; k < kSlots; ++k) slots_[k].first = static_cast<int32_t>(k);
  }

  std::size_t size() const { return static_cast<std::size_t>(__builtin_popcount(held_)); }
  bool empty() const { return held_ == 0; }
  std::size_t count(int32_t key) const { return Holds(key) ? 1 : 0; }
  void clear() {
    for (value_type& slot : slots_) slot.second = Value{};
    held_ = 0;
  }

  iterator begin() { return iterator(slots_.data(), held_, 0); }
  iterator end() { return iterator(slots_.data(), held_, kSlots); }
  const_iterator begin() const { return const_iterator(slots_.data(), held_, 0); }
  const_iterator end() const { return const_iterator(slots_.data(), held_, kSlots); }

  iterator find(int32_t key) { return Holds(key) ? iterator(slots_.data(), held_, Slot(key)) : end(); }
  const_iterator find(int32_t key) const {
    return Holds(key) ? const_iterator(slots_.data(), held_, Slot(key)) : end();
  }
  // The value of a held key; throws std::out_of_range for another.
  Value& at(int32_t key) { return slots_[HeldSlot(key)].second; }
  const Value& at(int32_t key) const { return slots_[HeldSlot(key)].second; }
  // The value of a key, held from now on; throws std::out_of_range for a key without a slot.
  Value& operator[](int32_t key) {
    if (!InRange(key)) throw std::out_of_range("SlotMap: key without a slot");
    held_ |= 1u << Slot(key);
    return slots_[Slot(key)].second;
  }

 private:
  static bool InRange(int32_t key) { return key >= 0 && static_cast<std::size_t>(key) < kSlots; }
  static std::size_t Slot(int32_t key) { return static_cast<std::size_t>(key); }
  bool Holds(int32_t key) const { return InRange(key) && (held_ & (1u << Slot(key))) != 0; }
  std::size_t HeldSlot(int32_t key) const {
    if (!Holds(key)) throw std::out_of_range("SlotMap::at");
    return Slot(key);
  }

  std::array<value_type, kSlots> slots_{};
  uint32_t held_ = 0;  // bit k: key k is held
};

}  // namespace kvq::gen
