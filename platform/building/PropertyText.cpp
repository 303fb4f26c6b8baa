#include "building/PropertyText.h"

#include "core/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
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

}  // namespace

std::string PropertyFileText(const char* format, const PropertyTable& properties) {
  std::string out;
  out += "{\"format\": ";
  out += nlohmann::json(format).dump();
  out += ", \"version\": 1, \"properties\": [";
  // A set holds a few dozen names: each is quoted once (the table keeps its spellings in place).
  std::unordered_map<const std::wstring*, std::string> quoted;
  std::size_t used = out.size();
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
    out.resize(used + room);
    char* at = out.data() + used;
    at = TextAt(at, first ? "\n" : ",\n");
    first = false;
    at = IntAt(TextAt(at, kEntity), entity);
    at = TextAt(TextAt(at, kName), nameText);
    at = IntAt(TextAt(at, kType), value.type);
    if (isText) {
      at = TextAt(TextAt(TextAt(at, kText), quotedText), kTextEnd);
      used = static_cast<std::size_t>(at - out.data());
      return;
    }
    at = TextAt(at, kValues);
    for (std::size_t k = 0; k < value.values.size(); ++k) {
      if (k != 0) at = TextAt(at, ", ");
      at = NumberAt(at, value.values[k]);
    }
    at = TextAt(at, kEnd);
    used = static_cast<std::size_t>(at - out.data());
  });
  out.resize(used);
  out += "\n]}\n";
  return out;
}

}  // namespace kvqhost
