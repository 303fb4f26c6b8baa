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

// The grade (nominal yield strength, or the grade number of the American grades) of a steel grade
// code of the analysis materials; a code the table does not know is returned unchanged.
int SteelGradeFromCode(int code);

// The name of a steel grade code of the analysis materials (Q345GJ, S355, A992), or null for a code
// the table does not list.
const wchar_t* SteelGradeCodeName(int code);

}  // namespace kvq::exporter
