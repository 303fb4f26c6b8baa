#pragma once
// A reader of JSON text that hands each value to a handler as it goes, without building a tree.
// It accepts exactly the texts nlohmann's parser accepts (its default mode: an optional UTF-8 byte
// order mark, no comments, a NUL byte where a token should start ends the text) and gives the same
// values: integers as signed or unsigned 64-bit numbers while they fit, other numbers as doubles
// read by strtod, strings as UTF-8 with their escapes resolved. It does not say what is wrong with
// a text it refuses; the caller asks nlohmann's parser for that. It is several times faster than
// nlohmann's lexer, which keeps every byte for its error messages and reads integers with strtoull.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kvqhost {

// What the reader finds, in text order. A handler may throw to stop the reading.
class JsonHandler {
 public:
  virtual ~JsonHandler() = default;
  virtual void Null() = 0;
  virtual void Boolean(bool value) = 0;
  virtual void Integer(std::int64_t value) = 0;
  virtual void Unsigned(std::uint64_t value) = 0;
  virtual void Real(double value) = 0;
  // The string may be taken (moved from).
  virtual void String(std::string& value) = 0;
  // The name is valid only during the call.
  virtual void Key(std::string_view name) = 0;
  virtual void StartObject() = 0;
  virtual void EndObject() = 0;
  virtual void StartArray() = 0;
  virtual void EndArray() = 0;
};

// The text run by run: each call gives the next run of bytes, an empty one at the end.
using JsonRuns = std::function<std::string_view()>;

// Reads one JSON text to its end; false (after the handler saw every value before the fault) when
// the text is not JSON, with where the fault was found, a byte offset from the start.
bool ReadJson(const JsonRuns& runs, JsonHandler& handler, std::size_t& faultOffset);

}  // namespace kvqhost
