#pragma once
// Pieces of the archive records of bars and their segments: reading fields in order with one
// failure flag, the line-load list, and the archive versions that gate fields.
#include "model/Bar.h"
#include "model/RecordStream.h"

#include <array>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

// Archives later than these carry the second effective-length set and the segments' haunches,
// and the beams' special code and foundation value.
constexpr int32_t kArchiveWithHaunches = 20131023;
constexpr int32_t kArchiveWithBeamCodes = 20160411;

namespace kvq::model {

// Reads a record's fields in order; once one is cut short, every later read fails too and the
// targets keep their values.
class RecordFieldReader {
 public:
  explicit RecordFieldReader(RecordSource& source) : source_(source) {}
  void Int(int32_t& value) { ok_ = ok_ && source_.GetInt32(value); }
  void Float(float& value) { ok_ = ok_ && source_.GetFloat32(value); }
  template <std::size_t N>
  void Floats(std::array<float, N>& values) {
    for (float& value : values) Float(value);
  }
  // A count of list entries; a negative one marks the record as damaged.
  void Count(int32_t& count) {
    Int(count);
    ok_ = ok_ && count >= 0;
  }
  // Marks the record as damaged by something read outside this reader.
  void Fail() { ok_ = false; }
  bool Ok() const { return ok_; }

 private:
  RecordSource& source_;
  bool ok_ = true;
};

template <std::size_t N>
void PutFloats(RecordSink& sink, const std::array<float, N>& values) {
  for (float value : values) sink.PutFloat32(value);
}

// The record of the store's table under id, made empty (with that id) when absent; null for id 0.
// A table that has a direct look-up is asked first: most ids name a stored record.
template <class Table>
typename Table::mapped_type* StoredRecord(Table& table, int32_t id) {
  if (id == 0) return nullptr;
  if constexpr (requires { table.FindValue(id); }) {
    if (auto* stored = table.FindValue(id)) return stored;
  }
  auto [at, made] = table.try_emplace(id);
  if (made) at->second.id = id;
  return &at->second;
}

// Reads into a copy and keeps it only when the whole record was read.
template <class Object, class ReadParts>
bool ReadWhole(Object& object, RecordSource& source, ReadParts&& readParts) {
  Object copy = object;
  RecordFieldReader reader(source);
  readParts(copy, reader);
  if (!reader.Ok()) return false;
  object = std::move(copy);
  return true;
}

// A member's list of segments by id: count, then the ids. On reading, each id names the table's
// record, made empty under that id when absent.
template <class Segment>
void WriteSegmentIds(RecordSink& sink, const std::vector<Segment*>& segments) {
  sink.PutInt32(static_cast<int32_t>(segments.size()));
  for (const Segment* segment : segments) sink.PutInt32(segment ? segment->id : 0);
}
template <class Table, class Segment>
void ReadSegmentIds(RecordFieldReader& reader, Table& table, std::vector<Segment*>& segments) {
  int32_t count = 0;
  reader.Count(count);
  std::vector<Segment*> read;
  for (int32_t k = 0; k < count && reader.Ok(); ++k) {
    int32_t id = 0;
    reader.Int(id);
    if (!reader.Ok()) return;
    Segment& segment = table.FindOrInsert(id);
    segment.id = id;
    read.push_back(&segment);
  }
  if (reader.Ok()) segments = std::move(read);
}

// The (case, line load) list: count, then per entry case, load kind and load id. On reading, the
// kind is ignored and the load is the store's line load of that id (made empty when absent).
void WriteLineLoads(RecordSink& sink, const LineLoadList& loads);
void ReadLineLoads(RecordFieldReader& reader, CPDataSS& store, LineLoadList& loads);

}  // namespace kvq::model
