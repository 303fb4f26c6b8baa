/*
 * Turns the members of one JSON object into typed values and throws a ModelError naming the place
 * at the first value of a wrong type or range. A reader notes the first bytes of the member names
 * when it is built. Its getters then go through Find, which marks the member as read, and hand the
 * value to the free As... checks; a fallback is used only when the member is absent. Finish
 * belongs last, since it judges by the marks those lookups left.
 */
#include "building/RecordReader.h"

#include "win/CodePage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace kvqhost {

using Kind = JsonValue::Kind;

namespace {

// Up to this many members a record's fields are looked for one member after another; a larger
// object's by halving its sorted members.
constexpr std::size_t kFewMembers = 16;

}  // namespace

std::string TypeName(const JsonValue& value) {
  switch (value.kind()) {
    case Kind::kNull: return "null";
    case Kind::kBoolean: return "a boolean";
    case Kind::kString: return "a string";
    case Kind::kArray: return "an array";
    case Kind::kObject: return "an object";
    default: return "a number";
  }
}

// A whole number written as a real is accepted too: 3.0 gives 3, while 2.5 is refused.
std::int32_t AsInt(const JsonValue& value, const Place& place) {
  if (value.IsInteger()) {
    auto v = value.Integer();
    // An unsigned value can lie above what the signed reading holds, so it is compared unsigned
    // before v is used.
    if (value.IsUnsigned() &&
        value.Unsigned() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      throw ModelError(place, "the integer is out of range");
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
      throw ModelError(place, "the integer " + std::to_string(v) + " is out of range");
    return static_cast<std::int32_t>(v);
  }
  if (value.IsReal()) {
    double v = value.Number();
    // The range test comes before the cast, because converting a double outside the int32 range is
    // undefined.
    if (std::floor(v) == v && std::fabs(v) <= 2147483647.0) return static_cast<std::int32_t>(v);
    throw ModelError(place, "an integer is expected, found " + value.Dump());
  }
  throw ModelError(place, "an integer is expected, found " + TypeName(value));
}

double AsNumber(const JsonValue& value, const Place& place) {
  if (!value.IsNumber()) throw ModelError(place, "a number is expected, found " + TypeName(value));
  const double v = value.Number();
  if (!std::isfinite(v)) throw ModelError(place, "a finite number is expected (the number is beyond the double range)");
  return v;
}

double AsCoordinate(const JsonValue& value, const Place& place) {
  const double v = AsNumber(value, place);
  // The message spells the limit out, so its text must change together with kCoordinateBound.
  if (std::fabs(v) > kCoordinateBound)
    throw ModelError(place, "the coordinate " + value.Dump() + " mm is beyond the bound of 100,000,000 mm");
  return v;
}

namespace {

// No space is put between a value and its unit, so a unit that needs one must carry it. limitText
// is printed as given and is not derived from bound.limit, so the two must agree.
[[noreturn]] void ThrowBeyondBound(const std::string& value, const ValueBound& bound, const Place& place) {
  throw ModelError(place, std::string("the ") + bound.what + " " + value + bound.unit + " is beyond the bound of " +
                              bound.limitText + bound.unit);
}

}  // namespace

void CheckBound(double value, const ValueBound& bound, const Place& place) {
  // A NaN fails this comparison and is therefore reported as beyond the bound.
  if (std::fabs(value) <= bound.limit) return;
  // The shortest form to_chars writes for a double takes at most 24 characters, so the buffer
  // cannot run out.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  ThrowBeyondBound(std::string(text, written.ptr), bound, place);
}

void CheckBound(std::int64_t value, const ValueBound& bound, const Place& place) {
  if (std::fabs(static_cast<double>(value)) <= bound.limit) return;
  ThrowBeyondBound(std::to_string(value), bound, place);
}

double AsBounded(const JsonValue& value, const Place& place, const ValueBound& bound) {
  const double v = AsNumber(value, place);
  CheckBound(v, bound, place);
  return v;
}

float AsFloat(const JsonValue& value, const Place& place) {
  const double v = AsNumber(value, place);
  // Tested as a double, since narrowing a value beyond the float range is undefined.
  if (std::fabs(v) > std::numeric_limits<float>::max())
    throw ModelError(place, "the number " + value.Dump() + " is beyond the float range");
  return static_cast<float>(v);
}

const JsonValue& AsArray(const JsonValue& value, const Place& place) {
  if (!value.IsArray()) throw ModelError(place, "an array is expected, found " + TypeName(value));
  return value;
}

Point3 AsPoint(const JsonValue& value, const Place& place) {
  AsArray(value, place);
  if (value.Size() < 2 || value.Size() > 3) throw ModelError(place, "a point [x, y] or [x, y, z] is expected");
  Point3 p;
  p.x = AsCoordinate(value[0], place.Index(0));
  p.y = AsCoordinate(value[1], place.Index(1));
  // A point of two numbers keeps the z that Point3 starts with.
  if (value.Size() == 3) p.z = AsCoordinate(value[2], place.Index(2));
  return p;
}

namespace {

// Bytes 64 apart share a bit: 'a' (97) and '!' (33) both give bit 33. A clear bit therefore proves
// that no name begins with the byte, while a set bit only says that a search is worthwhile.
std::uint64_t HeadBit(char head) { return std::uint64_t{1} << (static_cast<unsigned char>(head) & 63); }

}  // namespace

// The object is held by reference and must outlive the reader.
RecordReader::RecordReader(const JsonValue& object, const Place& place) : object_(object), place_(place) {
  if (!object.IsObject()) throw ModelError(place, "an object is expected, found " + TypeName(object));
  for (const JsonValue& member : object) heads_ |= HeadBit(member.KeyHead());
}

// Does not count as reading: a member only tested here stays unread for Finish.
bool RecordReader::Has(const char* key) const { return object_.Find(key) != nullptr; }

// Readers mostly ask for a record's fields in the order its members are sorted in: the member after
// the one found last is looked at first, then (in a record's few members) each in turn. A field
// whose first byte begins no member's name (most absent fields) is not looked for.
const JsonValue* RecordReader::Member(const char* key) const {
  if ((heads_ & HeadBit(key[0])) == 0) return nullptr;
  const std::size_t size = object_.Size();
  const JsonValue* members = object_.begin();
  // next_ equals the size once the last member was found, hence the range test. A wrong guess
  // costs one comparison and falls through to the search.
  if (next_ < size && members[next_].HasKey(key)) return members + next_;
  if (size > kFewMembers) return object_.Find(key);
  for (std::size_t k = 0; k < size; ++k)
    if (members[k].HasKey(key)) return members + k;
  return nullptr;
}

const JsonValue* RecordReader::Find(const char* key) {
  const JsonValue* value = Member(key);
  if (!value) return nullptr;
  ++consumed_;
  // The subtraction gives a position because Member returns a pointer into the object's own run of
  // members.
  const auto member = static_cast<std::size_t>(value - object_.begin());
  next_ = member + 1;
  if (member < 64) {
    readFirst_ |= std::uint64_t{1} << member;
  } else {
    // Made at the first read past position 63, with a flag for each remaining member: in an object
    // of 70, position 66 sets flag 2 of 6.
    if (readRest_.empty()) readRest_.resize(object_.Size() - 64);
    readRest_[member - 64] = true;
  }
  return value;
}

bool RecordReader::WasRead(std::size_t member) const {
  // The shift binds tighter than the &, so one bit is tested. Shifting by 64 or more would be
  // undefined, which is why later positions are kept in the list.
  if (member < 64) return (readFirst_ >> member & 1) != 0;
  return !readRest_.empty() && readRest_[member - 64];
}

// A member holding null counts as present, so it goes on to the type check instead of being
// reported missing.
const JsonValue& RecordReader::Require(const char* key) {
  const JsonValue* value = Find(key);
  if (!value) throw ModelError(place_, std::string("the field \"") + key + "\" is missing");
  return *value;
}

std::int32_t RecordReader::Int(const char* key) { return AsInt(Require(key), place_.Key(key)); }

std::int32_t RecordReader::Int(const char* key, std::int32_t fallback) {
  const JsonValue* value = Find(key);
  return value ? AsInt(*value, place_.Key(key)) : fallback;
}

double RecordReader::Number(const char* key) { return AsNumber(Require(key), place_.Key(key)); }

double RecordReader::Number(const char* key, double fallback) {
  const JsonValue* value = Find(key);
  return value ? AsNumber(*value, place_.Key(key)) : fallback;
}

double RecordReader::Coordinate(const char* key) { return AsCoordinate(Require(key), place_.Key(key)); }

double RecordReader::Bounded(const char* key, const ValueBound& bound) {
  return AsBounded(Require(key), place_.Key(key), bound);
}

double RecordReader::Bounded(const char* key, double fallback, const ValueBound& bound) {
  const JsonValue* value = Find(key);
  return value ? AsBounded(*value, place_.Key(key), bound) : fallback;
}

std::int32_t RecordReader::BoundedInt(const char* key, const ValueBound& bound) {
  const Place place = place_.Key(key);
  const std::int32_t v = AsInt(Require(key), place);
  // An int32 passed as it is would be ambiguous between the two CheckBound overloads; as an int64
  // it is also printed as an integer.
  CheckBound(std::int64_t{v}, bound, place);
  return v;
}

std::int32_t RecordReader::BoundedInt(const char* key, std::int32_t fallback, const ValueBound& bound) {
  const JsonValue* value = Find(key);
  if (!value) return fallback;
  const Place place = place_.Key(key);
  const std::int32_t v = AsInt(*value, place);
  CheckBound(std::int64_t{v}, bound, place);
  return v;
}

float RecordReader::Float(const char* key) { return AsFloat(Require(key), place_.Key(key)); }

float RecordReader::Float(const char* key, float fallback) {
  const JsonValue* value = Find(key);
  return value ? AsFloat(*value, place_.Key(key)) : fallback;
}

bool RecordReader::Bool(const char* key, bool fallback) {
  const JsonValue* value = Find(key);
  if (!value) return fallback;
  if (value->IsBoolean()) return value->Boolean();
  // Numbers serve as flags too: 0 is false, 1 and -2 are true, and 0.5 is refused by AsInt.
  return AsInt(*value, place_.Key(key)) != 0;
}

std::wstring RecordReader::Text(const char* key, const std::wstring& fallback) {
  const JsonValue* value = Find(key);
  if (!value) return fallback;
  if (!value->IsString()) throw ModelError(place_.Key(key), "a string is expected, found " + TypeName(*value));
  return kvq::Utf8ToWide(value->Text());
}

std::wstring RecordReader::DeckName(const char* key, const char* what) {
  std::wstring name = Text(key, L"");
  // A quote would end the string and a line end the line, putting the rest of the name into the
  // file as lines of its own.
  if (std::any_of(name.begin(), name.end(), [](wchar_t ch) { return ch == L'"' || ch < 0x20 || ch == 0x7F; }))
    throw ModelError(place_.Key(key), std::string(what) + " must not hold a double quote or a control character");
  return name;
}

namespace {

// The values of an optional list field, each checked as asValue checks it; absent: empty.
template <class T>
std::vector<T> ListOf(const JsonValue* list, const Place& place, T (*asValue)(const JsonValue&, const Place&)) {
  std::vector<T> out;
  if (!list) return out;
  AsArray(*list, place);
  out.reserve(list->Size());
  // The first bad element ends the reading, and its index is part of the reported place.
  for (std::size_t i = 0; i < list->Size(); ++i) out.push_back(asValue((*list)[i], place.Index(i)));
  return out;
}

}  // namespace

std::vector<std::int32_t> RecordReader::Ints(const char* key) { return ListOf(Find(key), place_.Key(key), AsInt); }
std::vector<double> RecordReader::Numbers(const char* key) { return ListOf(Find(key), place_.Key(key), AsNumber); }
std::vector<float> RecordReader::Floats(const char* key) { return ListOf(Find(key), place_.Key(key), AsFloat); }

std::vector<Point3> AsPoints(const JsonValue& value, const Place& place) {
  AsArray(value, place);
  std::vector<Point3> out;
  out.reserve(value.Size());
  for (std::size_t i = 0; i < value.Size(); ++i) out.push_back(AsPoint(value[i], place.Index(i)));
  return out;
}

std::vector<Point3> RecordReader::Points(const char* key) {
  const JsonValue* value = Find(key);
  return value ? AsPoints(*value, place_.Key(key)) : std::vector<Point3>();
}

void RecordReader::IntBlock(const char* key, std::int32_t* out, std::size_t size) {
  auto values = Ints(key);
  // Checked before anything is written, so a refused list leaves out as it was.
  if (values.size() > size)
    throw ModelError(place_.Key(key), "at most " + std::to_string(size) + " values are expected, found " +
                                          std::to_string(values.size()));
  // A shorter list fills only the front: [7, 8] for a block of 4 writes out[0] and out[1] and
  // leaves the other two alone.
  for (std::size_t i = 0; i < values.size(); ++i) out[i] = values[i];
}

// Marks the member as read as a whole; checking what lies inside it is up to the caller.
const JsonValue* RecordReader::Child(const char* key) { return Find(key); }

void RecordReader::Finish() const {
  if (consumed_ == object_.Size()) return;
  // The walk goes by position, so of several unread members the foremost is the one named.
  for (std::size_t k = 0; k < object_.Size(); ++k) {
    if (WasRead(k)) continue;
    const std::string_view name = object_[k].Key();
    throw ModelError(place_.Key(name.data()), "unknown field \"" + std::string(name) + "\"");
  }
}

}  // namespace kvqhost
