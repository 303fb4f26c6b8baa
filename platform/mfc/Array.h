#pragma once
// CArray: MFC's growable array of values, with the calls callers of the host make of it. Elements
// live in one block (GetData); SetSize keeps the leading elements and value-initialises new ones.
#include "win/WinTypes.h"

#include <cstddef>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
 public:
  INT_PTR GetSize() const { return static_cast<INT_PTR>(elements_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  bool IsEmpty() const { return elements_.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }

  // The growth step is MFC's memory tuning; the stand-in takes it and has no use for it.
  void SetSize(INT_PTR newSize, INT_PTR /*growBy*/ = -1) {
    elements_.resize(newSize < 0 ? 0 : static_cast<std::size_t>(newSize));
  }
  void RemoveAll() { elements_.clear(); }
  INT_PTR Add(ARG_TYPE element) {
    elements_.push_back(element);
    return GetUpperBound();
  }

  const TYPE& GetAt(INT_PTR index) const { return elements_.at(static_cast<std::size_t>(index)); }
  TYPE& ElementAt(INT_PTR index) { return elements_.at(static_cast<std::size_t>(index)); }
  void SetAt(INT_PTR index, ARG_TYPE element) { ElementAt(index) = element; }
  const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
  TYPE& operator[](INT_PTR index) { return ElementAt(index); }
  const TYPE* GetData() const { return elements_.empty() ? nullptr : elements_.data(); }
  TYPE* GetData() { return elements_.empty() ? nullptr : elements_.data(); }

 private:
  std::vector<TYPE> elements_;
};
