/*
 * Turns the text form of an archive file into the bytes a loader reads, so that tests can feed it
 * hand-written files. ParseFixture goes through the text line by line and hands each value to
 * Append or AppendString, which extend one shared byte string and note the offset where the value
 * ends. LoadFixture runs the same parser on a file under the fixtures folder.
 */
#include "FixtureBytes.h"

#include "TempFolder.h"
#include "win/CodePage.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace archivetest {

namespace {

template <class T>
void Append(FixtureBytes& out, T value) {
  char raw[sizeof value];
  std::memcpy(raw, &value, sizeof value);
  out.bytes.append(raw, sizeof value);
  out.valueEnds.push_back(out.bytes.size());
}

void AppendString(FixtureBytes& out, const std::string& utf8) {
  const std::u16string units = kvq::WideToUtf16(kvq::Utf8ToWide(utf8));
  std::string& b = out.bytes;
  b += "\xFF\xFE\xFF";
  // The length counts UTF-16 units, not characters. Below 255 it takes one byte; from 255 on, an
  // FF byte and two bytes, low one first: 300 units give FF 2C 01.
  if (units.size() < 0xFF) {
    b += static_cast<char>(units.size());
  } else {
    b += '\xFF';
    b += static_cast<char>(units.size() & 0xFF);
    b += static_cast<char>(units.size() >> 8);
  }
  for (char16_t unit : units) {
    b += static_cast<char>(unit & 0xFF);
    b += static_cast<char>(unit >> 8);
  }
  out.valueEnds.push_back(b.size());
}

}  // namespace

FixtureBytes ParseFixture(const std::string& text) {
  FixtureBytes out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // The cut comes before the type is looked at, so a str text cannot hold a "#" either.
    if (auto comment = line.find('#'); comment != std::string::npos) line.erase(comment);
    std::istringstream fields(line);
    std::string type;
    if (!(fields >> type)) continue;
    if (type == "str") {
      std::string rest;
      std::getline(fields >> std::ws, rest);
      while (!rest.empty() && rest.back() == ' ') rest.pop_back();
      AppendString(out, rest);
      continue;
    }
    std::string value;
    while (fields >> value) {
      if (type == "i32" || type == "n32") {
        // Noted before the append, so the offset is that of the count's first byte, not its end.
        if (type == "n32") out.countPlaces.push_back(out.bytes.size());
        Append(out, static_cast<int32_t>(std::stoll(value)));
      } else if (type == "i16") {
        Append(out, static_cast<int16_t>(std::stoi(value)));
      } else if (type == "u8") {
        Append(out, static_cast<uint8_t>(std::stoi(value)));
      } else if (type == "f32") {
        Append(out, std::stof(value));
      } else if (type == "f64") {
        Append(out, std::stod(value));
      } else {
        throw std::runtime_error("unknown fixture type " + type);
      }
    }
  }
  return out;
}

FixtureBytes LoadFixture(const std::string& name) {
  return ParseFixture(kvqtest::ReadBytes(std::filesystem::path(KVQ_FIXTURES_DIR) / "archive" / name));
}

}  // namespace archivetest
