#pragma once
// What the temperature view writes beside a member: the text of its temperatures and fire
// protection, and the text of its gradient in the case shown. "\P" breaks a label's line.
#include "coefficients/TemperatureLoad.h"

#include <string>

namespace kvq::coefficients {

// The temperature label of a member: rise and drop, the fire temperature, then the protection
// line; either part may be missing (null). Empty when nothing is worth showing.
std::wstring TempLabelText(const TemperatureLoad::MemberTemp* temp, const TemperatureLoad::FireProtection* protection);
// The protection line alone, beginning with its line break.
std::wstring ProtectionLine(const TemperatureLoad::FireProtection& protection);
// The gradient label: the ΔT2 part then the ΔT3 part, each with its height when it has one.
std::wstring GradLabelText(const TemperatureLoad::TempGradValue& value);

// The protection kind a stored float stands for, by its magnitude: 0 intumescent, 1 non-intumescent,
// 2 cement mortar.
int CoatingKindOf(float stored);

}  // namespace kvq::coefficients
