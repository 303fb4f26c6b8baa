// The stiffness factors of strengthened members.
#include "generation/loading/StrengtheningFormulas.h"

namespace kvq::gen {

namespace {
constexpr double kSteelModulus = 206000.0;  // N/mm²
// The shape block of the host's strengthening record: placement flags, area, own inertia.
constexpr std::size_t kPlacementValue = 0;
constexpr std::size_t kAreaValue = 1;
constexpr std::size_t kInertiaValue = 2;
constexpr int kCornersFlag = 1;
constexpr int kFacesFlag = 2;

// The part of the shape's area that works at lever arm `arm` (mm), against the section.
double AreaTerm(const SteelShapeProperties& shape, double arm, double sectionInertia, double e) {
  return shape.area * kSteelModulus * arm * arm / (sectionInertia * e);
}
double OwnTerm(const SteelShapeProperties& shape, double sectionInertia, double e) {
  return shape.inertia * kSteelModulus / (sectionInertia * e);
}
}  // namespace

std::optional<SteelShapeProperties> BuildStrengtheningShape(const std::vector<double>& block) {
  if (block.size() <= kInertiaValue) return std::nullopt;
  const int placement = static_cast<int>(block[kPlacementValue]);
  SteelShapeProperties shape{block[kAreaValue], block[kInertiaValue], (placement & kCornersFlag) != 0,
                             (placement & kFacesFlag) != 0};
  if (shape.area <= 0.0 || shape.inertia < 0.0 || (!shape.atCorners && !shape.onFaces)) return std::nullopt;
  return shape;
}

std::optional<StiffnessFactorPair> ColumnSteelShapeFactors(const StrengthenedSection& s,
                                                           const SteelShapeProperties& shape, int32_t u) {
  std::optional<StiffnessFactorPair> factors;
  if (shape.atCorners) {
    factors = StiffnessFactorPair{AreaTerm(shape, s.h, s.ic, s.e) + 1.0, AreaTerm(shape, s.b, s.ic2, s.e) + 1.0};
  }
  if (shape.onFaces && u == 0) {
    factors = StiffnessFactorPair{AreaTerm(shape, s.h, s.ic, s.e) + 1.0, OwnTerm(shape, s.ic2, s.e) + 1.0};
  } else if (shape.onFaces && u == 1) {
    // Plates turned the other way: the host's rule keeps the section's height as the lever arm of
    // the second axis too.
    factors = StiffnessFactorPair{OwnTerm(shape, s.ic, s.e) + 1.0, AreaTerm(shape, s.h, s.ic2, s.e) + 1.0};
  }
  return factors;
}

StiffnessFactorPair ColumnEnlargedFactors(const StrengthenedSection& s, const std::array<int32_t, 4>& sizes, double k) {
  const double c = (sizes[2] + sizes[3]) / s.h + 1.0;
  const double d = (sizes[0] + sizes[1]) / s.b + 1.0;
  return {1.0 + (d * c * c * c - 1.0) * k, 1.0 + (c * d * d * d - 1.0) * k};
}

double BeamSteelShapeFactor(const StrengthenedSection& s,
                            const std::array<std::optional<SteelShapeProperties>, 2>& shapes) {
  double factor = 1.0;
  for (const auto& shape : shapes) {
    if (shape && shape->atCorners) factor += shape->area * kSteelModulus * s.h * s.h / (2.0 * s.e * s.ic);
  }
  return factor;
}

StiffnessFactorPair BeamEnlargedFactors(const StrengthenedSection& s, const std::array<int32_t, 4>& sizes, double k) {
  const double f = (sizes[1] + sizes[2]) / s.h + 1.0;
  const double o = 1.0 + sizes[0] / s.b;
  return {1.0 + (f * f * f * o - 1.0) * k, 1.0 + (o * o * o * f - 1.0) * k};
}

}  // namespace kvq::gen
