#pragma once
// Selections of drawing entities and the conditions that filter what a pick may select.
#include "host/DrawingDatabase.h"

#include <memory>
#include <vector>

class hoxCondition {
 public:
  virtual ~hoxCondition() = default;
  virtual bool Accepts(const DrawingEntity& entity) const = 0;
};

class hoxSelection {
 public:
  // Entities that do not pass the filter are not selected.
  void SetFilter(std::shared_ptr<const hoxCondition> filter) { filter_ = std::move(filter); }
  const hoxCondition* filter() const { return filter_.get(); }

  // Adds an entity of the current drawing when it exists and passes the filter; true when added.
  bool Add(hoxEntityId id);
  int GetCount() const { return static_cast<int>(ids_.size()); }
  hoxEntityId GetAt(int index) const { return ids_.at(static_cast<size_t>(index)); }
  hoxEntityId operator[](int index) const { return GetAt(index); }
  const std::vector<hoxEntityId>& ids() const { return ids_; }
  void Clear() { ids_.clear(); }

 private:
  std::vector<hoxEntityId> ids_;
  std::shared_ptr<const hoxCondition> filter_;
};

// The floor-plan filter: lets through only entities whose "QOTAR" element 0 equals kind and, for
// a nonzero hostId, whose element 1 equals hostId.
std::shared_ptr<const hoxCondition> hxcQotarCompare(int kind, int hostId);
