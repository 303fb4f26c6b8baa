#include "building/RecordReader.h"

#include "win/CodePage.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace kvqhost {

using nlohmann::json;

std::string TypeName(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return "a number";
  }
}

std::int32_t AsInt(const json& value, const Place& place) {
  if (value.is_number_integer()) {
    auto v = value.get<std::int64_t>();
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      throw ModelError(place, "the integer is out of range");
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
      throw ModelError(place, "the integer " + std::to_string(v) + " is out of range");
    return static_cast<std::int32_t>(v);
  }
  if (value.is_number_float()) {
    double v = value.get<double>();
    if (std::floor(v) == v && std::fabs(v) <= 2147483647.0) return static_cast<std::int32_t>(v);
    throw ModelError(place, "an integer is expected, found " + value.dump());
  }
  throw ModelError(place, "an integer is expected, found " + TypeName(value));
}

double AsNumber(const json& value, const Place& place) {
  if (!value.is_number()) throw ModelError(place, "a number is expected, found " + TypeName(value));
  const double v = value.get<double>();
  if (!std::isfinite(v)) throw ModelError(place, "a finite number is expected (the number is beyond the double range)");
  return v;
}

double AsCoordinate(const json& value, const Place& place) {
  const double v = AsNumber(value, place);
  if (std::fabs(v) > kCoordinateBound)
    throw ModelError(place, "the coordinate " + value.dump() + " mm is beyond the bound of 100,000,000 mm");
  return v;
}

float AsFloat(const json& value, const Place& place) {
  const double v = AsNumber(value, place);
  if (std::fabs(v) > std::numeric_limits<float>::max())
    throw ModelError(place, "the number " + value.dump() + " is beyond the float range");
  return static_cast<float>(v);
}

const json& AsArray(const json& value, const Place& place) {
  if (!value.is_array()) throw ModelError(place, "an array is expected, found " + TypeName(value));
  return value;
}

Point3 AsPoint(const json& value, const Place& place) {
  AsArray(value, place);
  if (value.size() < 2 || value.size() > 3) throw ModelError(place, "a point [x, y] or [x, y, z] is expected");
  Point3 p;
  p.x = AsCoordinate(value[0], place.Index(0));
  p.y = AsCoordinate(value[1], place.Index(1));
  if (value.size() == 3) p.z = AsCoordinate(value[2], place.Index(2));
  return p;
}

RecordReader::RecordReader(const json& object, const Place& place) : object_(object), place_(place) {
  if (!object.is_object()) throw ModelError(place, "an object is expected, found " + TypeName(object));
  read_.reserve(object.size());
}

// Keys are looked up as string views: compared by length and bytes, never measured again.
bool RecordReader::Has(const char* key) const { return object_.contains(std::string_view(key)); }

const json* RecordReader::Find(const char* key) {
  auto it = object_.find(std::string_view(key));
  if (it == object_.end()) return nullptr;
  ++consumed_;
  read_.push_back(key);
  return &*it;
}

const json& RecordReader::Require(const char* key) {
  const json* value = Find(key);
  if (!value) throw ModelError(place_, std::string("the field \"") + key + "\" is missing");
  return *value;
}

std::int32_t RecordReader::Int(const char* key) { return AsInt(Require(key), place_.Key(key)); }

std::int32_t RecordReader::Int(const char* key, std::int32_t fallback) {
  const json* value = Find(key);
  return value ? AsInt(*value, place_.Key(key)) : fallback;
}

double RecordReader::Number(const char* key) { return AsNumber(Require(key), place_.Key(key)); }

double RecordReader::Number(const char* key, double fallback) {
  const json* value = Find(key);
  return value ? AsNumber(*value, place_.Key(key)) : fallback;
}

double RecordReader::Coordinate(const char* key) { return AsCoordinate(Require(key), place_.Key(key)); }

float RecordReader::Float(const char* key) { return AsFloat(Require(key), place_.Key(key)); }

float RecordReader::Float(const char* key, float fallback) {
  const json* value = Find(key);
  return value ? AsFloat(*value, place_.Key(key)) : fallback;
}

bool RecordReader::Bool(const char* key, bool fallback) {
  const json* value = Find(key);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>();
  return AsInt(*value, place_.Key(key)) != 0;
}

std::wstring RecordReader::Text(const char* key, const std::wstring& fallback) {
  const json* value = Find(key);
  if (!value) return fallback;
  if (!value->is_string()) throw ModelError(place_.Key(key), "a string is expected, found " + TypeName(*value));
  return kvq::Utf8ToWide(value->get_ref<const std::string&>());
}

namespace {

// The values of an optional list field, each checked as asValue checks it; absent: empty.
template <class T>
std::vector<T> ListOf(const json* list, const Place& place, T (*asValue)(const json&, const Place&)) {
  std::vector<T> out;
  if (!list) return out;
  AsArray(*list, place);
  out.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) out.push_back(asValue((*list)[i], place.Index(i)));
  return out;
}

}  // namespace

std::vector<std::int32_t> RecordReader::Ints(const char* key) { return ListOf(Find(key), place_.Key(key), AsInt); }
std::vector<double> RecordReader::Numbers(const char* key) { return ListOf(Find(key), place_.Key(key), AsNumber); }
std::vector<float> RecordReader::Floats(const char* key) { return ListOf(Find(key), place_.Key(key), AsFloat); }

std::vector<Point3> AsPoints(const json& value, const Place& place) {
  AsArray(value, place);
  std::vector<Point3> out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) out.push_back(AsPoint(value[i], place.Index(i)));
  return out;
}

std::vector<Point3> RecordReader::Points(const char* key) {
  const json* value = Find(key);
  return value ? AsPoints(*value, place_.Key(key)) : std::vector<Point3>();
}

void RecordReader::IntBlock(const char* key, std::int32_t* out, std::size_t size) {
  auto values = Ints(key);
  if (values.size() > size)
    throw ModelError(place_.Key(key), "at most " + std::to_string(size) + " values are expected, found " +
                                          std::to_string(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) out[i] = values[i];
}

const json* RecordReader::Child(const char* key) { return Find(key); }

void RecordReader::Finish() const {
  if (consumed_ == object_.size()) return;
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    bool known = false;
    for (const char* k : read_) known = known || it.key() == k;
    if (!known) throw ModelError(place_.Key(it.key().c_str()), "unknown field \"" + it.key() + "\"");
  }
}

}  // namespace kvqhost
