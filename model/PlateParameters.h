#pragma once
// Analysis parameters read by the plate members.
namespace kvq::model {
constexpr int kConcreteUnitWeight = 801;
constexpr int kSteelUnitWeight = 803;
constexpr int kFixedModulusUnitWeight = 804;
constexpr int kDeductClearLengths = 651;
}  // namespace kvq::model
