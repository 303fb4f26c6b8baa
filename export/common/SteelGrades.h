#pragma once
// The strengths of a structural steel grade that the material tables of the writers need. The
// tensile strength comes from the product standards where they give it; the expected (mean)
// yield and tensile strengths are no code value and are supplied by the engineer with the
// project. A strength that is neither given nor supplied is an error, never a guessed number.
#include <map>
#include <optional>

namespace kvq::exporter {

// Strengths in MPa; the grade is the nominal yield strength (345 for Q345).
struct SteelStrengths {
  int tensile = 0;
  int expectedYield = 0;
  int expectedTensile = 0;
};

// What the engineer supplied for a grade; a supplied tensile strength overrides the standard's.
struct SuppliedSteelStrengths {
  std::optional<int> tensile;
  std::optional<int> expectedYield;
  std::optional<int> expectedTensile;
};
// Supplied values by grade.
using SteelStrengthSupply = std::map<int, SuppliedSteelStrengths>;

// The minimum tensile strength a product standard gives for the grade; none for other grades.
std::optional<int> StandardTensileStrength(int grade);
// The three strengths of a grade; none, with each missing value reported, when the standard and
// the supplied values do not give all three.
std::optional<SteelStrengths> SteelGradeStrengths(int grade, const SteelStrengthSupply& supplied);

}  // namespace kvq::exporter
