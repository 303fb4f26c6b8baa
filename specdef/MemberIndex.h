#pragma once
// Where each member of the building lives: host entity id -> (standard floor, 1-based member number
// of its kind). The default pass enters every member of every floor, and enters them all again each
// time it runs; the views look a few up afterwards. So the index is a flat table addressed by a
// hash of the id: an entry finds its id's slot in a step or two, an id entered again takes its
// latest place in the same slot, and passes one after another keep the table the size of the
// building.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class MemberIndex {
 public:
  // (standard floor, member number).
  using Place = std::pair<int, int>;

  void Enter(std::int32_t id, int floor, int number) {
    if (2 * (held_ + 1) > slots_.size()) Rehash(2 * (held_ + 1));
    Slot& slot = slots_[SlotOf(id)];
    if (!slot.used) ++held_;
    slot = Slot{id, floor, number, true};
  }
  // Room for `count` ids in all: a pass that knows how many it enters makes the room once instead
  // of moving the entries each time they outgrow it, and a pass entering the same ids again finds
  // the room made.
  void Reserve(std::size_t count) {
    if (2 * count > slots_.size()) Rehash(2 * std::max(count, held_));
  }
  std::optional<Place> Find(std::int32_t id) const {
    if (slots_.empty()) return std::nullopt;
    const Slot& slot = slots_[SlotOf(id)];
    if (!slot.used) return std::nullopt;
    return Place{slot.floor, slot.number};
  }
  bool empty() const { return held_ == 0; }
  // The ids held, each once however often it was entered.
  std::size_t size() const { return held_; }

 private:
  struct Slot {
    std::int32_t id = 0;
    int floor = 0;
    int number = 0;
    bool used = false;
  };
  // The slot that holds the id, or the empty slot it would take: from the id's home slot on, the
  // first that holds it or holds nothing (at most half the slots are used, so one is always found).
  // The host numbers the members of a floor one after another: runs of kRun ids keep their order in
  // neighbouring slots, so that a pass entering them reads the table in order, and the runs are
  // spread over the table by their hash.
  std::size_t SlotOf(std::int32_t id) const {
    constexpr std::uint32_t kRun = 16;
    const std::size_t mask = slots_.size() - 1;
    const auto bits = static_cast<std::uint32_t>(id);
    const auto run = static_cast<std::size_t>(static_cast<std::uint64_t>(bits / kRun) * 0x9E3779B97F4A7C15ull >> 32);
    std::size_t at = (run * kRun + bits % kRun) & mask;
    while (slots_[at].used && slots_[at].id != id) at = (at + 1) & mask;
    return at;
  }
  // Moves the entries into a table of at least `slots` slots (a power of two).
  void Rehash(std::size_t slots) {
    std::vector<Slot> old(std::bit_ceil(std::max<std::size_t>(slots, 16)));
    old.swap(slots_);
    for (const Slot& slot : old)
      if (slot.used) slots_[SlotOf(slot.id)] = slot;
  }

  std::vector<Slot> slots_;  // empty, or a power of two of them, at most half used
  std::size_t held_ = 0;
};
