#pragma once
// The grade tables of the material curves: lists of (grade, value) rows in rising grade order,
// looked up by one rule. A grade at or below the first row's gives the first value, one above the
// last row's the last value, one between two rows the straight-line value between them.
#include <span>

namespace kvq::abaqus {

struct GradeRow {
  double grade;
  double value;
};

double LookUpGrade(std::span<const GradeRow> table, double grade);

// Concrete of cube grade C15 to C80 (GB 50010-2010): elastic modulus E_c (Table 4.1.5), standard
// strengths f_ck and f_tk (Tables 4.1.3-1 and 4.1.3-2), design strengths f_c and f_t (Tables
// 4.1.4-1 and 4.1.4-2), and the coefficient of variation of the strength. N/mm².
double ConcreteModulus(double grade);
double ConcreteStandardCompression(double grade);
double ConcreteStandardTension(double grade);
double ConcreteDesignCompression(double grade);
double ConcreteDesignTension(double grade);
double ConcreteVariation(double grade);

// Reinforcing steel by nominal yield strength (235 to 550): E_s, the coefficient of variation, the
// design yield f_y and the ultimate strength f_stk. N/mm².
double RebarModulus(double grade);
double RebarVariation(double grade);
double RebarDesignYield(double grade);
double RebarUltimate(double grade);

// Structural steel by nominal yield strength (235 to 690): E, the coefficient of variation and the
// ultimate strength f_u. N/mm².
double SteelModulus(double grade);
double SteelVariation(double grade);
double SteelUltimate(double grade);

// A strength of the mean kind from one of the standard kind: f / (1 − 1.645 δ).
double MeanFromStandard(double standard, double variation);

}  // namespace kvq::abaqus
