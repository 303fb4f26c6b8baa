#include "specrecords/StoredEntries.h"

#include "building/BuildingModel.h"
#include "building/Properties.h"

#include <algorithm>
#include <cmath>

namespace kvq::specdef {

namespace {

// The smallest grade a scalar grade property holds, in absolute value.
constexpr double kSmallestGrade = 0.001;

bool IsGrade(int type, double value) { return type == kvqhost::kPropertyDouble && std::fabs(value) > kSmallestGrade; }

}  // namespace

StoredEntries StoredEntries::From(int first) const {
  const std::size_t start = std::min(values_.size(), static_cast<std::size_t>(std::max(first, 0)));
  return StoredEntries(values_.subspan(start));
}

std::optional<StoredEntries> StoredArray::EntriesOf(const std::optional<kvqhost::PropertyView>& property) {
  if (!property || property->type != kvqhost::kPropertyArray) return std::nullopt;
  return StoredEntries(property->values.first(std::min<std::size_t>(property->values.size(), kCapacity)));
}

bool StoredArray::Read(std::int32_t id, const wchar_t* name) {
  int type = 0;
  int count = 0;
  length_ = 0;
  if (!kvqGetLayerPropertyEx(id, name, &type, &count, buffer_.data(), kCapacity)) return false;
  if (type != kvqhost::kPropertyArray) return false;
  length_ = static_cast<std::size_t>(std::clamp(count, 0, kCapacity));
  return true;
}

void WriteStoredArray(std::int32_t id, const wchar_t* name, std::span<const double> values) {
  kvqAddLayerPropertyArray(id, name, values.data(), static_cast<int>(values.size()), 1);
}

bool ReadGradeProperty(std::int32_t id, const wchar_t* name, double& value) {
  int type = 0;
  double stored = 0.0;
  if (!kvqGetLayerProperty(id, name, &type, nullptr, &stored, nullptr) || !IsGrade(type, stored)) return false;
  value = stored;
  return true;
}

std::optional<double> GradeOf(const std::optional<kvqhost::PropertyView>& property) {
  if (!property) return std::nullopt;
  // A property's value as a number is its first (0 for none), as kvqGetLayerProperty hands it over.
  const double value = property->values.empty() ? 0.0 : property->values[0];
  if (!IsGrade(property->type, value)) return std::nullopt;
  return value;
}

void WriteGradeProperty(std::int32_t id, const wchar_t* name, double value) {
  kvqAddLayerPropertydouble(id, name, value, 1);
}

}  // namespace kvq::specdef
