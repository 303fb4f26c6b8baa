#pragma once
// The strengths of a structural steel grade that the material tables of the writers need.

namespace kvq::exporter {

// Strengths in MPa; the grade is the nominal yield strength (345 for Q345).
struct SteelStrengths {
  int tensile = 0;
  int expectedYield = 0;
  int expectedTensile = 0;
  friend bool operator==(const SteelStrengths&, const SteelStrengths&) = default;
};

// The tensile, expected yield and expected tensile strengths of a grade, from the module's own
// table; a grade the table does not list takes its last row.
SteelStrengths SteelGradeStrengths(int grade);

}  // namespace kvq::exporter
