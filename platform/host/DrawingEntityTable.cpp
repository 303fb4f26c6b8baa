#include "host/DrawingEntityTable.h"

#include <algorithm>

DrawingEntity& DrawingEntityTable::Append(DrawingEntity entity) {
  const hoxEntityId id = entity.id;
  slots_.push_back({id, std::make_unique<DrawingEntity>(std::move(entity))});
  return *slots_.back().entity;
}

const DrawingEntity* DrawingEntityTable::Find(hoxEntityId id) const {
  const std::size_t place = PlaceOf(id, 0);
  return Holds(place, id) ? slots_[place].entity.get() : nullptr;
}

DrawingEntity* DrawingEntityTable::Find(hoxEntityId id) {
  return const_cast<DrawingEntity*>(static_cast<const DrawingEntityTable&>(*this).Find(id));
}

bool DrawingEntityTable::Erase(hoxEntityId id) {
  const std::size_t place = PlaceOf(id, 0);
  if (!Holds(place, id)) return false;
  EraseAt(place);
  DropErasedWhenSparse();
  return true;
}

void DrawingEntityTable::EraseAll(const std::vector<hoxEntityId>& ids) {
  std::size_t place = 0;
  for (hoxEntityId id : ids) {
    place = PlaceOf(id, place);
    if (Holds(place, id)) EraseAt(place);
  }
  DropErasedWhenSparse();
}

void DrawingEntityTable::clear() {
  slots_.clear();
  erased_ = 0;
}

std::size_t DrawingEntityTable::PlaceOf(hoxEntityId id, std::size_t from) const {
  if (from >= slots_.size() || slots_[from].id >= id) return from;
  // Ids grow by one at least from a slot to the next, so the slot of id lies no further on than
  // its distance in ids, and exactly there when no empty slot was dropped in between.
  const std::size_t last = std::min(slots_.size(), from + static_cast<std::size_t>(id - slots_[from].id) + 1);
  if (slots_[last - 1].id == id) return last - 1;
  const auto byId = [](const Slot& slot, hoxEntityId wanted) { return slot.id < wanted; };
  return std::lower_bound(slots_.begin() + from, slots_.begin() + last, id, byId) - slots_.begin();
}

void DrawingEntityTable::EraseAt(std::size_t place) {
  slots_[place].entity.reset();
  ++erased_;
}

void DrawingEntityTable::DropErasedWhenSparse() {
  if (erased_ * 2 <= slots_.size()) return;
  std::erase_if(slots_, [](const Slot& slot) { return !slot.entity; });
  erased_ = 0;
}
