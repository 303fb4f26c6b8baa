#pragma once
// A part of a record that most records leave at its initial values (a bar's link rows, an ABAQUS
// bar's reinforcement filled only when the design library is read for it): held on the heap once
// it is written, so that the records that never write it carry a pointer rather than the whole part.
// Reads see the initial values until then; a copy owns its own part, and two parts are equal when
// their values are, held or not.
#include <memory>
#include <utility>

namespace kvq::exporter {

template <class T>
class RecordPart {
 public:
  RecordPart() = default;
  RecordPart(const RecordPart& other) : held_(other.held_ ? std::make_unique<T>(*other.held_) : nullptr) {}
  RecordPart(RecordPart&&) noexcept = default;
  RecordPart& operator=(const RecordPart& other) {
    if (this != &other) held_ = other.held_ ? std::make_unique<T>(*other.held_) : nullptr;
    return *this;
  }
  RecordPart& operator=(RecordPart&&) noexcept = default;
  RecordPart& operator=(T value) {
    held_ = std::make_unique<T>(std::move(value));
    return *this;
  }

  const T& operator*() const { return held_ ? *held_ : Initial(); }
  const T* operator->() const { return &**this; }
  // The part to write into, made from the initial values at the first write.
  T& Edit() {
    if (!held_) held_ = std::make_unique<T>();
    return *held_;
  }

  bool operator==(const RecordPart& other) const { return **this == *other; }

 private:
  static const T& Initial() {
    static const T initial{};
    return initial;
  }

  std::unique_ptr<T> held_;
};

}  // namespace kvq::exporter
