/*
 * Refuses a parameter value by throwing a ModelError that carries its place, the rule and the
 * value found; an acceptable value simply returns, and tables and empty values pass without a
 * test.
 */
#include "building/ParameterChecks.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

namespace kvqhost {
namespace {

// The densest building materials weigh some 200 kN/m³ (lead 111, tungsten 190).
constexpr double kUnitWeightBound = 1000.0;

// The shortest text that reads back as the value (a float parameter's as the float it is).
template <class Number>
std::string NumberText(Number value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

}  // namespace

void CheckParameterValue(std::int32_t number, const ParameterValue& value, const Place& place) {
  double v = 0;
  const char* field = nullptr;
  std::string text;
  if (value.kind == ParameterKind::kInt) {
    v = value.intValue;
    field = "int";
    text = NumberText(value.intValue);
  } else if (value.kind == ParameterKind::kFloat) {
    // The limits are tested on the widened double, but the text is made from the float itself, so
    // 0.1f reads "0.1" and not 0.10000000149.
    v = value.floatValue;
    field = "float";
    text = NumberText(value.floatValue);
  } else {
    return;
  }
  const Place at = place.Key(field);
  // Written as !(v > 0) and not v <= 0 so that NaN, which fails every ordered comparison, is
  // refused along with 0 and negative factors.
  if (std::find(std::begin(kBeamStiffnessFactorParameters), std::end(kBeamStiffnessFactorParameters), number) !=
          std::end(kBeamStiffnessFactorParameters) &&
      !(v > 0))
    throw ModelError(at, "a beam stiffness factor must be above 0 (absent: 1.0, no amplification), found " + text);
  if (number == kUnitWeightParameter) {
    if (v < 0) throw ModelError(at, "the unit weight must not be negative, found " + text + " kN/m³");
    if (v > kUnitWeightBound)
      throw ModelError(at, "the unit weight " + text + " kN/m³ is beyond the bound of 1,000 kN/m³");
  }
}

}  // namespace kvqhost
