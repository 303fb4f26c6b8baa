// The label texts of the temperature view.
#include "coefficients/TempLabels.h"

#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "win/Format.h"

#include <cmath>

namespace kvq::coefficients {

namespace {

constexpr float kShown = 0.001f;  // values of no larger magnitude are not shown

// The test is on the magnitude, so negative values are shown like positive ones.
bool Shown(float value) { return std::fabs(value) > kShown; }

// Arguments left out are passed as 0, so one helper serves texts with one, two or three values.
std::wstring Formatted(unsigned int id, double a, double b = 0, double c = 0) {
  return kvq::FormatWide(LoadResString(id).GetString(), a, b, c);
}

std::wstring GradPart(float dT, float h, unsigned int withHeight, unsigned int alone) {
  if (!Shown(dT)) return std::wstring();
  // The height is compared with its sign, unlike the gradient: a zero or negative height selects
  // the text without one.
  return h > kShown ? Formatted(withHeight, dT, h) : Formatted(alone, dT);
}

}  // namespace

int CoatingKindOf(float stored) {
  const float magnitude = std::fabs(stored);
  // The limits lie 0.001 above 0 and 1 to absorb float rounding: 1.0005 gives 1, -1 also gives 1,
  // and 1.5 gives 2.
  if (magnitude < 0.001f) return 0;
  return magnitude < 1.001f ? 1 : 2;
}

std::wstring ProtectionLine(const TemperatureLoad::FireProtection& p) {
  switch (CoatingKindOf(p.coatingKind)) {
    case 0: return Formatted(kStrTempLabelIntumescent, p.rating, p.thermalValue);
    case 1: return Formatted(kStrTempLabelNonIntumescent, p.rating, p.thermalValue, p.thickness);
    default: return Formatted(kStrTempLabelMortar, p.rating, p.thickness);
  }
}

std::wstring TempLabelText(const TemperatureLoad::MemberTemp* temp, const TemperatureLoad::FireProtection* protection) {
  std::wstring text;
  if (temp) {
    // Rise and drop are written as a pair, so when just one is worth showing the other appears
    // too.
    if (Shown(temp->tempRise) || Shown(temp->tempDrop))
      text = Formatted(kStrTempLabelRiseDrop, temp->tempRise, temp->tempDrop);
    // The fire temperature has two texts, one for standing first in the label and one for
    // following the rise and drop.
    if (Shown(temp->fireTemp))
      text += Formatted(text.empty() ? kStrTempLabelFire : kStrTempLabelFireAppended, temp->fireTemp);
  }
  if (protection) text += ProtectionLine(*protection);
  return text;
}

std::wstring GradLabelText(const TemperatureLoad::TempGradValue& value) {
  return GradPart(value.dT2, value.h2, kStrTempGradDT2WithHeight, kStrTempGradDT2) +
         GradPart(value.dT3, value.h3, kStrTempGradDT3WithHeight, kStrTempGradDT3);
}

}  // namespace kvq::coefficients
