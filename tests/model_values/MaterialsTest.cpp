#include "model/CPMat.h"

#include "TempFolder.h"
#include "host/HostApp.h"
#include "model/AnalysisHost.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvq::model;

namespace {

// Runs each test in a project folder of its own (the moduli above C80 read and write back a
// design-control key) and restores the host's code family and the parameter reader.
class MaterialsTest : public ::testing::Test {
 protected:
  kvqtest::TempFolder project{true};

  struct UnitWeights : AnalysisHostAccess {
    float ParameterValue(int number) const override { return number == 801 ? 25.0f : number == 803 ? 78.5f : 0.0f; }
  } unitWeights;

  void SetUp() override { SetAnalysisHostAccess(&unitWeights); }
  void TearDown() override {
    kvqhost::SetBuildingCodeType(0);
    SetAnalysisHostAccess(nullptr);
  }
};

CPMat Concrete(float grade) {
  CPMat m;
  m.concreteGrade = grade;
  return m;
}

CPMat Steel(float grade) {
  CPMat m;
  m.steelGrade = grade;
  return m;
}

TEST_F(MaterialsTest, ConcreteModulusByFamily) {
  struct Case {
    int family;
    float grade;
    float modulus;
  } cases[] = {
      {0, 30, 30000},     {0, 32, 30600},     {0, 12, 22000},     {0, 15, 22000}, {0, 80, 38000},
      {0, 0, 22000},      {0, 77.5f, 37750},  {0, 90, 38676.41f}, {5, 30, 30000},  // other families count as 0
      {1, 30, 32836.57f}, {1, 50, 37277.87f}, {2, 30, 25742.96f}, {2, 49, 32900},
  };
  for (const auto& c : cases) {
    kvqhost::SetBuildingCodeType(c.family);
    EXPECT_NEAR(Concrete(c.grade).ElasticModulus(), c.modulus, c.modulus * 2e-6) << c.family << " C" << c.grade;
    EXPECT_NEAR(ConcreteElasticModulus(c.grade), c.modulus, c.modulus * 2e-6) << c.family << " C" << c.grade;
  }
}

TEST_F(MaterialsTest, StiffnessFactorAndFixedModulus) {
  CPMat c30 = Concrete(30);
  c30.stiffnessFactor = 0.85f;
  EXPECT_FLOAT_EQ(c30.ElasticModulus(), 25500.0f);
  kvqhost::SetBuildingCodeType(1);
  EXPECT_NEAR(c30.ElasticModulus(), 32836.57f, 0.05f);  // the family formula ignores the factor
  kvqhost::SetBuildingCodeType(0);
  c30.stiffnessFactor = 1.0005f;
  EXPECT_FLOAT_EQ(c30.ElasticModulus(), 30000.0f);

  CPMat fixed;
  fixed.kind = CPMat::kFixedModulus;
  fixed.stiffnessFactor = 0.5f;
  EXPECT_FLOAT_EQ(fixed.ElasticModulus(), 1200.0f);
  EXPECT_FLOAT_EQ(fixed.PoissonRatio(), 0.15f);
  EXPECT_FLOAT_EQ(fixed.UnitWeight(), 25.0f);
}

TEST_F(MaterialsTest, SteelGradesAndTheSteelTests) {
  const CPMat q345 = Steel(345.7f);
  EXPECT_EQ(q345.Kind(), CPMat::kSteel);
  EXPECT_EQ(q345.SteelGrade(), 345);
  for (auto [family, modulus] : {std::pair{0, 206000.0f}, std::pair{1, 210000.0f}, std::pair{2, 200000.0f}}) {
    kvqhost::SetBuildingCodeType(family);
    EXPECT_FLOAT_EQ(q345.ElasticModulus(), modulus) << family;
  }
  EXPECT_FLOAT_EQ(q345.PoissonRatio(), 0.3f);
  EXPECT_FLOAT_EQ(q345.ThermalExpansion(), 1.2e-5f);
  EXPECT_FLOAT_EQ(q345.UnitWeight(), 78.5f);
  EXPECT_FLOAT_EQ(q345.MassDensity(), 7.85f);

  // A stored kind 3 without grades counts as steel for stiffness only.
  CPMat odd;
  odd.kind = CPMat::kSteelConcrete;
  EXPECT_EQ(odd.Kind(), CPMat::kNoMaterial);
  kvqhost::SetBuildingCodeType(0);
  EXPECT_FLOAT_EQ(odd.ElasticModulus(), 206000.0f);
  EXPECT_FLOAT_EQ(odd.PoissonRatio(), 0.3f);
  EXPECT_FLOAT_EQ(odd.ThermalExpansion(), 1.0e-5f);
  EXPECT_FLOAT_EQ(odd.UnitWeight(), 25.0f);

  CPMat both = Concrete(40);
  both.steelGrade = 235;
  EXPECT_EQ(both.Kind(), CPMat::kSteelConcrete);
  EXPECT_FLOAT_EQ(both.ElasticModulus(), 32500.0f);
  EXPECT_FLOAT_EQ(both.PoissonRatio(), 0.25f);
  kvqhost::SetBuildingCodeType(1);
  EXPECT_FLOAT_EQ(both.PoissonRatio(), 0.2f);
}

TEST_F(MaterialsTest, UserDefinedMaterial) {
  CPMat user;
  user.kind = CPMat::kUserDefined;
  user.concreteGrade = 30;
  user.properties = {2.4, 24.0, 31000.0, 0.22, 1.1e-5};
  user.stiffnessFactor = 0.5f;
  EXPECT_FLOAT_EQ(user.ElasticModulus(), 31000.0f);  // stored, without the factor
  EXPECT_FLOAT_EQ(user.PoissonRatio(), 0.22f);
  EXPECT_FLOAT_EQ(user.UnitWeight(), 24.0f);
  EXPECT_FLOAT_EQ(user.MassDensity(), 2.4f);
  EXPECT_FLOAT_EQ(user.ThermalExpansion(), 1.1e-5f);

  // Read back from an archive record it has no stored properties: the grade rules answer.
  MemoryRecordSink sink;
  user.WriteRecord(sink);
  EXPECT_EQ(sink.Bytes().size(), 20u);
  CPMat read;
  MemoryRecordSource source(sink.Bytes());
  ASSERT_TRUE(read.ReadRecord(source));
  EXPECT_EQ(read.kind, CPMat::kUserDefined);
  EXPECT_FLOAT_EQ(read.ElasticModulus(), 15000.0f);  // C30 table value with the factor 0.5
  EXPECT_FLOAT_EQ(read.ThermalExpansion(), 1.0e-5f);

  // A list shorter than the five places is not read from.
  user.properties = {2.4, 24.0};
  EXPECT_FLOAT_EQ(user.UnitWeight(), 25.0f);
}

TEST_F(MaterialsTest, SameMaterial) {
  CPMat a = Concrete(30), b = Concrete(30.0005f);
  b.id = 3;
  b.stiffnessFactor = 0.8f;
  EXPECT_TRUE(a.SameMaterial(b));
  b.concreteGrade = 30.01f;
  EXPECT_FALSE(a.SameMaterial(b));
  CPMat u1, u2;
  u1.kind = u2.kind = CPMat::kUserDefined;
  u1.properties = {1, 2, 3, 4, 5};
  u2.properties = {1, 2, 3, 4, 5.0005};
  EXPECT_TRUE(u1.SameMaterial(u2));
  u2.properties.push_back(6);
  EXPECT_FALSE(u1.SameMaterial(u2));
}

TEST_F(MaterialsTest, AboveC80FollowsTheDesignControlKey) {
  for (auto [key, modulus] : {std::pair{"1", 39000.0f}, std::pair{"0", 38676.41f}}) {
    kvqtest::WriteBytes(project / "dsnctrl.ini",
                        kvq::WideToAnsi(L"[Vorn]\r\n>C80混凝土弹模取值按线性外推=") + key + "\r\n");
    EXPECT_NEAR(Concrete(90).ElasticModulus(), modulus, 0.05f) << key;
    EXPECT_NEAR(Concrete(80).ElasticModulus(), 38000.0f, 0.05f) << key;  // C80 itself never reads the key
    EXPECT_NEAR(ConcreteElasticModulus(90), 38676.41f, 0.05f) << key;    // nor does the bare grade
  }
  std::filesystem::remove(project / "dsnctrl.ini");
  EXPECT_NEAR(Concrete(95).ElasticModulus(), static_cast<float>(1e5 / (2.2 + 34.7 / 95)), 0.05f);
  // The key is written back with its default.
  EXPECT_NE(kvqtest::ReadBytes(project / "dsnctrl.ini").find("=0"), std::string::npos);
}

}  // namespace
