#include "building/PropertyText.h"

#include "core/Utf8.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace kvqhost {

namespace {

void AppendInt(std::string& out, long long value) {
  char buffer[24];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// A number as the JSON reader gives it back bit for bit: negative zero keeps its sign as -0.0 (the
// reader takes -0 for the integer 0); a value that is not a finite number is null, as the JSON
// library writes it.
void AppendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
  } else if (value == 0 && std::signbit(value)) {
    out += "-0.0";
  } else {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
  }
}

// A name or text in quotes: plain ASCII as it is, anything else escaped by the JSON library.
void AppendName(std::string& out, const std::wstring& name) {
  const std::string text = kvq::WideToUtf8(name);
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80 || c == '"' || c == '\\') {
      out += nlohmann::json(text).dump();
      return;
    }
  out += '"';
  out += text;
  out += '"';
}

}  // namespace

std::string PropertyFileText(const char* format, const PropertyTable& properties) {
  std::string out;
  out += "{\"format\": ";
  out += nlohmann::json(format).dump();
  out += ", \"version\": 1, \"properties\": [";
  bool first = true;
  properties.ForEachInOrder([&](std::int32_t entity, const std::wstring& name, const PropertyView& value) {
    out += first ? "\n" : ",\n";
    first = false;
    out += "{\"entity\": ";
    AppendInt(out, entity);
    out += ", \"name\": ";
    AppendName(out, name);
    out += ", \"type\": ";
    AppendInt(out, value.type);
    if (value.type == kPropertyText) {
      out += ", \"text\": ";
      AppendName(out, std::wstring(value.text));
      out += "}";
      return;
    }
    out += ", \"values\": [";
    for (std::size_t k = 0; k < value.values.size(); ++k) {
      if (k != 0) out += ", ";
      AppendNumber(out, value.values[k]);
    }
    out += "]}";
  });
  out += "\n]}\n";
  return out;
}

}  // namespace kvqhost
