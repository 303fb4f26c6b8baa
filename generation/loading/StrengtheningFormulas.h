#pragma once
// The bending-stiffness factors of strengthened members, from the section's values and the added
// steel shapes or concrete. Factor "first" is about the section's first axis (Ic, bending over the
// height H), "second" about its second axis (Ic2, bending over the width B); 1 means unchanged.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kvq::gen {

struct StrengthenedSection {
  double h = 0;    // mm
  double b = 0;    // mm
  double ic = 0;   // mm⁴
  double ic2 = 0;  // mm⁴
  double e = 0;    // elastic modulus of the member's material, N/mm²
};

// A steel shape bonded onto a section: its area, its own second moment of area, and how it sits:
// at the section's corners (acting through the section's depth about both axes) or as plates on
// two faces (acting with its own inertia about one axis).
struct SteelShapeProperties {
  double area = 0;     // mm²
  double inertia = 0;  // mm⁴
  bool atCorners = false;
  bool onFaces = false;
};

using StiffnessFactorPair = std::pair<double, double>;

// The shape of a strengthening record's 26-value block; none when it cannot be built.
std::optional<SteelShapeProperties> BuildStrengtheningShape(const std::vector<double>& block);

// A column with one steel shape; u (0 or 1) is the orientation of plates on faces. None when the
// shape gives no rule (plates with another orientation, or neither placement).
std::optional<StiffnessFactorPair> ColumnSteelShapeFactors(const StrengthenedSection& section,
                                                           const SteelShapeProperties& shape, int32_t u);
// A column enlarged by concrete: added thickness on the two width faces (sizes 0, 1) and on the two
// height faces (sizes 2, 3); k is the ratio of the new concrete's modulus to the member's.
StiffnessFactorPair ColumnEnlargedFactors(const StrengthenedSection& section, const std::array<int32_t, 4>& sizes,
                                          double k);
// A beam with up to two steel shapes: the factor about its first axis.
double BeamSteelShapeFactor(const StrengthenedSection& section,
                            const std::array<std::optional<SteelShapeProperties>, 2>& shapes);
// A beam enlarged by concrete: added width (size 0), added thickness at top and bottom (sizes 1, 2).
StiffnessFactorPair BeamEnlargedFactors(const StrengthenedSection& section, const std::array<int32_t, 4>& sizes,
                                        double k);

}  // namespace kvq::gen
