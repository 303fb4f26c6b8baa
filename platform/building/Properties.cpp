#include "building/Properties.h"

#include "building/HostModel.h"
#include "building/HostState.h"
#include "building/ModelError.h"
#include "building/ProjectFiles.h"
#include "building/PropertyText.h"
#include "building/RecordConverters.h"
#include "building/RecordReader.h"

#include "win/CodePage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwctype>
#include <limits>

namespace kvqhost {
namespace {

using nlohmann::json;

constexpr const char* kPropertyFormat = "kvq-host-properties";

// towlower of an ASCII character without the call (it maps only A-Z among them).
wint_t LowerCase(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return static_cast<wint_t>(c - L'A' + L'a');
  return c < 0x80 ? static_cast<wint_t>(c) : std::towlower(static_cast<wint_t>(c));
}

bool SameName(const std::wstring& a, const wchar_t* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (a[i] != b[i] && LowerCase(a[i]) != LowerCase(b[i])) return false;
  return i == a.size() && !b[i];
}

PropertyMap::iterator FindProperty(std::int32_t id, const wchar_t* name) {
  auto& properties = State().model.properties;
  if (!name) return properties.end();
  for (auto it = properties.lower_bound({id, std::wstring()}); it != properties.end() && it->first.first == id; ++it)
    if (SameName(it->first.second, name)) return it;
  return properties.end();
}

// Whether a stored value is this type and these values, bit for bit (a zero's sign counts).
bool SameValue(const PropertyValue& stored, std::int32_t type, const double* values, std::size_t size) {
  return stored.type == type && stored.values.size() == size &&
         (size == 0 || std::memcmp(stored.values.data(), values, size * sizeof(double)) == 0);
}

// Creates or replaces the property. One stored under the same spelling takes the new values in
// place; one spelt otherwise gives way to the new spelling.
void Store(std::int32_t id, const wchar_t* name, std::int32_t type, const double* values, int count) {
  if (!name || !*name) return;
  const std::size_t size = values && count > 0 ? static_cast<std::size_t>(count) : 0;
  auto it = FindProperty(id, name);
  if (it != State().model.properties.end() && it->first.second == name) {
    // The same value again changes nothing: the saved file need not be written for it.
    if (SameValue(it->second, type, values, size)) return;
    State().propertiesChanged = true;
    it->second.type = type;
    it->second.values.assign(values, values + size);
    return;
  }
  State().propertiesChanged = true;
  if (it != State().model.properties.end()) State().model.properties.erase(it);
  State().model.properties.emplace(std::make_pair(id, std::wstring(name)),
                                   PropertyValue{type, std::vector<double>(values, values + size)});
}

// A number property's value as an int: cut toward zero, and held at the ends of the int range.
int IntOf(double value) {
  if (std::isnan(value)) return 0;
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

}  // namespace

void ReadSavedProperties(BuildingModel& model, const std::filesystem::path& file) {
  BuildingModel read;
  ReadSideFile(file, kPropertyFormat, [&](RecordReader& r) {
    const json* list = r.Child("properties");
    if (!list) return;
    Place place = r.place().Key("properties");
    AsArray(*list, place);
    for (std::size_t k = 0; k < list->size(); ++k) AddModelRecord(read, "properties", (*list)[k], place.Index(k));
  });
  model.properties = std::move(read.properties);
}

bool SavePropertyChanges(std::string& error) {
  if (!WriteSideText(PropertyFile(), PropertyFileText(kPropertyFormat, State().model.properties), error)) return false;
  State().propertiesChanged = false;
  return true;
}

}  // namespace kvqhost

using namespace kvqhost;

int kvqGetLayerProperty(int id, const wchar_t* name, int* type, int* intValue, double* doubleValue, int* count) {
  CountCall("kvqGetLayerProperty");
  auto it = FindProperty(id, name);
  bool found = it != State().model.properties.end();
  const PropertyValue* value = found ? &it->second : nullptr;
  double first = value && !value->values.empty() ? value->values[0] : 0;
  if (type) *type = value ? value->type : 0;
  if (intValue) *intValue = IntOf(first);
  if (doubleValue) *doubleValue = first;
  if (count) *count = value ? static_cast<int>(value->values.size()) : 0;
  return found ? 1 : 0;
}

int kvqGetLayerPropertyEx(int id, const wchar_t* name, int* type, int* count, double* values, int capacity) {
  auto it = FindProperty(id, name);
  bool found = it != State().model.properties.end();
  int written = 0;
  if (found && values) {
    written = static_cast<int>(std::min<std::size_t>(it->second.values.size(), capacity > 0 ? capacity : 0));
    std::copy_n(it->second.values.begin(), written, values);
  }
  if (type) *type = found ? it->second.type : 0;
  // Without a buffer the call asks for the size.
  if (count) *count = found && !values ? static_cast<int>(it->second.values.size()) : written;
  return found ? 1 : 0;
}

void kvqAddLayerPropertyInt(int id, const wchar_t* name, int value, int) {
  const double stored = value;
  Store(id, name, kPropertyInt, &stored, 1);
}

void kvqAddLayerPropertydouble(int id, const wchar_t* name, double value, int) {
  Store(id, name, kPropertyDouble, &value, 1);
}

void kvqAddLayerPropertyArray(int id, const wchar_t* name, const double* values, int count, int) {
  Store(id, name, kPropertyArray, values, count);
}

void kvqDelLayerProperty(int id, const wchar_t* name) {
  auto it = FindProperty(id, name);
  if (it == State().model.properties.end()) return;
  State().model.properties.erase(it);
  State().propertiesChanged = true;
}
