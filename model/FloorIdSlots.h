#pragma once
// Direct slots beside an id table's sorted index, for the ids of the floor scheme (floor ×
// kIdsPerFloor + n, see AnalysisIds.h): per floor, the objects' addresses in a vector indexed by n.
// A look-up there is two reads, where a binary search over a large table (the nodes of a tall
// building) misses the cache at most of its steps, more of them the larger the table; the slots
// keep a look-up's cost flat as the building grows.
// A floor whose numbers lie sparse (one beyond twice its entries and a margin) gets no slots, and
// the sorted index answers for it, as for every id outside the scheme. A floor once sparse stays so
// until the table is emptied.
#include "model/AnalysisIds.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kvq::model {

template <class Object>
class FloorIdSlots {
 public:
  // covered: the slots answer for the id, with its object or null (no live entry); otherwise the
  // caller searches.
  struct Lookup {
    bool covered = false;
    Object* object = nullptr;
  };

  Lookup Find(int32_t id) const {
    if (!InScheme(id)) return {};
    const auto floor = static_cast<std::size_t>(id / kIdsPerFloor);
    if (floor >= floors_.size()) return {true, nullptr};
    const Floor& slots = floors_[floor];
    if (slots.sparse) return {};
    const auto n = static_cast<std::size_t>(id % kIdsPerFloor);
    return {true, n < slots.objects.size() ? slots.objects[n] : nullptr};
  }

  // The entry of id, which held no live entry, is object. Leaves the slots unchanged when it throws.
  void Enter(int32_t id, Object* object) {
    if (!InScheme(id)) return;
    const auto floor = static_cast<std::size_t>(id / kIdsPerFloor);
    if (floor >= floors_.size()) floors_.resize(floor + 1);
    Floor& slots = floors_[floor];
    const auto n = static_cast<std::size_t>(id % kIdsPerFloor);
    if (!slots.sparse && n >= slots.objects.size()) {
      if (n >= 2 * (slots.live + 1) + kMargin) {
        slots.sparse = true;
        std::vector<Object*>().swap(slots.objects);
      } else {
        slots.objects.resize(n + 1, nullptr);
      }
    }
    ++slots.live;
    if (!slots.sparse) slots.objects[n] = object;
  }

  // The live entry of id has gone.
  void Leave(int32_t id) {
    if (!InScheme(id)) return;
    Floor& slots = floors_[static_cast<std::size_t>(id / kIdsPerFloor)];
    --slots.live;
    if (!slots.sparse) slots.objects[static_cast<std::size_t>(id % kIdsPerFloor)] = nullptr;
  }

  void Clear() { floors_.clear(); }

 private:
  // Numbers a floor may run ahead of twice its entries and still get slots.
  static constexpr std::size_t kMargin = 4096;

  struct Floor {
    std::vector<Object*> objects;  // by n; null where no live entry is
    std::size_t live = 0;
    bool sparse = false;
  };

  static bool InScheme(int32_t id) {
    return id >= 0 && id / kIdsPerFloor < kFloorCounterSlots;
  }

  std::vector<Floor> floors_;
};

}  // namespace kvq::model
