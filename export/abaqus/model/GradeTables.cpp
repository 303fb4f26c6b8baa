// The grade tables of the concrete, reinforcing-steel and structural-steel curves.
#include "export/abaqus/model/GradeTables.h"

namespace kvq::abaqus {

namespace {

// GB 50010-2010 "Code for design of concrete structures", C15 to C80 in steps of 5.
// Table 4.1.5: elastic modulus E_c.
constexpr GradeRow kConcreteModulus[] = {{15, 22000}, {20, 25500}, {25, 28000}, {30, 30000}, {35, 31500},
                                         {40, 32500}, {45, 33500}, {50, 34500}, {55, 35500}, {60, 36000},
                                         {65, 36500}, {70, 37000}, {75, 37500}, {80, 38000}};
// Table 4.1.3-1: standard compressive strength f_ck.
constexpr GradeRow kConcreteFck[] = {{15, 10.0}, {20, 13.4}, {25, 16.7}, {30, 20.1}, {35, 23.4},
                                     {40, 26.8}, {45, 29.6}, {50, 32.4}, {55, 35.5}, {60, 38.5},
                                     {65, 41.5}, {70, 44.5}, {75, 47.4}, {80, 50.2}};
// Table 4.1.3-2: standard tensile strength f_tk.
constexpr GradeRow kConcreteFtk[] = {{15, 1.27}, {20, 1.54}, {25, 1.78}, {30, 2.01}, {35, 2.20},
                                     {40, 2.39}, {45, 2.51}, {50, 2.64}, {55, 2.74}, {60, 2.85},
                                     {65, 2.93}, {70, 2.99}, {75, 3.05}, {80, 3.11}};
// Table 4.1.4-1: design compressive strength f_c.
constexpr GradeRow kConcreteFc[] = {{15, 7.2},  {20, 9.6},  {25, 11.9}, {30, 14.3}, {35, 16.7},
                                    {40, 19.1}, {45, 21.1}, {50, 23.1}, {55, 25.3}, {60, 27.5},
                                    {65, 29.7}, {70, 31.8}, {75, 33.8}, {80, 35.9}};
// Table 4.1.4-2: design tensile strength f_t.
constexpr GradeRow kConcreteFt[] = {{15, 0.91}, {20, 1.10}, {25, 1.27}, {30, 1.43}, {35, 1.57},
                                    {40, 1.71}, {45, 1.80}, {50, 1.89}, {55, 1.96}, {60, 2.04},
                                    {65, 2.09}, {70, 2.14}, {75, 2.18}, {80, 2.22}};
// The exporter's coefficients of variation of the concrete strength.
constexpr GradeRow kConcreteVariation[] = {{15, 0.233}, {20, 0.206}, {25, 0.189}, {30, 0.172}, {35, 0.164},
                                           {40, 0.156}, {45, 0.156}, {50, 0.149}, {60, 0.141}};

// The exporter's reinforcing-steel table.
constexpr GradeRow kRebarModulus[] = {{235, 210000}, {300, 210000}, {335, 200000},
                                      {400, 200000}, {500, 200000}, {550, 200000}};
constexpr GradeRow kRebarVariation[] = {{235, 0.0895}, {300, 0.0796}, {335, 0.0743},
                                        {400, 0.0743}, {500, 0.0743}, {550, 0.0743}};
constexpr GradeRow kRebarDesignYield[] = {{235, 210}, {300, 270}, {335, 300}, {400, 360}, {500, 435}, {550, 435}};
constexpr GradeRow kRebarUltimate[] = {{235, 375}, {300, 420}, {335, 455}, {400, 540}, {500, 630}, {550, 630}};

// The exporter's structural-steel table.
constexpr GradeRow kSteelModulus[] = {{235, 206000}, {345, 206000}, {390, 206000}, {420, 206000}, {460, 206000},
                                      {500, 206000}, {550, 206000}, {620, 206000}, {690, 206000}};
constexpr GradeRow kSteelVariation[] = {{235, 0.0895}, {345, 0.0743}, {390, 0.0743}, {420, 0.0743}, {460, 0.0743},
                                        {500, 0.0743}, {550, 0.0743}, {620, 0.0743}, {690, 0.0743}};
constexpr GradeRow kSteelUltimate[] = {{235, 375}, {345, 470}, {390, 490}, {420, 520}, {460, 550},
                                       {500, 610}, {550, 670}, {620, 710}, {690, 770}};

}  // namespace

double LookUpGrade(std::span<const GradeRow> table, double grade) {
  if (grade <= table.front().grade) return table.front().value;
  if (grade > table.back().grade) return table.back().value;
  for (std::size_t i = 1; i < table.size(); ++i) {
    const GradeRow& low = table[i - 1];
    const GradeRow& high = table[i];
    if (grade == high.grade) return high.value;
    if (grade < high.grade) return low.value + (high.value - low.value) * (grade - low.grade) / (high.grade - low.grade);
  }
  return table.back().value;
}

double ConcreteModulus(double grade) { return LookUpGrade(kConcreteModulus, grade); }
double ConcreteStandardCompression(double grade) { return LookUpGrade(kConcreteFck, grade); }
double ConcreteStandardTension(double grade) { return LookUpGrade(kConcreteFtk, grade); }
double ConcreteDesignCompression(double grade) { return LookUpGrade(kConcreteFc, grade); }
double ConcreteDesignTension(double grade) { return LookUpGrade(kConcreteFt, grade); }
double ConcreteVariation(double grade) { return LookUpGrade(kConcreteVariation, grade); }

double RebarModulus(double grade) { return LookUpGrade(kRebarModulus, grade); }
double RebarVariation(double grade) { return LookUpGrade(kRebarVariation, grade); }
double RebarDesignYield(double grade) { return LookUpGrade(kRebarDesignYield, grade); }
double RebarUltimate(double grade) { return LookUpGrade(kRebarUltimate, grade); }

double SteelModulus(double grade) { return LookUpGrade(kSteelModulus, grade); }
double SteelVariation(double grade) { return LookUpGrade(kSteelVariation, grade); }
double SteelUltimate(double grade) { return LookUpGrade(kSteelUltimate, grade); }

double MeanFromStandard(double standard, double variation) { return standard / (1.0 - 1.645 * variation); }

}  // namespace kvq::abaqus
