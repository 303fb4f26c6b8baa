#include "host/SvgWriting.h"

#include "win/CodePage.h"

#include <charconv>
#include <cstdint>
#include <cmath>

namespace kvqhost::svg {

namespace {

// The relative luminance of an sRGB colour (0 black, 1 white).
double Luminance(int red, int green, int blue) {
  auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

}  // namespace

// A coordinate with three decimals, the same on every machine.
std::string Num(double value) {
  if (std::fabs(value) < 0.0005) value = 0;
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  std::string text(buffer, result.ptr);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string Escaped(const std::wstring& wide) {
  std::string out;
  for (char c : kvq::WideToUtf8(wide)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The colour as shown on the black ground: one whose contrast with black is below 4.5 to 1 (the
// common threshold for readable text; relative luminance 0.175) is lifted towards white, keeping
// its hue, by the least step of 1/255 that reaches it. Dark blues, greys and black become readable.
std::string ReadableRgb(const hoxColor& c) {
  constexpr double kLeastLuminance = 0.175;
  auto lifted = [&](int channel, int step) { return channel + ((255 - channel) * step + 127) / 255; };
  auto luminanceAt = [&](int step) {
    return Luminance(lifted(c.Red(), step), lifted(c.Green(), step), lifted(c.Blue(), step));
  };
  int step = 0;
  if (luminanceAt(0) < kLeastLuminance) {
    int low = 0, high = 255;  // luminanceAt(low) is too dark, luminanceAt(high) is white
    while (high - low > 1) {
      const int middle = (low + high) / 2;
      (luminanceAt(middle) < kLeastLuminance ? low : high) = middle;
    }
    step = high;
  }
  return "rgb(" + std::to_string(lifted(c.Red(), step)) + "," + std::to_string(lifted(c.Green(), step)) + "," +
         std::to_string(lifted(c.Blue(), step)) + ")";
}


hoxColor ShownColour(const DrawingDatabase& drawing, const DrawingEntity& entity) {
  if (entity.colour) return *entity.colour;
  const DrawingLayer* layer = drawing.FindLayer(entity.layer);
  return layer ? layer->colour : hoxColor::ColorCFG[7];
}

std::string Title(const DrawingEntity& entity, const SvgStyle& style) {
  if (entity.xdata.empty()) return {};
  std::wstring title;
  for (const auto& [name, values] : entity.xdata.sets()) {
    if (!title.empty()) title += L"; ";
    title += name;
    for (const hoxXData& v : values.values()) title += L" " + v.Text();
  }
  if (style.tip) {
    const std::wstring tip = style.tip(entity.id);
    if (!tip.empty()) title += L"\n" + tip;
  }
  return "<title>" + Escaped(title) + "</title>";
}

double TextLineWidth(const std::wstring& line, double height, double widthFactor) {
  constexpr double kNarrow = 0.6, kWide = 1.0;
  double ems = 0;
  for (wchar_t c : line) {
    const auto code = static_cast<std::uint32_t>(c);
    const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                      (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                      (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                      (code >= 0xFFE0 && code <= 0xFFE6) || (code >= 0x20000 && code <= 0x3FFFD);
    ems += wide ? kWide : kNarrow;
  }
  return ems * height * (widthFactor > 0 ? widthFactor : 1.0);
}

}  // namespace kvqhost::svg
