// The material kind of a member section, which the default rules read.
#include "specrecords/GradeCodes.h"
#include "specrecords/StoredEntries.h"

#include "building/HostRecords.h"
#include "building/KvqDefinitions.h"
#include "geometry/GeShape.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kReinforcedConcrete = 1;
constexpr int kSteel = 2;
constexpr int kSteelReinforcedConcrete = 3;
constexpr int kSteelShapeKind = 26;
constexpr int kSteelMaterial = 5;
constexpr int kParameterListKind = 405;
constexpr int kMaxParameters = 1000;

bool IsCompositeKind(int kind) { return (kind >= 12 && kind <= 15) || (kind >= 101 && kind <= 105); }

// A section given by a parameter list: its second-last value is the material code; otherwise the
// list starts with the encased steel's shape kind and its dimension values (no steel: kind 0).
int ParameterListMaterialKind(int parameterListId) {
  int count = 0;
  kvqGetDefParaExById(parameterListId, &count, nullptr, 0);
  if (count <= 0) return kReinforcedConcrete;
  std::vector<double> values(static_cast<std::size_t>(std::min(count, kMaxParameters)));
  kvqGetDefParaExById(parameterListId, &count, values.data(), static_cast<int>(values.size()));
  values.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(values.size()))));
  if (values.size() >= 2 && values[values.size() - 2] == kSteelMaterial) return kSteel;
  std::array<int, geShape::kValueCount> dimensions{};
  for (std::size_t k = 1; k < values.size() && k <= dimensions.size(); ++k)
    dimensions[k - 1] = kvq::specdef::TruncatedInt(values[k]);
  const int steelKind = values.empty() ? 0 : kvq::specdef::TruncatedInt(values[0]);
  const auto steel = geShape::CreateByValue(steelKind, dimensions.data(), static_cast<int>(dimensions.size()));
  return steel && steel->IsValid() ? kSteelReinforcedConcrete : kReinforcedConcrete;
}

}  // namespace

int SectionMaterialKind(const kvqhost::HostSection& section) {
  if (IsCompositeKind(section.type)) return kSteelReinforcedConcrete;
  if (section.type == kParameterListKind) return ParameterListMaterialKind(section.paramList);
  return section.material == kSteelMaterial || section.type == kSteelShapeKind ? kSteel : kReinforcedConcrete;
}
