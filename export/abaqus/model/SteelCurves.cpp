// Two-point hardening tables of reinforcing and structural steel.
#include "export/abaqus/model/SteelCurves.h"

#include "building/SteelGrade.h"
#include "export/abaqus/model/GradeTables.h"

#include <array>

namespace kvq::abaqus {

namespace {

// The strain at the ultimate strength: plain bars and mild steel (up to the grade 301) stretch
// further.
double UltimateStrain(double grade) { return grade > 301.0 ? 0.075 : 0.1; }

void ZeroTables(int n, std::vector<double>& stresses, std::vector<double>& plasticStrains) {
  stresses.assign(static_cast<std::size_t>(n > 0 ? n : 0), 0.0);
  plasticStrains.assign(stresses.size(), 0.0);
}

void FillTwoPoints(int n, double yield, double ultimate, double grade, double modulus,
                   std::vector<double>& stresses, std::vector<double>& plasticStrains) {
  ZeroTables(n, stresses, plasticStrains);
  if (n < 2) return;
  stresses[0] = yield;
  stresses[1] = ultimate;
  plasticStrains[1] = UltimateStrain(grade) - ultimate / modulus;
}

struct Strengths {
  double yield;
  double ultimate;
};

// Yield and ultimate strength of the kind: design values (the ultimate scaled by design over
// standard yield), standard values, or mean values from the standard ones.
Strengths StrengthsOfKind(int kind, double designYield, double standardYield, double standardUltimate,
                          double variation) {
  if (kind == 0) return {designYield, standardUltimate * designYield / standardYield};
  if (kind == 1) return {standardYield, standardUltimate};
  return {MeanFromStandard(standardYield, variation), MeanFromStandard(standardUltimate, variation)};
}

}  // namespace

double RebarCurve::ElasticModulus(double grade) { return RebarModulus(grade); }

double RebarCurve::RebarCurveTable(double grade, int kind, int n, std::vector<double>& stresses,
                                   std::vector<double>& plasticStrains) {
  grade_ = grade;
  kind_ = kind;
  modulus_ = RebarModulus(grade);
  variation_ = RebarVariation(grade);
  const Strengths strengths = StrengthsOfKind(kind, RebarDesignYield(grade), grade, RebarUltimate(grade), variation_);
  yield_ = strengths.yield;
  ultimate_ = strengths.ultimate;
  FillTwoPoints(n, yield_, ultimate_, grade, modulus_, stresses, plasticStrains);
  return modulus_;
}

double SteelCurve::ElasticModulus(double grade) { return SteelModulus(grade); }

double SteelCurve::ThicknessLimit(double grade, int thicknessGroup) {
  std::array<double, 5> limits{16, 40, 63, 80, 100};
  if (grade == 355.0) {
    limits[0] = 50;
    limits[1] = 100;
  }
  const int group = thicknessGroup < 1 ? 1 : (thicknessGroup > 5 ? 5 : thicknessGroup);
  return limits[static_cast<std::size_t>(group - 1)];
}

bool SteelCurve::SteelCurveTable(double grade, int thicknessGroup, int kind, int n, std::vector<double>& stresses,
                                 std::vector<double>& plasticStrains) {
  grade_ = grade;
  kind_ = kind;
  thicknessGroup_ = thicknessGroup < 2 ? 1 : thicknessGroup;
  modulus_ = SteelModulus(grade);
  variation_ = SteelVariation(grade);
  wepSteelGrade steel;
  if (!steel.SetByFy(grade)) {
    yield_ = ultimate_ = 0;
    ZeroTables(n, stresses, plasticStrains);
    return false;
  }
  const double limit = ThicknessLimit(grade, thicknessGroup_);
  const Strengths strengths =
      StrengthsOfKind(kind, steel.F_GG(limit), steel.Fy_GG(limit), SteelUltimate(grade), variation_);
  yield_ = strengths.yield;
  ultimate_ = strengths.ultimate;
  FillTwoPoints(n, yield_, ultimate_, grade, modulus_, stresses, plasticStrains);
  return true;
}

}  // namespace kvq::abaqus
