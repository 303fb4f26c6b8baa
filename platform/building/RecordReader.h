#pragma once
// Reads the fields of one object of the model document, checking each value's type and naming the
// place of any fault. Every field of the object must be read: Finish refuses fields nobody asked
// for, so that a misspelt name is not silently ignored.
#include "building/BuildingModel.h"
#include "building/ModelError.h"
#include "building/ValueBounds.h"

#include "building/JsonTree.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvqhost {

// The largest plan coordinate or point coordinate a model may give, mm (100 km either side of the
// origin): the analysis model keeps positions as single-precision floats, which resolve 8 mm
// there, still finer than the distance tolerance's default of 10 mm.
constexpr double kCoordinateBound = 1.0e8;

const JsonValue& AsArray(const JsonValue& value, const Place& place);

class RecordReader {
 public:
  RecordReader(const JsonValue& object, const Place& place);

  const Place& place() const { return place_; }
  bool Has(const char* key) const;

  std::int32_t Int(const char* key);
  std::int32_t Int(const char* key, std::int32_t fallback);
  double Number(const char* key);
  double Number(const char* key, double fallback);
  // A coordinate, mm: a number within +-kCoordinateBound.
  double Coordinate(const char* key);
  // A number or an integer whose magnitude is within bound (building/ValueBounds.h).
  double Bounded(const char* key, const ValueBound& bound);
  double Bounded(const char* key, double fallback, const ValueBound& bound);
  std::int32_t BoundedInt(const char* key, const ValueBound& bound);
  std::int32_t BoundedInt(const char* key, std::int32_t fallback, const ValueBound& bound);
  // A number kept as a single-precision float: one beyond the float range is refused.
  float Float(const char* key);
  float Float(const char* key, float fallback);
  bool Bool(const char* key, bool fallback);
  std::wstring Text(const char* key, const std::wstring& fallback);
  // A name that the analysis programs' files carry as a quoted string on one line (absent: empty):
  // one holding a double quote or a control character is refused, "<what> must not hold ...".
  std::wstring DeckName(const char* key, const char* what);
  std::vector<std::int32_t> Ints(const char* key);  // absent: empty
  std::vector<double> Numbers(const char* key);     // absent: empty
  std::vector<float> Floats(const char* key);       // absent: empty
  std::vector<Point3> Points(const char* key);      // [[x, y] or [x, y, z], ...]; absent: empty
  // Fixed-size integer block: absent leaves it zero; a longer list is refused.
  void IntBlock(const char* key, std::int32_t* out, std::size_t size);
  // An optional nested value (null when absent); the caller reads it.
  const JsonValue* Child(const char* key);

  // Reads every object of an optional list field with its own reader (each finished after visit).
  template <class Visit>
  void Each(const char* key, Visit visit) {
    const JsonValue* list = Child(key);
    if (!list) return;
    Place place = place_.Key(key);
    AsArray(*list, place);
    for (std::size_t k = 0; k < list->Size(); ++k) {
      RecordReader item((*list)[k], place.Index(k));
      visit(item);
      item.Finish();
    }
  }

  // Refuses the first field that was not read.
  void Finish() const;

 private:
  const JsonValue* Find(const char* key);
  const JsonValue* Member(const char* key) const;
  const JsonValue& Require(const char* key);
  // Whether the member at that position was read.
  bool WasRead(std::size_t member) const;

  const JsonValue& object_;
  Place place_;  // a copy: its parent must outlive the reader
  std::size_t consumed_ = 0;
  std::size_t next_ = 0;  // the member after the one found last
  std::uint64_t heads_ = 0;  // the first bytes of the members' names, a bit each (the byte mod 64)
  // The members read, by position: a bit each of the first 64, the rest in a list when there are more.
  std::uint64_t readFirst_ = 0;
  std::vector<bool> readRest_;
};

// Value checks shared by the readers of nested lists (and AsArray above).
std::int32_t AsInt(const JsonValue& value, const Place& place);
double AsNumber(const JsonValue& value, const Place& place);
float AsFloat(const JsonValue& value, const Place& place);
double AsCoordinate(const JsonValue& value, const Place& place);
double AsBounded(const JsonValue& value, const Place& place, const ValueBound& bound);
// A point's coordinates are coordinates (AsCoordinate).
Point3 AsPoint(const JsonValue& value, const Place& place);
std::vector<Point3> AsPoints(const JsonValue& value, const Place& place);
std::string TypeName(const JsonValue& value);

}  // namespace kvqhost
