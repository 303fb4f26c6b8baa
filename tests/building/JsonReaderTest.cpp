// The model document's reader against nlohmann's parser, which the model files were always read
// with: on every text both accept or both refuse, and they give the same values, of the same kind,
// in the same order (up to the fault of a refused text).
#include "building/JsonReader.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

// A value as one line: its kind and its exact value (reals in hexadecimal, to the last bit).
std::string Real(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "real %a", value);
  return text;
}

class Events final : public kvqhost::JsonHandler {
 public:
  std::vector<std::string> seen;

  void Null() override { seen.push_back("null"); }
  void Boolean(bool value) override { seen.push_back(value ? "true" : "false"); }
  void Integer(std::int64_t value) override { seen.push_back("integer " + std::to_string(value)); }
  void Unsigned(std::uint64_t value) override { seen.push_back("unsigned " + std::to_string(value)); }
  void Real(double value) override { seen.push_back(::Real(value)); }
  void String(std::string& value) override { seen.push_back("string " + value); }
  void Key(std::string_view name) override { seen.push_back("key " + std::string(name)); }
  void StartObject() override { seen.push_back("{"); }
  void EndObject() override { seen.push_back("}"); }
  void StartArray() override { seen.push_back("["); }
  void EndArray() override { seen.push_back("]"); }
};

// The same lines from nlohmann's parser.
struct NlohmannEvents {
  std::vector<std::string> seen;

  bool null() { return Add("null"); }
  bool boolean(bool value) { return Add(value ? "true" : "false"); }
  bool number_integer(json::number_integer_t value) { return Add("integer " + std::to_string(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return Add("unsigned " + std::to_string(value)); }
  bool number_float(json::number_float_t value, const json::string_t&) { return Add(Real(value)); }
  bool string(json::string_t& value) { return Add("string " + value); }
  bool binary(json::binary_t&) { return Add("binary"); }
  bool key(json::string_t& name) { return Add("key " + name); }
  bool start_object(std::size_t) { return Add("{"); }
  bool end_object() { return Add("}"); }
  bool start_array(std::size_t) { return Add("["); }
  bool end_array() { return Add("]"); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  bool Add(std::string line) {
    seen.push_back(std::move(line));
    return true;
  }
};

// The text in runs of `size` bytes (0: all at once), so that every token can cross a run's edge.
kvqhost::JsonRuns RunsOf(const std::string& text, std::size_t size, std::size_t& at) {
  return [&text, size, &at] {
    const std::size_t length = size == 0 ? text.size() - at : std::min(size, text.size() - at);
    const std::string_view run(text.data() + at, length);
    at += length;
    return run;
  };
}

void ExpectAsNlohmann(const std::string& text) {
  NlohmannEvents expected;
  const bool accepted = json::sax_parse(text, &expected);
  for (const std::size_t runSize : {0, 1, 2, 3, 7}) {
    std::size_t at = 0;
    Events events;
    std::size_t fault = 0;
    const bool read = kvqhost::ReadJson(RunsOf(text, runSize, at), events, fault);
    EXPECT_EQ(read, accepted) << "text " << json(text).dump() << ", runs of " << runSize;
    EXPECT_EQ(events.seen, expected.seen) << "text " << json(text).dump() << ", runs of " << runSize;
  }
}

TEST(JsonReaderTest, AcceptsWhatNlohmannAcceptsWithTheSameValues) {
  const std::vector<std::string> texts = {
      R"({"a": [1, -2, 3.5, true, false, null, "x"], "b": {}, "c": [], "d": [[{}]]})",
      " \t\r\n[ 0 , -0 , 0.0 , -0.0 , 1e3 , 1E-3 , 2.5e+2 , 12345678901234567890 ] \n",
      "18446744073709551615",   // the largest unsigned integer
      "18446744073709551616",   // one more: a real
      "-9223372036854775808",   // the smallest signed integer
      "-9223372036854775809",   // one less: a real
      "9999999999999999999",    // the greatest of 19 digits, the most summed unchecked: unsigned
      "-9999999999999999999",   // beyond the signed range: a real
      "[1234567890123456789, 12345678901234567890, 123456789012345678901]",  // 19, 20 and 21 digits
      "1e-400",                 // below the smallest real: zero, as strtod gives it
      "0.1000000000000000055511151231257827021181583404541015625",
      R"("\"\\\/\b\f\n\r\t \u0041\u00e9\u4e2d\ud83d\ude00 \u0000end")",
      "\"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80 \x7F\"",  // UTF-8 of two, three and four bytes
      "\xEF\xBB\xBF{\"after a byte order mark\": 1}",
      std::string("{\"a\": 1} \0 anything after a NUL byte", 36),
      R"({"long key to pass the short-string buffer of std::string": "and a long value to go with it"})",
      // Names with escapes and beyond ASCII, beside plain ones and as a container's name.
      "{\"a\\\"b\": 1, \"k\\u00e9y\": {\"caf\xC3\xA9\": [2]}, \"plain\": 3}",
  };
  for (const std::string& text : texts) ExpectAsNlohmann(text);
}

TEST(JsonReaderTest, RefusesWhatNlohmannRefusesAfterTheSameValues) {
  const std::vector<std::string> texts = {
      "", "   ", "{", "[1,]", "[1 2]", "{\"a\" 1}", "{\"a\":1,}", "{1:2}", "[1}", "{\"a\":1]",
      "01", "-01", "1.", ".5", "-", "1e", "1e+", "+1", "0x10", "1e400", "-1e400", "NaN", "[Infinity]",
      "tru", "nul", "falsey", "[true false]", "{} []", "[1] x",
      "\"abc", "\"a\x01\"", "\"tab\there\"",       // a control character inside a string
      "\"\xC0\x80\"", "\"\xC1\xBF\"",             // overlong forms
      "\"\xE0\x80\x80\"", "\"\xED\xA0\x80\"",     // overlong, and a surrogate in UTF-8
      "\"\xF0\x80\x80\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\x80\"", "\"\xC3\"",
      R"("\ud800")", R"("\ud800\u0041")", R"("\udc00")", R"("\x41")", R"("\u12G4")", R"("\u12")",
      "\xEF\xBB", "\xEF\xBB\xBE{}", "\xBB\xBF{}",
      std::string("[\0]", 3), std::string("\0", 1),
  };
  for (const std::string& text : texts) ExpectAsNlohmann(text);
}

// A refused text says about where the reader stopped: at the fault, never before it.
TEST(JsonReaderTest, AFaultIsFoundWhereItIs) {
  const std::string text = "{\"a\": [1, 2, 3], \"b\": tru}";
  std::size_t at = 0;
  Events events;
  std::size_t fault = 0;
  ASSERT_FALSE(kvqhost::ReadJson(RunsOf(text, 0, at), events, fault));
  EXPECT_GE(fault, text.find("tru"));
  EXPECT_LE(fault, text.size());
}

}  // namespace
