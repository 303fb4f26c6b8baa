#pragma once
// The entities of a drawing in id order. Each sits in a slot of a table sorted by id; erasing an
// entity frees it and leaves its slot empty, and the empty slots are dropped once they outnumber
// the others. Erasing many entities in id order is one forward sweep of the table, so its cost
// follows the entities erased and the gaps between them, not the size of the drawing (a node map
// pays a rebalancing walk per entity, which on a large drawing misses the cache at every step).
// An entity stays where it is for as long as it lives: pointers to it hold while others come and go.
#include "host/DrawingEntity.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

class DrawingEntityTable {
 public:
  struct Slot {
    hoxEntityId id = 0;
    std::unique_ptr<DrawingEntity> entity;  // none: erased
  };

  // Walks the entities in id order as (id, entity) pairs.
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = std::pair<hoxEntityId, const DrawingEntity&>;
    using reference = value_type;
    struct pointer {
      value_type pair;
      const value_type* operator->() const { return &pair; }
    };

    iterator() = default;
    reference operator*() const { return {place_->id, *place_->entity}; }
    pointer operator->() const { return {**this}; }
    iterator& operator++() {
      ++place_;
      SkipErased();
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++*this;
      return was;
    }
    bool operator==(const iterator& other) const { return place_ == other.place_; }

   private:
    friend class DrawingEntityTable;
    iterator(const Slot* place, const Slot* end) : place_(place), end_(end) { SkipErased(); }
    void SkipErased() {
      while (place_ != end_ && !place_->entity) ++place_;
    }
    const Slot* place_ = nullptr;
    const Slot* end_ = nullptr;
  };

  iterator begin() const { return At(0); }
  iterator end() const { return At(slots_.size()); }
  // The first entity whose id is greater than id.
  iterator upper_bound(hoxEntityId id) const { return At(PlaceOf(id + 1, 0)); }
  std::size_t size() const { return slots_.size() - erased_; }
  bool empty() const { return size() == 0; }

  // Adds the entity at the end; its id must be greater than every id in the table.
  DrawingEntity& Append(DrawingEntity entity);
  const DrawingEntity* Find(hoxEntityId id) const;
  DrawingEntity* Find(hoxEntityId id);
  bool Erase(hoxEntityId id);
  // Erases the entities of the ids, given in increasing order, in one sweep (ids not in the table
  // are passed over).
  void EraseAll(const std::vector<hoxEntityId>& ids);
  void clear();

 private:
  // The place of the first slot at or after from whose id is not less than id: one look when no
  // empty slot was dropped between, a search over the gap in ids otherwise.
  std::size_t PlaceOf(hoxEntityId id, std::size_t from) const;
  bool Holds(std::size_t place, hoxEntityId id) const {
    return place < slots_.size() && slots_[place].id == id && slots_[place].entity;
  }
  iterator At(std::size_t place) const { return {slots_.data() + place, slots_.data() + slots_.size()}; }
  void EraseAt(std::size_t place);
  void DropErasedWhenSparse();

  std::vector<Slot> slots_;  // in id order
  std::size_t erased_ = 0;   // empty slots
};
