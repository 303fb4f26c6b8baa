#pragma once
// The two-point kinematic-hardening tables of reinforcing steel and structural steel for the ABAQUS
// material cards: stresses [yield, ultimate] and plastic strains [0, e_u − ultimate / E], e_u being
// 0.075 above the grade 301 and 0.1 up to it. Grades are nominal yield strengths (400 for a
// 400 MPa bar, 345 for Q345); the strength kind is 0 design, 1 standard, any other mean values.

#include <vector>

namespace kvq::abaqus {

class RebarCurve {
 public:
  // Sizes both tables to n (zero-filled; n ≥ 2), fills their first two entries and returns E_s.
  double RebarCurveTable(double grade, int kind, int n, std::vector<double>& stresses,
                         std::vector<double>& plasticStrains);
  // E_s of the grade.
  static double ElasticModulus(double grade);

  double YieldStrength() const { return yield_; }
  double UltimateStrength() const { return ultimate_; }

 private:
  double grade_ = 0;
  int kind_ = 0;
  double modulus_ = 0;
  double variation_ = 0;
  double yield_ = 0;
  double ultimate_ = 0;
};

class SteelCurve {
 public:
  // The plate-thickness limit (mm) of a thickness group 1 to 5 (16, 40, 63, 80, 100; for the grade
  // 355 the first two are 50 and 100). A group below 1 is group 1, one above 5 group 5.
  static double ThicknessLimit(double grade, int thicknessGroup);

  // Sets the thickness group (below 2 becomes 1), sizes both tables to n (zero-filled) and, for
  // n ≥ 2, fills their first two entries from the strengths that hold for the group's limit.
  // False, with the tables zero-filled, when the steel tables hold no such grade.
  bool SteelCurveTable(double grade, int thicknessGroup, int kind, int n, std::vector<double>& stresses,
                       std::vector<double>& plasticStrains);
  // E of the grade.
  static double ElasticModulus(double grade);

  int ThicknessGroup() const { return thicknessGroup_; }
  double YieldStrength() const { return yield_; }
  double UltimateStrength() const { return ultimate_; }

 private:
  double grade_ = 0;
  int kind_ = 0;
  double modulus_ = 0;
  double variation_ = 0;
  int thicknessGroup_ = 1;
  double yield_ = 0;
  double ultimate_ = 0;
};

}  // namespace kvq::abaqus
