#pragma once
// How a stored definition array is read and written: one host call into a fixed buffer, entries
// read only as far as the array goes, integers rounded as stored numbers are.
#include "building/PropertyTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>

namespace kvq::specdef {

// These conversions run for every entry of every definition read, so they are inline.

// A stored number truncated toward zero: values beyond the 32-bit range stop at its ends, and NaN
// reads as 0 (what a property holds comes from outside).
inline std::int32_t TruncatedInt(double value) {
  // Strictly between these the conversion truncates toward zero into the range by itself.
  constexpr double kBelowLowest = -2147483649.0;
  constexpr double kAboveHighest = 2147483648.0;
  if (value > kBelowLowest && value < kAboveHighest) return static_cast<std::int32_t>(value);
  if (std::isnan(value)) return 0;
  return value < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}
// A stored number as an integer: plus 0.001 when above 0.5, else minus 0.001, then as TruncatedInt.
inline std::int32_t StoredInt(double value) {
  constexpr double kRoundingStep = 0.001;
  return TruncatedInt(value > 0.5 ? value + kRoundingStep : value - kRoundingStep);
}
// A stored number as a float; finite values beyond the float range stop at its ends.
inline float StoredFloat(double value) {
  if (!std::isfinite(value)) return static_cast<float>(value);
  constexpr double kHighest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kHighest, kHighest));
}

// The entries of a stored array, or of a record embedded in one.
class StoredEntries {
 public:
  explicit StoredEntries(std::span<const double> values) : values_(values) {}

  int Length() const { return static_cast<int>(values_.size()); }
  // Whether entry index is read: it is stored, and the array reaches the length `from` that the
  // entry's version wrote.
  bool Reads(int index, int from = 0) const { return index < Length() && Length() >= from; }
  std::int32_t Int(int index) const { return StoredInt(values_[index]); }
  std::int32_t Truncated(int index) const { return TruncatedInt(values_[index]); }
  float Float(int index) const { return StoredFloat(values_[index]); }
  // The entries from first on.
  StoredEntries From(int first) const;

 private:
  std::span<const double> values_;
};

// Entry index of a found array property as an integer (StoredEntries::Int), 0 when the property is
// no array or does not reach it.
inline std::int32_t StoredIntEntry(const std::optional<kvqhost::PropertyView>& property, int index) {
  if (!property || property->type != kvqhost::kPropertyArray) return 0;
  const StoredEntries entries(property->values);
  return entries.Reads(index) ? entries.Int(index) : 0;
}

// Room for the longest array the host hands over in one call.
class StoredArray {
 public:
  static constexpr int kCapacity = 100;

  // The entries of a found array property, as far as one call hands them over; none when it is no
  // array.
  static std::optional<StoredEntries> EntriesOf(const std::optional<kvqhost::PropertyView>& property);

  // Reads the array property name of entity id; false when there is none (or it is no array).
  bool Read(std::int32_t id, const wchar_t* name);
  StoredEntries Entries() const { return StoredEntries(std::span<const double>(buffer_.data(), length_)); }

 private:
  // Left unset: a read writes the entries it reports, and only those are read (a definition is read
  // for every member, and zeroing the whole buffer each time cost more than decoding it).
  std::array<double, kCapacity> buffer_;
  std::size_t length_ = 0;
};

// The entries of a record to store, in order: integers and bit fields as their values, floats
// widened.
template <class... Values>
std::array<double, sizeof...(Values)> StoredValues(Values... values) {
  return {static_cast<double>(values)...};
}

// Entries first, first + 1, ... into values, as far as they are read (see Reads).
template <class Value, std::size_t N>
void ReadInto(const StoredEntries& in, int first, std::array<Value, N>& values, int from = 0) {
  for (int k = 0; k < static_cast<int>(N); ++k) {
    if (!in.Reads(first + k, from)) return;
    if constexpr (std::is_floating_point_v<Value>) {
      values[k] = in.Float(first + k);
    } else {
      values[k] = in.Int(first + k);
    }
  }
}

// values into entries from first on.
template <std::size_t N, class Values>
void PutAt(std::array<double, N>& entries, int first, const Values& values) {
  std::copy(values.begin(), values.end(), entries.begin() + first);
}

// Writes values as the array property name of entity id, replacing what was there.
void WriteStoredArray(std::int32_t id, const wchar_t* name, std::span<const double> values);

// A scalar double property: true when it is stored as a double above 0.001 in absolute value.
bool ReadGradeProperty(std::int32_t id, const wchar_t* name, double& value);
// The value of a found grade property, as ReadGradeProperty reads it.
std::optional<double> GradeOf(const std::optional<kvqhost::PropertyView>& property);
void WriteGradeProperty(std::int32_t id, const wchar_t* name, double value);

}  // namespace kvq::specdef
