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
#include <limits>

namespace kvqhost {
namespace {

using nlohmann::json;

constexpr const char* kPropertyFormat = "kvq-host-properties";

// Creates or replaces the property (see PropertyTable::Set); the saved file is written again only
// for a change.
void Store(std::int32_t id, const wchar_t* name, std::int32_t type, const double* values, int count) {
  if (!name || !*name) return;
  const std::size_t size = values && count > 0 ? static_cast<std::size_t>(count) : 0;
  HostState& state = State();
  if (state.model.properties.Set(id, name, type, values, size)) state.propertiesChanged = true;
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
  // The file is read record by record (at tens of megabytes, its text and a tree of it would take
  // several times what the properties themselves take).
  BuildingModel read;
  ReadSideRecordFile(file, kPropertyFormat, "properties", [&read](const JsonValue& record, const Place& place) {
    AddModelRecord(read, "properties", record, place);
  });
  model.properties = std::move(read.properties);
}

bool SavePropertyChanges(std::string& error) {
  const PropertyTable& properties = State().model.properties;
  if (!WriteSideTextPieces(
          PropertyFile(),
          [&properties](const TextPieceSink& write) { WritePropertyFileText(kPropertyFormat, properties, write); },
          error))
    return false;
  State().propertiesChanged = false;
  return true;
}

}  // namespace kvqhost

using namespace kvqhost;

int kvqGetLayerProperty(int id, const wchar_t* name, int* type, int* intValue, double* doubleValue, int* count) {
  CountCall(CountedCall::kGetLayerProperty);
  const std::optional<PropertyView> value = State().model.properties.Find(id, name);
  const bool found = value.has_value();
  double first = value && !value->values.empty() ? value->values[0] : 0;
  if (type) *type = value ? value->type : 0;
  if (intValue) *intValue = IntOf(first);
  if (doubleValue) *doubleValue = first;
  if (count) *count = value ? static_cast<int>(value->values.size()) : 0;
  return found ? 1 : 0;
}

int kvqGetLayerPropertyEx(int id, const wchar_t* name, int* type, int* count, double* values, int capacity) {
  const std::optional<PropertyView> value = State().model.properties.Find(id, name);
  const bool found = value.has_value();
  int written = 0;
  if (found && values) {
    written = static_cast<int>(std::min<std::size_t>(value->values.size(), capacity > 0 ? capacity : 0));
    std::copy_n(value->values.begin(), written, values);
  }
  if (type) *type = found ? value->type : 0;
  // Without a buffer the call asks for the size.
  if (count) *count = found && !values ? static_cast<int>(value->values.size()) : written;
  return found ? 1 : 0;
}

int kvqGetLayerPropertyText(int id, const wchar_t* name, int* type, std::wstring& text) {
  const std::optional<PropertyView> value = State().model.properties.Find(id, name);
  if (type) *type = value ? value->type : 0;
  text.assign(value ? value->text : std::wstring_view{});
  return value ? 1 : 0;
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
  if (State().model.properties.Remove(id, name)) State().propertiesChanged = true;
}
