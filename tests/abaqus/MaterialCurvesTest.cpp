// The constitutive curves behind the ABAQUS material cards: the grade tables and their lookup, the
// concrete damage tables and user-material constants, the two-point steel tables, and the steel
// strengths by plate thickness of the host's steel grade.
#include "building/SteelGrade.h"
#include "export/abaqus/model/ConcreteCurve.h"
#include "export/abaqus/model/GradeTables.h"
#include "export/abaqus/model/SteelCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace kvq::abaqus;

struct LookUpCase {
  const char* what;
  double (*table)(double);
  double grade;
  double expected;
};

TEST(AbaqusGradeTables, ClampAtTheEndsAndInterpolateBetweenRows) {
  const LookUpCase cases[] = {
      {"E_c of C15 (the code's value)", &ConcreteModulus, 15, 22000},
      {"E_c of C80 (the code's value)", &ConcreteModulus, 80, 38000},
      {"below C15 takes C15", &ConcreteModulus, 10, 22000},
      {"above C80 takes C80", &ConcreteModulus, 90, 38000},
      {"C32: 30000 + 1500 × 2/5", &ConcreteModulus, 32, 30600},
      {"f_ck C32: 20.1 + 3.3 × 2/5", &ConcreteStandardCompression, 32, 21.42},
      {"f_tk C30", &ConcreteStandardTension, 30, 2.01},
      {"f_c C80", &ConcreteDesignCompression, 80, 35.9},
      {"f_t C15", &ConcreteDesignTension, 15, 0.91},
      {"δ C55: halfway over a 10 wide gap", &ConcreteVariation, 55, 0.145},
      {"rebar f_y 450: halfway 360 to 435", &RebarDesignYield, 450, 397.5},
      {"rebar E_s 300", &RebarModulus, 300, 210000},
      {"rebar E_s 335", &RebarModulus, 335, 200000},
      {"steel f_u 355: 470 + 20 × 10/45", &SteelUltimate, 355, 470 + 20.0 * 10 / 45},
      {"steel δ 235", &SteelVariation, 235, 0.0895},
  };
  for (const LookUpCase& c : cases) EXPECT_NEAR(c.table(c.grade), c.expected, 1e-9) << c.what;
}

TEST(AbaqusConcreteCurve, C30StandardValuesFollowTheCodeAppendix) {
  ConcreteCurve curve;
  std::vector<double> constants;
  curve.ConcreteUmatConstants(30, 1, constants);
  ASSERT_EQ(constants.size(), 12u);
  // ε_c,r = (700 + 172 √20.1) 1e-6; α_c = 0.157 × 20.1^0.785 − 0.905; ε_cu where the branch is at
  // half the peak: ε_c,r × (1 + 2α + √(1 + 4α)) / 2α = 2.99916 ε_c,r; the stiffness left there
  // ρ / (α (r − 1)² + r) = ρ / 2r with ρ = 20.1 / (30000 ε_c,r).
  const double peak = 0.001471128;
  const double ratio = 20.1 / (30000 * peak);
  EXPECT_DOUBLE_EQ(constants[0], 20.1);
  EXPECT_NEAR(constants[1], peak, 1e-9);
  EXPECT_DOUBLE_EQ(constants[2], 10.05);
  EXPECT_NEAR(constants[3], 2.99916 * peak, 5e-9);
  EXPECT_NEAR(constants[4], ratio / (2 * 2.99916), 1e-6);
  EXPECT_DOUBLE_EQ(constants[5], 2.01);
  EXPECT_NEAR(constants[6], 9.47631e-5, 1e-10);  // 65 × 2.01^0.54 × 1e-6
  EXPECT_DOUBLE_EQ(constants[7], 0.0006);
  EXPECT_NEAR(constants[8], 0.75042, 1e-5);
  EXPECT_NEAR(constants[9], 1.2605112, 1e-9);  // 0.312 × 2.01²
  EXPECT_DOUBLE_EQ(constants[10], 2000);
  EXPECT_DOUBLE_EQ(constants[11], 0.0015);
}

// Every damage table starts at the peak (damage 1 − √ρ with ρ = f / (E ε_peak), the peak stress
// f, the strain beyond the elastic one ε_peak − f / E) and runs evenly to 0.95 with strains that
// never fall.
void ExpectBranchShape(const std::vector<double>& stress, const std::vector<double>& strain,
                       const std::vector<double>& damage, double peakStress, double peakStrain, double modulus,
                       const char* what) {
  ASSERT_EQ(stress.size(), 10u) << what;
  EXPECT_NEAR(damage.front(), 1 - std::sqrt(peakStress / (modulus * peakStrain)), 1e-8) << what;
  EXPECT_NEAR(stress.front(), peakStress, 1e-9) << what;
  EXPECT_NEAR(strain.front(), peakStrain - peakStress / modulus, 1e-11) << what;
  EXPECT_DOUBLE_EQ(damage.back(), 0.95) << what;
  const double step = (0.95 - damage.front()) / 9;
  for (std::size_t i = 1; i < damage.size(); ++i) {
    EXPECT_NEAR(damage[i] - damage[i - 1], step, 1e-12) << what << " point " << i;
    EXPECT_GE(strain[i], strain[i - 1]) << what << " point " << i;
    EXPECT_TRUE(std::isfinite(stress[i]) && std::isfinite(strain[i])) << what << " point " << i;
  }
}

TEST(AbaqusConcreteCurve, DamageTablesRunFromThePeakTo095) {
  ConcreteCurve curve;
  std::vector<double> stress, strain, damage;
  curve.ConcreteCompressionDamage(30, 1, 10, stress, strain, damage);
  ExpectBranchShape(stress, strain, damage, 20.1, 0.001471128, 30000, "compression C30");
  EXPECT_NEAR(strain.front(), 0.000801128, 1e-9);  // 0.001471128 − 20.1 / 30000
  curve.ConcreteTensionDamage(30, 1, 10, stress, strain, damage);
  ExpectBranchShape(stress, strain, damage, 2.01, curve.PeakTensileStrain(), 30000, "tension C30");
  // Design values of C15 flatten the compressive branch (α_c = 0.157 × 7.2^0.785 − 0.905 ≈ −0.166): the
  // table is still defined, its strains stopping where the branch's damage is largest.
  curve.ConcreteCompressionDamage(15, 0, 10, stress, strain, damage);
  EXPECT_NEAR(curve.CompressiveShape(), -0.1655, 1e-4);
  ExpectBranchShape(stress, strain, damage, 7.2, curve.PeakCompressiveStrain(), 22000, "compression C15");
  std::vector<double> constants;
  curve.ConcreteUmatConstants(15, 0, constants);
  for (const double c : constants) EXPECT_TRUE(std::isfinite(c));
  EXPECT_DOUBLE_EQ(constants[3], 0.0033);
}

TEST(AbaqusConcreteCurve, CountsAndStrengthKinds) {
  ConcreteCurve curve;
  std::vector<double> stress{1}, strain{1}, damage{1};
  curve.ConcreteCompressionDamage(30, 1, 0, stress, strain, damage);
  EXPECT_TRUE(stress.empty() && strain.empty() && damage.empty());
  curve.ConcreteCompressionDamage(30, 1, 1, stress, strain, damage);
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_NEAR(stress[0], 20.1, 1e-9);

  // Design 14.3, standard 20.1, mean 20.1 / (1 − 1.645 × 0.172); kind 5 is the mean too.
  const struct {
    int kind;
    double strength;
  } kinds[] = {{0, 14.3}, {1, 20.1}, {2, 20.1 / (1 - 1.645 * 0.172)}, {5, 20.1 / (1 - 1.645 * 0.172)}};
  for (const auto& k : kinds) {
    curve.ConcreteCompressionDamage(30, k.kind, 10, stress, strain, damage);
    EXPECT_NEAR(stress.front(), k.strength, 1e-9) << "kind " << k.kind;
  }
  std::vector<double> mean, five;
  curve.ConcreteUmatConstants(30, 2, mean);
  curve.ConcreteUmatConstants(30, 5, five);
  EXPECT_EQ(mean, five);
}

TEST(AbaqusSteelCurves, RebarTablesByGradeAndKind) {
  const struct {
    double grade;
    int kind;
    double yield, ultimate, modulus, strain;
  } cases[] = {
      {300, 1, 300, 420, 210000, 0.1 - 420.0 / 210000},
      {400, 1, 400, 540, 200000, 0.075 - 540.0 / 200000},
      {400, 0, 360, 486, 200000, 0.075 - 486.0 / 200000},  // 540 × 360 / 400
      {400, 2, 400 / (1 - 1.645 * 0.0743), 540 / (1 - 1.645 * 0.0743), 200000,
       0.075 - 540 / (1 - 1.645 * 0.0743) / 200000},
  };
  for (const auto& c : cases) {
    RebarCurve curve;
    std::vector<double> stresses, strains;
    EXPECT_DOUBLE_EQ(curve.RebarCurveTable(c.grade, c.kind, 4, stresses, strains), c.modulus);
    ASSERT_EQ(stresses.size(), 4u);
    EXPECT_NEAR(stresses[0], c.yield, 1e-9) << c.grade << " kind " << c.kind;
    EXPECT_NEAR(stresses[1], c.ultimate, 1e-9) << c.grade << " kind " << c.kind;
    EXPECT_EQ(strains[0], 0.0);
    EXPECT_NEAR(strains[1], c.strain, 1e-12) << c.grade << " kind " << c.kind;
    EXPECT_EQ(stresses[2] + stresses[3] + strains[2] + strains[3], 0.0);
  }
}

TEST(AbaqusSteelCurves, StructuralSteelByThicknessGroup) {
  EXPECT_EQ(SteelCurve::ThicknessLimit(355, 2), 100);
  EXPECT_EQ(SteelCurve::ThicknessLimit(345, 2), 40);
  EXPECT_EQ(SteelCurve::ThicknessLimit(345, 0), 16);
  EXPECT_EQ(SteelCurve::ThicknessLimit(345, 7), 100);

  const struct {
    double grade;
    int group, kind;
    double yield, ultimate;
  } cases[] = {
      {345, 2, 1, 335, 470},            // 16 < 40 ≤ 40 mm
      {345, 2, 0, 295, 470.0 * 295 / 335},
      {345, 3, 1, 325, 470},            // up to 63 mm
      {345, 0, 1, 345, 470},            // a group below 2 is group 1
      {355, 2, 1, 335, 470 + 20.0 * 10 / 45},  // Q345GJ over 50 up to 100 mm
      {235, 5, 0, 200, 375.0 * 200 / 215},
  };
  for (const auto& c : cases) {
    SteelCurve curve;
    std::vector<double> stresses, strains;
    ASSERT_TRUE(curve.SteelCurveTable(c.grade, c.group, c.kind, 2, stresses, strains));
    EXPECT_NEAR(stresses[0], c.yield, 1e-9) << c.grade << " group " << c.group;
    EXPECT_NEAR(stresses[1], c.ultimate, 1e-9) << c.grade << " group " << c.group;
    EXPECT_NEAR(strains[1], (c.grade > 301 ? 0.075 : 0.1) - c.ultimate / 206000, 1e-12);
  }

  SteelCurve curve;
  std::vector<double> stresses{9}, strains{9};
  EXPECT_FALSE(curve.SteelCurveTable(500, 1, 1, 2, stresses, strains));  // no sourced strengths
  EXPECT_EQ(stresses, (std::vector<double>{0, 0}));
  EXPECT_TRUE(curve.SteelCurveTable(345, 1, 1, 1, stresses, strains));
  EXPECT_EQ(stresses, std::vector<double>{0});
}

TEST(SteelGradeStrengths, RowsByPlateThickness) {
  wepSteelGrade steel;
  ASSERT_TRUE(steel.SetByFy(235));
  const struct {
    double thickness, fy, f;
  } q235[] = {{10, 235, 215}, {16, 235, 215}, {16.5, 225, 205}, {40, 225, 205}, {41, 215, 200}, {120, 215, 200}};
  for (const auto& row : q235) {
    EXPECT_EQ(steel.Fy_GG(row.thickness), row.fy) << row.thickness;
    EXPECT_EQ(steel.F_GG(row.thickness), row.f) << row.thickness;
  }
  ASSERT_TRUE(steel.SetByFy(460));
  EXPECT_EQ(steel.Fy_GG(63), 420);
  EXPECT_EQ(steel.F_GG(64), 340);
  EXPECT_FALSE(steel.SetByFy(500));
  EXPECT_FALSE(steel.IsSet());
  EXPECT_EQ(steel.Fy_GG(10), 0);
  EXPECT_EQ(steel.F_GG(10), 0);
}

}  // namespace
