// Concrete curves and damage after GB 50010-2010 Appendix C.2.
#include "export/abaqus/model/ConcreteCurve.h"

#include "export/abaqus/model/GradeTables.h"

#include <cmath>
#include <limits>

namespace kvq::abaqus {

namespace {

constexpr double kCompressionExponent = 2.0;
constexpr double kTensionExponent = 1.7;
constexpr double kLastDamage = 0.95;
constexpr double kDamageTolerance = 0.005;
constexpr double kStrainStep = 0.01;
constexpr int kMostStrainSteps = 10000;

double OfKind(int kind, double design, double standard, double mean) {
  if (kind == 0) return design;
  if (kind == 1) return standard;
  return mean;
}

// n points of a branch: damage from the peak's to 0.95, the strain at each damage, the stress
// (1 − d)² E ε and the strain beyond the elastic one.
void FillBranch(int n, double modulus, double peakStrain, double ratio, double shape, double exponent,
                std::vector<double>& stress, std::vector<double>& inelasticStrain, std::vector<double>& damage) {
  stress.clear();
  inelasticStrain.clear();
  damage.clear();
  if (n <= 0) return;
  const double first = 1.0 - std::sqrt(ratio);
  const double divisor = n == 1 ? 1.0 : static_cast<double>(n - 1);
  for (int i = 0; i < n; ++i) {
    const double d = first + i * (kLastDamage - first) / divisor;
    const double strain = StrainRatioAtDamage(ratio, shape, exponent, d) * peakStrain;
    const double sigma = (1.0 - d) * (1.0 - d) * modulus * strain;
    stress.push_back(sigma);
    inelasticStrain.push_back(strain - sigma / modulus);
    damage.push_back(d);
  }
}

}  // namespace

double BranchDamage(double ratio, double shape, double exponent, double x) {
  return 1.0 - std::sqrt(ratio / (shape * std::pow(x - 1.0, exponent) + x));
}

double StrainRatioAtDamage(double ratio, double shape, double exponent, double damage) {
  double closestX = 1.0;
  double closestGap = std::numeric_limits<double>::infinity();
  for (int step = 0; step <= kMostStrainSteps; ++step) {
    const double x = 1.0 + step * kStrainStep;
    if (!(shape * std::pow(x - 1.0, exponent) + x > 0.0)) break;
    const double gap = std::fabs(BranchDamage(ratio, shape, exponent, x) - damage);
    if (gap < kDamageTolerance) return x;
    if (gap < closestGap) {
      closestGap = gap;
      closestX = x;
    }
  }
  return closestX;
}

void ConcreteCurve::SetCompression(double grade, int kind) {
  grade_ = grade;
  kind_ = kind;
  elasticModulus_ = ConcreteModulus(grade);
  variation_ = ConcreteVariation(grade);
  designCompression_ = ConcreteDesignCompression(grade);
  standardCompression_ = ConcreteStandardCompression(grade);
  meanCompression_ = MeanFromStandard(standardCompression_, variation_);
  compressiveStrength_ = OfKind(kind, designCompression_, standardCompression_, meanCompression_);
  peakCompressiveStrain_ = (700.0 + 172.0 * std::sqrt(compressiveStrength_)) * 1e-6;
  compressiveShape_ = 0.157 * std::pow(compressiveStrength_, 0.785) - 0.905;
  compressiveRatio_ = compressiveStrength_ / (elasticModulus_ * peakCompressiveStrain_);
}

void ConcreteCurve::SetTension(double grade, int kind) {
  grade_ = grade;
  kind_ = kind;
  elasticModulus_ = ConcreteModulus(grade);
  variation_ = ConcreteVariation(grade);
  designTension_ = ConcreteDesignTension(grade);
  standardTension_ = ConcreteStandardTension(grade);
  meanTension_ = MeanFromStandard(standardTension_, variation_);
  tensileStrength_ = OfKind(kind, designTension_, standardTension_, meanTension_);
  peakTensileStrain_ = 65.0 * std::pow(tensileStrength_, 0.54) * 1e-6;
  tensileShape_ = 0.312 * tensileStrength_ * tensileStrength_;
  tensileRatio_ = tensileStrength_ / (elasticModulus_ * peakTensileStrain_);
}

// The strain at which the descending branch falls to half the peak stress. A branch whose shape
// factor is 0 or below never falls that far: it keeps the code's ultimate strain 0.0033
// (GB 50010-2010 6.2.1).
void ConcreteCurve::SetUltimateCompressiveStrain() {
  const double a = compressiveShape_;
  ultimateCompressiveStrain_ =
      a > 0.0 ? peakCompressiveStrain_ * (1.0 + 2.0 * a + std::sqrt(1.0 + 4.0 * a)) / (2.0 * a) : 0.0033;
}

void ConcreteCurve::ConcreteCompressionDamage(double grade, int kind, int n, std::vector<double>& stress,
                                              std::vector<double>& inelasticStrain, std::vector<double>& damage) {
  SetCompression(grade, kind);
  FillBranch(n, elasticModulus_, peakCompressiveStrain_, compressiveRatio_, compressiveShape_, kCompressionExponent,
             stress, inelasticStrain, damage);
}

void ConcreteCurve::ConcreteTensionDamage(double grade, int kind, int n, std::vector<double>& stress,
                                          std::vector<double>& crackingStrain, std::vector<double>& damage) {
  SetTension(grade, kind);
  FillBranch(n, elasticModulus_, peakTensileStrain_, tensileRatio_, tensileShape_, kTensionExponent, stress,
             crackingStrain, damage);
}

void ConcreteCurve::ConcreteUmatConstants(double grade, int kind, std::vector<double>& constants) {
  SetCompression(grade, kind);
  SetTension(grade, kind);
  SetUltimateCompressiveStrain();
  const double r = ultimateCompressiveStrain_ / peakCompressiveStrain_;
  const double denominator = compressiveShape_ * (r - 1.0) * (r - 1.0) + r;
  const double remainingStiffness = denominator > 0.0 ? compressiveRatio_ / denominator : 0.0;
  constants = {compressiveStrength_, peakCompressiveStrain_, 0.5 * compressiveStrength_,
               ultimateCompressiveStrain_, remainingStiffness, tensileStrength_, peakTensileStrain_,
               crackingStrainLimit_, compressiveShape_, tensileShape_, 2000.0, 0.0015};
}

}  // namespace kvq::abaqus
