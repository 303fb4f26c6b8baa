#pragma once
// The concrete of the ABAQUS material cards after GB 50010-2010 Appendix C.2: the compressive and
// tensile hardening and damage tables of the damaged-plasticity card and the constants of the
// concrete user material. Grades are cube grades (30 for C30), clamped to C15 … C80; the strength
// kind is 0 design, 1 standard, any other mean values. Stresses and moduli in N/mm².
//
// Each call sets the grade and kind and fills the values it uses, so a value holds the result of
// the last computation that touched it.
#include <vector>

namespace kvq::abaqus {

class ConcreteCurve {
 public:
  ConcreteCurve() = default;

  // n points of the compressive branch, the damage running evenly from the damage at the peak
  // (1 − √ρ_c) to 0.95: stress, inelastic strain and damage per point. Nothing for n ≤ 0.
  void ConcreteCompressionDamage(double grade, int kind, int n, std::vector<double>& stress,
                                 std::vector<double>& inelasticStrain, std::vector<double>& damage);
  // The same for the tensile branch: stress, cracking strain and damage per point.
  void ConcreteTensionDamage(double grade, int kind, int n, std::vector<double>& stress,
                             std::vector<double>& crackingStrain, std::vector<double>& damage);
  // The 12 constants of the user-material card: f_c,r, ε_c,r, 0.5 f_c,r, ε_cu, the stiffness ratio
  // left at ε_cu, f_t,r, ε_t,r, 0.0006, α_c, α_t, 2000, 0.0015.
  void ConcreteUmatConstants(double grade, int kind, std::vector<double>& constants);

  // The values of the last computation.
  double ElasticModulus() const { return elasticModulus_; }
  double CompressiveStrength() const { return compressiveStrength_; }
  double PeakCompressiveStrain() const { return peakCompressiveStrain_; }
  double CompressiveShape() const { return compressiveShape_; }
  double UltimateCompressiveStrain() const { return ultimateCompressiveStrain_; }
  double TensileStrength() const { return tensileStrength_; }
  double PeakTensileStrain() const { return peakTensileStrain_; }
  double TensileShape() const { return tensileShape_; }

 private:
  void SetCompression(double grade, int kind);
  void SetTension(double grade, int kind);
  void SetUltimateCompressiveStrain();

  double grade_ = 0;
  int kind_ = 0;
  double elasticModulus_ = 0;
  double variation_ = 0;
  double designTension_ = 0, standardTension_ = 0, meanTension_ = 0;
  double tensileStrength_ = 0;  // f_t,r, of the chosen kind
  double tensileShape_ = 0;     // α_t
  double peakTensileStrain_ = 0;
  double crackingStrainLimit_ = 0.0006;
  double tensileRatio_ = 0;  // ρ_t
  double designCompression_ = 0, standardCompression_ = 0, meanCompression_ = 0;
  double compressiveStrength_ = 0;  // f_c,r, of the chosen kind
  double compressiveShape_ = 0;     // α_c
  double peakCompressiveStrain_ = 0;
  double ultimateCompressiveStrain_ = 0.0033;
  double compressiveRatio_ = 0;  // ρ_c
};

// The damage of the descending branch at the strain x times the peak strain: 1 − √(ρ / (α (x − 1)^p
// + x)).
double BranchDamage(double ratio, double shape, double exponent, double x);
// The strain, as a multiple x of the peak strain, at which the branch reaches the damage: x rises
// from 1 in steps of 0.01 until the damage is within 0.005 of it. A branch that never gets there
// (a shape factor of 0 or below flattens it, and it ends where its denominator does) gives the x
// of its closest damage, looked for up to x = 101.
double StrainRatioAtDamage(double ratio, double shape, double exponent, double damage);

}  // namespace kvq::abaqus
