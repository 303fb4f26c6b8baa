#include "building/PropertyText.h"

#include "core/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kvqhost {

namespace {

// The most a number takes: "-1.7976931348623157e+308", "-2147483648".
constexpr std::size_t kNumberBytes = 32;

char* IntAt(char* at, long long value) { return std::to_chars(at, at + kNumberBytes, value).ptr; }

// A number as the JSON reader gives it back bit for bit: negative zero keeps its sign as -0.0 (the
// reader takes -0 for the integer 0); a value that is not a finite number is null, as the JSON
// library writes it.
char* NumberAt(char* at, double value) {
  if (!std::isfinite(value)) return std::copy_n("null", 4, at);
  if (value == 0 && std::signbit(value)) return std::copy_n("-0.0", 4, at);
  // A whole number of at most five digits is its digits: std::to_chars takes the plain form over
  // the exponent form when that is no longer, and "1e+04" is as long as "10000" (from 100000 on the
  // exponent form is shorter). Most stored numbers are such codes and counts.
  constexpr double kPlainWholeBound = 1e5;
  if (value > -kPlainWholeBound && value < kPlainWholeBound) {
    const auto whole = static_cast<std::int32_t>(value);
    if (whole == value) return IntAt(at, whole);
  }
  return std::to_chars(at, at + kNumberBytes, value).ptr;
}

// A name or text in quotes: plain ASCII as it is, anything else escaped by the JSON library.
std::string QuotedName(const std::wstring& name) {
  const std::string text = kvq::WideToUtf8(name);
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80 || c == '"' || c == '\\')
      return nlohmann::json(text).dump();
  return '"' + text + '"';
}

char* TextAt(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// The text gathered in one buffer, handed over each time a piece is full.
class PropertyTextPieces {
 public:
  explicit PropertyTextPieces(const std::function<void(std::string_view)>& write)
      : write_(write), bytes_(2 * kPieceBytes, '\0') {}

  // Where the next `room` bytes go; what they fill is then closed with Close.
  char* Room(std::size_t room) {
    if (used_ + room > bytes_.size()) {
      Flush();
      if (room > bytes_.size()) bytes_.resize(room);
    }
    return bytes_.data() + used_;
  }
  void Close(const char* end) {
    used_ = static_cast<std::size_t>(end - bytes_.data());
    if (used_ >= kPieceBytes) Flush();
  }
  void Append(std::string_view text) { Close(TextAt(Room(text.size()), text)); }
  void Flush() {
    if (used_ != 0) write_(std::string_view(bytes_.data(), used_));
    used_ = 0;
  }

 private:
  static constexpr std::size_t kPieceBytes = 256 * 1024;
  const std::function<void(std::string_view)>& write_;
  std::string bytes_;
  std::size_t used_ = 0;
};

}  // namespace

void WritePropertyFileText(const char* format, const PropertyTable& properties,
                           const std::function<void(std::string_view)>& write) {
  PropertyTextPieces out(write);
  out.Append("{\"format\": ");
  out.Append(nlohmann::json(format).dump());
  out.Append(", \"version\": 1, \"properties\": [");
  // A set holds a few dozen names: each is quoted once (the table keeps its spellings in place).
  std::unordered_map<const std::wstring*, std::string> quoted;
  bool first = true;
  properties.ForEachInOrder([&](std::int32_t entity, const std::wstring& name, const PropertyView& value) {
    auto [known, added] = quoted.try_emplace(&name);
    if (added) known->second = QuotedName(name);
    const std::string_view nameText = known->second;
    constexpr std::string_view kEntity = "{\"entity\": ", kName = ", \"name\": ", kType = ", \"type\": ",
                               kValues = ", \"values\": [", kEnd = "]}";
    // A text property holds its text in place of numbers.
    const bool isText = value.type == kPropertyText;
    const std::string quotedText = isText ? QuotedName(std::wstring(value.text)) : std::string();
    constexpr std::string_view kText = ", \"text\": ", kTextEnd = "}";
    const std::size_t values = isText ? kText.size() + quotedText.size() + kTextEnd.size()
                                      : kValues.size() + value.values.size() * (2 + kNumberBytes) + kEnd.size();
    const std::size_t room =
        2 + kEntity.size() + kNumberBytes + kName.size() + nameText.size() + kType.size() + kNumberBytes + values;
    char* at = out.Room(room);
    at = TextAt(at, first ? "\n" : ",\n");
    first = false;
    at = IntAt(TextAt(at, kEntity), entity);
    at = TextAt(TextAt(at, kName), nameText);
    at = IntAt(TextAt(at, kType), value.type);
    if (isText) {
      out.Close(TextAt(TextAt(TextAt(at, kText), quotedText), kTextEnd));
      return;
    }
    at = TextAt(at, kValues);
    for (std::size_t k = 0; k < value.values.size(); ++k) {
      if (k != 0) at = TextAt(at, ", ");
      at = NumberAt(at, value.values[k]);
    }
    out.Close(TextAt(at, kEnd));
  });
  out.Append("\n]}\n");
  out.Flush();
}

}  // namespace kvqhost
