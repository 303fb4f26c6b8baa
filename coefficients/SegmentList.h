#pragma once
// A list of calculation-length segments of a column. Nearly every list holds a single segment (the
// storey), and the store keeps four lists for each column of the model: one segment is kept in the
// list itself, and only a longer list takes a block of its own. It reads and writes like a vector.
#include "building/WepModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <stdexcept>

namespace ColumnCalcLengthCoef {

class SegmentList {
 public:
  using value_type = wepColCalcLen;
  using iterator = wepColCalcLen*;
  using const_iterator = const wepColCalcLen*;

  SegmentList() = default;
  explicit SegmentList(std::size_t count) { assign(count, wepColCalcLen()); }
  SegmentList(std::size_t count, const wepColCalcLen& value) { assign(count, value); }
  SegmentList(std::initializer_list<wepColCalcLen> segments) { assign(segments.begin(), segments.end()); }
  SegmentList(const SegmentList& other) { assign(other.begin(), other.end()); }
  SegmentList(SegmentList&& other) noexcept { TakeFrom(other); }
  SegmentList& operator=(const SegmentList& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  SegmentList& operator=(SegmentList&& other) noexcept {
    if (this != &other) {
      Release();
      TakeFrom(other);
    }
    return *this;
  }
  ~SegmentList() { Release(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  wepColCalcLen* data() { return OnItsOwn() ? &one_ : many_; }
  const wepColCalcLen* data() const { return OnItsOwn() ? &one_ : many_; }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }
  wepColCalcLen& operator[](std::size_t i) { return data()[i]; }
  const wepColCalcLen& operator[](std::size_t i) const { return data()[i]; }
  const wepColCalcLen& at(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("calculation-length segment past the list's end");
    return data()[i];
  }
  wepColCalcLen& front() { return data()[0]; }
  const wepColCalcLen& front() const { return data()[0]; }
  wepColCalcLen& back() { return data()[size_ - 1]; }
  const wepColCalcLen& back() const { return data()[size_ - 1]; }

  void clear() { size_ = 0; }
  void assign(std::size_t count, const wepColCalcLen& value) {
    const wepColCalcLen copy = value;  // value may be one of the list's own segments
    Reserve(count, false);
    std::fill_n(data(), count, copy);
    size_ = static_cast<std::uint32_t>(count);
  }
  template <class Iterator>
  void assign(Iterator first, Iterator last) {
    const auto count = static_cast<std::size_t>(std::distance(first, last));
    if (count <= capacity_) {
      std::copy(first, last, data());
    } else {
      wepColCalcLen* block = new wepColCalcLen[count];
      std::copy(first, last, block);
      Release();
      many_ = block;
      capacity_ = static_cast<std::uint32_t>(count);
    }
    size_ = static_cast<std::uint32_t>(count);
  }
  void push_back(const wepColCalcLen& segment) {
    const wepColCalcLen copy = segment;
    if (size_ == capacity_) Reserve(2 * static_cast<std::size_t>(capacity_), true);
    data()[size_++] = copy;
  }

 private:
  bool OnItsOwn() const { return capacity_ == 1; }
  // Room for count segments; keep says whether the segments there move along.
  void Reserve(std::size_t count, bool keep) {
    if (count <= capacity_) return;
    wepColCalcLen* block = new wepColCalcLen[count];
    if (keep) std::copy(begin(), end(), block);
    const std::uint32_t size = keep ? size_ : 0;
    Release();
    many_ = block;
    capacity_ = static_cast<std::uint32_t>(count);
    size_ = size;
  }
  void Release() {
    if (!OnItsOwn()) delete[] many_;
    one_ = wepColCalcLen();
    capacity_ = 1;
    size_ = 0;
  }
  // Takes the other list's segments, leaving it empty.
  void TakeFrom(SegmentList& other) {
    if (other.OnItsOwn())
      one_ = other.one_;
    else
      many_ = other.many_;
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.one_ = wepColCalcLen();
    other.capacity_ = 1;
    other.size_ = 0;
  }

  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 1;  // 1: the segment is kept here, in one_
  union {
    wepColCalcLen one_{};
    wepColCalcLen* many_;
  };
};

}  // namespace ColumnCalcLengthCoef
