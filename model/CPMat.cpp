#include "model/CPMat.h"

#include "host/HostApp.h"
#include "model/AnalysisHost.h"
#include "services/DesignControlKeys.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

using namespace kvq::model;

namespace {

constexpr int kConcreteUnitWeightParameter = 801;
constexpr int kSteelUnitWeightParameter = 803;
constexpr double kGradeTolerance = 0.001;

// Default concrete moduli by grade, in steps of 5.
constexpr std::array<std::pair<float, float>, 14> kConcreteTable{{{15.0f, 22000.0f},
                                                                  {20.0f, 25500.0f},
                                                                  {25.0f, 28000.0f},
                                                                  {30.0f, 30000.0f},
                                                                  {35.0f, 31500.0f},
                                                                  {40.0f, 32500.0f},
                                                                  {45.0f, 33500.0f},
                                                                  {50.0f, 34500.0f},
                                                                  {55.0f, 35500.0f},
                                                                  {60.0f, 36000.0f},
                                                                  {65.0f, 36500.0f},
                                                                  {70.0f, 37000.0f},
                                                                  {75.0f, 37500.0f},
                                                                  {80.0f, 38000.0f}}};

// Table lookup with linear interpolation; below the first row its modulus, above the last row's.
float ConcreteTableModulus(float grade) {
  for (std::size_t k = 1; k < kConcreteTable.size(); ++k) {
    const auto [g1, e1] = kConcreteTable[k];
    if (g1 < grade) continue;
    const auto [g0, e0] = kConcreteTable[k - 1];
    if (g0 > grade) return e0;
    return e0 + (e1 - e0) * (grade - g0) / 5.0f;
  }
  return kConcreteTable.back().second;
}

// 10^5 / (2.2 + 34.7 / c): the modulus above C80 when the linear extrapolation is not chosen.
float HighGradeModulus(float grade) { return static_cast<float>(1e5 / (2.2 + 34.7 / grade)); }

// Closed formulas of code families 1 and 2; false for the other families.
bool FamilyFormulaModulus(int family, float grade, float& modulus) {
  if (family == 1) {
    modulus = static_cast<float>(22000.0 * std::pow((grade + 8.0) / 10.0, 0.3));
    return true;
  }
  if (family == 2) {
    modulus = 4700.0f * std::sqrt(grade);
    return true;
  }
  return false;
}

bool LinearExtrapolationAbove80() {
  CString value;
  ReadDesignControlKey(value, L">C80混凝土弹模取值按线性外推", L"0", 1);
  return std::wcstol(value.GetString(), nullptr, 10) != 0;
}

bool Within(double a, double b) { return std::fabs(a - b) <= kGradeTolerance; }

}  // namespace

int32_t CPMat::Kind() const {
  if (kind == kUserDefined || kind == kFixedModulus) return kind;
  const bool concrete = concreteGrade > kGradeTolerance;
  const bool steel = steelGrade > kGradeTolerance;
  if (concrete && steel) return kSteelConcrete;
  if (concrete) return kConcrete;
  if (steel) return kSteel;
  return kNoMaterial;
}

int32_t CPMat::SteelGrade() const { return static_cast<int32_t>(steelGrade); }

// A list shorter than the five places read here counts as absent.
bool CPMat::AnswersFromStoredProperties() const { return kind == kUserDefined && properties.size() >= 5; }

bool CPMat::IsSteelOnly() const {
  return kind != kFixedModulus && kind != kUserDefined && !(concreteGrade > kGradeTolerance) &&
         steelGrade > kGradeTolerance;
}

bool CPMat::IsSteelForStiffness() const { return IsSteelOnly() || (kind == kSteelConcrete && concreteGrade == 0.0f); }

float CPMat::ApplyStiffnessFactor(float modulus) const {
  return std::fabs(stiffnessFactor - 1.0) < 0.001 ? modulus : stiffnessFactor * modulus;
}

float CPMat::ElasticModulus() const {
  if (AnswersFromStoredProperties()) return static_cast<float>(Stored(kElasticModulus));
  const int family = QGetBuildingCodeType();
  if (IsSteelForStiffness()) return ApplyStiffnessFactor(family == 1 ? 210000.0f : family == 2 ? 200000.0f : 206000.0f);
  if (Kind() == kFixedModulus) return ApplyStiffnessFactor(2400.0f);
  float modulus = 0.0f;
  if (FamilyFormulaModulus(family, concreteGrade, modulus)) return modulus;
  modulus = ConcreteTableModulus(concreteGrade);
  if (concreteGrade > 80.0f) {
    modulus = LinearExtrapolationAbove80()
                  ? static_cast<float>(((concreteGrade - 80.0) * 0.009999999999999964 + 3.8) * 1e4)
                  : HighGradeModulus(concreteGrade);
  }
  return ApplyStiffnessFactor(modulus);
}

float CPMat::PoissonRatio() const {
  if (AnswersFromStoredProperties()) return static_cast<float>(Stored(kPoissonRatio));
  if (IsSteelForStiffness()) return 0.3f;
  if (Kind() == kFixedModulus) return 0.15f;
  return QGetBuildingCodeType() == 1 ? 0.2f : 0.25f;
}

float CPMat::ThermalExpansion() const {
  if (AnswersFromStoredProperties()) return static_cast<float>(Stored(kThermalExpansion));
  if (kind == kFixedModulus || kind == kUserDefined) return 1.0e-5f;
  return IsSteelOnly() ? 1.2e-5f : 1.0e-5f;
}

float CPMat::UnitWeight() const {
  if (AnswersFromStoredProperties()) return static_cast<float>(Stored(kUnitWeight));
  return AnalysisParameter(IsSteelOnly() ? kSteelUnitWeightParameter : kConcreteUnitWeightParameter);
}

float CPMat::MassDensity() const {
  if (AnswersFromStoredProperties()) return static_cast<float>(Stored(kMassDensity));
  return AnalysisParameter(IsSteelOnly() ? kSteelUnitWeightParameter : kConcreteUnitWeightParameter) * 0.1f;
}

void CPMat::WriteRecord(RecordSink& sink) const {
  sink.PutInt32(kind);
  sink.PutFloat32(concreteGrade);
  sink.PutFloat32(steelGrade);
  sink.PutInt32(id);
  sink.PutFloat32(stiffnessFactor);
}

bool CPMat::ReadRecord(RecordSource& source) {
  CPMat read = *this;
  if (!source.GetInt32(read.kind) || !source.GetFloat32(read.concreteGrade) || !source.GetFloat32(read.steelGrade) ||
      !source.GetInt32(read.id) || !source.GetFloat32(read.stiffnessFactor))
    return false;
  *this = std::move(read);
  return true;
}

bool CPMat::SameMaterial(const CPMat& other) const {
  if (kind != other.kind || !Within(concreteGrade, other.concreteGrade) || !Within(steelGrade, other.steelGrade) ||
      userType != other.userType || userMaterial != other.userMaterial || properties.size() != other.properties.size())
    return false;
  for (std::size_t i = 0; i < properties.size(); ++i) {
    if (!Within(properties[i], other.properties[i])) return false;
  }
  return true;
}

float ConcreteElasticModulus(float grade) {
  float modulus = 0.0f;
  if (FamilyFormulaModulus(QGetBuildingCodeType(), grade, modulus)) return modulus;
  return grade > 80.0f ? HighGradeModulus(grade) : ConcreteTableModulus(grade);
}
