#pragma once
// Values of analysis parameters that no model may give, refused where they stand (the model
// document's parameters or the saved parameter file).
#include "building/BuildingModel.h"
#include "building/ModelError.h"

#include <cstdint>

namespace kvqhost {

// The stiffness factors and limits of beams (coupling beams 610, middle beams 611, the geometric
// factor's limit 631, edge beams 663): a factor at or below 0 would leave beams without bending
// stiffness.
inline constexpr std::int32_t kBeamStiffnessFactorParameters[] = {610, 611, 631, 663};
// The concrete unit weight, kN/m³.
inline constexpr std::int32_t kUnitWeightParameter = 801;

// Refuses a value of parameter number that no model may give; place is the parameter's.
void CheckParameterValue(std::int32_t number, const ParameterValue& value, const Place& place);

}  // namespace kvqhost
